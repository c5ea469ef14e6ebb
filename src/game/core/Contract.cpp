/*
 * Works out the dates, wages and fees that contracts of players and staff share. Demand bounds an
 * agent's mark-up and lets the caller's function price it, while Settle weighs a man's own hopes
 * against his agent's figure. FeesOfExtension and PayExtensionFees split on the same test of the
 * signing-on fee, so a change to one must be made in the other.
 */
#include "game/core/Contract.h"

#include "base/RecordIo.h"
#include "base/Rounding.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/World.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kWageStep = 50;
constexpr float kLowestRenewalMarkUp = 1.2f;
constexpr float kLowestTransferMarkUp = 1.3f;
constexpr float kHighestMarkUp = 2.5f;
constexpr float kModestMarkUp = 1.25f;
constexpr int kRuinousWage = 400'000;
constexpr float kLowestShareOfAsked = 0.65f;

} // namespace

Date Contract::EndDate(int year)
{
    return Date(year, 6, 30);
}

Date Contract::WrittenEnd(Date end)
{
    // A deal counted to 1 July 2026 is written as 30 June 2026.
    return end.IsSet() ? EndDate(end.Year()) : end;
}

void Contract::DateField(RecordIo& io, Date& date)
{
    if (!io.IsReading())
        return io.DateText(date);
    std::string text;
    io.Text(text);
    date = Date::Parse(text).value_or(Date());
}

void Contract::DateField(RecordWriter& io, Date& date)
{
    io.DateText(date);
}

int Contract::RoundWage(float wage)
{
    return Utils::RoundToIncrement(wage, kWageStep);
}

Contract::ExtensionFees Contract::FeesOfExtension(int wage, int years, int signingOnFee)
{
    return {FinanceController::GetAgentFee(wage, years),
            signingOnFee < 1 ? FinanceController::GetSigningOnFee(wage, years, false) : signingOnFee};
}

void Contract::PayExtensionFees(const Club& club, int wage, int years, int signingOnFee)
{
    FinanceController& finances = club.Finances();
    finances.PayAgentFee(wage, years);
    if (signingOnFee < 1)
        finances.PaySigningOnFee(wage, years, false);
    else
        finances.PaySigningOnFee(signingOnFee);
}

WageDemands Contract::Demand(float markUp, bool renewing, bool atMyClub,
                             const std::function<WageDemands(float)>& demandsAt)
{
    // A mark-up of 1 becomes 1.2 for a renewal and 1.3 for a transfer; 3 becomes 2.5.
    markUp = std::clamp(markUp, renewing ? kLowestRenewalMarkUp : kLowestTransferMarkUp, kHighestMarkUp);
    const WageDemands demands = demandsAt(markUp);
    // The test is on the least wage, not on the agent's figure. Taking the smaller mark-up keeps
    // one of 1.2 from rising to 1.25 in the second pass.
    if (renewing && atMyClub && demands.minWage > kRuinousWage)
        return demandsAt(std::min(markUp, kModestMarkUp));
    return demands;
}

WageDemands Contract::Settle(const Stance& stance)
{
    float wanted = stance.hopedFor;
    // Hoping for 1000 with 2000 asked, a man of morale 50 moves 0.3 of the way, to 1300. Above
    // morale 80 the factor turns negative and he settles for less than he hoped.
    if (stance.renewing)
        wanted += (stance.asked - wanted) * (0.8f - stance.morale / 100);
    // With firmness 0.1 and 2000 asked, the floor is 1500, which overrides a wanted 1300.
    const float lowest =
        std::trunc(std::max((stance.firmness + kLowestShareOfAsked) * stance.asked, stance.minimumWage));
    return {.agentDemands = Utils::RoundToSignificantFigure(stance.asked),
            .minWage = Utils::RoundToSignificantFigure(std::max(wanted, lowest))};
}

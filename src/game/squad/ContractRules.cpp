/*
 * Works out contract lengths and wages for talks, and carries out an agreed renewal. The term
 * functions weigh age, rating and time left, some of them against the user's club, and change
 * nothing. AcceptContractOffer does the writing in a fixed order: the wage, the confirmation mail
 * that quotes fees from the stored wage, the extension, morale, and a headline if the renewal is
 * major.
 */
#include "game/squad/ContractRules.h"

#include "base/Log.h"
#include "base/Random.h"
#include "game/clubs/Club.h"
#include "game/core/Contract.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/mail/MailManager.h"
#include "game/messages/news/Newspaper.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/morale/MoraleManager.h"
#include "game/squad/staff/StaffController.h"

#include <algorithm>

namespace {

constexpr int kWageStep = 50;
constexpr int kStandsOut = 4; // Rating points above the club's.
constexpr int kHalfASeason = 0;

int UserClubRating()
{
    return MyClub() ? MyClub()->GetClubRating() : 0;
}

bool PlaysForAnotherClub(const Player& player)
{
    return player.GetClub() && !IsMyClub(player.GetClub());
}

bool IsMajorRenewal(int term, int rating, const Club* club)
{
    // At a club rated 70 this takes a rating of at least 75; without a club there is no headline.
    return term >= 2 && club && rating > club->GetClubRating() + kStandsOut;
}

/// The mail names what the extension took from the transfer budget, as it was booked.
void ConfirmRenewal(Player* player, Staff* staff, int term, int wage, int paidWage, int signingOnFee)
{
    // Callers pass either a player or a staff member and null for the other; the log line reads
    // staff whenever player is null.
    const Contract::ExtensionFees fees = Contract::FeesOfExtension(paidWage, term, signingOnFee);
    Log::Info("Renewed {0} for {1} years, £{2} a week, fees £{3}", player ? player->_playerName : staff->_name, term,
              wage, fees.agentFee + fees.signingOnFee);
    MailManager::AddMail(MailType::ContractRenewalAccepted, MailManager::GetFromMyClubAddress(),
                         {.expiry = 5,
                          .delay = 1,
                          .player = player,
                          .staff = staff,
                          .value1 = term,
                          .value2 = wage,
                          .value3 = fees.agentFee,
                          .value4 = fees.signingOnFee});
}

/// A new assistant takes whichever assistant's slot is free.
StaffType SlotFor(StaffType role, const StaffController& staffing)
{
    // Only a real staff member blocks a slot. With both taken, the requested role comes back
    // unchanged.
    if (StaffController::IsAssistantRole(role))
        for (const StaffType slot : {StaffType::AssistantManager1, StaffType::AssistantManager2})
            if (!staffing.GetRealStaffMember(slot))
                return slot;
    return role;
}

} // namespace

namespace ContractRules {

int DrawTerm(const Player& player)
{
    if (player.GetAge() > 32)
        return 1;
    return Random::Range(2, player.GetAge() < 22 ? 5 : 4);
}

Date EndOfTerm(int term)
{
    // Only the year of signing counts: a one-year term lasts eighteen months from 1 January but
    // six from 31 December.
    return Date(Today().Year() + term, 7, 1);
}

bool EndsThisYear(const Player& player)
{
    return player.GetContractExpiryYear() <= Today().Year();
}

bool EndsThisYear(const Staff& staff)
{
    return staff.GetContractExpiryYear() <= Today().Year();
}

int GetRandomAgentTerm(const Staff& staff)
{
    return GetRandomAgentTerm(staff.GetAge(), staff.GetRemainingContractMonths());
}

int GetRandomAgentTerm(const Player& player)
{
    if (player.IsScholar())
        return 2;
    return player.GetAge() < 28 || PlaysForAnotherClub(player) ? 3 : 2;
}

int GetRandomAgentTerm(int age, int monthsRemaining)
{
    if (age > 21)
        return 2;
    // One year is the likelier answer when more than 12 months remain, as the draw may then reach
    // 60 instead of 40.
    return Random::Range(0, 100) <= (monthsRemaining <= 12 ? 40 : 60) ? 1 : 2;
}

TermRange GetDesiredStaffTerms(const Staff& staff, StaffType staffRole)
{
    // With the club at 70, a role rating of 78 caps the term at 4 years, 76 sets either a minimum
    // or a maximum of 3 by personality, 68 normally asks for at least 2, and 60 leaves 1 to 5.
    const float edge = staff.GetRatingForRole(staffRole) - static_cast<float>(UserClubRating());
    if (edge > 7)
        return {.max = 4};
    if (edge > kStandsOut)
        return staff._personality <= 3 ? TermRange{.min = 3} : TermRange{.max = 3};
    // Has to precede the last return, which would ask for two years from a free manager who is
    // between 1 and 4 points short.
    if (staffRole == StaffType::Manager && !staff.GetClub() && edge < -1 && TransferMarket::IsWinterWindow())
        return {.min = kHalfASeason};
    return {.min = edge > -4 && edge < 0 ? 2 : 1};
}

TermRange GetDesiredPlayerTerms(const Player& player)
{
    const int age = player.GetAge();
    const int clubRating = UserClubRating();
    const int rating = player.GetRoundedOverallRating();

    // The minimum never exceeds 2 and the maximum never drops below 2, so the two separate choices
    // cannot cross.
    TermRange range;
    if (PlaysForAnotherClub(player) || (age >= 32 && rating > clubRating))
        range.min = 2;
    else if (!player.GetClub() && TransferMarket::IsWinterWindow())
        range.min = kHalfASeason;

    const bool boundForBetterThings = age <= 20 && player._potential > static_cast<float>(clubRating + kStandsOut);
    if (player._clubID == kSecondYearScholarClub)
        range.max = 2;
    else if (boundForBetterThings || (age >= 22 && rating < clubRating))
        range.max = 3;
    return range;
}

int RoundWage(float wage)
{
    // 1,240 becomes 25 steps, or 1,250; 10 rounds to no steps and is lifted to one, or 50.
    return std::max(RoundToInt(wage / kWageStep), 1) * kWageStep;
}

void AcceptContractOffer(Staff& staffMember, int wageOffer, int term, int withAlternateSigningOnFee, StaffType role)
{
    staffMember.SetWage(wageOffer);
    ConfirmRenewal(nullptr, &staffMember, term, wageOffer, staffMember._wage, withAlternateSigningOnFee);
    staffMember.ExtendContract(term, withAlternateSigningOnFee);
    MoraleManager::UpdateStaffMoraleAfterGettingNewContract(staffMember);

    Club* club = staffMember.GetClub();
    if (IsMajorRenewal(term, staffMember.GetRating(), club))
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::MajorRenewalStaff,
                                       {.param1 = staffMember._staffID, .param2 = term});
    // StaffType::Max leaves the role as it is.
    if (club && role != staffMember.GetStaffRole() && role != StaffType::Max)
        club->Staffing().ChangeStaffRole(staffMember, SlotFor(role, club->Staffing()));
}

void AcceptContractOffer(Player& player, int wageOffer, int term, int withAlternateSigningOnFee)
{
    SetContractWage(player, wageOffer);
    // On loan, _listedValue holds the full contract wage and _wages the borrower's share, so the
    // fees follow the former.
    ConfirmRenewal(&player, nullptr, term, wageOffer, player.IsOnLoan() ? player._listedValue : player._wages,
                   withAlternateSigningOnFee);
    player.ExtendContract(term, withAlternateSigningOnFee);
    MoraleManager::UpdatePlayerMoraleAfterGettingNewContract(player);
    if (IsMajorRenewal(term, player.GetRoundedOverallRating(), player.GetClub()))
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::MajorRenewalPlayer, {.param1 = player._pID, .param2 = term});
}

void SetContractWage(Player& player, int wage)
{
    if (!player.IsOnLoan()) {
        player.SetWage(wage);
        return;
    }
    if (Club* lender = FindClub(player._lastClubID)) {
        // Must run before _listedValue is overwritten, since the old top-up is worked out from it.
        // With a contract of 1,000 and a share of 600, the lender's 400 comes out and a new wage
        // of 1,500 puts 900 in.
        lender->Finances().RemoveLoaneeWage(std::max(player._listedValue - player._wages, 0));
        lender->Finances().AddLoaneeWage(std::max(wage - player._wages, 0));
    }
    player._listedValue = wage;
}

} // namespace ContractRules

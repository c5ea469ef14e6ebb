/*
 * Prepares the form on which the user briefs a scout, and sends the finished request to the
 * transfer market. The constructor works out the choices from the scout's rating and the club's
 * wages, budget and manager. The setters then change the one shared request, which `SearchClicked`
 * checks and hands over.
 */
#include "game/squad/dealings/ScoutBrief.h"

#include "base/Lists.h"
#include "base/Rounding.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/messages/WarningPopUpList.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/squad/PlayerLists.h"
#include "game/squad/market/TransferMarket.h"
#include "text/ScriptLocalization.h"

namespace {

constexpr int kFewestPositions = 2, kMostPositions = 5;
// Must stay in rising order, since the first step that is large enough wins: a wage of 7,300 is
// rounded to a multiple of 500. Above 100,000 the wage is left as it is.
constexpr std::pair<int, float> kWageStepsUpTo[] = {{1'000, 100}, {10'000, 500}, {50'000, 2'000}, {100'000, 5'000}};

int RoundAverageWage(int wage)
{
    for (const auto& [most, step] : kWageStepsUpTo) {
        if (wage <= most)
            return Utils::RoundToIncrement(static_cast<float>(wage), step);
    }
    return wage;
}

std::array<int, 4> LimitsOn(int amount, std::array<float, 3> multiples)
{
    const auto limit = [&](int i) {
        return Utils::RoundToSignificantFigure(multiples[i] * static_cast<float>(amount));
    };
    return {UserPlayerSearchRequest::kNoLimit, limit(0), limit(1), limit(2)};
}

} // namespace

ScoutBrief::ScoutBrief(Staff& briefedScout) : scout(&briefedScout)
{
    const Club& club = *MyClub();
    // A scout rated 80 at a club rated 77 watches three positions; an equal or weaker one still
    // gets two, and a lead of ten gives five.
    positionsAvailable = Clamp(scout->GetRating() - club.GetClubRating(), kFewestPositions, kMostPositions);
    wageLimits = LimitsOn(RoundAverageWage(club.Finances().GetAveragePlayerWageBill()), {1, 2, 5});
    valueLimits = LimitsOn(club.Finances().GetRemainingTransferBudget(true), {0.5f, 1, 1.5f});

    playStyleOptions = {PlayStyle::max, User().PreferredPlaystyle};
    // Added only when new, so that no style is offered twice. The club must have a manager here.
    if (const auto managers = static_cast<PlayStyle>(club.GetManager()->_preferredPlaystyle());
        !Contains(playStyleOptions, managers))
        playStyleOptions.push_back(managers);

    request._positions = {PlayingPosition::GK};
    request._transferNotLoan = true;
    request._maxWage = request._maxPrice = UserPlayerSearchRequest::kNoLimit;
    // For a country that is not on the list the request keeps its default.
    if (Contains(PlayerLists::kNations, club.GetCountry()))
        request._country = club.GetCountry();
}

bool ScoutBrief::SetPosition(PlayingPosition position, bool wanted)
{
    if (!wanted) {
        Remove(request._positions, position);
    } else if (!Contains(request._positions, position)) {
        // The goalkeepers set at the start count towards the limit until they are removed.
        if (Count(request._positions) >= positionsAvailable)
            return false;
        request._positions.push_back(position);
    }
    return true;
}

void ScoutBrief::SetCountry(Country country)
{
    request._country = country;
    // A tier chosen for the former country must not carry over to the new one.
    request.tier = 0;
}

bool ScoutBrief::SearchClicked()
{
    if (request._positions.empty())
        return false;
    // Asked by the scout's role, not by the scout himself.
    if (TransferMarket::DoesScoutSearchAlreadyExist(scout->GetStaffRole(true))) {
        WarningPopUpList::NewWarning({ScriptLocalization::SearchAlreadyActive(),
                                      ScriptLocalization::AlreadySearchingForPlayersChangeCriteria(),
                                      scout->_avatarID});
        return false;
    }
    TransferMarket::AddScoutSearch(scout, request);
    TickerTapeList::NewMessage(scout, MessageType::ScoutAssignmentIntro);
    return true;
}

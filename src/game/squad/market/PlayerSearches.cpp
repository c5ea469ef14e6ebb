/*
 * Runs the standing searches that clubs keep in s_searchRequests, one list for a position.
 * ProcessSearches gathers the pools of players and gives the active searches a run, which may lead
 * to an offer, a loan attempt, a swap to the backup position or the end of the search. The user's
 * own club does not bid: its search turns into a request to him. A listed search ought also to be
 * its club's active request, so adding and removing both check that and log an error otherwise.
 */
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Random.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/World.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/SearchPools.h"
#include "game/squad/market/TransferMarket.h"

namespace {

using Search = std::shared_ptr<PlayerSearchRequest>;

constexpr int kCycleStepDuringSearchDay = 2; // The cycle has already moved on when the searches run.

// Runs of a search that has found nobody.
constexpr int kFirstLoanAttempt = 6;
constexpr int kSwitchesToBackupAt = 10;
constexpr int kGivesUpAt = 20;

constexpr int kSuspiciousShortfall = 25;

void LeaveList(const Search& search)
{
    auto& lists = TransferMarket::s_searchRequests;
    if (const auto list = lists.find(search->_position); list != lists.end())
        Remove(list->second, search);
}

/// Counts the run, and says whether the search takes part in it.
bool StartRun(PlayerSearchRequest& search)
{
    if (TransferMarket::s_searchDay == kCycleStepDuringSearchDay)
        search._active = true;
    if (!search._active || !search._requestee)
        return false;
    // Counted before the price is looked at, so a search with nothing to spend still ages while it
    // sits out the run.
    ++search._searchDuration;
    return search._maxPrice >= 1;
}

void MakeOfferFrom(const Search& search, Player& player)
{
    Club& club = *search->_requestee;
    const float level =
        search->_position == PlayingPosition::Count ? player._potential : player.GetRoundedOverallRating();
    // This is only logged, and the offer still goes out. For a club rated 75 the line lies at 50.
    if (level < club.GetClubRating() - kSuspiciousShortfall)
        Log::Error("Club bidding for low player");
    TransferMarket::MakeOffer(player, {._linkedRequestID = search->_requestID,
                                       ._linkedRequest = search,
                                       ._clubID = club._clubID,
                                       ._club = &club,
                                       ._wageAmount = player.GetWageEstimateForClub(club)});
    // Rests the search after its offer, or the next run would bid for another player. StartRun
    // wakes it when s_searchDay comes round to kCycleStepDuringSearchDay.
    search->_active = false;
}

/// The user's manager does not bid himself: he asks for one of the players whom he has not asked for before, and
/// only for a man who would talk to the club, as the under-23 manager does.
void AskUserToSign(const Search& search, std::vector<Player*> chosen)
{
    if (!User().recievePlayerRecommendations)
        return;
    // Runs from the back, so that erasing one player leaves the indexes still to be visited
    // unchanged.
    for (int index = Count(chosen) - 1; index >= 0; --index) {
        const Player& player = *chosen[index];
        const bool stillOnHisList = TransferMarket::GetShortlistedBy(player) == StaffType::Manager;
        if (stillOnHisList || FindRow(TransferMarket::_prevManagerRequests, &SearchRequest::playerID, player._pID))
            chosen.erase(chosen.begin() + index);
        if (stillOnHisList)
            break;
    }
    std::erase_if(chosen, [&](const Player* player) {
        return player->GetApproachResponsForRole(search->_requestee) != ClubApproachResponse::Interested;
    });
    if (chosen.empty())
        return;
    TransferMarket::SetManagerRequest(*Random::Pick(chosen), search->_requestPriority);
    TransferMarket::RemoveSearchRequest(search);
}

void ActOn(const Search& search, const std::vector<Player*>& chosen)
{
    if (chosen.empty()) {
        // Equality ties each step to a single run. A search for a position that finds nobody tries
        // loans in runs 6 to 9, swaps at the 10th and is dropped at the 20th; the swap does not
        // restart the count. Prospect searches come here without the loans.
        if (search->_searchDuration == kSwitchesToBackupAt)
            TransferMarket::SwapToBackupSearch(search);
        else if (search->_searchDuration == kGivesUpAt)
            TransferMarket::RemoveSearchRequest(search);
    } else if (IsMyClub(search->_requestee)) {
        AskUserToSign(search, chosen);
    } else {
        MakeOfferFrom(search, *Random::Pick(chosen));
    }
}

/// A copy, because running a search may take it off its list.
TransferMarket::Requests NewestFirst(PlayingPosition position)
{
    const TransferMarket::Requests& searches = TransferMarket::GetSearchRequests(position);
    // New searches are added at the back, hence the reverse order. The copied pointers also keep a
    // removed search alive until the loop is done with it.
    return {searches.rbegin(), searches.rend()};
}

void RunSearchesFor(PlayingPosition position, SearchPools& pools)
{
    for (const Search& search : NewestFirst(position)) {
        if (!StartRun(*search))
            continue;
        const std::vector<Player*> chosen = pools.ChooseFor(*search);
        if (chosen.empty() && search->_searchDuration >= kFirstLoanAttempt &&
            search->_searchDuration < kSwitchesToBackupAt)
            TransferMarket::TryToBorrow(search, pools);
        else
            ActOn(search, chosen);
    }
}

void RunSearchesForProspects(const SearchPools& pools)
{
    // Built for the first search that takes part, then shared by the rest.
    std::optional<SearchPools> young;
    for (const Search& search : NewestFirst(PlayingPosition::Count)) {
        if (!StartRun(*search))
            continue;
        if (!young)
            young = pools.YoungPlayers();
        ActOn(search, young->ChooseProspectsFor(*search));
    }
}

} // namespace

int TransferMarket::GetNextRequestID()
{
    return s_IDIter++;
}

void TransferMarket::AddSearchRequest(std::shared_ptr<PlayerSearchRequest> request)
{
    if (!request || !request->_requestee) {
        Log::Error("Null request");
        return;
    }
    if (!request->_requestee->Squad().IsActiveRequest(request.get()))
        Log::Error("Additional club search created");
    s_searchRequests[request->_position].push_back(request);
}

void TransferMarket::RemoveSearchRequest(std::shared_ptr<PlayerSearchRequest> request)
{
    if (!request)
        return;
    LeaveList(request);
    Club* club = request->_requestee;
    if (!club)
        return;
    if (club->Squad().IsActiveRequest(request.get()))
        club->Squad().ClearActiveSearch();
    else
        Log::Error("Request for club detected that is not current active request: {0}", club->_clubName);
}

void TransferMarket::SwapToBackupSearch(std::shared_ptr<PlayerSearchRequest> request)
{
    if (request->_backupPosition == request->_position)
        return;
    // Must come before the position changes, since LeaveList finds the list by it.
    LeaveList(request);
    request->_position = request->_backupPosition;
    AddSearchRequest(request);
}

void TransferMarket::ProcessSearches()
{
    SearchPools::ByPosition world = SearchPools::Gather();
    for (PlayingPosition position : kPlayingPositions) {
        if (!s_searchRequests.contains(position))
            continue;
        SearchPools& pools = world[static_cast<std::size_t>(position)];
        RunSearchesFor(position, pools);
        // Prospect searches get a run for each position that has a list, drawing on its young
        // players, so their count may rise several times in one pass.
        RunSearchesForProspects(pools);
    }
}

void TransferMarket::ExpediteSearches()
{
    ProcessSearches();
}

void TransferMarket::WipeSearches()
{
    for (auto& [position, requests] : s_searchRequests)
        requests.clear();
    s_activeOffers.clear();
    s_IDIter = 0;
    _prevManagerRequests.clear();
}

// A position without a list gets a shared empty one and is not added to the map. The reference is
// to the live list, so a caller that may remove searches must loop over a copy.
const TransferMarket::Requests& TransferMarket::GetSearchRequests(PlayingPosition position)
{
    static const Requests kNone;
    const auto list = s_searchRequests.find(position);
    return list != s_searchRequests.end() ? list->second : kNone;
}

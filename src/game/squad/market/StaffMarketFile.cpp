/*
 * Turns the staff market's shared state into text and back, and resets it. Searches are written
 * whole, while offers refer to them, to clubs and to people by id. Loading therefore runs in two
 * steps: searches are rebuilt and handed to their clubs first, then the offers are tied to the
 * searches, clubs and people that their ids name.
 */
#include "base/DebugLog.h"
#include "base/JsonIo.h"
#include "base/Log.h"
#include "game/clubs/Club.h"
#include "game/core/DataManager.h"
#include "game/core/World.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/staff/StaffController.h"

namespace {

using Requests = StaffTransferMarket::Requests;

struct StaffTransferSave {
    std::vector<std::optional<Requests>> searchesByRole; ///< Null for a role that nobody is searching for.
    std::map<int, StaffOfferList> activeOffers;
    std::map<int, StaffBidDetails> openPlayerBids;
    std::vector<StaffTransferHistory> history;
    int IDIter = 0;

    void Fields(JsonIo& io)
    {
        io.TypeName("StaffTransferSave");
        io.Member("_searchRequests", searchesByRole);
        io.Member("_activeOffers", activeOffers);
        io.Member("_openPlayerBids", openPlayerBids);
        io.Member("globalStaffTransferHistory", history);
        io.Member("IDIter", IDIter);
    }
};

/// A search whose club is gone, or has one for the role already, is dropped.
void RestoreSearch(const std::shared_ptr<StaffSearchRequest>& request)
{
    request->_requestee = FindClub(request->_requesteeID);
    for (StaffKeyPair& applicant : request->_applicants)
        applicant.Load();
    // The search is listed under its own role, not its place in the file, and only once the club
    // has taken it; club and market then share one object.
    if (request->_requestee && request->_requestee->Staffing().AddSearchRequest(request))
        StaffTransferMarket::SearchRequests[static_cast<std::size_t>(request->_type)].push_back(request);
}

void LinkOffers()
{
    std::map<int, std::shared_ptr<StaffSearchRequest>> searchesByID;
    for (const Requests& requests : StaffTransferMarket::SearchRequests) {
        for (const auto& request : requests)
            searchesByID.emplace(request->_requestID, request);
    }
    for (auto& [staffID, list] : StaffTransferMarket::ActiveOffers) {
        list.offeree = FindStaff(staffID);
        for (StaffTransferOffer& offer : list.offers) {
            offer._club = FindClub(offer._clubID);
            // An offer whose search was dropped, or whose id is -1, matches nothing and keeps a
            // null link.
            if (const auto search = searchesByID.find(offer._linkedRequestID); search != searchesByID.end())
                offer._linkedRequest = search->second;
        }
    }
}

} // namespace

std::string StaffTransferMarket::SaveToText()
{
    StaffTransferSave data{{}, ActiveOffers, openPlayerBids, globalStaffTransferHistory, IDIter};
    for (const Requests& requests : SearchRequests)
        data.searchesByRole.push_back(requests.empty() ? std::nullopt : std::optional(requests));
    return JsonIo::ToJSON(data);
}

void StaffTransferMarket::LoadFromText(const std::string& text)
{
    auto data = JsonIo::FromJSON<StaffTransferSave>(text);
    // Restored searches are appended, so the old ones must go first or the two sets would mix.
    ClearSearchRequests();
    for (const auto& requests : data.searchesByRole) {
        for (const auto& request : requests.value_or(Requests()))
            RestoreSearch(request);
    }
    ActiveOffers = std::move(data.activeOffers);
    // Reads the market's own lists, so it must run after both the searches and the offers are in
    // place.
    LinkOffers();
    openPlayerBids = std::move(data.openPlayerBids);
    globalStaffTransferHistory = std::move(data.history);
    // The counter comes back too, so that new searches do not take ids that loaded offers link by.
    IDIter = data.IDIter;
}

void StaffTransferMarket::Save()
{
    DataManager::Instance().WriteDataFile(kFileName, SaveToText());
}

void StaffTransferMarket::Load()
{
    if (const DataManager& store = DataManager::Instance(); store.FileExists(kFileName))
        LoadFromText(store.ReadTextFile(kFileName));
    Log::Debug("Staff Transfers Deserialized");
}

void StaffTransferMarket::HardReset()
{
    ClearSearchRequests();
    ActiveOffers.clear();
    openPlayerBids.clear();
    globalStaffTransferHistory.clear();
    IDIter = 0;
}

/*
 * Saves the player market to one JSON text and restores it. `TransferSaveData` stands between the
 * market's static fields and the file: saving copies the fields into it, and loading reads all of
 * it before the first field is replaced. Pointers to clubs and players are not restored from the
 * text but looked up by id, so the world's clubs and players must be in place before a load. The
 * transfer list is not saved at all and is gathered anew from the players.
 */
#include "base/JsonIo.h"
#include "base/Lists.h"
#include "game/clubs/Club.h"
#include "game/core/DataManager.h"
#include "game/core/Player.h"
#include "game/core/World.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/RecordSnapshots.h"
#include "game/squad/market/TransferMarket.h"

#include <string_view>

namespace {

using Requests = TransferMarket::Requests;

// The keys of the search map, in the order of PlayingPosition.
constexpr std::string_view kPositionKeys[] = {"GK", "CB", "LB",  "RB", "LWB", "RWB", "CDM",  "CM",
                                              "LM", "RM", "CAM", "LW", "RW",  "CF",  "Count"};

// The position is used as an index without a check, so the table needs a key for every position
// that can own searches, `Count` included.
std::string_view KeyOfPosition(PlayingPosition position)
{
    return kPositionKeys[static_cast<std::size_t>(position)];
}

// The reverse lookup: "CB" is at index 1 and gives the position with value 1. An unknown key gives
// no position.
std::optional<PlayingPosition> PositionOfKey(const std::string& key)
{
    const int index = IndexOf(kPositionKeys, key);
    return index >= 0 ? std::optional(static_cast<PlayingPosition>(index)) : std::nullopt;
}

// Ties the market's field for one scout to its two names in the file, so that loops can treat the
// three scouts alike. The pointer leads to the live field, and writing through it changes the
// market.
struct ScoutSlot {
    JsonKey olderName;
    JsonKey name;
    std::optional<UserPlayerSearchRequest>* search;
};

constexpr ScoutSlot kScouts[] = {
    {"headScoutSearch", "headScoutSearchNew", &TransferMarket::headScoutSearch},
    {"overseasScoutSearch", "overseasScoutSearchNew", &TransferMarket::overseasScoutSearch},
    {"youthScoutSearch", "youthScoutSearchNew", &TransferMarket::youthScoutSearch},
};
constexpr std::size_t kScoutCount = std::size(kScouts);

// Each default is what a member keeps if nothing is read into it. The searches under the older
// names are never filled when saving, only when reading.
struct TransferSaveData {
    std::map<PlayingPosition, Requests> clubSearches;
    std::map<int, PlayerOfferList> activeOffers;
    std::map<int, PlayerBidDetails> openPlayerBids;
    int IDIter = 0;
    int searchDay = 0;
    std::vector<SearchRequest> managerRequests;
    std::optional<PlayerSearchRequest> olderScoutSearches[kScoutCount];
    std::vector<TransferHistory> transferHistory;
    std::vector<TransferHistory> globalTransferHistory;
    std::map<int, ShortlistInfo> playerShortlist;
    std::vector<PlayerScoutReport> scoutReports;
    std::optional<UserPlayerSearchRequest> scoutSearches[kScoutCount];
    std::vector<int> interests;

    void Fields(JsonIo& io);
};

// One list of members serves both reading and writing, so the two cannot drift apart. The strings
// are the names in the file, and changing one cuts it off from existing saves.
void TransferSaveData::Fields(JsonIo& io)
{
    io.TypeName("TransferSaveData");
    io.Member("_searchRequests", clubSearches, KeyOfPosition, PositionOfKey);
    io.Member("_activeOffers", activeOffers);
    io.Member("_openPlayerBids", openPlayerBids);
    io.Member("IDIter", IDIter);
    io.Member("searchDay", searchDay);
    // The search day must be 0, 1 or 2; the check applies to saving as well as loading.
    io.Require(searchDay >= 0 && searchDay <= 2, "searchDay");
    io.Member("searchRequests", managerRequests);
    for (std::size_t scout = 0; scout < kScoutCount; ++scout)
        io.Member(kScouts[scout].olderName, olderScoutSearches[scout]);
    io.Member("transferHistory", transferHistory);
    io.Member("globalTransferHistory", globalTransferHistory);
    io.Member("playerShortlist", playerShortlist);
    io.Member("scoutReports", scoutReports);
    for (std::size_t scout = 0; scout < kScoutCount; ++scout)
        io.Member(kScouts[scout].name, scoutSearches[scout]);
    // Reading always asks for the interests, but writing leaves the member out when there are
    // none.
    if (io.IsReading() || !interests.empty())
        io.Member("preOffers", interests);
}

// Restores the pointers that the file replaces with ids. It needs both the searches and the offers
// in the market already, and it goes through the searches first because the offers are matched
// against them.
void LinkSearchesAndOffers()
{
    std::map<int, std::shared_ptr<PlayerSearchRequest>> searchesByID;
    for (const auto& [position, requests] : TransferMarket::s_searchRequests) {
        for (const auto& request : requests) {
            // The pointer is shared, not the search copied, so the market, the squad and the
            // offers all see the same object. If two searches had the same id, the first would be
            // kept here.
            searchesByID.emplace(request->_requestID, request);
            request->_requestee = FindClub(request->_requesteeID);
            if (request->_requestee)
                request->_requestee->Squad().SetActiveSearch(request);
        }
    }
    for (auto& [playerID, list] : TransferMarket::s_activeOffers) {
        list.offeree = FindPlayer(playerID);
        for (PlayerTransferOffer& offer : list.offers) {
            offer._club = FindClub(offer._clubID);
            // An offer made without a search carries -1, finds nothing here and keeps its empty
            // link.
            if (const auto search = searchesByID.find(offer._linkedRequestID); search != searchesByID.end())
                offer._linkedRequest = search->second;
        }
    }
}

// Takes the history by value so that a caller can move it in and get it back with its pointers
// filled, without a copy of the list.
std::vector<TransferHistory> Linked(std::vector<TransferHistory> history)
{
    for (TransferHistory& move : history) {
        move.player = FindPlayer(move.playerID);
        move.from = FindClub(move.fromClubID);
        move.to = FindClub(move.toClubID);
    }
    return history;
}

} // namespace

std::string TransferMarket::SaveToText()
{
    TransferSaveData data;
    // The map is copied, but its shared pointers still lead to the market's own searches, which
    // are therefore written as they are now.
    data.clubSearches = s_searchRequests;
    data.activeOffers = s_activeOffers;
    data.openPlayerBids = openPlayerBids;
    data.IDIter = s_IDIter;
    data.searchDay = s_searchDay;
    data.managerRequests = _prevManagerRequests;
    data.transferHistory = transferHistory;
    data.globalTransferHistory = globalTransferHistory;
    data.playerShortlist = playerShortlist;
    data.scoutReports = scoutReports;
    for (std::size_t scout = 0; scout < kScoutCount; ++scout)
        data.scoutSearches[scout] = *kScouts[scout].search;
    for (const Player* player : preOffers)
        data.interests.push_back(player->_pID);
    std::string text = JsonIo::ToJSON(data);
    // Club snapshots are asked for while the searches are being written, so clearing up has to
    // wait until the text is complete.
    ClubSnapshot::ForgetUnused();
    return text;
}

void TransferMarket::LoadFromText(const std::string& text)
{
    // Each search holds a copy of its club, which is found again by its id.
    constexpr std::string_view kUnread[] = {"_requestee"};
    auto data = JsonIo::FromJSON<TransferSaveData>(text, kUnread);
    s_searchRequests = std::move(data.clubSearches);
    s_activeOffers = std::move(data.activeOffers);
    // Must follow the two moves above, as it works on the market's fields and not on `data`.
    LinkSearchesAndOffers();
    openPlayerBids = std::move(data.openPlayerBids);
    s_IDIter = data.IDIter;
    s_searchDay = data.searchDay;
    _prevManagerRequests = std::move(data.managerRequests);
    transferHistory = Linked(std::move(data.transferHistory));
    globalTransferHistory = Linked(std::move(data.globalTransferHistory));
    playerShortlist = std::move(data.playerShortlist);
    scoutReports = std::move(data.scoutReports);
    for (std::size_t scout = 0; scout < kScoutCount; ++scout) {
        // A search under the newer name wins, and the older one is converted only in its absence.
        // With neither, the scout's field keeps what it had before the load.
        if (data.scoutSearches[scout])
            *kScouts[scout].search = data.scoutSearches[scout];
        else if (const auto& older = data.olderScoutSearches[scout])
            *kScouts[scout].search = ConvertPlayerSearchRequestToUserPlayerSearchRequest(*older);
    }
    // Emptied first so that interests from before the load do not mix with those of the file. Ids
    // that lead to no player are dropped.
    preOffers.clear();
    for (int playerID : data.interests) {
        if (Player* player = FindPlayer(playerID))
            RegisterInterest(*player);
    }
}

void TransferMarket::Save()
{
    DataManager::Instance().WriteDataFile(kFileName, SaveToText());
}

void TransferMarket::Load()
{
    if (const DataManager& store = DataManager::Instance(); store.FileExists(kFileName))
        LoadFromText(store.ReadTextFile(kFileName));
    // Runs with or without a file, because the listing is a property of each player.
    s_transferList = Filter(AllPlayers(), [](const Player* player) { return player->IsTransferListed(); });
}

// Tier, character and play style have no counterpart in the older search, so they keep their
// defaults, which ask for any.
UserPlayerSearchRequest
TransferMarket::ConvertPlayerSearchRequestToUserPlayerSearchRequest(const PlayerSearchRequest& old)
{
    // Those saves kept the age band in the backup position.
    using Brief = UserPlayerSearchRequest;
    // The order here is that of the older numbers, not of `AgeBand`: a backup position of 1 gives
    // Prime, although `AgeBand` has Older as 1. Numbers from 4 up, and negative ones, which turn
    // huge as `std::size_t`, give AnyAge.
    constexpr Brief::AgeBand kAgeBands[] = {Brief::AnyAge, Brief::Prime, Brief::Older, Brief::Young};
    const auto band = static_cast<std::size_t>(old._backupPosition);
    return {
        ._positions = {old._position},
        ._country = old._country,
        ._transferNotLoan = old._transferNotLoan,
        ._contractStatus = old._contractStatus,
        ._age = band < std::size(kAgeBands) ? kAgeBands[band] : Brief::AnyAge,
        ._maxPrice = old._maxPrice,
        ._maxWage = old._maxWage,
        .expedited = old.expedited,
        ._searchDuration = old._searchDuration,
        .playersFound = old.playersFound,
    };
}

// Clears only the search day and the manager's earlier requests; searches, offers, bids and
// histories stay.
void TransferMarket::Reset()
{
    s_searchDay = 0;
    _prevManagerRequests.clear();
}

void TransferMarket::HardReset()
{
    Reset();
    s_transferList.clear();
    // Ids may start again only because the searches and offers that carry the old ones are emptied
    // as well. Otherwise an offer could be linked to the wrong search on the next load.
    s_IDIter = 0;
    s_searchRequests.clear();
    s_activeOffers.clear();
    openPlayerBids.clear();
    ClearScoutSearches();
    _currentManagerRequest = {};
    _manReqDeadline = 0;
    transferHistory.clear();
    globalTransferHistory.clear();
    playerShortlist.clear();
    scoutReports.clear();
    preOffers.clear();
}

/*
 * Fills the player market's records and lists what each of them puts into a save. Every `Fields`
 * method works in both directions: the same calls write a record or read it back, depending on the
 * `JsonIo` passed in. Records hold an id next to each pointer, and the id is what counts in the
 * file; the pointers are set again after loading. The strings are the file's names for the members
 * and must stay as they are for existing saves to be read.
 */
#include "game/squad/market/PlayerMarketRecords.h"

#include "base/JsonIo.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/squad/market/RecordSnapshots.h"
#include "game/squad/market/TransferMarket.h"

// Each call takes a new id from the market, so a search should be built only when it is wanted.
// The default constructor takes none, which leaves the id free to be read from a file. The club
// must outlive the search or be looked up again, as only its address is kept.
PlayerSearchRequest::PlayerSearchRequest(Club& requestee, PlayingPosition pos, PlayingPosition backup,
                                         TransferPrio prio, int minRating, int targetRating, int maxPrice)
    : _position(pos), _backupPosition(backup), _requestPriority(prio), _minRating(minRating),
      _targetRating(targetRating), _maxPrice(maxPrice), _requestID(TransferMarket::GetNextRequestID()),
      _requesteeID(requestee._clubID), _requestee(&requestee), _active(true)
{}

// Mind the order of the last numbers: the wage comes before the price here, and both are `int`, so
// the compiler will not notice a swap. The priority is always FirstString.
PlayerSearchRequest::PlayerSearchRequest(Club& requestee, PlayingPosition pos, PlayingPosition backup,
                                         bool transferNotLoan, int minRating, int targetRating, int maxWage,
                                         int maxPrice, int contractStatus, Country country)
    : PlayerSearchRequest(requestee, pos, backup, TransferPrio::FirstString, minRating, targetRating, maxPrice)
{
    // Assigned in the body because a constructor that delegates to another may not initialise
    // members itself.
    _transferNotLoan = transferNotLoan;
    _maxWage = maxWage;
    _contractStatus = contractStatus;
    _country = country;
}

void PlayerSearchRequest::Fields(JsonIo& io)
{
    io.TypeName("PlayerSearchRequest");
    io.Member("_position", _position, PlayingPosition::Count);
    io.Member("_backupPosition", _backupPosition, PlayingPosition::Count);
    io.Member("_requestPriority", _requestPriority, TransferPrio::U23Squad);
    io.Member("_minRating", _minRating);
    io.Member("_targetRating", _targetRating);
    io.Member("_maxPrice", _maxPrice);
    io.Member("_requestID", _requestID);
    io.Member("_requesteeID", _requesteeID);
    if (!io.IsReading() && _requestee) // Never read back: the club is found by its id.
        io.MadeMember("_requestee", ClubSnapshot::TextOf(*_requestee));
    io.Member("_searchDuration", _searchDuration);
    io.Member("_active", _active);
    io.Member("_transferNotLoan", _transferNotLoan);
    io.Member("_contractStatus", _contractStatus);
    io.Member("_maxWage", _maxWage);
    io.Member("_country", _country);
    io.Member("expedited", expedited);
    io.Member("playersFound", playersFound);
}

void UserPlayerSearchRequest::Fields(JsonIo& io)
{
    io.TypeName("UserPlayerSearchRequest");
    io.Member("_positions", _positions);
    // `Count` passes the check along with the real positions. Anything outside the range is
    // reported under the name of the list.
    for (PlayingPosition position : _positions)
        io.Require(position >= PlayingPosition::GK && position <= PlayingPosition::Count, "_positions");
    io.Member("_country", _country);
    io.Member("tier", tier);
    io.Member("_transferNotLoan", _transferNotLoan);
    io.Member("_contractStatus", _contractStatus);
    io.Member("_age", _age);
    io.Member("_mentalityAtributes", _mentalityAtributes);
    io.Member("_maxPrice", _maxPrice);
    io.Member("_maxWage", _maxWage);
    io.Member("playStyle", playStyle, PlayStyle::max);
    if (playStyle == PlayStyle{}) // There is no style 0, so an absent one means any.
        playStyle = PlayStyle::max;
    io.Member("expedited", expedited);
    io.Member("_searchDuration", _searchDuration);
    io.Member("playersFound", playersFound);
}

// The manager's requests are saved as a plain list, so the player's id has to be in the record
// itself.
void SearchRequest::Fields(JsonIo& io)
{
    io.TypeName("SearchRequest");
    io.Member("playerID", playerID);
    io.Member("priority", priority, TransferPrio::U23Squad);
}

// No search has the id -1, so the offer also stays without a link after a load. It takes no id
// from the market.
PlayerTransferOffer PlayerTransferOffer::Direct(Club& club, int wage)
{
    return {._linkedRequestID = -1,
            ._linkedRequest = nullptr,
            ._clubID = club._clubID,
            ._club = &club,
            ._wageAmount = wage};
}

// The club and the linked search are left out as pointers; loading finds both again through the
// two ids.
void PlayerTransferOffer::Fields(JsonIo& io)
{
    io.TypeName("PlayerTransferOffer");
    io.Member("_linkedRequestID", _linkedRequestID);
    io.Member("_clubID", _clubID);
    io.Member("_wageAmount", _wageAmount);
}

// The player is not written here, because the offers are saved in a map whose key is his id.
void PlayerOfferList::Fields(JsonIo& io)
{
    io.TypeName("PlayerOfferList");
    io.Member("offers", offers);
}

// The player's id is the key of the map that holds the bid, so the record does not repeat it.
void PlayerBidDetails::Fields(JsonIo& io)
{
    io.TypeName("PlayerBidDetails");
    io.Member("state", state, PlayerBidState::wagesProposed);
    io.Member("timeStamp", timeStamp);
    io.Member("fee", fee);
    io.Member("numBids", numBids);
}

// Overwrites this one record and adds nothing to a list; that is up to the caller. Either club may
// be null: a release from club 12 gives `fromClubID` 12 and `toClubID` -1.
void TransferHistory::AddTransfer(Player& transferPlayer, Date transferDate, Club* transferFrom, Club* transferTo,
                                  int transferFee)
{
    playerID = transferPlayer._pID;
    player = &transferPlayer;
    timeStamp = transferDate;
    fromClubID = transferFrom ? transferFrom->_clubID : -1;
    from = transferFrom;
    toClubID = transferTo ? transferTo->_clubID : -1;
    to = transferTo;
    fee = transferFee;
    // Face, name and role are copied as they are on the day of the move, so later changes to the
    // player do not alter the history.
    playerAvatar = transferPlayer._avatarID;
    playerName = transferPlayer._playerName;
    playerRole = transferPlayer.GetRoleString();
}

// The three pointers are missing on purpose, as loading sets them from the ids. Name, face and
// role are written in full because they cannot be looked up once the player is gone.
void TransferHistory::Fields(JsonIo& io)
{
    io.TypeName("TransferHistory");
    io.Member("playerID", playerID);
    io.Member("timeStamp", timeStamp);
    io.Member("fromClubID", fromClubID);
    io.Member("toClubID", toClubID);
    io.Member("fee", fee);
    io.Member("playerAvatar", playerAvatar);
    io.Member("playerName", playerName);
    io.Member("playerRole", playerRole);
}

void ShortlistInfo::Fields(JsonIo& io)
{
    io.TypeName("ShortlistInfo");
    io.Member("listedBy", listedBy, StaffType::Max);
    io.Member("timeStamp", timeStamp);
}

// Reports are kept in a list and not by player, so each one names its player, and one player can
// have several.
void PlayerScoutReport::Fields(JsonIo& io)
{
    io.TypeName("PlayerScoutReport");
    io.Member("playerID", playerID);
    io.Member("daysRemaining", daysRemaining);
    io.Member("reportType", reportType, PlayerScoutReportType::PotentialReport);
    io.Member("staffRole", staffRole, StaffType::Max);
}

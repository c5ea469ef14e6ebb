#pragma once

#include "base/Date.h"
#include "game/core/Country.h"
#include "game/core/PlayerTypes.h"
#include "game/core/StaffType.h"
#include "game/match/Tactics.h"
#include "game/squad/market/MarketTypes.h"

#include <memory>
#include <string>
#include <vector>

class Club;
class JsonIo;
class Player;

// The player market's records. Files keep the ids; the pointers beside them are found again on loading.

/// A club's search for a player, shared between the market, the club's squad and the offers it led to.
struct PlayerSearchRequest {
    PlayerSearchRequest() = default;
    /// An active search with the market's next id.
    PlayerSearchRequest(Club& requestee, PlayingPosition pos, PlayingPosition backup, TransferPrio prio, int minRating,
                        int targetRating, int maxPrice);
    PlayerSearchRequest(Club& requestee, PlayingPosition pos, PlayingPosition backup, bool transferNotLoan,
                        int minRating, int targetRating, int maxWage, int maxPrice, int contractStatus,
                        Country country);

    PlayingPosition _position{}; ///< `Count` for a young player of any position.
    PlayingPosition _backupPosition{};
    TransferPrio _requestPriority = TransferPrio::FirstString;
    int _minRating = 0;
    int _targetRating = 0;
    int _maxPrice = 0;
    int _requestID = 0;
    int _requesteeID = 0;
    Club* _requestee = nullptr;
    int _searchDuration = 0; ///< Search runs so far.
    bool _active = false;
    bool _transferNotLoan = false;
    int _contractStatus = 0;
    int _maxWage = 0;
    Country _country{};
    bool expedited = false;
    std::vector<int> playersFound;

    void Fields(JsonIo& io);
};

/// The brief of one of the user's scouts.
struct UserPlayerSearchRequest {
    enum AgeBand { AnyAge, Older, Prime, Young };
    enum Character { AnyCharacter, StrongPersonality, GoodBehaviour, HighWorkRate };
    enum ContractLength { AnyContract, EndingWithinAYear, OverAYearLeft };
    static constexpr int kNoLimit = -1;

    std::vector<PlayingPosition> _positions;
    Country _country{}; ///< `Country::Max` for any.
    int tier = 0;       ///< 0 for any.
    bool _transferNotLoan = false;
    int _contractStatus = AnyContract;
    int _age = AnyAge;
    int _mentalityAtributes = AnyCharacter;
    int _maxPrice = 0; ///< Or `kNoLimit`.
    int _maxWage = 0;  ///< Or `kNoLimit`.
    PlayStyle playStyle = PlayStyle::max;
    bool expedited = false; ///< Results every day, not every third.
    int _searchDuration = 0;
    std::vector<int> playersFound;

    void Fields(JsonIo& io);
};

/// A player whom the user's manager has asked for.
struct SearchRequest {
    int playerID = -1;
    TransferPrio priority = TransferPrio::FirstString;

    void Fields(JsonIo& io);
};

/// One club's offer to a player. The fee is worked out when the offers are settled.
struct PlayerTransferOffer {
    /// An offer that comes from no search, as the user's do.
    static PlayerTransferOffer Direct(Club& club, int wage);

    int _linkedRequestID = 0;
    std::shared_ptr<PlayerSearchRequest> _linkedRequest;
    int _clubID = 0;
    Club* _club = nullptr;
    int _wageAmount = 0;

    void Fields(JsonIo& io);
};

/// The open offers for one player, oldest first.
struct PlayerOfferList {
    Player* offeree = nullptr;
    std::vector<PlayerTransferOffer> offers;

    void Fields(JsonIo& io);
};

/// Where the user's bidding for one player stands.
struct PlayerBidDetails {
    PlayerBidState state = PlayerBidState::none;
    Date timeStamp;
    int fee = 0;
    int numBids = 0;

    void Fields(JsonIo& io);
};

/// A completed move. It keeps the player's name and face, so that it stays readable after he has retired.
struct TransferHistory {
    static constexpr int kLoanFee = -1;

    void AddTransfer(Player& transferPlayer, Date transferDate, Club* transferFrom, Club* transferTo, int transferFee);

    int playerID = 0;
    Player* player = nullptr;
    Date timeStamp;
    int fromClubID = 0; ///< -1 for a free agent.
    Club* from = nullptr;
    int toClubID = 0; ///< -1 for a release.
    Club* to = nullptr;
    int fee = 0; ///< Or `kLoanFee`.
    int playerAvatar = 0;
    std::string playerName;
    std::string playerRole;

    void Fields(JsonIo& io);
};

/// Who put a player on the shortlist, and when. The manager's entries expire.
struct ShortlistInfo {
    StaffType listedBy{};
    Date timeStamp;

    void Fields(JsonIo& io);
};

/// A report on a player, complete when no days remain.
struct PlayerScoutReport {
    enum class PlayerScoutReportType { ScoutReport, PotentialReport };

    int playerID = 0;
    int daysRemaining = 0;
    PlayerScoutReportType reportType = PlayerScoutReportType::ScoutReport;
    StaffType staffRole{};

    void Fields(JsonIo& io);
};
using PlayerScoutReportType = PlayerScoutReport::PlayerScoutReportType;

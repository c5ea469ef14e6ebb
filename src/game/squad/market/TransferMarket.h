#pragma once

#include "base/Date.h"
#include "base/Event.h"
#include "game/squad/market/MarketFilters.h"
#include "game/squad/market/PlayerMarketRecords.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Club;
class Player;
class SearchPools;
class Staff;
enum class MailType;

/// The world's market for players. Inside a window it turns in a three-day cycle: clubs plan and place searches, the
/// searches become offers, the offers are settled. It also remembers the user's side of it: bids, shortlist, scouting,
/// the manager's requests and the record of moves.
class TransferMarket {
public:
    using Requests = std::vector<std::shared_ptr<PlayerSearchRequest>>;

    /// A club's instant offer for a player who is up for sale.
    struct ImmediateOffer {
        Club* club = nullptr;
        int fullOffer = 0;
        int wageOffer = 0;
    };

    struct ReportQuote {
        int cost = 0;
        int duration = 0;
    };

    static constexpr const char* kFileName = "PlayerTransfers.txt";
    static constexpr int maxDailyOffers = 3;
    static constexpr int kMaxBidsPerWindow = 3;

    TransferMarket() = delete;

    // ---- Saving and resetting ----

    /// Writes the market into the current save folder; throws when that fails.
    static void Save();
    /// Reads the market from the current save folder, if it is there, and rebuilds the transfer list. Throws on a
    /// damaged file, before changing anything.
    static void Load();
    /// The file's text, and its reverse.
    static std::string SaveToText();
    static void LoadFromText(const std::string& text);
    /// Older saves kept a scout's brief in the form of a club's search.
    static UserPlayerSearchRequest ConvertPlayerSearchRequestToUserPlayerSearchRequest(const PlayerSearchRequest& old);
    /// A window opens: the cycle starts afresh and the manager's past requests are forgotten.
    static void Reset();
    static void HardReset();

    // ---- Windows and the daily cycle ----

    static Date GetSummerWindowStartDate();
    static Date GetSummerWindowEndDate();
    static Date GetWinterWindowStartDate();
    static Date GetWinterWindowEndDate();
    static bool IsOpen();
    /// From the first to the last day of the winter window, both included.
    static bool IsWinterWindow();
    /// 0 on the last day and outside the windows.
    static int GetDaysLeftOfTransferWindow();
    /// 0 on the first day and outside the windows.
    static int DaysIntoWindow();
    static bool CanShowTransferMarket() { return true; }
    /// One step of the cycle.
    static void TransferWindowUpdate();
    static void OutOfTransferWindowUpdate();
    /// Ages bids, shortlist and news when the date has moved.
    static void DailyUpdate();
    static void ResetDailyOffers();
    static void PlayerOrStaffOfferMade();
    static bool HasReachedMaxDailyOffers();
    /// The user has used up today's offers and has nothing else to attend to.
    static bool NeedToAdvanceNow();

    // ---- The transfer list ----

    static void ListPlayer(Player& player);
    static void UnlistPlayer(const Player& player);
    static bool IsPlayerTransferListed(const Player& player);
    /// Free agents, then the transfer list.
    static std::vector<Player*> GetAvailablePlayers();
    static std::vector<Player*> GetAvailablePlayers(const PlayerFilter& filter);
    static std::vector<Player*> FilterPlayers(const std::vector<Player*>& availablePlayers, const PlayerFilter& filter);

    // ---- Clubs' searches ----

    static int GetNextRequestID();
    /// Oldest first.
    static const Requests& GetSearchRequests(PlayingPosition position);
    /// The request must already be its club's active search.
    static void AddSearchRequest(std::shared_ptr<PlayerSearchRequest> request);
    /// Also clears the club's active search. Null: nothing happens.
    static void RemoveSearchRequest(std::shared_ptr<PlayerSearchRequest> request);
    static void SwapToBackupSearch(std::shared_ptr<PlayerSearchRequest> request);
    /// Turns every active search into an offer, a loan or a request from the user's manager, where a player fits.
    static void ProcessSearches();
    static void ExpediteSearches();
    /// A window closes: searches, offers and the manager's past requests go.
    static void WipeSearches();

    // ---- Offers ----

    /// Records an offer. One for a player of the user's club reaches him as a mail, or the board sells at once.
    static void MakeOffer(Player& offeree, const PlayerTransferOffer& offer);
    /// Puts a club's offer for one of the user's players to him.
    static void MailOffer(MailType type, Player& player, const ImmediateOffer& offer, int expiry);
    /// The board sells one of the user's players, and tells him afterwards.
    static void SellOverUsersHead(Player& player, const ImmediateOffer& offer);
    /// The fee that an offer is worth among `numOffers` for the player.
    static int GetBidAmount(const Player& player, const PlayerTransferOffer& offer, int numOffers);
    static void ProcessOffers(bool endOfWindow);
    static void InformMyClubIfNeeded(Club* oldClub, Club* joiningClub, Player& player,
                                     const PlayerTransferOffer* myOffer, const PlayerTransferOffer* winningOffer);
    static void ClearActiveOffers(bool endOfWindow);
    static bool HasOfferBeenMadeForPlayer(const Player* player);
    /// The user has turned an offer down; true when the club's debts make the board accept it over his head.
    static bool AreBoardSellingPlayer(Club& bidder, Player& player, int offer, int wage, int term);
    /// Asks which clubs would buy the player now. The user is mailed the best three offers; the board takes the best.
    static bool FindImmediateBuyersForPlayer(Player& player, int valuation, bool sellByBoard);
    /// One club's offer, or nothing when its budgets do not cover `windowScalar` of it.
    static std::optional<ImmediateOffer> GetImmediateBuyerOffer(const Player& player, int valuation, bool sellByBoard,
                                                                Club& buyer, float windowScalar);

    // ---- The user's bids ----

    static void PlayerTransferBidMade(const Player& player, int fee, bool accepted, bool newBid);
    static void StopPlayerTransferBidsThisWindow(const Player& player);
    static void PlayerWagesProposed(const Player& player, bool rejectedOutright);
    static void PlayerWagesRejected(const Player& player);
    static int GetNumPlayerBids(const Player& player);
    static bool HasHadBidAccepted(const Player& player);
    static int GetLastPlayerBidAmount(const Player& player);
    static bool IsPlayerBidOpen(const Player& player);
    static PlayerBidState GetPlayerBidState(const Player& player);
    /// Closes the bid but keeps its count. The manager may grumble if he had asked for the player.
    static void ClearPlayerBid(const Player& player);
    /// At either edge of a window only open bids for free agents survive.
    static void ClearPlayerBids();
    /// An agreed deal that the user leaves for more than three days fails.
    static void UpdatePlayerBids();

    // ---- Loans and free youth ----

    static int GetRandomLoanExpireMonth();
    static void SendLoanOfferForMyPlayer(Player& player, Club& offeringClub);
    /// Finds up to two borrowers for one of the user's players; `delay` is that of the manager's mail.
    static void FindLoanTargetsForPlayer(Player& player, int delay);
    /// A search that has found nobody to buy tries for a loan from among the players of its position.
    static void TryToBorrow(std::shared_ptr<PlayerSearchRequest> request, SearchPools& pools);
    /// Lends a computer club's player to any fitting club that is searching.
    static void QuickLoanPlayer(Player& player);
    /// The yearly offer to lend the user a prospect.
    static void FindLoaneeOffer();
    /// Hands the holding club's youngsters to clubs with an under-23 side.
    static void DistributeFreeYouth();

    // ---- Recommendations and the manager's requests ----

    static void RecommendOverseasPlayer();
    static void FindYouthPlayerToRecommend();
    static void FindU23PlayerToRecommend(bool inTransferWindow);
    static void SetManagerRequest(Player& target, TransferPrio status);
    static void ClearManagerRequest(bool adjustMorale);
    static bool IsManagerReqActive();
    /// The request's priority, if the player is the open request or one of the last two.
    static std::optional<TransferPrio> WasPlayerRecentManagerRequest(int playerID);
    static bool WasU23ManagerRequest(int playerID);
    /// Whether the inbox's list of transfer targets names the player.
    static bool WasTransferTarget(int transferredPlayerID);
    /// Whether the targets mail in the inbox names the position as one where the squad needs strengthening.
    static bool WasTransferTargetPosition(PlayingPosition position);

    // ---- Interest and the shortlist ----

    /// Interest registered while the window is shut is answered when it opens.
    static void RegisterInterest(Player& target);
    static void CancelInterest(const Player& target);
    static bool HasInterest(const Player& target);
    static void ClearPreOffers();
    static void CheckPreOffersOnWIndowOpening();
    /// An existing entry keeps its role and date.
    static void AddShortlistedPlayer(const Player& player, StaffType staff);
    static void RemoveShortlistedPlayer(const Player& player);
    static void ClearShortlistedPlayers();
    static bool IsShortlisted(const Player& player);
    /// `Max` when he is not shortlisted.
    static StaffType GetShortlistedBy(const Player& player);
    /// The role of whoever the user knows put him there: as `GetShortlistedBy`, save that the names the manager's role
    /// lists are his assistant's, who reports them, when the user is the manager himself.
    static StaffType GetShortlistedByAsHeard(const Player& player);
    static std::vector<int> GetShortlistedPlayerIDs();
    static void UpdateShortListedPlayers();
    /// Tells the user which shortlisted players are about to become free.
    static void CheckShortlistOnWIndowOpening();
    /// His record will be reused, and the newcomer must inherit no report, shortlisting, interest or bid.
    static void ForgetRetiredPlayer(const Player& player);

    // ---- Histories ----

    /// A move of the user's club; it also counts towards his records and the board's targets.
    static void AddToTransferHistory(Player& player, Date date, Club* from, Club* to, int fee);
    /// Any move; kept for a week if it touches the user's country or a top division.
    static void AddToGlobalTransferHistory(Player& player, Date date, Club* from, Club* to, int fee);
    static bool HasPlayerBeenSoldByUsThisSeason(const Player& player);
    static int GetNumPlayersBoughtByUsThisWindow();
    static bool HasPlayerJoinedAClubRecently(const Player& player);
    static void ClearTransferHistory();
    static void ClearGlobalTransferHistory();
    static const std::vector<TransferHistory>& GetTransferHistory() { return transferHistory; }
    static const std::vector<TransferHistory>& GetGlobalTransferHistory() { return globalTransferHistory; }
    static void UpdateGlobalTransferHistory();
    struct SeasonFees {
        int paid = 0;
        int received = 0;
    };
    /// Over the moves of the user's club this season.
    static SeasonFees GetSeasonFees();

    // ---- Scouts' searches ----

    /// Sends a scout out, or warns that he is out already.
    static void AddScoutSearch(Staff* scout, const UserPlayerSearchRequest& request);
    /// The running search of a scout's role, or null.
    static UserPlayerSearchRequest* GetScoutSearch(StaffType scoutRole);
    static void CancelScoutSearch(StaffType scoutRole);
    static bool DoesScoutSearchAlreadyExist(StaffType scoutRole);
    static int GetActiveScoutSearchCount(const Staff* scout);
    static constexpr int GetMaxScoutSearches() { return 1; }
    static int GetRemainingScoutSearches(const Staff* scout);
    static constexpr int GetSearchDuration() { return 15; }
    static void ClearScoutSearches();
    static void UpdateScoutSearches();
    /// One day of a search; true when it has ended.
    static bool UpdateScoutSearch(UserPlayerSearchRequest& searchRequest, StaffType scoutRole, Club& club);
    /// How many players the scout finds on a day with results.
    static int GetNumScoutSearchResults(const UserPlayerSearchRequest& request, StaffType scoutRole, Club& club);
    /// The highest rating (or potential) that he can spot.
    static int GetScoutSearchRange(const UserPlayerSearchRequest& request, StaffType scoutRole, Club& club);
    /// Draws the least potential of today's wonderkid; -1 when he finds none.
    static int GetScoutWonderkidSearchMin(StaffType scoutRole, Club& club);

    // ---- Scout reports ----

    static void AddScoutReport(int playerID, PlayerScoutReportType scoutReportType, StaffType scoutsRole, int duration);
    static void UpdateScoutReports();
    static void SendScoutingCompleteEmail(Player& scoutedPlayer);
    static void SendScoutingPotentialCompleteEmail(Player& scoutedPlayer, StaffType scoutingStaff);
    static bool IsOverseasPlayer(const Player& player);
    static bool IsScoutReportInProgress(int playerID, PlayerScoutReportType reportType);
    /// A finished report on a player's potential also counts as a scout report.
    static bool IsScoutReportAvailable(int playerID, PlayerScoutReportType reportType);
    static int GetRemainingScoutingReoprtDuration(int playerID, PlayerScoutReportType reportType);
    static void RemoveScoutReportForRetiredPlayer(int playerID);
    static int GetNumActiveScoutingAssignments(StaffType scoutRole);
    static const std::vector<PlayerScoutReport>& GetScoutReportList() { return scoutReports; }
    static int GetScoutReportDuration(const Player& player);
    static int GetScoutReportCost(const Player& player, StaffType scoutRole);
    /// Both reports ordered together.
    static ReportQuote GetScoutReportAndPotentialCost(const Player& player, StaffType scoutRole);

    static inline Event<> OnScoutSearchCreated;
    static inline Event<> OnScoutReportCreated;

    // ---- State. Maps are keyed by player id. ----

    static inline std::vector<Player*> s_transferList;
    static inline int s_IDIter = 0;
    static inline int s_searchDay = 0; ///< The step of the cycle: 0 plans, 1 searches, 2 settles.
    static inline std::map<PlayingPosition, Requests> s_searchRequests;
    static inline std::map<int, PlayerOfferList> s_activeOffers;
    static inline std::map<int, PlayerBidDetails> openPlayerBids;
    static inline std::optional<UserPlayerSearchRequest> headScoutSearch;
    static inline std::optional<UserPlayerSearchRequest> overseasScoutSearch;
    static inline std::optional<UserPlayerSearchRequest> youthScoutSearch;
    static inline std::vector<SearchRequest> _prevManagerRequests;
    static inline SearchRequest _currentManagerRequest;
    static inline int _manReqDeadline = 0; ///< Cycles left to act on the open request.
    static inline std::vector<TransferHistory> transferHistory;
    static inline std::vector<TransferHistory> globalTransferHistory;
    static inline std::map<int, ShortlistInfo> playerShortlist;
    static inline std::vector<PlayerScoutReport> scoutReports;
    static inline std::vector<Player*> preOffers;
};

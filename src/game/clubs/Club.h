#pragma once

#include "base/Date.h"
#include "base/Event.h"
#include "game/career/CareerTypes.h"
#include "game/clubs/ExpectedFinish.h"
#include "game/competitions/LeagueInfo.h"
#include "game/core/Country.h"
#include "game/core/PlayerTypes.h"
#include "game/core/StaffType.h"
#include "game/core/Utils.h"
#include "game/match/Tactics.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FinanceController;
class Fixture;
class League;
class MatchSquad;
class Player;
class RecordIo;
class RecordWriter;
class SquadController;
class Staff;
class StaffController;

// A shirt pattern and its colours as "RRGGBB".
struct Kit {
    static constexpr int kLastStyle = 7; // Styles count from 1.

    int style = 0;
    std::string color1;
    std::string color2;
    std::string color3;

    bool operator==(const Kit&) const = default;
};

// One club of the world. It owns its ledger, its staff slots and its squad for life. Each section below names the
// file that holds its rules.
class Club {
public:
    /// The values of `_boardStyle`.
    enum BoardStyle { kLoyalBoard = 1, kSupportiveBoard, kExpectantBoard, kImpatientBoard, kErraticBoard };
    /// The values of `_boardType`.
    enum BoardType { kSupporters = 1, kPrivateOwner, kPublicCompany, kWealthyOwners, kBillionaires };

    static constexpr int FREE_AGENT = 5000; // The club id of a player without a club.
    static constexpr int endSeaeonReviewDay = 7;
    static constexpr int endSeaeonReviewMonth = 6;
    static constexpr int minFanbase = 50'000;
    static constexpr int maxFanbase = 5'000'000;
    static constexpr int maxStadiumLevel = 35;
    static constexpr int daysTakenToChangePlayStyleMultiplier = 120;
    static constexpr std::string_view kContinentalCups[] = {"UEFA_1", "UEFA_2", "COPA_1"};

    // This season's competitive matches.
    struct SeasonStats {
        struct Goals {
            std::string compID;
            int goals = 0;
        };

        int played = 0;
        int won = 0;
        int drawn = 0;
        int lost = 0;
        int highestAttendance = 0; // Both 0 before the first home match.
        int lowestAttendance = 0;
        std::vector<Goals> goalsScored; // One entry for each competition.

        int GoalsIn(std::string_view compID) const;
        template <class Io>
        void Fields(Io& io);
    };

    // What a name pack carries of a club.
    struct EditorExportData {
        int clubID = 0;
        std::string name;
        std::string groundName;
        Kit kit;

        void Fields(RecordIo& io);
    };

    // --- Record and lifecycle (Club.cpp)

    Club();
    ~Club();
    Club(const Club&) = delete;
    Club& operator=(const Club&) = delete;

    // The club's record followed by its finance block. Needs no world.
    void Fields(RecordIo& io);
    void Fields(RecordWriter& io);
    EditorExportData GetEditorExportData() const;
    // Links the controllers once every record is loaded; a new game also gets its budgets, wages and retirees.
    // `players` and `staff` are the people of the world's lists whose club id is the club's, in list order.
    void Initialise(bool newGame, std::vector<Player*> players, const std::vector<Staff*>& staff);
    // Runs once every club is initialised.
    void PostInitialisation();
    static void HardReset();

    FinanceController& Finances() const { return *_financeController; }
    StaffController& Staffing() const { return *_staffController; }
    SquadController& Squad() const { return *_squadController; }
    Staff* GetStaffMember(StaffType staffType) const;
    Staff* GetManager() const { return GetStaffMember(StaffType::Manager); }
    Staff* GetAssistantManager() const;
    // The holder of a post, unless he is only a caretaker.
    Staff* GetPermanentStaffMember(StaffType staffType) const;
    // Who speaks to the user for the dressing room: the manager, or the assistant when the user manages.
    Staff* GetStaffWhoReportsToUser() const;

    Country GetCountry() const { return _countryID; }
    // With the lower limit, every tier below the fifth reads as 6.
    int GetTier(bool applyLowerLimit) const;
    League* GetCurrentLeague() const { return _currentLeague; }
    void SetCurrentLeague(League* league);
    int GetCurrentRank() const { return _leagueRank; }
    void SetCurrentRank(int rank) { _leagueRank = rank; }
    const LeagueInfo& GetLeagueInfo() const { return _leagueInfo; }
    Kit GetHomeKit() const { return {_kitStyle, _color1, _color2, _color3}; }
    Kit GetAwayKit() const;

    // The squad's and the staff's ratings are cached; `Update...` works them out again.
    int GetClubRating() const;
    void UpdateClubRating() const;
    int GetStaffRating() const;
    void UpdateStaffRating() const;
    void ResetJobDifficulty() const { caclulatedJobDifficulty = -1; }

    // --- Daily, weekly, monthly and new-season duties (ClubDuties.cpp)

    void DailyUpdate(DayOfWeek dayOfWeek);
    void WeeklyUpdate();
    void MonthlyUpdate();
    void EndOfYearUpdate();
    void StartOfSeasonUpdate();
    // Counts the days that the user's club has spent over either budget.
    void CheckBudgets(bool newDay);
    // The share by which the board lets a budget be exceeded.
    float GetBudgetMargin() const;
    /// The margin as the budget check allows it on that day.
    float GetBudgetMargin(Date day) const;
    /// Whether the club would pass the budget check, today and tomorrow, after its weekly bill rose by the first sum
    /// and the second were spent from its transfer budget.
    bool StaysWithinBudgets(int64_t weeklyWageRise, int64_t spending) const;
    /// How far the weekly wage bill may go over the weekly wage budget before today's check counts a day over it.
    int GetWageOverspendAllowed() const;
    /// How far the remaining transfer budget may fall below nothing before today's check counts a day over it.
    int GetTransferOverspendAllowed() const;
    /// Whether the board of the user's club lets a loanee in at this weekly wage: it must fit in what is left of the
    /// wage budget, and the club stay within both budgets tomorrow. A chairman decides for himself.
    bool BoardAllowsLoanee(int weeklyWage) const;
    // Players who have worked long enough under the head coach take on his style.
    void CheckPlayerPlayStylesAgainstCoach();
    void FindLoanTargetsForProspects();
    void SetSponsorsForNewManager();

    // --- Results and TV money (ClubResults.cpp)

    void ResetSeasonStats();
    // `result` is 1, 0 or -1 for a win, a draw or a defeat.
    void UpdateSeasonStats(int result, int attendance, bool hosting, int goals, std::string_view compID);
    int GetGamesPlayed() const { return _seasonStats.played; }
    void AddLeagueResult(int goalsFor, int goalsAgainst);
    void ClearLeagueInfo() { _leagueInfo = {}; }
    void SetPoints(int newPoints) { _leagueInfo.points = newPoints; }
    void SetLastSeasonRank() { _lastSeasonRank = _leagueRank; }
    int GetTVRewardMoney(int forRank) const;
    // If the user's club has dropped out of the leagues, he loses his job instead.
    void SendTVMoneyEmail();
    void AwardFinalTvMoney();

    // --- Form and honours (ClubForm.cpp)

    // "W   D   L", most recent first.
    std::string GetMatchHistory(int count) const;
    // -1 when fewer games have been played.
    int GetPointsEarnedInLastXGames(int numGames, bool leagueOnly) const;
    void GetGoalsScoredAndConceededThisSeason(int& goalsScored, int& goalsConceeded) const;
    bool AreWeOnALosingStreak() const;
    // The cups of the club's country, the biggest first.
    std::vector<std::string> GetDomesticCupIDs() const;
    bool HasWonCompetition(std::string_view compID) const;
    bool HasWonLeague() const;
    bool HasWonDomesticCup() const;
    bool HasWonInternationalCup() const;
    bool HasWonCup() const;
    bool HasWonTreble() const;
    bool HasWonOrIsInLastFourOrLaterOfComp(std::string_view cupID) const;

    // --- Standing in the game (ClubStanding.cpp)

    float GetClubSizeRating() const;
    // How keen players and staff are to come, 0 to 97.
    float GetClubAttractiveness() const;
    float GetFacilitiesReputation() const;
    int GetAcademyRating() const;
    // Multiplies an injured player's daily recovery.
    float GetHealingModifier() const;
    int GetFinancialTier() const;
    // Whether the club lies below its country's leagues.
    bool IsDummy() const;
    bool IsCustomClub() const;
    // The sponsor's name for it, if the user has sold the naming rights.
    std::string GetGroundName() const;
    SelectionPreference GetDefaultSelectionPrefence() const;
    FormationID GetSecondaryFormation() const;
    std::string GetBoardStyleString() const;
    std::string GetBoardTypeString() const;

    // --- Promotion, relegation and the fans (Promotion.cpp, Fanbase.cpp)

    bool CheckForPromotion() const;
    bool CheckForRelegation() const;
    // Whether the club is going down from its country's lowest league.
    bool IsDroppingOutOfTheLeagues() const;
    void Promote(int newTier);
    void Relegate(bool twoLeagueRelegation);
    void AdjustStaffRatingsAfterPromotion();
    void AdjustStaffRatingsAfterRelegation();
    // The biggest clubs gain and lose only part of `amount`.
    void AdjustFanbase(int amount);
    void AdjustFanbaseByPercentage(float factor, bool withDampening);
    bool CanIncreaseFanbase() const;
    // The share of the fanbase that wants a ticket for a home match.
    float FanDesire() const;
    float GetFanDesireForPlayerClub(GatePriceEnum gatePrice) const;

    // --- The board's expectation (ExpectedFinish.cpp). A lower bound is the worst position that meets a band.

    static ExpectedFinish GetExpectedFinish(int expectedRank, int tier, Country country);
    static int GetExpectedFinishLowerBound(ExpectedFinish expectedFinish, int tier, Country country);
    static int GetNextHighestExpectedRank(int startExpectedRank, Country country, int tier);
    static int GetNextLowestExpectedRank(int startExpectedRank, Country country, int tier);
    // Up to four expected ranks around the start for the user to choose from, best first.
    static std::vector<int> GetExpectedFinishOptions(int startExpectedRank, Country country, int tier);
    // "1st", "2nd" ...
    static std::string GetPositionString(int pos);
    ExpectedFinish GetExpectedFinish() const;
    int GetExpectedFinishLowerBound() const;
    // How many places the club lies below its lower bound.
    int GetRankDifference() const;
    ExpectedFinish GetNextHighestExpectedFinish() const;
    ExpectedFinish GetNextLowestExpectedFinish() const;
    std::string GetExpectedRankString() const { return GetPositionString(_expectedRank); }
    std::string GetCurrentPositionString() const { return GetPositionString(_leagueRank); }
    std::string GetExpectedFinishAsString() const;

    // --- The season's end and the board's review (SeasonEnd.cpp, SeasonReview.cpp, SeasonReviewScore.cpp)

    void FinalWeeklyUpdate();
    bool WillBoardDevelopNewStadiumAfterReview() const;
    void ShowNewSeasonMessages(int delay);
    void EndOfSeasonReview();
    int GetSeasonReviewScore() const;
    int GetSeasonReviewUpgradesScore() const;
    // Allowance for a user who took over after September.
    int GetMidSeasonTakeOverConsolationPoints() const;
    bool WillBeFiredOrReleased() const;

    // --- Takeovers (Takeover.cpp). Prices are in coins.

    void SetupNewBoard();
    int GetTakoverCost() const;
    int GetSellClubCost() const;
    bool CanBuyClubToday() const;
    void SetUpNewJobWithFunding();

    // --- The terms the club offers the user (JobTerms.cpp). Pay is in coins; `tierChange` is 1 after a promotion
    // and -1 after a relegation.

    int GetJobDifficulty() const; // 1 to 100.
    int GetDefaultDirectorJobTerm(InterviewType interviewType) const;
    int GetMonthlyWageCalc() const;
    int GetWinBonusCalc() const;
    int GetHitTargetBonusCalc(bool anyClubMode) const;
    int GetSigningOnBonusCalc(const Club* oldClub, const Club* newClub) const;
    static float GetNewContractScoreMultiplier(int endSeasonReviewScore, int tierChange, bool finalOffer);
    int GetNewContractMonthlyWageCalc(int endSeasonReviewScore, int tierChange, bool finalOffer) const;
    int GetNewContractWinBonusCalc(int endSeasonReviewScore, int tierChange, bool finalOffer) const;
    int GetNewContractHitTargetBonusCalc(int endSeasonReviewScore, int tierChange, bool finalOffer) const;

    // --- Foreign players and forced sales (SquadRules.cpp)

    int GetNumNonEUPlayers() const;
    int GetNumForeignPlayers() const;
    int GetNumNationalPlayers() const;
    // `NoRestriction`, or the league's rule that forbids the signing.
    Utils::ForeignPlayerPolicy CanClubSignPlayer(const Player& player) const;
    /// The same rule asked of many players while the squad stays as it is: the squad is counted once, when the rule
    /// first needs it.
    class SigningRule {
    public:
        explicit SigningRule(const Club& club);
        /// Whether `CanClubSignPlayer` answers `NoRestriction`.
        bool Allows(const Player& player) const;

    private:
        const Club& club;
        Utils::ForeignPlayerPolicy policy;
        mutable int nationals = -1;
        mutable int nonEU = -1;
    };
    bool ForceSellMostValublePlayer(int deficit);
    void ForceSellPlayer();

    // --- The manager's own decisions (ManagerTactics.cpp)

    void CheckManagersTacticsStartOfSeason();
    void CheckManagersTacticsMidSeason();
    // Releases the staff and adopts the style that the new manager was promised at his interview.
    void CarryOutNewManagersInterviewRequests();

    // --- The under-23 side of the user's club (Under23s.cpp)

    bool CanPlayU23GameThisWeek() const;
    void CheckForU23Game();
    Club* SelectU23OpponentAndSendMail();
    std::string GetFirstTeamPlayersInU23MatchString() const;
    void SendU21MatchAlert();
    // This week's game, which belongs to no fixture list.
    std::optional<Fixture> GetU23MatchFixture() const;
    void QuickSimU23Match();
    static void ShowDebugInfoU23(const Fixture& fixture, const MatchSquad& home, const MatchSquad& away);

    // --- Stadium and facilities (stadium/Ground.cpp, stadium/Facilities.cpp)

    struct SeatingUpgrade {
        int extraSeats = 0;
        int cost = 0;
    };

    static constexpr int GetMaxStadiumTier() { return 7; }
    static constexpr int GetMaxSeatingTier() { return 5; }
    static constexpr int GetMaxFacilityTier() { return 6; }
    int GetStadiumTier() const;
    int GetSeatingTier() const;
    /// The level that the board and the people at the club expect of the training ground, the academy and the club's
    /// own facilities: the ground's.
    int GetExpectedFacilityTier() const;
    /// Whether any of the three lags behind that level, which wears away the board's trust every fortnight.
    bool HasFacilitiesBelowTheGround() const;
    static int GetCapacity(int level);
    static int GetCapacity(int stadiumTier, int seatingTier);
    // With the flag, a fifth of the seats are closed while seating work is under way.
    int GetCapacity(bool duringWorks) const;
    // A bigger stadium also wins new fans.
    void SetStadiumTier(int newTier, int seatingLevel, bool allowDowngrade);
    void SetSeatingTier(int seatingLevel);
    bool CanUpgradeStadium() const;
    // The next seating step at the board's price; nothing when the stadium is full-grown.
    std::optional<SeatingUpgrade> CanUpgradeSeating() const;
    SeatingUpgrade GetSeatingUpgradeDetails(int upgradeToSeatingTier) const;
    int GetSeatingUpgradeCost(int upgradeToSeatingTier) const;
    static int GetBaseStadiumCost(int forLevel);
    static int GetNewStadiumCost(int newLevel) { return GetBaseStadiumCost(newLevel); }
    int GetTrainingGroundUpgradeCost() const;
    int GetAcademyUpgradeCost() const;
    int GetFacilitiesUpgradeCost() const;
    int GetMedicalUpgradeCost() const;
    int GetFitnessUpgradeCost() const;
    // Whether the transfer budget would pay for any upgrade that the stadium's tier allows.
    bool CanAffordUpgrade() const;
    int GetTicketDemand() const;
    int GetTicketDemand(GatePriceEnum withGatePrice) const;
    // The price that draws the most demand.
    GatePriceEnum GetOptimalTicketPrice() const;
    float GetMatchdayRevenuePerHead(int facilitiesLevel) const;
    float GetMatchdayRevenuePerHead() const { return GetMatchdayRevenuePerHead(_facilitiesLevel); }
    // One word, or with the prefix a whole sentence.
    std::string GetStadiumRatingString(bool includePrefix) const;
    std::string GetStadiumFacilitiesRatingString(bool includePrefix) const;
    std::string GetTrainingGroundRatingString(bool includePrefix) const;
    std::string GetAcademyRatingString(bool includePrefix) const;
    std::string GetFitnessFacilitiesRatingString(bool includePrefix) const;
    std::string GetMedicalFacilitiesRatingString(bool includePrefix) const;

    // --- What the user's club tells him (messages/generators/)

    void SetupNewClubMessage(bool switchedFromAnotherClub, int term);
    void CheckDailyMessage();
    void CheckForBiWeeklyFeedbackMessages(bool inTransferWindow);
    void CheckTrainingFocus(const Fixture* nextFixture);
    void CheckForMonthlyMessages();
    void RecommendYouthPlayers();
    static Player* GetRandomPoorlyBehavedPlayer(std::vector<Player*> players);
    void CheckForRetiringPlayersAndStaffMessages(Date today);
    // Up to four vacant posts, the most fitting first.
    std::vector<StaffType> GetAvailableStaffRoleForRetiringPlayer(const Player& retiringPlayer) const;
    // Reacts to today's fixture. `meddlingCost` is the director points spent on changes during it.
    void CheckForPostMatchMessages(int result, int meddlingCost);
    void CheckForPostMatchMessages(Fixture& fixture, int result, int meddlingCost);
    void CheckForCompetitionMessages(int result, Fixture& fixture, int ourRank, Club& opponent, int opponentRank);
    void FinePlayerForBadDiscipline(Player& player);
    void CheckForNextFixtureMessages();
    void TransferWindowOpenCheckSquad();
    void TransferWindowOpenCheckManagersThoughts();
    void CheckAgentRecommendations(Date today);
    // The ids of the first `playerLimit` players (of all, if it is not positive) as "12,7,903", for a mail.
    static std::string GetPlayersStringFromPlayerList(const std::vector<Player*>& players, bool shortlistPlayers,
                                                      bool scoutReportPlayers, int playerLimit);

    // --- Saved

    int _clubID = 0;
    std::string _clubName;
    Country _countryID{};
    int _tier = 0; // 1 is the top.
    int _lastTier = 0;
    std::string _ground;
    int _boardStyle = 0; // A `BoardStyle`.
    int _boardType = 0;  // A `BoardType`.
    PlayStyle _playingStyle{};
    int _stadiumLevel = 0;    // 1 to 35: seven stadiums of five seating steps each.
    int _facilitiesLevel = 0; // This and the next four run to 6.
    int _trainingLevel = 0;
    int _youthLevel = 0;
    int _fitnessLevel = 0;
    int _medicalLevel = 0;
    int _kitStyle = 0;
    std::string _color1;
    std::string _color2;
    std::string _color3;
    int _fanbase = 0;
    int _expectedRank = 0;
    int _oldRank = 0;        // The position last Monday or Thursday.
    int _lastSeasonRank = 0; // 50 after a promotion, 0 after a relegation.
    SeasonStats _seasonStats;
    const std::unique_ptr<FinanceController> _financeController;

    // --- Rebuilt after loading

    const std::unique_ptr<StaffController> _staffController;
    const std::unique_ptr<SquadController> _squadController;
    League* _currentLeague = nullptr;
    int _leagueRank = 1;
    LeagueInfo _leagueInfo;
    // Caches; -1 means "work it out again".
    mutable int _clubRating = -1;
    mutable int _staffRating = -1;
    mutable int caclulatedJobDifficulty = -1;

    // Raised whenever a result is added to any club's league line.
    static inline Event<> LeagueInfoUpdated;

private:
    template <class Io>
    void FieldsOf(Io& io);

    bool _initialised = false;
};

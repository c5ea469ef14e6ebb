#pragma once

#include "base/Date.h"
#include "base/Event.h"
#include "game/calendar/diary/DiaryManager.h"
#include "game/career/CareerEntries.h"
#include "game/career/CareerTypes.h"
#include "game/career/ClubRecord.h"
#include "game/career/UserMessageData.h"
#include "game/clubs/board/FanbaseCampaignController.h"
#include "game/clubs/board/TargetsController.h"
#include "game/clubs/finance/Bank.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/clubs/stadium/ConstructionJob.h"
#include "game/competitions/CompetitionHistoryManager.h"
#include "game/core/Country.h"
#include "game/match/Tactics.h"
#include "game/rewards/ZEFAchievement.h"
#include "game/squad/morale/UserMoraleData.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Club;
class Player;
class RecordIo;
class Staff;

// The user's career: who he is, what he owns and earns, what he has won, and every block that is saved with him.
// There is one per save, and it is the whole content of "UserBinary.zef".
class ZEFUser {
public:
    using UserRole = ::UserRole;
    using GatePriceEnum = ::GatePriceEnum;
    using ManagerControl = ::ManagerControl;
    using CoinsEarnedMethod = ::CoinsEarnedMethod;
    using ClubRecord = ::ClubRecord;
    using LoanOffer = ::LoanOffer;
    using LoanedPlayerData = ::LoanedPlayerData;
    using LoanedPlayerMatchStats = ::LoanedPlayerMatchStats;
    using MonthlyLeagueAwards = ::MonthlyLeagueAwards;
    using TopScorerInfo = ::TopScorerInfo;

    static constexpr int kNoCustomClub = -1000;
    static constexpr int kNoAgent = -1;
    static constexpr int kCompetitionNameSlots = 100;
    static constexpr int kUpgradeKinds = 7;
    static constexpr int kYourselfAsManagerID = -2;
    static constexpr int kHighestBadge = 6;

    ZEFUser();
    ~ZEFUser();
    ZEFUser(const ZEFUser&) = delete;
    ZEFUser& operator=(const ZEFUser&) = delete;

    // Reads into a new record, or writes; writing stamps `_gameDate` and collects `pointsAdjustments` first.
    void Fields(RecordIo& io);

    // --- Set-up (ZEFUser.cpp)

    // The last step of creating a user: applies the coaching badge this device has earned and seeds the cup holders.
    void Initialise();
    void ResetForNewJob();
    void RegisterConstructionJob(std::shared_ptr<ConstructionJob> newJob);

    bool IsDirector() const { return userRole == UserRole::Director; }
    bool IsChairman() const { return userRole == UserRole::Chairman; }
    bool IsManager() const { return userRole == UserRole::Manager; }
    bool HasAgent() const { return currentAgent != kNoAgent; }
    bool RunningCustomClub() const { return _club == CustomClub; }
    // `gatePrice` and `directorSalary`, with a level that was never set read as 100 %.
    GatePriceEnum GatePrice() const;
    int DirectorSalary() const;
    // What the loaded save adds to the club's points once its league table has been rebuilt from the results.
    int GetPointsAdjustment(int clubID) const;

    // --- Coins and director points (Currencies.cpp)

    void AddCoins(int amount, CoinsEarnedMethod earnedMethod = CoinsEarnedMethod::InGame, bool storeBackup = false);
    // False, with nothing spent, when the balance is too low.
    bool SpendCoins(int amount);
    bool CanAfford(int amount) const { return _coins >= amount; }
    // Raises the balance to `amount` if it is lower, without telling listeners.
    void OverrideCoinBalance(int amount);
    void AddDP(int amount, bool storeBackup = false);
    bool SpendDP(int amount);
    bool CanAffordDP(int amount) const { return _directorsPoints >= amount; }
    void OverrideDPBalance(int amount);
    // The richer the user, the more his coin purchases cost.
    int GetStoreMultiplier() const;
    // The holding above which the present multiplier applies; 0 when prices are as listed.
    int GetStoreMultiplierThreshold() const;
    int GetCoinBalance() const { return _coins; }
    int GetDPBalance() const { return _directorsPoints; }

    // --- Reputation and coaching badge (Reputation.cpp)

    float GetReputation(bool withBoosts) const;
    // The mean of reputation and managerial rating, which clubs and staff compare with their own ratings.
    float GetRating() const;
    // With modifiers, a well-rated user gains less and loses more. Gains stop ten points above the club's rating.
    void AdjustReputation(float amount, bool useModifiers);
    bool CanGainReputation() const;
    void BoostReputation();
    int GetCoachingLevel() const;
    std::string GetCoachingLevelString() const;
    static int GetRatingsForLevel(int toLevel);
    // -1 for a level that reputation alone cannot earn.
    static int GetRepNeededForFreeBadgeUpgrade(int level);
    void UpgradeToLevel(int toLevel);
    void AdjustManagerialRating(int amount);
    float GetRatingAfterSoftRestart() const;
    float GetRatingAfterHardRestart() const;

    // --- Records and honours (Honours.cpp)

    void AddResultToRecords(int result, bool leagueGame, int goalsFor, int goalsAgainst);
    // Credits a departing manager with the club's best points per game, if he has earned it.
    void CheckManagersCareerForRecords(const Staff* manager);
    void ClearCurrentManagerRecords();
    // Files the present spell in the history and starts a new one.
    void ClearCurrentClubRecords();
    // The club record and the manager record, for the bests that both keep.
    std::array<ClubRecord*, 2> CurrentRecords() { return {&_currentClubRecords, &_currentManagerRecords}; }
    // One count summed over every club of the career: `CareerTotal(&ClubRecord::promotions)`.
    int CareerTotal(int ClubRecord::*count) const;
    void IncreaseCupWins(std::string_view cupID, int year);
    void IncreaseLeagueTitles(std::string_view leagueID, int year);
    void AddMonthlyAward(std::string_view compID, int managerID, std::vector<TopScorerInfo> topScorers);
    void ClearMonthlyAwards() { monthlyLeagueAwards.clear(); }
    void SetDomCupWinner(std::string_view comp, int clubID);
    // The holder's club id, or -1.
    int GetDomCupWinner(std::string_view cupID);
    void SetInitialDomCupWinners();

    // --- Loans and retraining (PlayerTracking.cpp)

    void LoanOutPlayer(const Player& player);
    void RecallLoanedPlayer(const Player& player);
    void AddLoanedPlayerMatchData(const Player& player, const LoanedPlayerMatchStats& match);
    void ClearLoanPlayerData() { loanedPlayerData.clear(); }
    void AddLoanOffer(const Player& loanee, const Club& offerClub, int expireMonth, int baseWage, int increments,
                      int maxOffer);
    void RemoveLoanOffer(const Player& loanee, const Club& offerClub);
    void ClearLoanOffersForPlayer(const Player& player);
    void ClearLoanOffers() { loanOffers.clear(); }
    int GetNumLoanOffersForPlayer(const Player& player) const;
    void AdvanceLoanOffers(int numDays);
    void AddRetrainingTimer(int playerID, int duration, PlayingPosition newPos);
    bool IsPlayerRetraining(int pID) const { return GetPlayerRetrainingTimer(pID) != nullptr; }
    const PlayerRetrainingTimer* GetPlayerRetrainingTimer(int pID) const;
    // One day's retraining.
    void UpdateRetraining();

    // --- Contract and pay (UserContract.cpp)

    void SignContract(int numYears);
    // With the flag, a user who was working unpaid in any-club mode goes on the club's standard terms.
    void ExtendContract(int numYears, bool moveOutOfAnyClubIfApplicable);
    void ExtendContract(int numYears, int newMonthlyWage, int newWinBonus, int newHitTargetBonus,
                        int newSigningOnBonus);
    void ExtendContractAfterInvestment(FinanceController::InvestmentType type);
    void IncreaseSalaryWithNewContract(float increase);
    int GetRemainingContractYears() const;
    // In coins. A chairman draws the salary he has set for himself.
    int GetMonthlyWage() const;
    int GetDirectorSalaryAsCoins() const;
    static int GetDirectorSalaryAsCoins(int salary);
    // What the chairman's salary adds to the club's wage bill.
    int GetDirectorSalaryAsCash() const;
    /// The same were the user at `club`, which is left as it is.
    int GetDirectorSalaryAsCashAt(const Club& club) const;
    /// The same at another salary level.
    static int GetDirectorSalaryAsCashAt(const Club& club, int salary);
    int GetWinBonus() const { return winBonus; }
    int GetHitTargetBonus() const { return hitTargetBonus; }
    int GetSigningOnBonus() const { return signingOnBonus; }

    // --- Career history, agent and interviews (CareerHistory.cpp)

    int GetTimeInCurrentJob() const; // Days.
    std::optional<Date> GetCurrentJobStartDate() const { return _currentClubRecords._startDate; }
    bool HasManagedInAnotherCountry(Country country) const;
    bool HasManangedClubInTheLastYear(const Club& club) const;
    float MaxRatedJobYouCanApplyFor() const;
    bool CanApplyForJob(const Club& club) const;
    /// A club this modest sees anybody who applies, whatever his rating and badge.
    static bool IsOpenToAll(const Club& club);
    // The user as a member of staff, for when he picks the team himself. Made up once, on first use, and saved with
    // the career; his name, face and contract are always the user's own.
    Staff& GetYourselfAsManager();
    /// Brings the wage of the user's own manager record in line with the salary of his post.
    void PayYourselfAsManager();
    void SetAgent(int agent);
    int GetAgent() const { return currentAgent; }
    int GetAgentContractExpire() const { return agentContractExpireYear; }
    /// An agent works until the day in the year his contract ends when the season's contracts are settled; then he
    /// asks to be engaged again.
    static Date AgentEngagedUntil(int contractExpireYear);
    /// The same for an agent hired on that day.
    static Date AgentEngagedUntilIfHiredOn(Date hiredOn);
    // "A.Surname".
    std::string GetFormalName() const;
    /// How the game's people speak to him: by his first name, or by his full name in a language that addresses him
    /// formally.
    std::string GetNameToAddress() const;
    void SetAvatarID(int id) { _avatar = id; }
    bool HasPaidToApproachPlayerStaff(int id) const { return paidToApproachPlayerStaff == id; }
    void AddPaidToApproachPlayerStaff(int id) { paidToApproachPlayerStaff = id; }
    void ResetPaidToApproachPlayerStaff() { paidToApproachPlayerStaff = -1; }
    void SetFiredFromJob(bool fired) { firedFromJob = fired; }
    bool GetFiredFromJob() const { return firedFromJob; }
    void SetManagerHireConditionsPreInterview(ManagerControl control) { managerInterviewConditions = control; }
    void ConfirmManagerHireConditionsOnHire() { _managerHireConditions = managerInterviewConditions; }
    void ResetManagerHireConditionsOnHire() { _managerHireConditions = ManagerControl::None; }

    // --- Overdraft, bank loans and raising funds (clubs/finance/RaisingFunds.cpp). The caller takes the coins.

    void ApplyOverDraft(int amount);
    // When an overdraft arranged today would end.
    static Date GetOverdraftExpiryDate();
    void RemoveOverdraft() { _overdraftLimit = 0; }
    int GetOverDraftLimit() const { return _overdraftLimit; }
    void CheckForAndHandleOverdraftExpiry();
    // Replaces any loan outstanding. Interest is charged on each repayment as it falls due.
    void SetupBankLoan(int loanExcludingInterest, int monthlyRepayment, int interestRate);
    FundingOffer GetPersonalInvestmentDetails() const;
    // Also ends an administration, whatever the balance.
    void DoChairmanCashInjection(int amount);
    FundingOffer GetSupportersFundraiserDetails() const;
    // The money arrives with the next day's message about it.
    void DoSupportersFundraiser(int amount);

    // --- Saved: identity and standing

    std::string _firstName;
    std::string _lastName;
    std::string _nationality;
    Date _gameDate; // The game date at the last save.
    Country _prefCountry = Country::England;
    int _avatar = 0;
    int _coins = 0;
    int _directorsPoints = 0;
    int coinsEarnedTodayViaAds = 0;
    float reputation = 0;
    int repBoosts = 0;
    int managerialRating = 0;
    int currentAgent = 0;
    int agentContractExpireYear = 0;
    std::string lastSaveDate; // As shown to the user.
    bool DailyBonusStarted = false;
    int ConsecutiveDaysPlayed = 0;
    // Kept in the file; no rule reads them.
    int _wage = 0;
    int coachingLevel = 0;
    int experience = 0;
    int reserved = 0;

    // --- Saved: the job

    int _club = 0; // A club id, or `kNoUserClub`.
    int _clubBadge = 0;
    int CustomClub = kNoCustomClub;
    UserRole userRole = UserRole::Director;
    bool playingAnyClubMode = false;
    bool AnyClubModePurchased = false;
    int contractExpiry = 0; // A year.
    int monthlyWage = 0;    // This and the three bonuses are in coins.
    int winBonus = 0;
    int hitTargetBonus = 0;
    int signingOnBonus = 0;
    bool HitTargets = false; // The verdicts of the last season review.
    bool FinanceSuitableForJobOffers = false;
    int LastSeasonTargetRankDiff = 0; // Expected minus final position.
    int reviewScoreOneYearAgo = 0;
    int reviewScoreTwoYearsAgo = 0;
    bool RelegatedLastSeason = false;
    int LastPromotionYear = 0;
    std::array<bool, kUpgradeKinds> upgradesThisSeason{}; // By `ConstructionType`.
    int TeamMeddlingCostToDate = 0;
    int U23OpponentClubID = 0; // -1 in a week without a game.
    int playerSales = 0;
    int playerPurchases = 0;
    int PlayersSigned = 0;

    // --- Saved: the user's policies and settings

    GatePriceEnum gatePrice{};
    int directorSalary = 0; // 70 to 130 per cent.
    PlayStyle PreferredPlaystyle{};
    int ForceManagerToMatchYourPlayStyle = 0;
    int ForceCoachToMatchYourPlayStyle = 0;
    float hittingTargetBonus = 0; // The squad's bonus, as a share of a year's wages.
    int TrainingFocus = 0;        // 0 defending, 1 possession, 2 attacking, 3 finishing.
    int trainingIntensity = 0;    // 0 very intense, 1 balanced, 2 relaxed.
    ManagerControl _managerHireConditions{};
    FormationID youthGenerationFormation{};
    bool leaveAddBoardsToStaff = false;
    bool leaveLoaningOutPlayersToStaff = false;
    bool recievePlayerRecommendations = false;
    bool handleTransferListings = false;
    MatchSpeed matchSpeed{};
    int highlightMode = 0;
    std::array<std::string, kCompetitionNameSlots> competitionNames; // Empty where the user has not renamed one.

    // --- Saved: the chairman's dealings with the bank

    int lastDividend = 0;
    int _overdraftLimit = 0;
    Date overdraftExpiryDate;
    int _bankLoanOutstanding = 0;
    int _bankLoanMonthlyPayment = 0;
    int _bankLoanInterestRate = 0; // Per cent.
    int _adminFundsRecieved = 0;

    // --- Saved: history

    ClubRecord _currentManagerRecords;
    ClubRecord _currentClubRecords;
    std::vector<ClubRecord> _playerClubRecords; // Earlier clubs, oldest first.
    std::vector<TrophiesWon> trophiesWon;
    std::vector<MonthlyLeagueAwards> monthlyLeagueAwards;
    int champsWinner = 24; // The holders of the continental cups, by club id.
    int uefaWinner = 76;
    int copaWinner = 480;
    std::vector<CupHolder> domCupWinners;
    std::vector<Country> IntTournamentQualifiers;
    std::array<bool, kAchievementCount> achievementAwardGiven{};
    std::array<ZEFAchievement, kAchievementCount> achievementProgress{};
    std::vector<PointsAdjustment> pointsAdjustments; // As of the last save or load.

    // --- Saved: what is under way

    std::vector<std::shared_ptr<ConstructionJob>> constructionJobs;
    std::vector<PlayerRetrainingTimer> _retrainingTimers;
    std::vector<LoanedPlayerData> loanedPlayerData;
    std::vector<LoanOffer> loanOffers;
    TargetsController targets;
    FanbaseCampaignController campaignController;
    CompetitionHistoryManager competitionHistoryManager;
    UserMessageData userMessageData;
    UserMoraleData userMoraleData;
    DiaryManager diary;

    // --- Not saved

    ManagerControl managerInterviewConditions{};
    int paidToApproachPlayerStaff = 0; // The one player or member of staff the user has paid to approach.
    bool firedFromJob = false;

    Event<> BalanceChanged;
    Event<> DPBalanceChanged;
    Event<> ReputationChanged;
    Event<> BadgeChanged;
    static inline Event<> OnFinanceAgreed;

private:
    void AwardFreeBadges();
    void GoOnStandardTerms(const Club& club);
    void KeepYourselfAsManagerInStep();
    void YourselfAsManager(RecordIo& io);
    void AwardSigningOnBonus(int bonus);

    int _additionalCoins = 0;
    int _additionalDP = 0;
    std::shared_ptr<Staff> youAsManager;
};

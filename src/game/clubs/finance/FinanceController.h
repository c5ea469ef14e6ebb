#pragma once

#include "base/Colour.h"
#include "base/Date.h"
#include "base/Event.h"
#include "game/clubs/finance/GatePrice.h"
#include "game/clubs/finance/Ledger.h"

#include <functional>
#include <optional>
#include <string>

class Club;
class Fixture;
class Staff;
enum class ExpectedFinish;
enum class StaffType;

/// One club's money: the rules that run over its `Ledger`. Only the ledger's own members work before `Initialise`.
class FinanceController : public Ledger {
public:
    enum class FinancialHealthMod { Wage, Transfer, TransferReinvest, Development };
    enum class InvestmentType { Billionaire, Global, Local, Supporters, Celebrity, MultiMillionaire };

    /// What an investor brings.
    struct InvestmentIncrease {
        int wageCapIncrease = 0; ///< Percentage points.
        int addedFunds = 0;
        int fanbase = 0; ///< Percent.
    };

    /// A pair of annual budgets that the board proposes.
    struct Budgets {
        int wageBudget = 0;
        int transferBudget = 0;
    };

    struct MatchdayIncome {
        int gate = 0;
        int merchandise = 0;
    };

    /// `UserMessageData::OverdraftDefaultStatus` while the administrator runs the club.
    static constexpr int kInAdministration = 3;

    int _loanedOutWages = 0; ///< Weekly wages still paid to players out on loan. Not saved: the squads rebuild it.
    Event<> FinancesUpdated; ///< Raised whenever a week has been closed.

    void Initialise(Club& parentClub) { _parentClub = &parentClub; }

    // Health (FinancialHealth.cpp)

    /// The club's money yardstick: health grades, overdrafts, loans and dividends are all multiples of it.
    int GetThreshold() const;
    /// The grade that the present balance would earn.
    int GetCurrentFinancialHealth() const;
    /// Regrades the club; a change moves the user's reputation.
    void AdjustFinancialHealth();
    void SetCreateAClubBalance();
    static float GetFinancialHealthModifier(FinancialHealthMod type, const Club* forClub);
    /// Empty for a grade outside 1 to 5.
    static std::string GetFinancialHealthString(int financialHealth);
    std::string GetFinancialHealthString() const;
    Colour GetFinancialHealthStringColour() const;
    /// How far the weekly wage budget may rise over the one that the board first set.
    float GetWageCapMultiplier() const;
    std::string GetWageCapMultiplierText() const;
    /// The board's view of the finances, 5 to 99.
    int GetFinancialConfidence() const;
    /// Whether the board is worried enough to sell players over the user's head.
    bool ShouldForceSell() const;

    // The weekly books (WeeklyBooks.cpp)

    void UpdateWeeklyFinances();
    /// Books the instalment of a chairman's bank loan.
    void UpdateMonthlyFinances();
    int GetWeeklyCommercialIncome() const;
    /// The week's parachute payment, and the allowance for running an under-23 side.
    int GetWeeklyAllowances() const;
    /// Operating costs are the income divided by this.
    int GetOperatingCostsScalar() const;
    int GetTotalWageBill(bool includeLoanees) const;
    int GetTotalPlayerWageBill(bool includeLoanees) const;
    /// One week's interest on the present balance.
    int GetDailyOverdraftInterest() const;

    // Tickets and merchandise (Tickets.cpp)

    static int GetBaseVenueTicketPrice(const Club& ground);
    /// What a ticket of the user's club costs at that price level.
    static float GetActualTicketPrice(GatePriceEnum forGatePrice);
    static int GetHomeVenueTicketPrice(const Club& ground);
    static int GetNeutralVenueTicketPrice(const Club& homeTeam, const Club& awayTeam);
    int GetDefaultSeasonTicketPrice() const;
    int GetSeasonTicketPrice(GatePriceEnum forGatePrice) const;
    /// Books this club's share of a match; called for both clubs.
    void AddFixtureRevenue(Fixture& fixture);
    void FinaliseSeasonTicketSales();

    // Bookings, which reach the balance when the week closes (Bookings.cpp)

    /// `payee` is null for a player without a club.
    void PayTransferFee(Club* payee, int amount, bool usingWitheldFunds);
    void ReceiveTransferFee(int amount);
    /// The share of a fee received that goes back into the transfer budget, by the club's financial health.
    float GetSaleReinvestmentShare() const;
    void WitholdTransferFunds(int amount);
    void ReleaseWitheldTransferFunds(int amount);
    void ResetTransferCosts();
    /// The rate of the agent's cut of a deal: the user's agent's, whichever club pays.
    static float GetAgentRate();
    /// The agent's cut of a fee, at the rate of the user's agent whichever club pays.
    static int GetAgentFee(int amount);
    /// The agent's cut of a contract of `term` years at a weekly wage.
    static int GetAgentFee(int wage, int term);
    void PayAgentFee(int amount);
    void PayAgentFee(int wage, int term);
    static int GetSigningOnFee(int wage, int term, bool signingFromAnotherClub);
    void PaySigningOnFee(int wage, int term, bool signingFromAnotherClub);
    void PaySigningOnFee(int amount);
    void PaySeverance(int amount);
    /// Carries out what the board decides over the user's head, such as sacking the manager or appointing his
    /// successor, and adds what it cost to the transfer budget: the board pays for its own decisions, so they
    /// never count as the user's overspending.
    void PayForTheBoardsDecision(const std::function<void()>& decision);
    void ReceiveFunds(int amount);
    void RecieveSponshordhipBonus(int amount);
    void AwardTvMoney(int amount);
    void GrantAwardMoney(int amount);
    void FinePlayer(int fineAmount);
    void SpendDevFunds(int amount);
    void AccrueOperatingCosts(int amount);
    void SetSupplementaryPayment(int amount);
    void AddLoaneeWage(int wage);
    void RemoveLoaneeWage(int wage);

    // The season's end (YearEnd.cpp)

    void ProcessEndOfSeasonCostsForAIClubs();
    void ProcessEndOfSeasonCostsForOurClub(bool boardWillDevelopNewStadium);
    void ProcessTaxAndDividends(bool boardWillDevelopNewStadium);
    /// What the squad is owed for hitting the season's target.
    int GetEndOfSeasoRewardBonus() const;
    /// Adds that bonus to the next week's wages.
    void PayEndOfSeasonRewardBonus();

    // Overdraft and administration, for a chairman's club only (Administration.cpp)

    /// Whether the balance is below the overdraft that the user has arranged.
    bool IsOverdrawn() const;
    /// The overdraft that the bank would arrange.
    int GetOverdraftLimit() const;
    int BalanceRequiredToGetOUtOfAdministration() const;
    /// Ends administration or a spell of warnings once the club has recovered.
    void CheckFinanceTargets();
    /// The bank's daily look at the club: a warning, administration, or the administrator's next sale.
    void CheckForAndHandleAdministration();
    /// Takes the club out of administration and tells the user.
    void EndAdministration();

    // Budgets (Budgets.cpp)

    /// Sets the season's budgets, first cutting the parachute payment by a year's worth.
    void CalculateBudgets(bool resetSeasonValues, bool simulateAnyClubMode);
    /// The same for a club that is only being shown or offered to the user: its parachute payment is left whole.
    void CalculateBudgetsForViewing(bool simulateAnyClubMode);
    int GetRemainingWageBudget(bool perWeek) const;
    /// Sets the season's wage budget so that, with today's bill, the given sum is left of it each week.
    void SetWeeklyWageBudgetLeft(int weeklyLeft);
    int GetProjectedAnnualWage() const;
    int GetProjectedAnnualSpend() const;
    int GetAverageWage() const;
    int GetAverageWageForValuations() const;
    int GetAveragePlayerWageBill() const;
    void TransferToWageBudget(int amount, bool ignoreBudgetLimit);
    void WageToTransferBudget(int amount);
    /// 1.1 adds a tenth of the season's initial wage budget.
    void AdjustWageBudget(float percent);
    float GetExpectationsModifier(ExpectedFinish finish, bool simulateAnyClubMode) const;
    float GetTVMoney() const;
    int GetWageBudget(float expMod) const;
    int GetTransferBudget(float expMod) const;
    static int GetBoardRecommendWageForDirector(const Club& fromClub);
    static int GetBoardRecommendWageForStaffFromClub(const Staff& staff, const Club& fromClub, StaffType forRole);
    static float GetWageModifier(int tier);
    static float GetTVModifier(int tier);
    static float GetTransferModifier(int tier);

    // Asking the board for more (BudgetRequests.cpp)

    /// The budgets after spare transfer money has gone to wages; nothing when the board would refuse.
    std::optional<Budgets> GetNewBudgetsIfWageIncreaseRequestAccepted() const;
    bool CanAffordWageBudgetIncrease() const;
    /// Whether a wage request today would be met from spare transfer money, rather than refused or met by a
    /// threadbare squad's emergency rise.
    bool WouldMoveSpareFundsToWages() const;
    void RequestWageBudgetIncrease();
    void AcceptWageBudgetIncreaseRequest();
    void AcceptEmergencyWageBudgetIncreaseRequest(int emergencyAmount);
    /// Covers an overspend from the other budget, if that has room.
    bool ForceWageBudgetIncreaseWhenOverBudget();
    bool ForceTransferBudgetIncreaseWhenOverBudget();
    void RequestWageCapIncrease();
    bool CanIncreaseBudgets() const;
    Budgets GetNewBudgetsIfIncreaseAccepted() const;
    void RequestAllBudgetsIncrease();
    void GiveAllBudgetBoost();
    void AcceptAllBudgetIncreaseRequest();
    Budgets GetNewBudgetsIfTargetsLowered() const;
    void AcceptAllBudgetDecreaseRequest();
    void RequestBudgetIncreaseForSeating();
    /// Freezes both budgets at what is already committed.
    void ClampBudgetsToCurrentSpending();

    // Investors and new boards (Investment.cpp)

    void NewBoardInvestment(int transferBudgetIncrease, int wageBudgetIncrease);
    /// A new board takes money out; returns how much.
    int NewBoardInvestmentReduction();
    int GetBaseInvestment() const;
    int GetInvestmentForType(InvestmentType type) const;
    InvestmentIncrease GetInvestmentIncrease(InvestmentType type) const;
    void ClubInvestment(InvestmentType type);

    // Sponsors (Sponsorship.cpp)

    static int RoundSponsorship(float amount);
    int GetSponsor(SponsorshipType type) const;
    Date GetSponsorExpiry(SponsorshipType type) const;
    /// What the club's signed deals pay.
    int GetSponsorshipRevenue(SponsorshipType type, bool annual) const;
    /// What a club of this size should get.
    int GetBaseSponsorshipAmount(SponsorshipType type, bool annual) const;
    int GetBaseAmountForNewContract(SponsorshipType type) const;
    int GetBoardSponsorshipExpectations(SponsorshipType type, bool annual) const;
    float GetBoardExpectations(SponsorshipType type) const;
    /// Signs a deal, or frees the slot with `kNoSponsor`.
    void UpdateSponsorship(SponsorshipType type, int sponsor, int expiryYear, int revenue);
    static void CheckForSponsorshipAchievements(int totalRevenue);
    void StartSeasonSponsorship();
    /// The daily look at every deal: offers for free slots, renewals and expiries.
    void CheckSponsorshipRenewals();
    void GenerateNewSponsorshipOffers(SponsorshipType type, bool finalOffer);
    void CreateSponsorOffer(SponsorshipType type, int startSponsor, int numOffers, bool finalOffer, int mailDelay);
    /// Gives a club that the user takes over five deals with staggered ends.
    void SetSponsorsForNewManager();

    // Stadium advertising (Advertising.cpp)

    /// How many boards the ground has room for.
    int GetNumStadiumAdvertisingSlots() const;
    int GetStadiumAdvertisingSlotsAvailable() const;
    bool IsStadiumAdvertisingSlotAvailable() const;
    int RecalculateRemainingAdvertisingOffers(bool renewal);
    int GetRemaingAdvertisingOffers() const { return _remainingStadiumAdvertisingOffers; }
    void UseAdvertisingOffer();
    void SetRemainingAdvertisingOffers(PremiumAdvertisingType type, int amount);
    int GetRemainingPremiumAdvertisingOffers(PremiumAdvertisingType type) const;
    void ClearAllAdvertiseringSlots();
    /// Signs an advertiser at a weekly rate; the rest of the season is paid at once.
    void UpdateStadiumAdvertiser(int sponsor, int revenue);
    void UpdatePremiumStadiumAdvertiser(PremiumAdvertisingType type, int sponsor, int revenue);
    int GetStadiumAdvertiser(int slot) const;
    int GetStadiumAdvertiser(PremiumAdvertisingType type) const;
    int GetStadiumAdvertiserRevenue(int slot) const;
    int GetStadiumAdvertiserRevenue(PremiumAdvertisingType type) const;
    int GetPremiumStadiumAdvertiser(PremiumAdvertisingType type) const { return GetStadiumAdvertiser(type); }
    int GetPremiumStadiumAdvertiserRevenue(PremiumAdvertisingType type) const
    {
        return GetStadiumAdvertiserRevenue(type);
    }
    int GetPremiumSponsorshipAmount(PremiumAdvertisingType type, bool annual) const;
    /// The commercial manager's daily search for advertisers.
    void UpdateStadiumAdvertoserEmails();

    // What the rest of the season should bring (ExpectedReceipts.cpp)

    MatchdayIncome GetProjectedGateAndMerchIncom() const;
    int GetProjectedDomesticCupIncomeInGamesNotYetPlayed() const;
    int GetProjectedContinentalCupIncomeInGamesNotYetPlayed() const;
    int GetProjectedFinishingPositionTVMoney() const;

private:
    bool IsUsersClub() const;
    bool IsChairmansClub() const;

    void CollectRegularIncome();
    void ChargeWages();
    void ChargeRunningCosts();
    void ChargeOverdraftInterest();
    MatchdayIncome GetHomeMatchIncome(int attendance, int seasonTicketHolders) const;
    void PayAgent(int fee);
    void PayDividends();

    void ReviewOverdraft();
    void EnterAdministration();
    int GetAdministrationDeficit() const;
    void CountTowardsLeavingAdministration(int amount);
    /// One kind of sale a day: a player, a facility, the stadium, and at last an ultimatum.
    void SellSomethingOff();
    bool SellOffFacility();
    bool SellOffStadium();

    /// A year's wage budget that comes to a round figure per week.
    int GetRoundedWageBudget(float expMod) const;
    int GetTransferBudgetAfterChange(float fromExpectations, float toExpectations) const;
    void SetBudgets(Budgets budgets);
    void PlaceAdvertiser(int slot, int sponsor, int weeklyRevenue);

    Club* _parentClub = nullptr;
};

/*
 * Carries out club-wide purchases, mostly through a table that pairs a purchase id with a test of
 * whether it can happen and a function that makes it happen. MakeCurrencyPurchase finds the row,
 * runs the test, settles the price, takes the coins and only then runs the function, so an unknown
 * or impossible purchase ends before any coins are asked for. The remaining methods bypass the
 * table and take their payment directly, some of them doing nothing more than that.
 */
#include "base/Lists.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/Money.h"
#include "game/clubs/stadium/BuildingPlans.h"
#include "game/clubs/stadium/ConstructionController.h"
#include "game/core/World.h"
#include "game/rewards/StoreManager.h"
#include "game/squad/SquadController.h"
#include "game/squad/staff/StaffController.h"

namespace {

using PurchaseID = StoreManager::PurchaseID;
using enum StoreManager::PurchaseID;
using Investor = FinanceController::InvestmentType;

constexpr float kReputationBought = 5;
constexpr float kConfidenceFromPR = 20;
constexpr float kLuxuryStayBoost = 4;
// A divisor, not a percentage: a club with 10,000 fans gains 10,000 / 20 = 500.
constexpr int kFansPerNewFan = 20;

bool Always()
{
    return true;
}

bool HasClub()
{
    return MyClub() != nullptr;
}

bool CanWinFans()
{
    // HasClub stands first in this test and the next two, because && then stops before MyClub() is
    // dereferenced.
    return HasClub() && MyClub()->CanIncreaseFanbase();
}

bool CanBuildStadium()
{
    return HasClub() && MyClub()->CanUpgradeStadium();
}

bool IsBuildingStadium()
{
    return HasClub() && ConstructionController::JobExists(MyClub()->_clubID, ConstructionType::stadium);
}

// Needs a club that can be upgraded, as it dereferences MyClub() without a test; both ways in ask
// CanBuildStadium first. The target counts from the present tier, so tier 2 with `tiers` at 1 asks
// for tier 3.
void BuildStadium(int tiers)
{
    Club& club = *MyClub();
    ConstructionController::BeginNewConstructionJob(club, ConstructionType::stadium, club.GetStadiumTier() + tiers, 0,
                                                    false, 1);
}

template <PurchaseID Trip>
void BookForToday()
{
    // The optional is dereferenced unchecked, so Trip must be one of the ids that GetActivity maps
    // to a diary event. Another id would compile and fail only when run.
    User().diary.SetTodaysEvent(*StoreManager::GetActivity(Trip), -1);
}

template <Investor Type>
void Invest()
{
    MyClub()->Finances().ClubInvestment(Type);
}

void BookFitnessCamp()
{
    // The fitness camp is also counted for the season, which is why it cannot use BookForToday
    // directly in the table.
    BookForToday<FitnessCamp>();
    ++UserMsgData().FitnessCampsThisSeason;
}

void RunPRCampaign()
{
    UserMorale().AdjustBoardConfidenceInYou(kConfidenceFromPR);
    UserMorale().AdjustFansConfidenceInYou(kConfidenceFromPR);
}

void StayInLuxury()
{
    MyClub()->Squad().BoostSquadFitnessByAmount(kLuxuryStayBoost);
    MyClub()->Squad().BoostSquadMoraleByAmount(kLuxuryStayBoost);
    MyClub()->Staffing().BoostStaffMoraleByAmount(kLuxuryStayBoost);
}

void EnterEmergingMarkets()
{
    User().campaignController.StartCampaign(FanbaseCampaignController::CampaignType::EmergingMarkets);
}

// For purchases where nothing follows the payment here. An empty function keeps carryOut callable,
// so MakeCurrencyPurchase needs no null check.
void LeftToTheCaller() {}

// An id without a row here is refused by MakeCurrencyPurchase, whatever price it may have.
struct ClubAction {
    PurchaseID id;
    /// Asked before any coins are taken: coins spent on a stay, an expedite or an upgrade that cannot
    /// happen would buy nothing.
    bool (*possible)();
    // Runs after the coins are gone and cannot report failure, so whatever could stop it belongs
    // in the test above.
    void (*carryOut)();
};

constexpr ClubAction kActions[] = {
    {BoostReputation, Always, [] { User().AdjustReputation(kReputationBought, false); }},
    {FitnessCamp, Always, BookFitnessCamp},
    {MoraleCamp, Always, BookForToday<MoraleCamp>},
    {LuxuryRetreat, Always, BookForToday<LuxuryRetreat>},
    {ManagerAwayTrip, Always, BookForToday<ManagerAwayTrip>},
    {SquadRehabilitation, HasClub, [] { User().diary.SetTodaysEvent(DiaryEvent::squadRehab, -1); }},
    {PRCampaign, Always, RunPRCampaign},
    {BillionaireInvestment, HasClub, Invest<Investor::Billionaire>},
    {GlobalInvestment, HasClub, Invest<Investor::Global>},
    {LocalInvestment, HasClub, Invest<Investor::Local>},
    {SupportersInvestment, HasClub, Invest<Investor::Supporters>},
    {CelebrityInvestment, HasClub, Invest<Investor::Celebrity>},
    {MultiMillionareInvestment, HasClub, Invest<Investor::MultiMillionaire>},
    {FanbaseIncrease, CanWinFans, [] { MyClub()->AdjustFanbase(MyClub()->_fanbase / kFansPerNewFan); }},
    {StadiumUpgrade, CanBuildStadium, [] { BuildStadium(1); }},
    {StadiumExpedite, IsBuildingStadium,
     [] { ConstructionController::ExpediteConstruction(MyClub()->_clubID, ConstructionType::stadium); }},
    {LuxuryStay, HasClub, StayInLuxury},
    {RetrainPlayerFirstPos, Always, LeftToTheCaller},
    {RetrainPlayerSecondPos, Always, LeftToTheCaller},
    {ChooseAnyClubMode, Always, [] { User().AnyClubModePurchased = true; }},
    {EmergingMarketsCampaign, Always, EnterEmergingMarkets},
    {ClubRepBoost, Always, [] { UserMsgData().OnPurchaseClubRepBoost(); }},
    {TicketSalesBoost, Always, [] { UserMsgData().OnPurchaseTicketSalesBoost(); }},
};

} // namespace

bool StoreManager::PayFor(PurchaseID id)
{
    return User().SpendCoins(GetBasePrice(id));
}

bool StoreManager::MakeCurrencyPurchase(const CurrencyPurchase& purchase)
{
    const PurchaseID id = purchase._type;
    const ClubAction* action = FindRow(kActions, &ClubAction::id, id);
    // This has to come before the pricing: for an expedite, the price below dereferences both the
    // club and the running stadium job, and IsBuildingStadium is what vouches for them.
    if (!action || !action->possible())
        return false;

    // For these three the price is worked out again at the moment of purchase, while the others
    // cost what the purchase object itself reports. Squad rehabilitation, for one, depends on who
    // is injured now.
    const bool atTodaysPrice = IsOneOf(id, SquadRehabilitation, ClubRepBoost, TicketSalesBoost);
    int price = atTodaysPrice ? GetBasePrice(id) : purchase.GetPrice();
    if (id == StadiumExpedite) {
        // Extra shifts are priced by the days of work that they save, wherever they are bought.
        const std::optional<int> shifts =
            BuildingPlans::ExpeditePrice(*BuildingPlans::RunningJob(*MyClub(), ConstructionType::stadium));
        // Without a price for the extra shifts the sale is refused, and the purse has not been
        // touched yet.
        if (!shifts)
            return false;
        price = *shifts;
    }
    if (!User().SpendCoins(price))
        return false;
    action->carryOut();
    if (IsOneOf(id, EmergingMarketsCampaign, ClubRepBoost, TicketSalesBoost))
        PurchaseMade();
    return true;
}

bool StoreManager::PurchaseExpeditedConstruction(ConstructionJob& job, int cost)
{
    if (!User().SpendCoins(cost))
        return false;
    // The cost comes from the caller, and the job is hurried only once it has been paid.
    job.Expedite();
    return true;
}

bool StoreManager::PurchaseStadiumUpgrade(int levelIncrease)
{
    // Payment is the last operand, so a club that cannot build, or a request for less than one
    // level, is refused before any coins are taken. At a base price of 10,000, three levels
    // multiply to 30,000.
    if (!CanBuildStadium() || levelIncrease < 1 ||
        !User().SpendCoins(Money::Product(GetBasePrice(StadiumUpgrade), levelIncrease)))
        return false;
    BuildStadium(levelIncrease);
    return true;
}

bool StoreManager::HireAgent(int agent)
{
    if (!User().SpendCoins(Utils::GetAgentCost(agent)))
        return false;
    User().SetAgent(agent);
    return true;
}

bool StoreManager::PurchaseAdvertisingPush()
{
    // Like the three purchases below, this changes nothing but the purse; true tells the caller
    // that the payment went through.
    return PayFor(StadiumAdvertisingPush);
}

bool StoreManager::PurchaseDigitalPartner()
{
    return PayFor(DigitalPartner);
}

bool StoreManager::PurchaseScoreboardPartner()
{
    return PayFor(ScoreboardPartner);
}

bool StoreManager::PurchaseNamingRights()
{
    return PayFor(NamingRights);
}

/*
 * Works out store prices, in coins or director points, and builds the priced and worded offer for
 * a purchase id. A price by id comes from PriceBeforeWealth, which tries a fixed list, then the
 * diary activities, then the cases that depend on the season or the squad; GetBasePrice applies
 * the user's store multiplier to the result. Reports, bribes and contract talks have rules of
 * their own, based on the person and the user's club. Nothing is charged here: the purchase
 * methods ask for a price and take the payment themselves.
 */
#include "base/Lists.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/Money.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/rewards/StoreManager.h"
#include "game/squad/SquadController.h"
#include "game/squad/morale/MoraleManager.h"
#include "text/ScriptLocalization.h"

namespace {

namespace Text = ScriptLocalization;
using PurchaseID = StoreManager::PurchaseID;
using enum StoreManager::PurchaseID;

constexpr int kRehabCallOutFee = 1'000;
constexpr int kFirstBillionairePrice = 20'000;
constexpr int kOwnPlayerReportPrice = 500;
constexpr int kDomesticReportPrice = 1'000;
constexpr int kOverseasReportPrice = 1'500;

// A price before the store multiplier. An id may have a row here or a rule in PriceBeforeWealth;
// if it had both, the row would win.
struct ListPrice {
    PurchaseID id;
    int price;
};

constexpr ListPrice kListPrices[] = {
    {PlayerRehab, 25}, // For each day to recovery.
    {BoostReputation, 5'000},
    {TrainStaff, 10'000},
    {MoraleBoost, 250},
    {SpeedUpScout, 500},
    {PRCampaign, 3'000},
    {LocalInvestment, 10'000},
    {GlobalInvestment, 10'000},
    {SupportersInvestment, 12'000},
    {CelebrityInvestment, 15'000},
    {FanbaseIncrease, 10'000},
    {StadiumUpgrade, 10'000}, // For each tier.
    {StadiumExpedite, 50},    // This and the next for each day of work left.
    {ConstructionExpedite, 40},
    {PlayerTraining, 1'500},
    {StadiumAdvertisingPush, 2'000},
    {NamingRights, 20'000},
    {ScoreboardPartner, 5'000},
    {DigitalPartner, 4'000},
    {LuxuryStay, 1'000},
    {PlayerFitnessProgram, 400},
    {RetrainPlayerFirstPos, 12'000},
    {RetrainPlayerSecondPos, 10'000},
    {MultiMillionareInvestment, 18'000},
    {ChooseAnyClubMode, 10'000},
    {EmergingMarketsCampaign, 15'000},
    {PlayerSharpnessProgram, 400},
    {PlayerMoraleBoost, 2}, // Director points.
    {PlayerPsycologyBoost, 1'000},
    {ClubRepBoost, 4'000},
    {TicketSalesBoost, 4'000},
    {PlayerGrowthBoost, 5'000},
};

// Holds terms rather than finished strings; they become text when GetPurchaseData calls them. Only
// offers with wording need a row, and a price does not depend on having one.
struct OfferTexts {
    PurchaseID id;
    Term name;
    Term description;
    Term info;
};

constexpr OfferTexts kOfferTexts[] = {
    {FitnessCamp, Text::PurchaseFitnessCampName, Text::PurchaseFitnessCampDescription, Text::PurchaseFitnessCampInfo},
    {MoraleCamp, Text::PurchaseMoraleCampName, Text::PurchaseMoraleCampDescription, Text::PurchaseMoraleCampInfo},
    {LuxuryRetreat, Text::PurchaseLuxuryRetreatName, Text::PurchaseLuxuryRetreatDescription,
     Text::PurchaseLuxuryRetreatInfo},
    {SquadRehabilitation, Text::PurchaseSquadRehabilitationName, Text::PurchaseSquadRehabilitationDescription,
     Text::PurchaseSquadRehabilitationInfo},
    {PRCampaign, Text::PurchasePRCampaignName, Text::PurchasePRCampaignDescription, Text::PurchasePRCampaignInfo},
    {BillionaireInvestment, Text::PurchaseBillionaireInvestmentName, Text::PurchaseBillionaireInvestmentDescription,
     Text::PurchaseBillionaireInvestmentInfo},
    {LocalInvestment, Text::PurchaseLocalInvestmentName, Text::PurchaseLocalInvestmentDescription,
     Text::PurchaseLocalInvestmentInfo},
    {GlobalInvestment, Text::PurchaseGlobalInvestmentName, Text::PurchaseGlobalInvestmentDescription,
     Text::PurchaseGlobalInvestmentInfo},
    {SupportersInvestment, Text::PurchaseSupportersInvestmentName, Text::PurchaseSupportersInvestmentDescription,
     Text::PurchaseSupportersInvestmentInfo},
    {CelebrityInvestment, Text::PurchaseCelebrityInvestmentName, Text::PurchaseCelebrityInvestmentDescription,
     Text::PurchaseCelebrityInvestmentInfo},
    {FanbaseIncrease, Text::PurchaseFanbaseIncreaseName, Text::PurchaseFanbaseIncreaseDescription,
     Text::PurchaseFanbaseIncreaseInfo},
    {ManagerAwayTrip, Text::PurchaseManagerAwayTripName, Text::PurchaseManagerAwayTripDescription,
     Text::PurchaseManagerAwayTripInfo},
    {MultiMillionareInvestment, Text::MultiMillionaireInvestment, Text::PurchaseBillionaireInvestmentDescription,
     Text::PurchaseBillionaireInvestmentInfo},
    {ClubRepBoost, Text::BoostClubRep, Text::BoostClubRepInfo, {}},
    {TicketSalesBoost, Text::TicketPromotion, Text::TicketPromotionInfo, {}},
};

int RehabPrice(int daysToRecovery)
{
    // The call-out fee is added once, whatever the number of days. At a daily rate of 25, 10 days
    // come to 250 + 1,000 = 1,250, and zero days still come to 1,000.
    return Money::Sum(Money::Product(StoreManager::GetBasePrice(PlayerRehab), daysToRecovery), kRehabCallOutFee);
}

int SquadRehabPrice()
{
    // Without a club there is no squad to treat, and returning here leaves out the call-out fee
    // too.
    if (!MyClub())
        return 0;
    // Days are summed over the injured players first, so the squad shares a single call-out fee.
    // Two players with 10 and 20 days left count as 30 days, which at a daily rate of 25 gives 750
    // + 1,000 = 1,750.
    int days = 0;
    for (const Player* player : MyClub()->Squad().GetInjuredPlayers())
        days += player->GetEstimatedDaysLeftUntilRecovery();
    return RehabPrice(days);
}

int PriceBeforeWealth(PurchaseID id)
{
    // Listed ids leave here, so the rules below see only ids without a row.
    if (const ListPrice* listed = FindRow(kListPrices, &ListPrice::id, id))
        return listed->price;
    if (const std::optional<DiaryEvent> activity = StoreManager::GetActivity(id))
        return DiaryManager::GetActivityIAPCost(*activity, false);
    // The price climbs with each such investment counted this season: 20,000 with none so far,
    // 40,000 after one, 60,000 after two.
    if (id == BillionaireInvestment)
        return kFirstBillionairePrice * (UserMsgData().BillionaireInvestmentsThisSeason + 1);
    // An id that no rule covers is priced at 0, not reported as an error.
    return id == SquadRehabilitation ? SquadRehabPrice() : 0;
}

int TrainingPricePerLevel(StaffType role)
{
    using enum StaffType;
    if (role == Manager)
        return 5'000;
    const bool senior =
        IsOneOf(role, AssistantManager1, AssistantManager2, HeadCoach, AcademyManager, U23Manager, GKCoach);
    return senior ? 2'500 : 2'000;
}

/// A point for every rating point by which he is too good for the club, and one more.
int BribeCost(int rating, float clubsAppeal)
{
    // The appeal is rounded up, so a fraction counts in the club's favour. A rating of 80 against
    // an appeal of 74.2 costs 80 - 75 + 1 = 6; a rating of 70 would give -4 and is lifted to the
    // minimum of 1.
    return std::max(rating - CeilToInt(clubsAppeal) + 1, 1);
}

int RenewalPersuasionCost(int rating)
{
    // Rating points above the club's own rating count up to 5, and 2 is added, so the cost runs
    // from 2 to 7. A rating of 78 at a club rated 75 costs 5; a lead of 9 costs 7. Without a club
    // the lead is 0 and the cost 2.
    const int lead = MyClub() ? rating - MyClub()->GetClubRating() : 0;
    return std::clamp(lead, 0, 5) + 2;
}

} // namespace

// Serves pricing and booking alike. PriceBeforeWealth moves on to its other rules when this is
// empty, and BookForToday dereferences the result, so a new trip needs its case here for both to
// work.
std::optional<DiaryEvent> StoreManager::GetActivity(PurchaseID id)
{
    switch (id) {
    case FitnessCamp: return DiaryEvent::squadRecoveryResort;
    case MoraleCamp: return DiaryEvent::squadMoraleCamp;
    case LuxuryRetreat: return DiaryEvent::squadStaffLuxeryBreak;
    case ManagerAwayTrip: return DiaryEvent::managerAwayTrip;
    default: return std::nullopt;
    }
}

int StoreManager::GetBasePrice(PurchaseID id)
{
    // A listed price of 4,000 under a multiplier of 2 comes out at 8,000.
    return Money::Product(PriceBeforeWealth(id), User().GetStoreMultiplier());
}

StoreManager::CurrencyPurchase StoreManager::GetPurchaseData(PurchaseID id)
{
    CurrencyPurchase offer;
    offer._type = id;
    offer._basePrice = GetBasePrice(id);
    // An offer without a row of texts still carries its type and price; only its wording stays at
    // the defaults.
    if (const OfferTexts* texts = FindRow(kOfferTexts, &OfferTexts::id, id)) {
        offer._name = texts->name();
        offer._description = texts->description();
        // The away trip's info text takes an argument, the manager's morale after the trip, so it
        // cannot be called like the others.
        offer._info = id == ManagerAwayTrip ? texts->info(MoraleManager::GetManagerMoraleStringAfterSendManagerAway())
                                            : texts->info();
    }
    return offer;
}

int StoreManager::GetStaffTrainingPrice(const Staff* staff)
{
    if (!staff)
        return 0;
    // The charge is for the level to be reached, not the present one. A head coach at level 3,
    // with a base price of 10,000, costs 10,000 + 4 * 2,500 = 20,000. The part per level does not
    // pass through the store multiplier.
    const int nextLevel = Staff::GetCoachingLevelFromRating(staff->GetRating()) + 1;
    return GetBasePrice(TrainStaff) + nextLevel * TrainingPricePerLevel(staff->GetStaffRole(true));
}

int StoreManager::GetPlayerRehabPrice(const Player& player)
{
    return RehabPrice(player.GetEstimatedDaysLeftUntilRecovery());
}

int StoreManager::GetPotentialReportCost(const Player* player)
{
    if (!player || !MyClub())
        return 0;
    const Club* club = player->GetClub();
    // Asked before the country, so an own player or a scholar costs 500 wherever he plays.
    if (IsMyClub(club) || player->IsScholar())
        return kOwnPlayerReportPrice;
    // A player without a club is placed by his own country instead, which then decides between
    // 1,000 and 1,500.
    const Country whereHePlays = club ? club->GetCountry() : player->_countryID;
    return whereHePlays == MyClub()->GetCountry() ? kDomesticReportPrice : kOverseasReportPrice;
}

int StoreManager::GetAgentBribeCost(const Player& player)
{
    // With no club to measure his rating against, the cost is the lowest that BribeCost can give.
    return MyClub() ? BribeCost(player.GetRoundedOverllRatingWithPotential(), player.GetAttractiveness(MyClub())) : 1;
}

int StoreManager::GetAgentBribeCost(const Staff& staff)
{
    return MyClub() ? BribeCost(staff.GetRating(), staff.GetAttractiveness(*MyClub())) : 1;
}

int StoreManager::GetPersuadeContractRenewCost(const Player& player)
{
    return RenewalPersuasionCost(player.GetRoundedOverallRating());
}

int StoreManager::GetPersuadeContractRenewCost(const Staff& staff)
{
    return RenewalPersuasionCost(staff.GetRating());
}

int StoreManager::GetBackManagerCost(const Club& club)
{
    // Board styles below 3 count as 3, so the cost is never under 2: style 1 gives 2, style 5
    // gives 4.
    return std::max(club._boardStyle, 3) - 1;
}

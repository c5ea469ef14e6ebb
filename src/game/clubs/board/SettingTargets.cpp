/*
 * Chooses the season's targets from the state of the user's club. SetupSeasonTargets empties the
 * slots and runs the groups of wishes in an order set by the board type. Each group tests its own
 * conditions and calls SetNewTarget, which drops a wish once the slots are full, so the order of
 * the calls is the order of importance. Cup wishes are seeded by comparing the club's rating with
 * the rest of the field.
 */
#include "base/Enums.h"
#include "base/Lists.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/board/ContinentalEntry.h"
#include "game/clubs/board/TargetsController.h"
#include "game/clubs/stadium/ConstructionController.h"
#include "game/competitions/domestic/League.h"
#include "game/core/Staff.h"
#include "game/squad/SquadController.h"

// The board lists its wishes in order of importance; the first five become the season's targets.

namespace {

using TargetType = TargetsController::TargetType;
using CupTarget = TargetsController::CupTarget;

// Lower is healthier: 4 and above is poor enough for the board to step in.
constexpr int kSoundHealth = 3; // Or better.
constexpr int kFairWageShare = 75;
constexpr int kRatingBeyondReproach = 92;
constexpr int kYoungstersWanted = 6;
// A campaign target counts as done once its value is below 1.
constexpr int kStillToDo = 1;

/// A club whose rating ranks among the first `places` of the field should reach the round.
struct Seeding {
    int places;
    CupTarget target;
};

struct FacilityTarget {
    TargetType target;
    int Club::*level;
    ConstructionType works;
};

// Asked for in this order, so when few slots are left the commercial facilities come first. The
// level named here must be the one that kTargets measures for the same target, or the goal would
// be set on one figure and judged on another.
constexpr FacilityTarget kFacilityTargets[] = {
    {TargetType::ImproveCommercialFacilities, &Club::_facilitiesLevel, ConstructionType::facilities},
    {TargetType::DevelopTrainingGround, &Club::_trainingLevel, ConstructionType::trainingGround},
    {TargetType::DevelopMedicalFacilities, &Club::_medicalLevel, ConstructionType::medical},
    {TargetType::DevelopFitnessFacilities, &Club::_fitnessLevel, ConstructionType::fitness},
};

/// From 0 for the best squad; -1 for a club that is not in the field.
int PlaceByRating(const Club* club, std::vector<Club*> field)
{
    // The list was taken by value, so sorting it leaves the caller's order, such as that of the
    // league table, as it was.
    SortByDescending(field, &Club::GetClubRating);
    return IndexOf(field, club);
}

CupTarget SeedMyClub(const std::vector<Club*>& field, int last16Places, int thirdRoundPlaces)
{
    if (!MyClub())
        return CupTarget::FirstRound;
    // Tried from the top, and the first match wins. Places count from 0, so the four best squads,
    // 0 to 3, are expected in the final, and place 4 falls to the semi-finals.
    const Seeding seedings[] = {{4, CupTarget::Final},
                                {8, CupTarget::SemiFinals},
                                {16, CupTarget::QuarterFinals},
                                {last16Places, CupTarget::Last16},
                                {thirdRoundPlaces, CupTarget::ThirdRound}};
    const int place = PlaceByRating(MyClub(), field);
    for (const Seeding& seeding : seedings) {
        if (place < seeding.places)
            return seeding.target;
    }
    return CupTarget::FirstRound;
}

bool FallsShort(const Club& club, StaffType role, int allowance)
{
    const Staff* holder = club.GetStaffMember(role);
    // With a club rating of 80 and an allowance of 5, a rating of 74 falls short and 75 does not.
    // An empty post falls short too.
    return !holder || holder->GetRating() < club.GetClubRating() - allowance;
}

/// The user who manages the side himself is not asked to bring in a better manager: he would be replacing himself.
bool WantsAnotherManager(const Club& club, int allowance)
{
    return !User().IsManager() && FallsShort(club, StaffType::Manager, allowance);
}

bool HasSponsorshipToSell(const FinanceController& books)
{
    // A deal that ends this year or earlier counts as open, as does one without a sponsor. Naming
    // rights themselves are not looked at.
    return std::ranges::any_of(EnumsBelow<SponsorshipType::NamingRights>(), [&](SponsorshipType type) {
        return books.GetSponsor(type) == kNoSponsor || books.GetSponsorExpiry(type).Year() <= Today().Year();
    });
}

} // namespace

void TargetsController::SetupSeasonTargets()
{
    if (!MyClub())
        return;
    ClearTargets();

    Club& club = *MyClub();
    using T = TargetsController;
    // The comma fold runs the groups from left to right, which the filling of the slots depends
    // on.
    const auto inOrder = [&](auto... groups) { ((this->*groups)(club), ...); };
    switch (club._boardType) {
    case Club::kSupporters:
    case Club::kPrivateOwner:
        inOrder(&T::SetupHealthTarget, &T::SetupLeagueTarget, &T::SetupFinanceTargets, &T::SetupDomesticTargets,
                &T::SetupYouthTargets, &T::SetupFacilitiesTargets, &T::SetupBrandTargets);
        break;
    case Club::kPublicCompany:
        // The domestic group alone can fill all five slots: league, manager, squad, staff and cup.
        // The later groups then add nothing.
        inOrder(&T::SetupDomesticTargets, &T::SetupFinanceTargets, &T::SetupFacilitiesTargets, &T::SetupBrandTargets,
                &T::SetupYouthTargets);
        break;
    case Club::kWealthyOwners:
        inOrder(&T::SetupDomesticTargets, &T::SetupContinuedSuccessTargets, &T::SetupFacilitiesTargets,
                &T::SetupBrandTargets, &T::SetupYouthTargets);
        break;
    case Club::kBillionaires:
        inOrder(&T::SetupContinuedSuccessTargets, &T::SetupDomesticTargets, &T::SetupBrandTargets,
                &T::SetupFacilitiesTargets, &T::SetupYouthTargets);
        break;
    }
}

void TargetsController::SetupHealthTarget(Club& club)
{
    const int health = club.Finances()._financialHealth;
    // Asks for one step better, so a health of 5 gives a target of 4. The slot check is needed
    // because some boards call this directly and again through SetupFinanceTargets; without it the
    // target would take two slots.
    if (health > kSoundHealth && SlotOf(TargetType::FinancialHealth) < 0)
        SetNewTarget(TargetType::FinancialHealth, health - 1);
}

void TargetsController::SetupLeagueTarget(Club& club)
{
    // Guarded in the same way, since SetupDomesticTargets calls this again.
    if (SlotOf(TargetType::LeagueTarget) < 0)
        SetNewTarget(TargetType::LeagueTarget, club._expectedRank);
}

void TargetsController::SetupFinanceTargets(Club& club)
{
    const FinanceController& books = club.Finances();
    const auto setSum = [this](TargetType type, float sum) {
        SetNewTarget(type, Utils::RoundToSignificantFigure(sum));
    };

    SetupHealthTarget(club);
    // The wage bill must be more than 30% over budget: with a budget of 100,000, a bill of 130,000
    // passes and 131,000 sets the target.
    if (books.GetWeeklyWageBudget() * 1.3f < books.GetTotalWageBill(true))
        SetNewTarget(TargetType::WageBill, kFairWageShare);
    if (books._balance < -books.GetThreshold())
        setSum(TargetType::TransferFees, books._initialTransferBudget / 2);
    // After a loss of 4,000,000 the board asks for a profit of 2,000,000, before rounding.
    if (books._lastYearsNet < 0)
        setSum(TargetType::Profit, -(books._lastYearsNet / 2));
    if (books._lastYearsNet < 0 && books._balance < 0)
        setSum(TargetType::TransferProfit, 5.0f * books.GetTotalPlayerWageBill(false));
    if (HasSponsorshipToSell(books)) {
        // A club rated 80 is asked for 80% of the base amount.
        setSum(TargetType::AnnualSponsorship,
               club.GetClubRating() / 100.0f * books.GetBaseSponsorshipAmount(SponsorshipType::max, true));
    }
}

void TargetsController::SetupDomesticTargets(Club& club)
{
    const int squad = club.GetClubRating();
    const int staff = club.GetStaffRating();
    const League* league = club.GetCurrentLeague();

    SetupLeagueTarget(club);
    if (User().LastSeasonTargetRankDiff >= 0 && WantsAnotherManager(club, 5))
        SetNewTarget(TargetType::RecruitNewManager, squad);
    // Places count from 0, hence the 1. If the squad is the 12th best in the league and 10th is
    // the lowest finish expected, the board asks for 3 more rating points. The league is tested
    // first, as a club may have none.
    if (squad < kRatingBeyondReproach && league &&
        PlaceByRating(&club, league->GetLeagueTable()) + 1 > club.GetExpectedFinishLowerBound())
        SetNewTarget(TargetType::ImproveSquadRating, squad + 3);
    // Asks for half the gap, rounded down: with a squad at 80 and staff at 71 the target is 75.
    if (staff < kRatingBeyondReproach && staff < squad - 4)
        SetNewTarget(TargetType::ImproveStaffRating, staff + (squad - staff) / 2);
    SetNewTarget(TargetType::CupTarget, Index(GetDomesticCupTarget()));
}

void TargetsController::SetupYouthTargets(Club& club)
{
    const bool runsUnder23s = club.GetStaffMember(StaffType::U23Manager) != nullptr;

    if (club._youthLevel < club._trainingLevel)
        SetNewTarget(TargetType::UpgradeYouthFacilities, club._youthLevel + 1);
    // The value is 0 because this target is judged by the presence of a U23 manager, not by a
    // number.
    if (!runsUnder23s && club.GetTier(false) <= 4 && club.Finances()._financialHealth <= kSoundHealth)
        SetNewTarget(TargetType::StartU23Team, 0);
    if (!runsUnder23s && club.Squad().GetNumU21Players() < kYoungstersWanted)
        SetNewTarget(TargetType::PromoteYouthPlayers, kYoungstersWanted);
    if (FallsShort(club, StaffType::AcademyManager, 3))
        SetNewTarget(TargetType::ImproveAcademyManager, club.GetClubRating() + 2);
}

void TargetsController::SetupFacilitiesTargets(Club& club)
{
    // Lets the board skip works that are already under way at the club.
    const auto building = [&](ConstructionType type) { return ConstructionController::JobExists(club._clubID, type); };
    const int tier = club.GetStadiumTier();
    const int seating = club.GetSeatingTier();
    const int capacity = club.GetCapacity(false);
    const int demand = club.GetTicketDemand();

    if (!building(ConstructionType::stadium)) {
        const bool fullGrown = seating == Club::GetMaxSeatingTier();
        // A new stadium comes up once the seating cannot grow further and demand is over 130% of
        // capacity: 30,000 seats need a demand above 39,000. More seats are asked for sooner, from
        // over 75%. The two cases exclude each other, and the second can ask for the next seating
        // tier because the top one is ruled out.
        if (fullGrown && club.CanUpgradeStadium() && capacity * 1.3f < demand)
            SetNewTarget(TargetType::DevelopNewStadium, tier + 1);
        if (!fullGrown && capacity * 0.75f < demand && !building(ConstructionType::seating))
            SetNewTarget(TargetType::Upgradeseating, Club::GetCapacity(tier, seating + 1));
    }

    // Poor health stops the wishes below but not the stadium ones above.
    if (club.Finances()._financialHealth > kSoundHealth)
        return;
    for (const FacilityTarget& facility : kFacilityTargets) {
        const int level = club.*facility.level;
        // Facilities are wanted up to the stadium's tier and no further, one level at a time.
        if (level < tier && level < Club::GetMaxFacilityTier() && !building(facility.works))
            SetNewTarget(facility.target, level + 1);
    }
}

void TargetsController::SetupContinuedSuccessTargets(Club& club)
{
    const std::optional<ContinentalEntry> entry = ContinentalEntry::Of(club);
    if (!entry)
        return;
    const CupTarget round = GetContinentalCupTarget(entry->qualifiers, entry->compID);
    // A club expected to go no further than the first round gets no continental target, which
    // leaves the slot for a later group.
    if (round == CupTarget::FirstRound)
        return;
    const TargetType type = entry->compID == CompID::kChampionsLeague ? TargetType::ChampsLeagueTarget
                            : entry->compID == CompID::kEuropaLeague  ? TargetType::EuropaLeagueTarget
                                                                      : TargetType::CopaLibatoresTarget;
    SetNewTarget(type, Index(round));
}

void TargetsController::SetupBrandTargets(Club& club)
{
    using Campaign = FanbaseCampaignController::CampaignType;
    const FanbaseCampaignController& campaigns = User().campaignController;

    if (club.GetTier(false) == 1 && !campaigns.IsCampaignRuning(Campaign::EmergingMarkets))
        SetNewTarget(TargetType::RunEmergingMarketsCampaign, kStillToDo);
    if (!campaigns.IsCampaignRuning(Campaign::Community))
        SetNewTarget(TargetType::RunCommunityCampaign, kStillToDo);
    // A record signing is asked for when the social media campaign is already running, and so does
    // not compete with it for a slot.
    if (!campaigns.IsCampaignRuning(Campaign::SocialMedia))
        SetNewTarget(TargetType::RunSocialMediaCampaign, kStillToDo);
    else if (club.GetTier(false) <= 2)
        SetNewTarget(TargetType::RecordSigning, std::max(User()._currentClubRecords.recordSigningFee, 1));
    if (WantsAnotherManager(club, 2))
        SetNewTarget(TargetType::HireHighProfileManager, club.GetClubRating() + 4);
}

CupTarget TargetsController::GetDomesticCupTarget()
{
    const Club* mine = MyClub();
    // Without a club the filter leaves an empty list, and the seeding returns the first round.
    return GetDomesticCupTarget(
        Filter(AllClubs(), [&](const Club* club) { return mine && club->_countryID == mine->_countryID; }));
}

CupTarget TargetsController::GetDomesticCupTarget(const std::vector<Club*>& teams)
{
    return SeedMyClub(teams, 32, 50);
}

CupTarget TargetsController::GetContinentalCupTarget(const std::vector<Club*>& qualifiedTeams, const std::string& cupID)
{
    // With 0 places for the third round that seeding cannot match a club in the field. Place 30 of
    // 36 is expected in the last 16 of the Europa League, but in the first round of another cup.
    return SeedMyClub(qualifiedTeams, cupID == CompID::kEuropaLeague ? 32 : 26, 0);
}

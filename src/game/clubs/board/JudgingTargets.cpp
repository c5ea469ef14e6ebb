/*
 * Turns the targets stored in the slots into texts and verdicts, worked out afresh from the club's
 * present figures at each call. GetTargetInfo and GetBoardTargetString look a slot's type up in
 * kTargets first, then handle the league and the cups, which have no row there. Judge compares a
 * row's measured figure with the stored value; cups go through CupOf and HasHitCupTarget, which
 * compare rounds. The HasHit methods are built on the same path, so the screen and the verdict
 * agree.
 */
#include "base/Enums.h"
#include "base/Lists.h"
#include "game/calendar/FixtureManager.h"
#include "game/clubs/Club.h"
#include "game/clubs/board/TargetsController.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/core/Staff.h"
#include "game/squad/SquadController.h"
#include "text/ScriptLocalization.h"

namespace {

namespace Text = ScriptLocalization;
using TargetType = TargetsController::TargetType;
using CupTarget = TargetsController::CupTarget;

// The unit decides how a figure is written, not how it is compared.
enum class Unit { Number, Percent, Money, Health };
enum class Goal { AtLeast, AtMost };

// Wraps a field or a method of Club, since std::invoke takes either kind of member pointer. Each
// instance is a plain function, which is what lets the constexpr table hold it in `measure`.
template <auto Figure>
int OfClub(const Club& club)
{
    return std::invoke(Figure, club);
}

// The same for the club's finances; the member may belong to a base class of what Finances()
// returns.
template <auto Figure>
int OfBooks(const Club& club)
{
    return std::invoke(Figure, club.Finances());
}

template <StaffType Role>
int RatingOf(const Club& club)
{
    // An empty post counts as 0, so a target to hire someone with a rating above 0 stays open
    // until the post is filled.
    const Staff* holder = club.GetStaffMember(Role);
    return holder ? holder->GetRating() : 0;
}

int Sponsorship(const Club& club)
{
    return club.Finances().GetSponsorshipRevenue(SponsorshipType::max, true);
}

int Youngsters(const Club& club)
{
    return club.Squad().GetNumU21Players();
}

int Seats(const Club& club)
{
    return club.GetCapacity(false);
}

// A row that leaves out the last two fields is a plain count that must reach at least the stored
// value. A new target type needs a row here, or a branch of its own in both GetTargetInfo and
// GetBoardTargetString; otherwise it comes out blank.
struct TargetRow {
    TargetType type;
    Term title;
    Term expectation;
    Term announcement;
    int (*measure)(const Club&) = nullptr; ///< Null for a task, which is either done or not.
    Unit unit = Unit::Number;
    Goal goal = Goal::AtLeast;
};

/// Every target but those for the league and the cups.
constexpr TargetRow kTargets[] = {
    {TargetType::FinancialHealth, Text::Financial_Health, Text::ImproveHealth, Text::IncreaseFH,
     OfBooks<&Ledger::_financialHealth>, Unit::Health, Goal::AtMost},
    {TargetType::WageBill, Text::Financial_Fair_Play, Text::ReduceWageTargetText, Text::ReduceWageB,
     OfBooks<&Ledger::GetFinancialFairPlay>, Unit::Percent, Goal::AtMost},
    {TargetType::TransferFees, Text::ReduceSpending, Text::TransferFeeTargeText, Text::SpendlessonTransfers,
     OfBooks<&Ledger::GetTransferOutgoings>, Unit::Money, Goal::AtMost},
    {TargetType::Profit, Text::ProfitTarget, Text::ProfitTargetDetail, Text::MakeProfitof,
     OfBooks<&Ledger::GetAnnualNet>, Unit::Money},
    {TargetType::TransferProfit, Text::Transfer_Dealings, Text::TransferDealingsDetail, Text::GenerateTransferProfitof,
     OfBooks<&Ledger::GetTransferProfitLoss>, Unit::Money},
    {TargetType::AnnualSponsorship, Text::SponsorshipTarget, Text::SponsorshipRevenueTarget, Text::GenerateAnnSponsor,
     Sponsorship, Unit::Money},

    {TargetType::UpgradeYouthFacilities, Text::Academy, Text::UpgradeToLevel, Text::Upgradeyouthfacilities,
     OfClub<&Club::_youthLevel>},
    {TargetType::StartU23Team, Text::U23Team, Text::EstablishU23Side, Text::Startau23team},
    {TargetType::PromoteYouthPlayers, Text::PromoteYouth, Text::PromYouthTargetText, Text::Bringyouthintosquad,
     Youngsters},
    {TargetType::ImproveAcademyManager, Text::Academy, Text::HireManagerTargetText, Text::BringinAcademymanager,
     RatingOf<StaffType::AcademyManager>},

    {TargetType::DevelopNewStadium, Text::Develop_New_Stadium, Text::UpgradeStadiumToLevel, Text::DevelopNewStadium,
     OfClub<&Club::GetStadiumTier>},
    {TargetType::Upgradeseating, Text::Upgrade_Seating, Text::UpgradeSeatingCapacity, Text::Upgradeseating, Seats},
    {TargetType::ImproveCommercialFacilities, Text::UpgradeFacilities, Text::UpgradeToLevel, Text::Improvecomfacilities,
     OfClub<&Club::_facilitiesLevel>},
    {TargetType::DevelopTrainingGround, Text::Training_Ground, Text::UpgradeToLevel, Text::Developtraininggroung,
     OfClub<&Club::_trainingLevel>},
    {TargetType::DevelopMedicalFacilities, Text::MedicalFacilities, Text::UpgradeToLevel,
     Text::Developmedicalfacilities, OfClub<&Club::_medicalLevel>},
    {TargetType::DevelopFitnessFacilities, Text::FitnessFacilities, Text::UpgradeToLevel,
     Text::Developfitnessfacilities, OfClub<&Club::_fitnessLevel>},

    {TargetType::RunEmergingMarketsCampaign, Text::FanbaseImprovements, Text::RunEmergingMarketsCampaign,
     Text::RunEmergingcampaign},
    {TargetType::RunCommunityCampaign, Text::FanbaseImprovements, Text::RunCommunityCampaign, Text::RunCommunity},
    {TargetType::RunSocialMediaCampaign, Text::FanbaseImprovements, Text::RunSocialMediaCampaign,
     Text::RunSocial_mediacampaign},
    {TargetType::RecordSigning, Text::PlayerSigning, Text::RecordSigningTargetText, Text::Bringinrecordsigning},
    {TargetType::HireHighProfileManager, Text::RecruitManagerHigh, Text::HireManagerTargetText,
     Text::hireahighprofilemanager, RatingOf<StaffType::Manager>},

    {TargetType::RecruitNewManager, Text::RecruitNewManager, Text::HireManagerTargetText, Text::BringInNewManager,
     RatingOf<StaffType::Manager>},
    {TargetType::ImproveSquadRating, Text::Squad, Text::ReachRating, Text::ImproveSquadRating,
     OfClub<&Club::GetClubRating>},
    {TargetType::ImproveStaffRating, Text::Staff, Text::ReachRating, Text::ImproveStaffRating,
     OfClub<&Club::GetStaffRating>},
};

struct ContinentalRow {
    TargetType type;
    const char* compID;
    Term name;
};

constexpr ContinentalRow kContinentalTargets[] = {
    {TargetType::ChampsLeagueTarget, CompID::kChampionsLeague, Text::ChampionsLeague},
    {TargetType::EuropaLeagueTarget, CompID::kEuropaLeague, Text::EuropaLeague},
    {TargetType::CopaLibatoresTarget, CompID::kCopa, Text::CopaLibatores},
};

struct Cup {
    std::string compID;
    std::string name;
};

// A continental cup follows from the type alone, while the domestic cup depends on the country of
// the user's club. The result is empty for types that are no cup, and for the domestic cup when
// there is no club or the country has no cup ID.
std::optional<Cup> CupOf(TargetType type)
{
    if (const ContinentalRow* row = FindRow(kContinentalTargets, &ContinentalRow::type, type))
        return Cup{row->compID, row->name()};
    if (type != TargetType::CupTarget || !MyClub())
        return std::nullopt;
    const std::string compID = CompetitionManager::GetCupID(MyClub()->GetCountry(), 1);
    if (compID.empty())
        return std::nullopt;
    return Cup{compID, CompetitionManager::GetCompetitionName(compID)};
}

// A percentage comes out here as a bare number; Judge formats the current figure of such a target
// with FormatPercent instead.
std::string Write(int figure, Unit unit)
{
    if (unit == Unit::Money)
        return Utils::GetFormattedCurrency(figure);
    return unit == Unit::Health ? FinanceController::GetFinancialHealthString(figure) : FormatNumber(figure, "N0");
}

TargetsController::TargetInfo Judge(const TargetRow& row, int value, const Club& club)
{
    TargetsController::TargetInfo info;
    info.title = row.title();
    // A count goes in as a number, so that the text's own pattern (such as "{0:N0}") groups its digits.
    info.expectation = row.unit == Unit::Number || row.unit == Unit::Percent ? row.expectation(value)
                                                                             : row.expectation(Write(value, row.unit));
    if (row.measure) {
        const int figure = row.measure(club);
        // Meeting the value exactly counts either way. With a wage target of 75 at most, 75 is
        // complete and 76 is not; with a squad rating of 80 at least, 80 is complete.
        info.complete = row.goal == Goal::AtLeast ? figure >= value : figure <= value;
        info.current = row.unit == Unit::Percent ? FormatPercent(figure) : Write(figure, row.unit);
    } else {
        // A campaign's value drops from 1 to 0 when it starts, and a record fee of 5,000,000
        // becomes -5,000,000 once beaten, so both end up below 1. The U23 team is stored with 0
        // from the outset and would look done at once, so it is judged by whether the club has a
        // U23 manager.
        info.complete =
            row.type == TargetType::StartU23Team ? club.GetStaffMember(StaffType::U23Manager) != nullptr : value < 1;
        info.current = info.complete ? Text::SubTaskComplete() : Text::SubTaskNotComplete();
    }
    return info;
}

// Gives the lowest round number that satisfies the target. The late rounds count back from the
// last: in a cup of 6 rounds the final is 6, the semi-finals 5, the quarter-finals 4 and the last
// 16 is 3. This relies on the order of CupTarget, with Final at 0.
int RoundThatMeets(CupTarget target, const std::string& compID)
{
    constexpr int kChampionsGroupStage = 3;
    if (target >= CupTarget::Final && target <= CupTarget::Last16)
        return CompetitionManager::GetRoundCount(compID) - Index(target);
    if (target == CupTarget::ThirdRound)
        return 3;
    // In the Champions League, a first-round target asks for the group stage, so a fixture in
    // round 1 or 2 does not meet it.
    return compID == CompID::kChampionsLeague ? kChampionsGroupStage : 1;
}

} // namespace

TargetsController::TargetInfo TargetsController::GetTargetInfo(int slot) const
{
    // A slot outside the array gives Max, which matches no row, league or cup, so targetValues is
    // not read with a bad index below.
    const TargetType type = GetTarget(slot);
    const Club* club = MyClub();
    if (!club)
        return {};

    if (const TargetRow* row = FindRow(kTargets, &TargetRow::type, type))
        return Judge(*row, targetValues[slot], *club);
    if (type == TargetType::LeagueTarget) {
        // Before the first match the table is in no order that says anything about the season.
        if (club->GetLeagueInfo().played == 0)
            return {.title = Text::LeagueTarget(), .expectation = club->GetExpectedFinishAsString(), .pending = true};
        // The verdict uses the club's expected finish as it stands now; the value stored in the
        // slot is not read for a league target.
        return {Text::LeagueTarget(), club->GetExpectedFinishAsString(), club->GetCurrentPositionString(),
                club->_leagueRank <= club->GetExpectedFinishLowerBound()};
    }
    if (const std::optional<Cup> cup = CupOf(type)) {
        const auto round = static_cast<CupTarget>(targetValues[slot]);
        const CupProgress progress = HasHitCupTarget(cup->compID, round);
        // No round text means that the club has no fixture in the cup yet, which is shown as
        // pending rather than missed.
        return {cup->name, GetCompetitionTargetString(round), progress.current, progress.met,
                !progress.met && progress.current.empty()};
    }
    return {};
}

bool TargetsController::HasHitDomesticCupTarget() const
{
    // With no domestic cup target the slot is -1, which GetTargetInfo answers with an empty row,
    // so the result is false.
    return HasHitTarget(SlotOf(TargetType::CupTarget));
}

// Takes the first continental target it finds; the setup adds one at most. A slot of -1 tells a
// caller that there was no such target, as opposed to one that was missed.
TargetsController::InternationalResult TargetsController::HasHitInterantionalCupTarget() const
{
    for (int slot = 0; slot < maxSlots; ++slot) {
        if (FindRow(kContinentalTargets, &ContinentalRow::type, targets[slot]))
            return {.met = HasHitTarget(slot), .target = targets[slot], .slot = slot};
    }
    return {};
}

TargetsController::CupProgress TargetsController::HasHitCupTarget(const std::string& compID, CupTarget cupTarget)
{
    const Club* club = MyClub();
    if (!club)
        return {};
    // The winner meets the target whatever the round, and is shown the win instead of the final's
    // name.
    if (CompetitionManager::GetCompetitionWinner(compID) == club)
        return {true, Text::RewardCupWin()};

    // Starts below 0 so that a club without fixtures can be told apart. The loop does not ask
    // whether a fixture has been played: being drawn in a round counts as reaching it.
    int reached = -1;
    for (const Fixture* fixture : FixtureManager::GetAllFixturesForClubInCompetition(club->_clubID, compID))
        reached = std::max(reached, fixture->_round);
    if (reached < 0)
        return {};
    return {reached >= RoundThatMeets(cupTarget, compID), CompetitionManager::GetRoundName(compID, reached)};
}

std::string TargetsController::GetBoardTargetString(int slot) const
{
    const TargetType type = GetTarget(slot);
    // Unlike in Judge, counts too are passed to the text already formatted.
    if (const TargetRow* row = FindRow(kTargets, &TargetRow::type, type))
        return row->announcement(Write(targetValues[slot], row->unit));
    if (const std::optional<Cup> cup = CupOf(type))
        return Text::ContinentalTarget(cup->name, GetCompetitionTargetString(CupTarget{targetValues[slot]}));
    if (const Club* club = MyClub(); club && type == TargetType::LeagueTarget)
        return Text::BoardTargetSet(club->GetExpectedFinishAsString());
    return {};
}

std::string TargetsController::GetCompetitionTargetString(CupTarget cupTarget)
{
    // Must keep the order of CupTarget, whose index picks the name. FirstRound, and a stored value
    // outside the enum, fall through to the first-round text.
    constexpr Term kRounds[] = {Text::Final, Text::Semifinals, Text::Quarterfinals, Text::Last16, Text::ThirdRound};
    const int round = Index(cupTarget);
    return round >= 0 && round < Count(kRounds) ? kRounds[round]() : Text::FirstRound();
}

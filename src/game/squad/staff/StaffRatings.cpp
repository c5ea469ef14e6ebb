/*
 * Turns the people in a club's staff slots into numbers: ratings, coaching levels, the price and
 * length of scouting reports, wages and morale. The ratings build on each other: the management
 * team takes half of its coaching part from the coaching team, and GetCoachingLevel averages a
 * coaching line with the management team's player development. Results are worked out from the
 * slots on each call and not kept, so they go stale as soon as a post or an attribute changes.
 * Wages and morale are the staff fields written here, while GetStaffRating can also unlock an
 * achievement.
 */
#include "base/Rounding.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/rewards/AchievementManager.h"
#include "game/squad/market/MarketRules.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/staff/StaffController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr float kEliteStaffRating = 90;
constexpr float kTeamworkBonus = 1.05f;

constexpr float standardBudgetMultiplier = 0.05f;
constexpr float poorHealthBudgetMultiplier = 0.06f;
constexpr float kBudgetSharePerRatingPoint = 0.0025f;
// Merit reaches this cut 12 points below the club's rating (12 * 0.0025 = 0.03), so with the
// standard 0.05 a starting share does not fall below 0.02 of the budget.
constexpr float kLargestStartingShareCut = -0.03f;
// Grades count upwards as finances get worse, so this grade and those above it are poor.
constexpr int kFirstPoorHealthGrade = 4;

constexpr float kLowestMoraleUnderNewBoss = 45;
constexpr float kHighestMoraleUnderNewBoss = 85;

constexpr int kLongestPotentialReport = 6;
constexpr float kExpeditedReportDays = 2;

struct RoleWeight {
    StaffType role;
    int weight;
};

constexpr RoleWeight kRoleWeights[] = {
    {StaffType::Manager, 3},           {StaffType::AssistantManager1, 2}, {StaffType::HeadCoach, 2},
    {StaffType::HeadScout, 1},         {StaffType::Physiotherapist, 1},   {StaffType::AcademyManager, 2},
    {StaffType::CommercialManager, 2}, {StaffType::SportsScientist, 1},
};

/// Two people on one job are a little better than their mean.
float Teamwork(float first, float second)
{
    // Ratings of 80 and 70 give 75 * 1.05 = 78.75. The cap matters once the mean passes about
    // 95.2. A much weaker partner still pulls the result down: 80 and 60 give 73.5.
    return std::min((first + second) * 0.5f * kTeamworkBonus, 100.0f);
}

int AverageMorale(const StaffController::Slots& slots, bool majorOnly)
{
    float sum = 0;
    int count = 0;
    for (const Staff* staff : slots) {
        // Empty slots are null and are left out of both the sum and the count, so a vacancy does
        // not lower the mean.
        if (staff && (!majorOnly || staff->IsMajorStaffMember())) {
            sum += staff->_morale;
            ++count;
        }
    }
    // With nobody to count the result is 0, which a caller cannot tell from a real average of 0.
    return count > 0 ? ToInt(sum / count) : 0;
}

struct ReportPrice {
    int coins;
    int baseDays;
};

// The scholar test comes first, so a scholar abroad still costs 250 coins and 2 base days. For
// other players abroad, the overseas scout lowers the price from 750 to 500 but not the 4 base
// days.
ReportPrice PotentialReportPrice(const Player& player, const Staff& scout, const Club& club)
{
    if (player.IsScholar())
        return {250, 2};
    if (MarketRules::WhereHePlays(player) == club.GetCountry())
        return {400, 2};
    return {scout.GetStaffRole() == StaffType::OverseasScout ? 500 : 750, 4};
}

} // namespace

int StaffController::GetStaffRating()
{
    const bool usersClub = IsMyClub(_parentClub);
    int sum = 0;
    int count = 0;
    for (StaffType role : kStaffRoles) {
        // The user's club is rated on every role in kStaffRoles, other clubs on key roles alone.
        // An empty post is skipped instead of counting as 0.
        if (const Staff* staff = usersClub || IsKeyRole(role) ? GetStaffMember(role) : nullptr) {
            sum += staff->GetRating();
            ++count;
        }
    }
    // The divisor is at least 1, so a club with nobody to count rates 0 instead of dividing by
    // zero.
    const float mean = static_cast<float>(sum) / std::max(count, 1);
    // The mean is tested before ToInt, so 89.6 does not unlock the achievement whatever number is
    // returned.
    if (usersClub && mean >= kEliteStaffRating)
        AchievementManager::UnlockAchievement(Achievement::Have90PlusRatedStaff);
    return ToInt(mean);
}

// The weights add up to 14, of which the manager has 3. With a manager of 84 and everyone else on
// 70, the result is (3 * 84 + 11 * 70) / 14 = 73.
float StaffController::GetWeightedStaffRating()
{
    int sum = 0;
    int weights = 0;
    for (const auto [role, weight] : kRoleWeights) {
        sum += weight * GetStaffMember(role)->GetRating();
        weights += weight;
    }
    return static_cast<float>(sum) / weights;
}

CoachingTeamRating StaffController::GetCoachingTeamRating()
{
    const Staff* headCoach = GetStaffMember(StaffType::HeadCoach);
    if (!headCoach)
        return {};
    // Pairs one of the head coach's attributes with the specialist's overall rating. Without a
    // specialist the head coach's figure stands alone, with no teamwork bonus.
    const auto line = [&](float headCoachSkill, StaffType specialistRole) {
        const Staff* specialist = GetRealStaffMember(specialistRole);
        return specialist ? Teamwork(headCoachSkill, specialist->GetRating()) : headCoachSkill;
    };
    CoachingTeamRating team{
        .goalkeeping = line(headCoach->_attribute1, StaffType::GKCoach),
        .defence = line(headCoach->_attribute2, StaffType::DefensiveCoach),
        .midfield = line(headCoach->_attribute3, StaffType::PossessionCoach),
        .attack = line(headCoach->_attribute4, StaffType::AttackingCoach),
        .setPieces = line(headCoach->_attribute5, StaffType::SetPieceCoach),
    };
    team.coachingTeam = (team.goalkeeping + team.defence + team.midfield + team.attack + team.setPieces) / 5;
    return team;
}

ManagementTeamRating StaffController::GetManagementTeamRating()
{
    const Staff* manager = GetStaffMember(StaffType::Manager);
    if (!manager)
        return {};
    const Staff* first = GetStaffMember(StaffType::AssistantManager1);
    const Staff* second = GetStaffMember(StaffType::AssistantManager2);
    // Returns a sum of two shares, not a mean: the manager is one share, and his assistants
    // together are the other, merged by Teamwork when there are two. Callers must divide by the
    // number of shares they end up with.
    const auto managerAndAssistants = [&](float Staff::*skill) {
        return (second ? Teamwork(first->*skill, second->*skill) : first->*skill) + manager->*skill;
    };
    // Four shares so far: assistants, manager and the academy manager twice. An under-23s manager
    // adds two more, hence the division by 6 instead of 4. With assistant 70, manager 80 and
    // academy manager 75 the result is 300 / 4 = 75; an under-23s manager of 60 makes it 420 / 6 =
    // 70.
    const float development =
        managerAndAssistants(&Staff::_attribute3) + 2 * GetStaffMember(StaffType::AcademyManager)->_attribute3;
    const Staff* u23Manager = GetStaffMember(StaffType::U23Manager);

    ManagementTeamRating team{
        .reputation = managerAndAssistants(&Staff::_attribute1) / 2,
        .tactical = managerAndAssistants(&Staff::_attribute2) / 2,
        .playerDevelopment = u23Manager ? (development + 2 * u23Manager->_attribute3) / 6 : development / 4,
        .coaching = (managerAndAssistants(&Staff::_attribute4) + 2 * GetCoachingTeamRating().coachingTeam) / 4,
        .manManagement = managerAndAssistants(&Staff::_attribute5) / 2,
    };
    team.managementTeam =
        (team.reputation + team.tactical + team.playerDevelopment + team.coaching + team.manManagement) / 5;
    return team;
}

float StaffController::GetCoachingLevel(PlayerRole role)
{
    const CoachingTeamRating team = GetCoachingTeamRating();
    // Indexed by the value of PlayerRole, so the order here must follow that enum, with the whole
    // team's figure in the place of None. The min below sends None and anything beyond it to that
    // last entry.
    const float lines[] = {team.goalkeeping, team.defence, team.midfield, team.attack, team.coachingTeam};
    const float line = lines[static_cast<std::size_t>(std::min(role, PlayerRole::None))];
    return (line + GetManagementTeamRating().playerDevelopment) * 0.5f;
}

// A commercial manager rated 80 gives 0.8. Without one the club's manager stands in at three
// quarters of the effect, so the same 80 gives 0.6, and with neither the level is 0.
float StaffController::GetCommercialLevel() const
{
    if (const Staff* commercialManager = Slot(StaffType::CommercialManager))
        return 0.01f * commercialManager->GetRating();
    const Staff* manager = Slot(StaffType::Manager);
    return manager ? 0.0075f * manager->GetRating() : 0;
}

// An academy manager or overseas scout who is missing is replaced by the head scout, who also
// takes players in the club's own country. The result is null when that post is empty too, and
// both callers here test for it.
Staff* StaffController::GetScoutForPlayer(const Player& player)
{
    Staff* specialist = nullptr;
    if (player.IsScholar())
        specialist = GetStaffMember(StaffType::AcademyManager);
    else if (MarketRules::WhereHePlays(player) != _parentClub->GetCountry())
        specialist = GetStaffMember(StaffType::OverseasScout);
    return specialist ? specialist : GetStaffMember(StaffType::HeadScout);
}

float StaffController::GetScoutMod(const Player& player)
{
    const Staff* scout = GetScoutForPlayer(player);
    if (!scout)
        return 0;
    // A multiplier on report time, so lower is better. An equal scout gives 1. A club of 80 with a
    // scout of 64 gives (1.25 - 1) * 4 + 1 = 2, the slowest, and a club of 70 with a scout of 80
    // gives 0.5, the fastest. The max keeps a rating of 0 from dividing by zero.
    const float clubOverScout = static_cast<float>(_parentClub->GetClubRating()) / std::max(scout->GetRating(), 1);
    return std::clamp((clubOverScout - 1) * 4 + 1, 0.5f, 2.0f);
}

std::optional<PotentialReportDetails> StaffController::GetPotentialReportDetails(const Player& player)
{
    const Staff* scout = GetScoutForPlayer(player);
    if (!scout)
        return std::nullopt;
    const ReportPrice price = PotentialReportPrice(player, *scout, *_parentClub);
    // Each unfinished potential report in the hands of the same scout's role adds a day to the new
    // one.
    const auto backlog = std::ranges::count_if(TransferMarket::scoutReports, [&](const PlayerScoutReport& report) {
        return report.daysRemaining > 0 && report.reportType == PlayerScoutReportType::PotentialReport &&
               report.staffRole == scout->GetStaffRole();
    });
    // A modifier of 1.25 on 2 base days is 2.5, raised to 3; two reports in the queue make it 5.
    // The cap of 6 days is applied after the queue is added.
    const int days = ToInt(std::ceil(GetScoutMod(player) * price.baseDays)) + static_cast<int>(backlog);
    return PotentialReportDetails{price.coins, std::min(days, kLongestPotentialReport), price.coins,
                                  kExpeditedReportDays};
}

void StaffController::InitialiseWages()
{
    // Wages already at or above the minimum are left alone, so running this again does not undo
    // agreed pay.
    for (Staff* staff : _allStaff) {
        if (staff && staff->_wage < Staff::minStaffWage)
            staff->SetWage(GetDefaultWage(*staff, true));
    }
}

// Pay is a share of a budget, moved by 0.0025 for each point between the person and the club: 80
// at a club of 70 earns 0.05 + 0.025 = 0.075. A starting wage differs in three ways: the cut for
// low merit is limited, poor finances raise the base share to 0.06, and the total wage budget is
// used.
int StaffController::GetDefaultWage(const Staff& staff, bool forInit) const
{
    const FinanceController& finances = _parentClub->Finances();
    const float merit = (staff.GetRating() - _parentClub->GetClubRating()) * kBudgetSharePerRatingPoint;
    float share = merit + standardBudgetMultiplier;
    int budget = finances._wageBudget;
    if (forInit) {
        const bool poorHealth = finances._financialHealth >= kFirstPoorHealthGrade;
        share = std::max(merit, kLargestStartingShareCut) +
                (poorHealth ? poorHealthBudgetMultiplier : standardBudgetMultiplier);
        budget = finances.GetTotalWageBudget();
    }
    // Outside the starting case the share can reach 0 or less, from 20 points below the club, so
    // the minimum wage is applied last.
    return std::max(MarketRules::StaffWage(share, budget, staff.GetStaffRole(true)), Staff::minStaffWage);
}

int StaffController::GetDirectorWage() const
{
    return IsMyClub(_parentClub) ? User().GetDirectorSalaryAsCash() : _parentClub->Finances()._directorSalary;
}

int StaffController::GetTotalStaffWage() const
{
    // The user in the dugout is paid as the club's director, once.
    int total = GetDirectorWage();
    for (const Staff* staff : _allStaff)
        total += staff && staff->_staffID != ZEFUser::kYourselfAsManagerID ? staff->_wage : 0;
    return total;
}

int StaffController::GetAverageStaffWageExcludingManager() const
{
    // Summed in 64 bits so that many large wages cannot overflow. The division drops any fraction,
    // and no staff gives 0.
    std::int64_t total = 0;
    int count = 0;
    for (const Staff* staff : _allStaff) {
        if (staff && staff->GetStaffRole() != StaffType::Manager) {
            total += staff->_wage;
            ++count;
        }
    }
    return count > 0 ? static_cast<int>(total / count) : 0;
}

int StaffController::GetDefaultSeverence(const Staff& staff) const
{
    return staff.GetDefaultSeverence();
}

void StaffController::MaxStaffMorale()
{
    for (Staff* staff : _allStaff) {
        if (staff)
            staff->_morale = 100;
    }
}

void StaffController::BoostStaffMoraleByAmount(float amount)
{
    for (Staff* staff : _allStaff) {
        if (staff)
            staff->_morale = std::min(staff->_morale + amount, 100.0f);
    }
}

void StaffController::AdjustStaffMoraleForAnyClubMode()
{
    // The gap moves everyone by the same amount: a user of 60 at a club of 75 takes 15 off, so 70
    // becomes 55. The clamp also applies when the gap is 0, so a morale of 95 drops to 85 and one
    // of 30 rises to 45.
    const float standing = User().GetRating() - _parentClub->GetClubRating();
    for (Staff* staff : _allStaff) {
        if (staff)
            staff->_morale =
                std::clamp(staff->_morale + standing, kLowestMoraleUnderNewBoss, kHighestMoraleUnderNewBoss);
    }
}

int StaffController::GetAverageStaffMorale() const
{
    return AverageMorale(_allStaff, false);
}

int StaffController::GetAverageMajorStaffMorale() const
{
    return AverageMorale(_allStaff, true);
}

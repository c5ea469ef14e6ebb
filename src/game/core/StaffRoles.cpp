// How good a staff member is in each role, which roles he wants, and his qualifications.

#include "game/core/Staff.h"

#include "base/DebugLog.h"
#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Rounding.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Contract.h"
#include "game/squad/morale/MoraleManager.h"
#include "text/ScriptLocalization.h"

namespace {

using enum StaffType;
using F = FormationID;
namespace T = ScriptLocalization;

constexpr int kAttributes = 5;
constexpr float kWeightTotal = 20;
constexpr int kLowestRating = 45;
constexpr int kHighestRating = 95;
constexpr int kGainFromTraining = 10;

struct Share {
    float low, high;
};

struct RoleRow {
    StaffType family;
    float rank;     // How much the role is worth to his career.
    float priority; // How far down the management ladder it is.
    float weights[kAttributes];
    Share profile[kAttributes]; // A new man's attributes as shares of his base rating.
};

// clang-format off
constexpr RoleRow kAssistant =
    {Manager,           3.5, 2.5, { 4,  6,  1,  3,  6}, {{.94, .96}, {1.02, 1.06}, {.87, .90}, {.92, .95}, {1.01, 1.04}}};

constexpr RoleRow kRoles[] = {
    // Manager, AssistantManager1, HeadCoach, Physiotherapist, AcademyManager
    {Manager,           6.0, 1.0, { 9,  6,  1,  1,  3}, {{1.05, 1.07}, {1.00, 1.04}, {.86, .88}, {.88, .92}, {.90, .92}}},
    kAssistant,
    {Manager,           3.5, 3.0, { 0,  4,  2, 12,  2}, {}},
    {Physiotherapist,   0.0, 0.0, {}, {}},
    {Manager,           1.5, 4.0, { 1,  1, 12,  3,  3}, {{.86, .88}, {.86, .88}, {1.05, 1.10}, {1.00, 1.03}, {.86, .88}}},
    // HeadScout, CommercialManager, SportsScientist, OverseasScout, U23Manager, AssistantManager2
    {HeadScout,         4.0, 0.0, {12,  4,  4,  0,  0}, {{1.02, 1.05}, {.94, .98}, {.94, .98}}},
    {CommercialManager, 0.0, 0.0, {}, {}},
    {SportsScientist,   0.0, 0.0, {}, {}},
    {HeadScout,         2.0, 0.0, { 5, 10,  5,  0,  0}, {{.93, .97}, {1.02, 1.05}, {.93, .97}}},
    {Manager,           2.5, 3.5, { 1,  4,  4,  7,  4}, {{.96, .98}, {.99, 1.02}, {.96, .98}, {.98, 1.02}, {.96, 1.00}}},
    kAssistant,
    // GKCoach, DefensiveCoach, PossessionCoach, AttackingCoach, SetPieceCoach
    {HeadCoach,         1.0, 0.0, {15,  1,  1,  1,  2}, {{1.02, 1.05}, {.88, .92}, {.88, .93}, {.88, .92}, {.90, .94}}},
    {HeadCoach,         2.5, 0.0, { 2, 12,  2,  1,  3}, {{.90, .93}, {1.02, 1.06}, {.90, .93}, {.88, .90}, {.91, .93}}},
    {HeadCoach,         2.5, 0.0, { 1,  1, 12,  4,  2}, {{.85, .88}, {.88, .93}, {1.02, 1.06}, {.92, .96}, {.88, .90}}},
    {HeadCoach,         2.5, 0.0, { 1,  1,  3, 12,  3}, {{.85, .88}, {.88, .91}, {.92, .95}, {1.02, 1.06}, {.93, .96}}},
    {HeadCoach,         1.5, 0.0, { 1,  3,  1,  3, 12}, {{.85, .88}, {.90, .94}, {.87, .90}, {.90, .94}, {1.02, 1.06}}},
    // YouthScout, and no role
    {HeadScout,         1.0, 0.0, { 2,  6, 12,  0,  0}, {{.87, .89}, {.92, .96}, {1.02, 1.05}}},
    {Max,               0.0, 0.0, {}, {}},
};
// clang-format on
static_assert(Count(kRoles) == kStaffRoleCount + 1);

constexpr float Staff::*kAttributeFields[kAttributes] = {&Staff::_attribute1, &Staff::_attribute2, &Staff::_attribute3,
                                                         &Staff::_attribute4, &Staff::_attribute5};

constexpr StaffType managementRoles[] = {Manager,        AssistantManager1, AssistantManager2,
                                         AcademyManager, U23Manager,        HeadCoach};
constexpr StaffType coachingRoles[] = {GKCoach, DefensiveCoach, PossessionCoach, AttackingCoach, SetPieceCoach};
constexpr StaffType scoutRoles[] = {HeadScout, YouthScout, OverseasScout};

constexpr Term kCoachingQualifications[] = {T::CoachingQualification1, T::CoachingQualification2,
                                            T::CoachingQualification3, T::CoachingQualification4,
                                            T::CoachingQualification5, T::CoachingQualification6};
constexpr Term kPhysioQualifications[] = {T::PhysioQualifications1, T::PhysioQualifications2, T::PhysioQualifications3,
                                          T::PhysioQualifications4, T::PhysioQualifications5, T::PhysioQualifications6};

/// A physio or a sports scientist needs one more level of facilities for each of these that his rating passes.
constexpr int kRatingsNeedingBetterFacilities[] = {50, 55, 65, 75, 85};

struct FallbackRow {
    FormationID preferred, careful, bold;
};

constexpr FallbackRow kFallbackFormations[] = {
    {F::Preset_352, F::Preset_541, F::Preset_433F},   {F::Preset_343, F::Preset_433, F::Preset_3412},
    {F::Preset_334, F::Preset_4321, F::Preset_343},   {F::Preset_3412, F::Preset_4132, F::Preset_343},
    {F::Preset_3421, F::Preset_4321, F::Preset_4222}, {F::Preset_343D, F::Preset_442D, F::Preset_433F},
    {F::Preset_451, F::Preset_4141, F::Preset_442},   {F::Preset_442, F::Preset_451, F::Preset_433},
    {F::Preset_442D, F::Preset_3421, F::Preset_4231}, {F::Preset_424, F::Preset_442, F::Preset_334},
    {F::Preset_433, F::Preset_4231, F::Preset_3421},  {F::Preset_4231, F::Preset_451, F::Preset_433},
    {F::Preset_4321, F::Preset_4411, F::Preset_433F}, {F::Preset_4411, F::Preset_451, F::Preset_433},
    {F::Preset_4141, F::Preset_4231, F::Preset_433},  {F::Preset_4132, F::Preset_442, F::Preset_352},
    {F::Preset_4222, F::Preset_442, F::Preset_3412},  {F::Preset_433F, F::Preset_4231, F::Preset_3412},
    {F::Preset_4213, F::Preset_4231, F::Preset_343D}, {F::Preset_532, F::Preset_541, F::Preset_343},
    {F::Preset_541, F::Preset_4411, F::Preset_532},
};

const RoleRow& RowOf(StaffType role)
{
    return kRoles[role >= Manager && role < Max ? Index(role) : Index(Max)];
}

bool IsRatedByAttributes(StaffType role)
{
    return IsOneOf(RowOf(role).family, Manager, HeadCoach, HeadScout);
}

/// The two assistants' posts are one job.
StaffType AsOneAssistant(StaffType role)
{
    return role == AssistantManager2 ? AssistantManager1 : role;
}

int NextLevel(int rating)
{
    return std::min(Staff::GetCoachingLevelFromRating(rating) + 1, Staff::CoachingLevels - 1);
}

} // namespace

StaffType Staff::GetRoleType(StaffType role)
{
    return RowOf(role).family;
}

float Staff::GetRoleRank(StaffType role)
{
    return RowOf(role).rank;
}

std::span<const StaffType> Staff::GetRolesOfFamily(StaffType role)
{
    switch (const StaffType& family = RowOf(role).family) {
    case Manager: return managementRoles;
    case HeadCoach: return coachingRoles;
    case HeadScout: return scoutRoles;
    case Max: return {};
    default: return {&family, 1};
    }
}

float Staff::GetRatingForRole(StaffType role) const
{
    float rating = _rating;
    if (IsRatedByAttributes(role)) {
        const auto& weights = RowOf(role).weights;
        rating = (weights[0] * _attribute1 + weights[1] * _attribute2 + weights[2] * _attribute3 +
                  weights[3] * _attribute4 + weights[4] * _attribute5) /
                 kWeightTotal;
    }
    if (rating < 0 || rating > 100)
        Log::Debug("Rating outside of possible range for staff id: {0} on role {1}", _staffID, EnumName<Max>(role));
    return rating;
}

int Staff::GetRating() const
{
    if (!IsRatedByAttributes(_position))
        return _rating;
    return ToInt(GetRatingForRole(_currentClub ? _position : GetDesiredRoles().main));
}

void Staff::SetRating(int baseRating, StaffType role)
{
    // A head coach comes from one of the specialist trades.
    const RoleRow& row = RowOf(role == HeadCoach ? Random::Pick(coachingRoles) : role);
    _rating = baseRating;
    // Only the attributes that his trade uses are drawn; the others stay at nothing.
    for (int i = 0; i < kAttributes; ++i) {
        const Share& share = row.profile[i];
        this->*kAttributeFields[i] = share.high > 0 ? Random::Range(share.low * _rating, share.high * _rating) : 0;
    }
    ClearDesiredRoles();
}

void Staff::AdjustRatingByAmount(int change)
{
    _rating = std::clamp(_rating + change, kLowestRating, kHighestRating);
    if (IsRatedByAttributes(_position)) {
        for (const auto attribute : kAttributeFields)
            this->*attribute = std::clamp<float>(this->*attribute + change, kLowestRating, kHighestRating);
    }
    ClearDesiredRoles();
}

void Staff::IncreaseStaffRatingAfterTraining()
{
    AdjustRatingByAmount(kGainFromTraining);
    MoraleManager::UpdateStaffMoraleAfterTrainingComplete(*this);
}

Staff::DesiredRoles Staff::GetDesiredRoles() const
{
    if (_desiredRoles.main != Max)
        return _desiredRoles;

    float best = -1, second = -1;
    for (const StaffType role : GetPotentialRolesForStaff()) {
        if (role == AssistantManager2)
            continue;
        const float rating = GetRatingForRole(role);
        if (rating > best) {
            _desiredRoles = {.main = role, .backup = _desiredRoles.main};
            second = std::exchange(best, rating);
        } else if (rating > second) {
            _desiredRoles.backup = role;
            second = rating;
        }
    }
    return _desiredRoles;
}

bool Staff::IsDesiredRole(StaffType role, bool includeBackupRoles) const
{
    const DesiredRoles desired = GetDesiredRoles();
    return AsOneAssistant(role) == desired.main || (includeBackupRoles && AsOneAssistant(role) == desired.backup);
}

std::optional<float> Staff::GetWorthInLesserRole(StaffType role) const
{
    const StaffType wanted = GetDesiredRoles().main;
    if (role == wanted)
        return {};
    // The further down the ladder the role is, the bigger the club must be.
    return GetRatingForRole(role) * (1 + (RowOf(role).priority - RowOf(wanted).priority) * 5 / 100);
}

Staff::ManagementRoleResponse Staff::WillStaffAcceptManagementRoleFromClub(StaffType role, const Club* club) const
{
    if (!club || GetStaffType() != Manager)
        return ManagementRoleResponse::NotInterested;
    const std::optional<float> worth = GetWorthInLesserRole(role);
    return worth ? ResponseToAppeal(*worth, club->GetClubAttractiveness()) : ManagementRoleResponse::Accept;
}

bool Staff::WillStaffAcceptRoleFromClub(StaffType role, const Club* club) const
{
    if (GetStaffType() == Manager && !club)
        return false;
    return GetRoleTerms(role).Accept([&] { return club->GetClubAttractiveness(); });
}

Staff::RoleTerms Staff::GetRoleTerms(StaffType role) const
{
    if (GetRoleType(role) != GetStaffType())
        return {};
    if (GetStaffType() != Manager)
        return {.possible = IsDesiredRole(role, true)};
    return {.possible = true, .worth = GetWorthInLesserRole(role)};
}

float Staff::GetStaffRoleChangeValue(StaffType newRole) const
{
    const auto worthOf = [this](StaffType role) { return GetRatingForRole(role) + GetRoleRank(role); };
    float value = worthOf(newRole) - worthOf(GetStaffRole(true));
    if (GetRemainingContractMonths() < Contract::kMonthsWhenExpiring)
        value += 1;
    if (GetTimeInJob() < 365)
        value -= 2;
    return _morale / 100 - 1 + value;
}

int Staff::GetCoachingLevelFromRating(int rating)
{
    return std::min(CountIf(coachingLevelLimits, [rating](int limit) { return rating >= limit; }), CoachingLevels - 1);
}

std::string Staff::GetCoachingQualification(int rating)
{
    return kCoachingQualifications[GetCoachingLevelFromRating(rating)]();
}

std::string Staff::GetPhysioQualification(int rating)
{
    return kPhysioQualifications[GetCoachingLevelFromRating(rating)]();
}

std::string Staff::GetCoachingStringForLevel(int level)
{
    return level >= 1 && level <= CoachingLevels ? kCoachingQualifications[level - 1]() : std::string();
}

std::string Staff::GetNextCoachingQualification(int rating)
{
    return kCoachingQualifications[NextLevel(rating)]();
}

std::string Staff::GetNextPhysioQualification(int rating)
{
    return kPhysioQualifications[NextLevel(rating)]();
}

std::string Staff::GetNextQualification(const Staff& staff)
{
    if (staff.GetStaffType() == Max)
        return {};
    return IsRatedByAttributes(staff._position) ? GetNextCoachingQualification(staff._rating)
                                                : GetNextPhysioQualification(staff._rating);
}

FormationID Staff::GetSecondaryFormation() const
{
    // The user who manages his side himself plans for the formation he picks, and for no other.
    if (_staffID == ZEFUser::kYourselfAsManagerID)
        return _preferredFormation;
    const FallbackRow* row = FindRow(kFallbackFormations, &FallbackRow::preferred, _preferredFormation);
    if (!row)
        return FormationID::Count;
    return _mentality + _tactic >= 3 ? row->bold : row->careful;
}

bool Staff::IsMajorStaffMember() const
{
    return IsOneOf(GetRoleType(GetStaffRole(true)), Manager, CommercialManager);
}

bool Staff::AreFacilitiesGoodEnoughForStaff(const Club* interestedClub) const
{
    if (!interestedClub)
        return false;
    const int steps = CountIf(kRatingsNeedingBetterFacilities, [this](int rating) { return _rating > rating; });
    if (steps == 0 || !IsOneOf(_position, SportsScientist, Physiotherapist))
        return true;
    return (_position == SportsScientist ? interestedClub->_fitnessLevel : interestedClub->_medicalLevel) > steps;
}

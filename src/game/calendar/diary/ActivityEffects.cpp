/*
 * Carries out the paid activities. Most operations build an Outing for their event and chain the
 * effects that apply, and some also raise a count for the season. GetSquadEffects turns the event
 * table's figures into what each player receives, and an Outing reads them once when it is built.
 * The two have to be kept in step: a figure given there reaches the players only if the
 * operation's chain calls the method for it.
 */
#include "base/Lists.h"
#include "game/calendar/diary/DiaryManager.h"
#include "game/career/UserMessageData.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/World.h"
#include "game/rewards/StoreManager.h"
#include "game/squad/SquadController.h"
#include "game/squad/morale/MoraleManager.h"

namespace {

// The manager is not among them, so operations that use this list give him his own figure.
constexpr StaffType kTrainingGroundStaff[] = {
    StaffType::SportsScientist, StaffType::HeadCoach,      StaffType::GKCoach,       StaffType::DefensiveCoach,
    StaffType::PossessionCoach, StaffType::AttackingCoach, StaffType::SetPieceCoach,
};
// Works by exclusion: any other role in kStaffRoles goes along to a training camp.
constexpr StaffType kStaffWhoMissCamps[] = {StaffType::HeadScout, StaffType::CommercialManager,
                                            StaffType::OverseasScout, StaffType::YouthScout};
constexpr float kRehabHelpsBelowFitness = 60;
constexpr int kRecoveryResortPlayersMorale = 5;
// Replaces the table's morale for the players alone. The table gives 30 for this break, which the
// coaches receive, while the players get 40.
constexpr int kTeamBuildingPlayersMorale = 40;
constexpr int kTrainingCampPlayersMorale = 20;

/// An activity of the user's club, applied one effect at a time. The players' effects are those of
/// GetSquadEffects; a staff member's morale takes the activity's own figure unless it is given another. Without a
/// club nothing happens.
class Outing {
public:
    explicit Outing(DiaryEvent activity)
        : _effects(DiaryManager::GetSquadEffects(activity)), _morale(DiaryManager::GetMoraleChange(activity))
    {}

    Outing& CheerPlayers()
    {
        if (_club)
            MoraleManager::AdjustAllPlayersMoraleByPrecentage(*_club, static_cast<float>(_effects.morale));
        return *this;
    }

    // Leaving the figure out means the activity's own; passing 0 is a figure like any other.
    Outing& CheerAllStaff(std::optional<float> by = {})
    {
        if (_club)
            MoraleManager::AdjustAllStaffMoraleByPercentage(*_club, by.value_or(_morale));
        return *this;
    }

    Outing& Cheer(StaffType role, std::optional<float> by = {})
    {
        if (_club)
            MoraleManager::AdjustStaffMoraleByPercentage(*_club, role, by.value_or(_morale));
        return *this;
    }

    Outing& CheerTrainingGroundStaff()
    {
        for (const StaffType role : kTrainingGroundStaff)
            Cheer(role);
        return *this;
    }

    Outing& Fitness()
    {
        if (_club)
            _club->Squad().BoostSquadFitnessByAmount(_effects.fitness);
        return *this;
    }

    Outing& Sharpness()
    {
        if (_club)
            _club->Squad().BoostSquadSharpnessByAmount(_effects.sharpness);
        return *this;
    }

    Outing& Behaviour()
    {
        if (_club)
            _club->Squad().BoostSquadBehaviourByAmount(_effects.behaviour);
        return *this;
    }

private:
    // Looked up when the outing is built. When it is null each effect is skipped, so the chains
    // need no check of their own.
    Club* _club = MyClub();
    DiaryManager::SquadEffects _effects;
    // The table's figure, meant for staff; what the players get is in the effects and may differ.
    float _morale;
};

} // namespace

DiaryManager::SquadEffects DiaryManager::GetSquadEffects(DiaryEvent activity)
{
    const int fitness = GetFitnessChange(activity);
    const float sharpness = GetSharpnessChange(activity);
    const int morale = GetMoraleChange(activity);
    const int behaviour = GetBehaviourChange(activity);
    // The cases differ where an operation departs from the table. A morale camp has -5 fitness
    // there but 0 here, as DoMoraleCamp leaves fitness alone, and for a staff break the table's
    // morale of 25 goes to the staff, not to the players.
    switch (activity) {
    case DiaryEvent::squadStaffLuxeryBreak:
    case DiaryEvent::teamNightOut: return {fitness, sharpness, morale, behaviour, true};
    case DiaryEvent::squadMoraleCamp: return {0, sharpness, morale, behaviour, true};
    case DiaryEvent::squadRecoveryResort: return {fitness, sharpness, kRecoveryResortPlayersMorale, 0, true};
    case DiaryEvent::teamBuildingBreak: return {fitness, sharpness, kTeamBuildingPlayersMorale, behaviour, true};
    case DiaryEvent::squadRehab: return {.fitness = fitness};
    case DiaryEvent::trainingCamp: return {fitness, sharpness, kTrainingCampPlayersMorale, behaviour, true};
    case DiaryEvent::managerAwayTrip:
    case DiaryEvent::staffBreak: return {.liftsStaff = true};
    default: return {};
    }
}

void StoreManager::DoLuxaryRetreat()
{
    Outing(DiaryEvent::squadStaffLuxeryBreak).CheerAllStaff().CheerPlayers().Fitness().Behaviour().Sharpness();
    ++UserMsgData().LuxuryRetreatsThisSeason;
}

void StoreManager::DoMoraleCamp()
{
    // The staff get 15 here, while the players get the table's 40.
    Outing(DiaryEvent::squadMoraleCamp).CheerAllStaff(15).CheerPlayers().Behaviour().Sharpness();
    ++UserMsgData().SquadMoraleCampsThisSeason;
}

void StoreManager::DoManagerAwayTrip()
{
    // Uses no Outing, as the trip leaves the players' figures untouched.
    MoraleManager::SendManagerAway();
    ++UserMsgData().ManagerAwayTripsThisSeason;
}

bool StoreManager::DoSquadRehab()
{
    // Must run before the fitness boost below. A player at 40 qualifies now, but the boost of 30
    // could lift him to 70, past the limit of 60, and his recovery would not be halved.
    if (const Club* club = MyClub()) {
        for (Player* player : club->Squad().GetInjuredPlayers()) {
            if (player->_fitness < kRehabHelpsBelowFitness)
                player->HalfDaysToRecovery();
        }
    }
    Outing(DiaryEvent::squadRehab).Fitness();
    ++UserMsgData().SquadRehabilitationsThisSeason;
    return true;
}

void StoreManager::DoRecoveryResort()
{
    Outing resort(DiaryEvent::squadRecoveryResort);
    resort.CheerPlayers().CheerTrainingGroundStaff().Cheer(StaffType::Manager, 5);
    resort.Fitness().Sharpness();
}

void StoreManager::DoTeamBuildingBreak()
{
    Outing trip(DiaryEvent::teamBuildingBreak);
    // The manager gets 15 instead of the table's 30. The physiotherapist is not in the training
    // ground list and needs a call of his own.
    trip.Cheer(StaffType::Manager, 15).CheerPlayers().CheerTrainingGroundStaff().Cheer(StaffType::Physiotherapist);
    trip.Fitness().Sharpness().Behaviour();
}

void StoreManager::DoStaffBreak()
{
    Outing(DiaryEvent::staffBreak).CheerAllStaff();
}

void StoreManager::DoTeamNightOut()
{
    // The manager is the only member of staff to gain, and by 5; the table's 30 is for the
    // players.
    Outing(DiaryEvent::teamNightOut).Cheer(StaffType::Manager, 5).CheerPlayers().Fitness().Sharpness().Behaviour();
}

void StoreManager::DoTrainingCamp()
{
    Outing camp(DiaryEvent::trainingCamp);
    camp.CheerPlayers();
    // The manager has no special figure here: each role that goes gets the table's 15, against 20
    // for the players.
    for (const StaffType role : kStaffRoles) {
        if (!Contains(kStaffWhoMissCamps, role))
            camp.Cheer(role);
    }
    camp.Fitness().Sharpness().Behaviour();
}

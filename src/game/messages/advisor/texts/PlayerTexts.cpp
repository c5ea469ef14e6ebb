/*
 * Ties message types about players to the functions that fill their placeholders, and hands the
 * table out through PlayerRules. Names, injuries and roles are looked up when the text is built,
 * from the numbers in the entry, its speaker or the user's club, so the text shows the present
 * state. Where the record is gone the function gives nothing, which drops the message.
 */
#include "game/career/ZEFUser.h"
#include "game/messages/advisor/texts/MessageText.h"
#include "game/rewards/StoreManager.h"
#include "game/squad/morale/InjuryData.h"

namespace MessageText {
namespace {

using enum MessageType;

Value Injury(const Entry& entry)
{
    return Of(Entry::GetPlayer(entry.param1),
              [](Player& player) { return InjuryData::GetInjuryName(player._injuryIndex); });
}

Value Recovery(const Entry& entry)
{
    return Of(Entry::GetPlayer(entry.param1), &Player::GetEstimatedDaysLeftUntilRecoveryString);
}

// The position in the player's own record; Position<2> takes the one that the entry names instead.
Value PlayersPosition(const Entry& entry)
{
    return Of(Entry::GetPlayer(entry.param1),
              [](Player& player) { return Player::GetExactRoleString(player._position); });
}

Value FitnessProgrammePrice(const Entry&)
{
    return StoreManager::GetBasePrice(StoreManager::PurchaseID::PlayerFitnessProgram);
}

Value SpeakersRole(const Entry& entry)
{
    return Of(entry.GetMsgStaff(), [](Staff& staff) { return Utils::GetRoleString(staff); });
}

Value HeadCoachsName(const Entry&)
{
    return Of(HolderOf(MyClub(), StaffType::HeadCoach), &Staff::_name);
}

/// A user who manages the team is praised to his face, with no name.
Value AdmiredManager(const Entry& entry)
{
    // The manager's branch is a value and not nullopt, so the message stays even when the first
    // parameter finds no staff member.
    return User().IsManager() ? Value("") : StaffName<1>(entry);
}

// A player who is gone counts as not injured. PlayerInjuredTraining and InjuredOnDuty go without
// this check, so a recovery alone does not end them.
bool StillInjured(const Entry& entry)
{
    const Player* player = Entry::GetPlayer(entry.param1);
    return player && player->IsInjured();
}

// The place in the list follows the placeholder, while the template argument is the entry's
// parameter: PlayerChangePlaystyle takes the head coach first and param1 second.
constexpr Rule kRules[] = {
    // Behaviour and opinions.
    {{PlayerBehaviour1, PlayerBehaviour2, PlayerBehaviour3, PlayerBehaviour4, PlayerBehaviour5, PlayerBehaviour6,
      PlayerBehaviour7, PlayerDislikesManager, PlayerMoansAboutPlayer},
     {PlayerName<1>}},
    {{PlayerDislikesCoach}, {PlayerName<1>, StaffName<2>}},
    {{PlayerLikesManagerStyle}, {AdmiredManager}},
    {{PlayersWantStyleChange}, {Style<1>}},
    {{PlayerChangePlaystyle}, {HeadCoachsName, Style<1>}},
    {{PlayerReactionToManagerLeaving}, {StaffName<1>}},

    // Injuries and fitness.
    {{PlayerInjured1}, {PlayerName<1>, Injury, Recovery}, StillInjured},
    {{PlayerInjuredTraining, InjuredOnDuty}, {PlayerName<1>, Injury, Recovery}},
    {{PlayerReturnsRehab}, {PlayerName<1>, Recovery}, StillInjured},
    {{PhysioPlayerReturn, PhysioSendPlayerRehab, SportsScientistPlayerFitnessLow}, {PlayerName<1>}},
    {{SportsScientistPlayerFitnessboostrequest}, {PlayerName<1>, FitnessProgrammePrice}},
    {{PlayerRetiresDueToInjury}, {SpeakersRole}},

    // Development, loans and transfers.
    {{AcademyManagerRecommend, U23Loanplayers, LoanApproachDeclined, AssistantPlayerOOP}, {PlayerName<1>}},
    {{PlayerTrainedNewPos}, {PlayerName<1>, PlayersPosition}},
    {{SpecialistTrainingCommence}, {PlayerName<1>, Position<2>}},
    {{RetrieveLoan}, {PlayerName<1>, ClubName<2>}},
    {{PlayerWantsToJoinClub, PlayerUrgesClubToAcceptOffer}, {ClubName<1>}},
};

} // namespace

std::span<const Rule> PlayerRules()
{
    return kRules;
}

} // namespace MessageText

/*
 * Picks the squad's leading figures and boils its personalities, morale and playing styles down to
 * ratings. The user's own choice of captain or penalty taker applies only to his club and only
 * while that player is in the squad; otherwise the best candidate steps in. The captain feeds the
 * dressing-room rating, which in turn moves the players' behaviour.
 */
#include "game/career/UserMessageData.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/core/Utils.h"
#include "game/squad/PlayerPicks.h"
#include "game/squad/SquadController.h"

namespace {

constexpr float kStyleAgreement = 0.2f;
constexpr std::size_t kPlayersInStyleRating = 11;
constexpr float kRingleaderWeight = 4; // The captain and the worst influence each count as four more players.
constexpr float kNeutralDressingRoom = 50;

Player* WithID(const std::vector<Player*>& players, int id)
{
    // An id of -1 means nobody was chosen. A chosen player who is no longer in the list also gives
    // null, which sends the callers to their fallback.
    const auto found = std::ranges::find(players, id, &Player::_pID);
    return id == -1 || found == players.end() ? nullptr : *found;
}

} // namespace

Player* SquadController::GetHighestRatedPlayer() const
{
    return BestPlayer(allPlayers, &Player::GetRoundedOverallRating);
}

Player* SquadController::GetCaptain() const
{
    Player* chosen = IsUserClub() ? WithID(allPlayers, UserMsgData().UserSetClubCaptain) : nullptr;
    return chosen ? chosen : GetHighestRatedPlayer();
}

Player* SquadController::GetPenaltyTaker() const
{
    if (Player* chosen = IsUserClub() ? WithID(allPlayers, UserMsgData().UserSetClubPenaltyTaker) : nullptr)
        return chosen;
    Player* best = BestPlayer(allPlayers, [](const Player& p) { return p.GetFinishing(false); });
    // The user's pick stands whatever his finishing, but an automatic one needs a value above 0.
    return best && best->GetFinishing(false) > 0 ? best : nullptr;
}

Player* SquadController::GetBiggestPersonality() const
{
    return BestPlayer(allPlayers, &Player::_personality);
}

Player* SquadController::GetLastMatchSpokesman(bool useCaptainIfPlayed) const
{
    Player* captain = GetCaptain();
    if (useCaptainIfPlayed && captain && WasPlayerInLastStartingEleven(*captain))
        return captain;
    Player* loudest = BestPlayer(lastStartingEleven, &Player::_personality);
    return loudest ? loudest : captain;
}

PlayStyle SquadController::GetSquadsPrefferedPlayStyle() const
{
    const Staff* manager = parentClub->GetManager();
    const int managersStyle = manager ? manager->_preferredPlaystyle() : static_cast<int>(PlayStyle::max);
    PlayStyle favourite = PlayStyle::max;
    int mostFans = 0;
    for (const PlayStyle style : {PlayStyle::Possession, PlayStyle::Direct, PlayStyle::LongBall, PlayStyle::Counter}) {
        const int value = static_cast<int>(style);
        const int fans = CountPlayers(allPlayers, [value](const Player& p) { return p._preferredPlaystyle == value; });
        // A tie goes to the manager's style, or else to the style listed first. With Possession
        // and Direct on 8 fans each, a manager who prefers Direct decides it.
        if (fans > mostFans || (fans == mostFans && value == managersStyle)) {
            favourite = style;
            mostFans = fans;
        }
    }
    return favourite;
}

float SquadController::GetStyleRating() const
{
    const Staff* manager = parentClub->GetManager();
    if (!manager)
        return 0;
    const auto agreement = [managersStyle = manager->_preferredPlaystyle()](int style) {
        return style == managersStyle ? kStyleAgreement : -kStyleAgreement;
    };
    float rating = 0;
    for (const Staff* staff : {parentClub->GetAssistantManager(), parentClub->GetStaffMember(StaffType::HeadCoach)})
        if (staff)
            rating += agreement(staff->_preferredPlaystyle());
    // Only the first eleven of allPlayers count, so the order of that list matters. With both
    // staff present, 8 of 13 voices agreeing give 1.6 - 1.0 = 0.6.
    for (std::size_t i = 0; i < std::min(allPlayers.size(), kPlayersInStyleRating); ++i)
        rating += agreement(allPlayers[i]->_preferredPlaystyle);
    return rating;
}

float SquadController::GetDressingRoomRating() const
{
    float total = 0;
    float weakest = 100;
    for (const Player* player : allPlayers) {
        total += player->_personality;
        weakest = std::min(weakest, player->_personality);
    }
    const Player* captain = GetCaptain();
    const float leadership = captain ? captain->_personality : 0;
    // For 22 players totalling 1,320, a weakest of 30 and a captain of 80, this is (120 + 1,320 +
    // 320) / 30, or about 58.7. A morale of 70 then leaves it unchanged, and 100 raises it by 15%.
    const float character = (kRingleaderWeight * weakest + total + kRingleaderWeight * leadership) /
                            (static_cast<float>(GetPlayerCount()) + 2 * kRingleaderWeight);
    return character * (0.65f + 0.005f * GetSquadMorale());
}

std::string SquadController::GetDressingRoomRatingString() const
{
    return Utils::GetDressingRoomString(GetDressingRoomRating());
}

std::string SquadController::GetDressingRoomRatingExtraInfoString() const
{
    return Utils::GetDressingRoomExtraInfoString(GetDressingRoomRating());
}

void SquadController::UpdateDressingRoom()
{
    const float rating = GetDressingRoomRating();
    if (rating == kNeutralDressingRoom)
        return;
    // A good room lifts strong personalities most; a bad one drags weak personalities down most.
    const float pull = std::max(rating, 100 - rating) / 200;
    // A rating of 70 gives a pull of 0.35, so a personality of 80 gains 0.28. A rating of 30 gives
    // the same pull, but costs him 0.07 and a personality of 20 loses 0.28.
    for (Player* player : allPlayers) {
        const float strength = player->_personality / 100;
        player->AdjustBehaviourByAmount(rating > kNeutralDressingRoom ? pull * strength : -pull * (1 - strength));
    }
}

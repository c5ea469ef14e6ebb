/*
 * Shows both line-ups on one pitch and keeps each player's condition and rating current.
 * UpdateTeams assigns a player to each display, on bring-in and whenever a substitution or other
 * change is reported. Engine updates between those moments take the cheaper path and refresh only
 * the changing values of the players already assigned. DressForMatch is also open to other screens
 * that need a portrait in match clothes.
 */
#include "screens/matchday/live/MatchDisplayPanel_Player.h"

#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/match/MatchKit.h"
#include "game/match/MatchSquad.h"
#include "screens/matchday/LineUpMarkers.h"

#include <utility>

namespace {

constexpr int kSlots = MatchSquad::kSlots;
constexpr MatchKit kKeepersKit{.kitStyle = 1, .color1 = {0.5f, 0.5f, 0.5f}, .color2 = {}, .color3 = {}};

// A goalkeeper gets the same grey kit whichever side he plays for, and an outfield player gets
// what his club wears in this match.
const MatchKit& KitOf(const Player& player, const Club& club)
{
    return player._position == PlayingPosition::GK ? kKeepersKit : MatchKit::WornBy(club._clubID);
}

} // namespace

void DressForMatch(const Avatar& portrait, const Player& player, const Club& club)
{
    const MatchKit& kit = KitOf(player, club);
    portrait.SetFromSeed(player._avatarID);
    portrait.SetPlayerClothes(kit.kitStyle + 1, kit.color1, kit.color2);
}

void MatchPlayerDisplay::SetPlayer(const Player* player, const Club& club)
{
    // Portrait, name and shirt are redone only when the display gets a different player. A null
    // player is stored as well, and UpdateDisplay then hides the display.
    if (std::exchange(_player, player) != player && player) {
        DressForMatch(Find("portrait"), *player, club);
        Set("name", player->_playerName);
        Set("position", Player::GetExactRoleString(player->_position));
        Set("shirtNumber", player->_shirtNumber);
        Set("shirtColour", KitOf(*player, club).color1);
        Set("ours", IsMyClub(&club));
    }
    UpdateDisplay();
}

void MatchPlayerDisplay::UpdateDisplay() const
{
    // Visibility is settled before the null test, so that an emptied slot disappears and does not
    // keep its last player.
    SetVisible(_player && _player->_lastMatchStats._redCards == 0);
    if (!_player)
        return;
    Set("injured", _player->IsInjured());
    // Exactly one yellow card counts as booked; none or two do not.
    Set("booked", _player->_lastMatchStats._yellowCards == 1);
    Set("fitness", _player->_fitness / 100);
    // The rating is stored in hundredths, so 725 is shown as 7.25. The cast keeps the division
    // from cutting it to 7.
    _matchRating.SetMatchRating(static_cast<float>(_player->_matchRating[0]) / 100);
}

void MatchDisplayPanel_Player::PanelBringIn()
{
    PanelDismiss();
    Listen(engine->MatchUpdated_Event, [this] { MatchUpate(); });
    Listen(engine->SubstitutionEvent, [this](Club&, Player&, Player&) { UpdateTeams(); });
    UpdateTeams();
}

void MatchDisplayPanel_Player::UpdateTeams()
{
    _playerDisplays.Show(2 * kSlots, [this](MatchPlayerDisplay& display, int index) {
        // Index kSlots is the first away display: the division gives side 1 and the remainder slot
        // 0.
        const int side = index / kSlots;
        const MatchSquad& squad = engine->GetTeam(side);
        display.Set("atHome", side == 0);
        PlaceOnPitch(display, squad.GetFormation(true), index % kSlots);
        display.SetPlayer(squad.activePlayers[index % kSlots], engine->ClubOf(side));
    });
}

void MatchDisplayPanel_Player::MatchUpate()
{
    for (int i = 0; i < _playerDisplays.Count(); ++i)
        _playerDisplays.GetItem(i).UpdateDisplay();
    // The ball's row as a fraction of the last row. The cast is needed, as two integers would give
    // 0 until the far end.
    _root.Set("ballPosition", static_cast<float>(engine->GetBallPos(false).y) / PitchCoord::kLastRow);
}

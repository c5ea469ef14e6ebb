/*
 * Fills the markers of a line-up, whether for choosing the team, changing it during a match or
 * only presenting it. Each SetPlayer goes first through ShowPlayer, which also deals with an empty
 * place, and then adds the portrait and what its own kind of marker needs. SetPlace writes a place
 * into the marker's properties and OnMovedTo reads it back from the target of a drop, so both must
 * keep the same property names and encoding.
 */
#include "screens/matchday/LineUpMarkers.h"

#include "base/Enums.h"
#include "base/Format.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/match/FormationManager.h"
#include "game/match/MatchKit.h"
#include "ui/Indicators.h"

#include <cmath>

namespace {

constexpr int kTrainingTop = 0;
constexpr int kSubstitutesTop = 1;
constexpr int kKeepersShirt = 2;
constexpr Colour kKeepersGrey{0.5f, 0.5f, 0.5f};
constexpr Colour kWhite{};

void Dress(const Avatar& portrait, const Player& player, SelectionState state, const MatchKit& kit)
{
    portrait.SetFromSeed(player._avatarID);
    // Tested before the state, so a keeper wears grey on the bench as well as in goal.
    if (player._position == PlayingPosition::GK)
        portrait.SetPlayerClothes(kKeepersShirt, kKeepersGrey, kWhite);
    else if (state == SelectionState::StartingEleven)
        portrait.SetPlayerClothes(kit.kitStyle + 1, kit.color1, kit.color2);
    else
        portrait.SetPlayerClothes(state == SelectionState::Substitute ? kSubstitutesTop : kTrainingTop, kit.color1,
                                  kit.color2);
}

} // namespace

void PlayerDropZone::SetPlace(LineUpPlace place) const
{
    Set("placeState", Index(place.state));
    Set("placeIndex", place.index);
}

void PlayerDropZone::OnMovedTo(std::function<void(LineUpPlace)> handler) const
{
    OnDroppedOn([handler = std::move(handler)](Node target) {
        // A drop on something that carries no place, or a negative state, is ignored without a
        // sound or a call to the handler.
        if (!target.Has("placeState") || target.GetInt("placeState") < 0)
            return;
        Button::Pressed();
        handler({static_cast<SelectionState>(target.GetInt("placeState")), target.GetInt("placeIndex")});
    });
}

void PlayerDropZone::ShowPlayer(const Player* player, PlayingPosition idealRole) const
{
    const bool onPitch = idealRole != PlayingPosition::Count;
    // These two are set before the early return, so an empty place on the pitch still names its
    // role. The remaining properties keep their old values when there is no player.
    Set("filled", player != nullptr);
    Set("role", onPitch ? Player::GetExactRoleString(idealRole) : "");
    if (!player)
        return;
    Set("name", player->_playerName);
    Set("position", Player::GetExactRoleString(player->_position));
    Set("positionTone", PositionChip::ToneOf(player->_position));
    // Off the pitch there is no role to compare with, so nobody there counts as out of position.
    Set("outOfPosition", onPitch && player->_position != idealRole);
}

void PlayerDropZone::ShowCondition(const Player& player) const
{
    Set("fitness", player._fitness / 100);
    Set("sharpness", player.GetMatchSharpness() / 100);
}

int PlayerDropZone::RatingInPlace(const Player& player, PlayingPosition idealRole)
{
    const PlayingPosition role = idealRole == PlayingPosition::Count ? player._position : idealRole;
    // Cut to a whole number as every other rating is, so a keeper in goal wears the figure of his own card.
    return static_cast<int>(std::floor(player.GetRatingForPosition(role, true, true)));
}

void PlayerDropZone::ShowRating(int rating) const
{
    const RatingColour chip = Find("rating");
    chip.SetRating(rating);
}

void PlayerSelectMarker::SetPlayer(const Player* player, const Club& club, SelectionState state,
                                   PlayingPosition idealRole) const
{
    ShowPlayer(player, idealRole);
    if (!player)
        return;
    Dress(Portrait(), *player, state, MatchKit::WornBy(club._clubID));
    ShowRating(RatingInPlace(*player, idealRole));
    // Another club's player gets -1 in place of a fitness, overwriting whatever an earlier player
    // left on the marker.
    if (IsMyClub(&club))
        ShowCondition(*player);
    else
        Set("fitness", -1);
}

void PlayerChangeMarker::SetPlayer(const Player* player, SelectionState state, bool onThePitch,
                                   PlayingPosition idealRole) const
{
    // An end time of zero or more marks a player who has been taken off. Treating him as null here
    // makes every later step see an empty place, which cannot be dragged.
    if (player && player->_lastMatchStats._endTime >= 0)
        player = nullptr;
    ShowPlayer(player, idealRole);
    SetInteractable(player != nullptr);
    SetMovementState(Movement::None);
    if (!player)
        return;
    // Dress adds one to the style of a kit, so one is taken off here: a starter's style of 4 goes
    // in as 3 and is worn as 4.
    Dress(Portrait(), *player, state, {player->GetKitStyle() - 1, player->GetKitColor(1), player->GetKitColor(2), {}});
    // The same figure as before the match: the player in the place he fills, as fit and sharp as he is now.
    ShowRating(RatingInPlace(*player, idealRole));
    ShowCondition(*player);
    // Exactly one yellow card counts, so a second one clears the mark.
    Set("booked", player->_lastMatchStats._yellowCards == 1);
    Set("injured", player->IsInjured());
    const RatingColour matchRating = Find("matchRating");
    matchRating.SetVisible(onThePitch);
    // The rating is stored in hundredths: 725 is shown as 7.25. The cast comes before the division
    // to keep the fraction.
    if (onThePitch)
        matchRating.SetMatchRating(static_cast<float>(player->_matchRating[0]) / 100);
}

void PlayerChangeMarker::SetMovementState(Movement movement) const
{
    Set("movement", Index(movement));
}

void PlayerPreview::SetPlayer(const Player* player, const Club& club) const
{
    ShowPlayer(player, PlayingPosition::Count);
    SetInteractable(false);
    if (!player)
        return;
    Dress(Portrait(), *player, SelectionState::StartingEleven, MatchKit::WornBy(club._clubID));
    // ShowPlayer has just written the position, so it must be blanked afterwards. The node that
    // holds the rating on other markers takes the shirt number here.
    Set("position", "");
    Text(Find("rating")).SetText(player->_shirtNumber);
}

void PlaceOnPitch(const Node& item, FormationID formation, int slot)
{
    const PitchCoord cell = FormationManager::GetPositionOrigin(formation, slot);
    item.Set("cellX", cell.x);
    item.Set("cellY", cell.y);
}

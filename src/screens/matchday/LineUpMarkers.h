#pragma once

#include "game/match/day/LineUp.h"
#include "ui/Avatar.h"
#include "ui/Lists.h"

class Club;

/// A `Marker` of layouts/matchday/: one place of a line-up with whoever stands there. Markers stay where they are, and
/// a drop is answered by showing the players in their new places.
struct PlayerDropZone : Draggable {
    using Draggable::Draggable;

    /// Tells the marker which place it is, for those dropped on it.
    void SetPlace(LineUpPlace place) const;
    /// Hears on which place this marker is dropped. The background of a list counts as the place past its end.
    void OnMovedTo(std::function<void(LineUpPlace)> handler) const;
    void SetInteractable(bool interactable) const { Set("movable", interactable); }

protected:
    /// What all markers show. `idealRole` is `Count` off the pitch.
    void ShowPlayer(const Player* player, PlayingPosition idealRole) const;
    void ShowCondition(const Player& player) const;
    void ShowRating(int rating) const;
    /// The player's rating in the role, as fit and sharp as he is; `Count` stands for his own position.
    static int RatingInPlace(const Player& player, PlayingPosition idealRole);
    Avatar Portrait() const { return Find("portrait"); }
};

/// A marker of the team selection.
struct PlayerSelectMarker : PlayerDropZone {
    using PlayerDropZone::PlayerDropZone;

    /// Null leaves the place empty. The rating is the player's in that role; `Count` stands for his own.
    void SetPlayer(const Player* player, const Club& club, SelectionState state,
                   PlayingPosition idealRole = PlayingPosition::Count) const;
};

/// A marker of the changes during a match, with the player's match rating, booking and injury.
struct PlayerChangeMarker : PlayerDropZone {
    using PlayerDropZone::PlayerDropZone;
    enum class Movement { None, ComingOn, GoingOff };

    /// The place is empty for null and for a player who has already been taken off. Clears the movement. The rating is
    /// the player's in that role, as on the team selection. A player who is not on the pitch has no match rating yet:
    /// his rating is of the last match he played, and is not shown.
    void SetPlayer(const Player* player, SelectionState state, bool onThePitch,
                   PlayingPosition idealRole = PlayingPosition::Count) const;
    void SetMovementState(Movement movement) const;
};

/// A marker that only presents a starter, with his shirt number.
struct PlayerPreview : PlayerDropZone {
    using PlayerDropZone::PlayerDropZone;

    void SetPlayer(const Player* player, const Club& club) const;
};

/// Puts an item of a `Pitch` on the cell of a formation's slot.
void PlaceOnPitch(const Node& item, FormationID formation, int slot);

/// A `Pitch` of layouts/matchday/ with a marker for each of the eleven slots.
template <class Marker>
struct LineUpPitch : ScrollList<Marker> {
    using ScrollList<Marker>::ScrollList;

    /// Lays the formation out, and calls `fill(marker, slot, idealRole)` for each slot.
    void ShowFormation(FormationID formation, auto fill)
    {
        this->Show(MatchSquad::kSlots, [&](Marker& marker, int slot) {
            PlaceOnPitch(marker, formation, slot);
            fill(marker, slot, IdealRole(formation, slot));
        });
    }
};

#pragma once

#include "screens/matchday/live/MatchDisplayPanel.h"
#include "ui/Avatar.h"
#include "ui/Indicators.h"

/// One player on the `Players` view, with how his match is going.
class MatchPlayerDisplay : public Widget {
public:
    using Widget::Widget;

    void SetPlayer(const Player* player, const Club& club);
    /// Hides an empty slot and a player who was sent off.
    void UpdateDisplay() const;

private:
    const Player* _player = nullptr;
    RatingColour _matchRating = Find("matchRating");
};

/// `Players`: the twenty-two in their formations.
class MatchDisplayPanel_Player : public MatchDisplayPanel {
public:
    using MatchDisplayPanel::MatchDisplayPanel;

    void ChangesMade() override { UpdateTeams(); }
    void PanelBringIn() override;

private:
    void UpdateTeams();
    void MatchUpate();

    /// The home side's slots, and then the away side's.
    ScrollList<MatchPlayerDisplay> _playerDisplays = _root;
};

/// A portrait in the shirt that the player's side wears today, or in a goalkeeper's.
void DressForMatch(const Avatar& portrait, const Player& player, const Club& club);

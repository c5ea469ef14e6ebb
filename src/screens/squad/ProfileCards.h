#pragma once

#include "screens/squad/PlayerLine.h"

// The parts of a player's profile. What the scouts have yet to find out is shown as question marks.

/// Who he is, where he plays and on what terms.
struct ProfileHeader : PlayerLine {
    void SetPlayer(const Player& player) const;

private:
    void ShowShirt(const Player& player) const;
    void ShowContract(const Player& player) const;
    void ShowNotices(const Player& player) const;
};

/// `squad/Skills`: his seven skills and, once it has been scouted, how far each may grow.
struct SkillsCard : Figures {
    struct Row : Widget {
        RatingColour rating = Find("rating");
    };
    ScrollList<Row> _skills = Find("rows");

    void SetPlayer(const Player& player);
};

/// Where he can play, and where he could learn to.
struct PositionsCard : Figures {
    ScrollList<Text> _markers = Find("pitch");

    void SetPlayer(const Player& player);
};

struct ConditionCard : PlayerLine {
    ScrollList<RatingColour> _recentForm = Find("recentForm");

    void SetPlayer(const Player& player);
};

struct PlayerStatsDisplay : Figures {
    void SetPlayer(const Player& player) const;
};

/// `squad/Character`
struct CharacterCard : Figures {
    void SetPlayer(const Player& player, bool known) const;
};

/// The manager's word on his own player or the scout's on another's, and the verdict on his potential.
struct ReportCard : Figures {
    struct Line : Text {
        Text icon = Find("icon");
    };
    ScrollList<Line> _lines = Find("lines");

    void SetPlayer(const Player& player);
};

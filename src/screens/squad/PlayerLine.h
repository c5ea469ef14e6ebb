#pragma once

#include "ui/Avatar.h"
#include "ui/ClubBadge.h"
#include "ui/Figures.h"
#include "ui/Indicators.h"

/// What every row and card of a player has in common. A layout holds whichever of these it has room for.
struct PlayerLine : Figures {
    Avatar _avatar = FindOptional("avatar");
    Text _name = FindOptional("name");
    PositionChip _position = FindOptional("position");
    RatingColour _rating = FindOptional("rating");
    Text _age = FindOptional("age");
    Text _nation = FindOptional("nation");
    Text _club = FindOptional("club");
    ClubBadge _badge = FindOptional("badge");
    MoraleFace _morale = FindOptional("morale");
    Meter _fitness = FindOptional("fitness");
    Meter _sharpness = FindOptional("sharpness");
    ContractStatusColour _status = FindOptional("status");
    Node _marks = FindOptional("marks"); ///< `squad/Marks`

    void Draw(const Player& player) const;
    /// The same, and a tap opens his profile.
    void Link(Player& player) const;
};

/// "12(9)": all his goals, and those in the league.
std::string GoalsText(const Player& player);

/// What a club pays to sign him: his market value, or for a free agent the words that there is no fee.
std::string ValueText(const Player& player);

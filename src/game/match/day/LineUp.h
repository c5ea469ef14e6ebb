#pragma once

#include "game/core/PlayerTypes.h"
#include "game/match/MatchSquad.h"

#include <array>
#include <vector>

enum class SelectionState { StartingEleven, Substitute, Unpicked };

/// A slot of the eleven, a seat on the bench, or a position in the list of those left out.
struct LineUpPlace {
    SelectionState state = SelectionState::Unpicked;
    int index = 0;

    bool operator==(const LineUpPlace&) const = default;
};

/// A team sheet while it is being worked on. A slot or a seat may be empty.
struct LineUp {
    static constexpr int kBenchSeats = 7;

    std::array<Player*, MatchSquad::kSlots> eleven{};
    std::array<Player*, kBenchSeats> bench{};
    std::vector<Player*> unpicked;

    static LineUp Of(const MatchSquad& squad, std::vector<Player*> unpicked = {});

    /// Null for an empty place and for one that does not exist.
    Player* At(LineUpPlace place) const;
    /// Whoever is at the other place, if anybody, goes the opposite way. A player who is left out joins the end of
    /// that list.
    void Move(LineUpPlace from, LineUpPlace to);
    void WriteInto(MatchSquad& squad) const;
};

/// The position that a slot of the eleven calls for.
PlayingPosition IdealRole(FormationID formation, int slot);

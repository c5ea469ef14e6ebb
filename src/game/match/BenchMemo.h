#pragma once

#include "game/core/PlayerTypes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class MatchSquad;
class Player;

/// What a side's reserves rate for each position, worked out once a match as each is first asked for. Within a match
/// nothing that the rating reads changes: a reserve's skills, his own position and his crossing stay as they were,
/// and the rating is taken without modifiers, so neither his fitness nor his morale counts.
class BenchMemo {
public:
    /// Forgets every rating: a new match, or new sides.
    void Forget();
    /// Reads who is on the bench and has not been taken off. False for a bench with nobody in a place or somebody
    /// without his match statistics, which `MatchSquad::GetBestSub` reports and mends itself.
    bool See(const MatchSquad& squad);
    /// `MatchSquad::GetBestSub(position)` for the bench last seen.
    std::pair<Player*, float> BestSub(const MatchSquad& squad, PlayingPosition position);

private:
    static constexpr int kPositions = static_cast<int>(PlayingPosition::Count) + 1;
    struct Reserve {
        Player* player = nullptr;
        std::array<float, kPositions> rating{};
        /// The positions already rated, bit by bit.
        uint32_t rated = 0;
    };
    /// Everybody seen on the bench this match.
    std::vector<Reserve> seen;
    /// Those of them on the bench last seen who have not been taken off, in its order.
    std::vector<int> available;
};

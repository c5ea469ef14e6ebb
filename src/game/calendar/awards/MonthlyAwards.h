#pragma once

#include <string>
#include <string_view>
#include <vector>

class Player;

/// The text in which a team of the week travels in its mail: player ids between commas, -1 for an empty place.
class MonthlyAwards {
public:
    /// An empty place, or a player who no longer exists, is null.
    struct Selection {
        std::vector<Player*> players;
        std::vector<Player*> subs;
    };

    static std::string GetPlayersStringFromPlayerList(const std::vector<Player*>& eleven,
                                                      const std::vector<Player*>& substitutes);
    /// Skips whatever is not a whole number.
    static Selection GetPlayersFromPlayerList(std::string_view text);
};

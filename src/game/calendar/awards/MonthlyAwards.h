#pragma once

#include "base/Date.h"

#include <string>
#include <string_view>
#include <vector>

class Player;

/// The text in which a team of the week travels in its mail: player ids between commas, -1 for an empty place; and
/// the days that the awards speak of.
class MonthlyAwards {
public:
    struct Week {
        Date first, last;
    };
    /// An empty place, or a player who no longer exists, is null.
    struct Selection {
        std::vector<Player*> players;
        std::vector<Player*> subs;
    };

    static std::string GetPlayersStringFromPlayerList(const std::vector<Player*>& eleven,
                                                      const std::vector<Player*>& substitutes);
    /// Skips whatever is not a whole number.
    static Selection GetPlayersFromPlayerList(std::string_view text);

    /// The days whose league games choose the team of the week that is named on that day.
    static Week WeekBefore(Date named);
    /// The last day of the month whose awards stand on that day. They are handed out at the end of every month but
    /// June and July, when that day's work is done, so a day before its own has been played shows an earlier month.
    static Date MonthBefore(Date today);
};

#pragma once

#include "game/squad/market/PlayerMarketRecords.h"

#include <array>

class Staff;

/// The search that the user is drawing up for a scout, and the choices that he has. He must have a club.
class ScoutBrief {
public:
    /// Starts with goalkeepers to buy in the club's own country, and no other limit.
    explicit ScoutBrief(Staff& briefedScout);

    Staff* scout;
    UserPlayerSearchRequest request;

    /// The further a scout stands above his club, the more positions he can watch.
    int positionsAvailable;
    // The first of each is "any".
    std::array<int, 4> wageLimits;
    std::array<int, 4> valueLimits;
    std::vector<PlayStyle> playStyleOptions; ///< Then the user's style, and the manager's if that is another.

    /// False when that would be one position too many.
    bool SetPosition(PlayingPosition position, bool wanted);
    /// In any tier.
    void SetCountry(Country country);

    /// Sends the scout out. False without a position, or with a warning when he is out already.
    bool SearchClicked();
};

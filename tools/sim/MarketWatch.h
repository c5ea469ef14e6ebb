#pragma once

#include <unordered_map>
#include <vector>

struct SeasonReport;

/// Counts who has moved by comparing the world with the day before. It keeps ids only, so it outlasts a reload.
class MarketWatch {
public:
    /// Once a day. Throws when a transfer window has gone by in which one of the two markets stood still.
    void Look(SeasonReport& season);

private:
    struct Whereabouts {
        int owner = 0;
        int borrower = 0;
    };

    void LookAtPlayers(SeasonReport& season);
    void LookAtManagers(SeasonReport& season);
    void LookAtWindow();

    std::vector<Whereabouts> _players;      ///< By player id.
    std::unordered_map<int, int> _managers; ///< Each club's last permanent manager.
    std::vector<int> _employers;            ///< By staff id.

    bool _sawWindowShut = false;
    int _daysOfWindow = 0;
    int _playersSold = 0;
    int _staffHired = 0;
};

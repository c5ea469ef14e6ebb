#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Date.h"

struct SeasonReport;

/// Counts who has moved by comparing the world with the day before. Records are reused for new people, so it follows
/// each person by his name and birthday as well as his record. It keeps ids and figures only, so it outlasts a reload.
class MarketWatch {
public:
    /// Once a day. Throws when a transfer window has gone by in which one of the two markets stood still.
    void Look(SeasonReport& season);

    /// Who holds a record.
    struct Person {
        size_t name = 0; ///< A hash.
        Date birthday;
        bool operator==(const Person&) const = default;
    };

private:
    struct Whereabouts {
        Date birthday; ///< Of the one who held the record; his name is kept apart.
        int clubID = 0;
        int owner = 0;
        int borrower = 0;
        bool operator==(const Whereabouts&) const = default;
    };
    struct ManagerPost {
        int staffID = 0;
        Person person;
        bool held = false; ///< False once he has left and until the club has taken on someone else.
    };

    void LookAtPlayers(SeasonReport& season);
    void LookAtManagers(SeasonReport& season);
    void LookAtWindow();

    std::vector<Whereabouts> _players;              ///< By player id.
    std::vector<std::string> _playerNames;          ///< By player id: compared as they stand, not hashed every day.
    std::unordered_map<int, ManagerPost> _managers; ///< Each club's last permanent manager.
    std::vector<int> _employers;                    ///< By staff id.

    bool _sawWindowShut = false;
    int _daysOfWindow = 0;
    int _playersSold = 0;
    int _staffHired = 0;
};

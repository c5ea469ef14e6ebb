#pragma once

#include "base/Date.h"
#include "base/Event.h"
#include "game/match/Tactics.h"
#include "sim/Report.h"

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class AutoPlayer;
class Staff;

/// The faults among the counts, named, or the empty text when there are none.
std::string FaultsOf(const ManagersWord& counts);

/// Keeps count, while the user is his own manager, of what the game says to him and of what it makes of his choices:
/// whether it speaks in his own name, fines his players for him, overrules his changes, forgets his formation or his
/// contract, or gives a verdict that the match contradicts.
class ManagerWatch {
public:
    explicit ManagerWatch(AutoPlayer& player);

    /// The counts since the last call.
    ManagersWord TakeCounts() { return std::exchange(_counts, {}); }

    /// Once a day.
    void Look();
    /// Around a save and a reload of the career.
    void BeforeReload();
    void AfterReload();

    /// What a reload must leave alone of the user's record as a manager.
    struct Habits {
        FormationID formation{};
        int personality = 0;
        int playStyle = 0;
        int mentality = 0;
        int tactic = 0;
        float morale = 0;
        Date birthday;
        Date contractEnd;
        bool operator==(const Habits&) const = default;
        static Habits Of(const Staff& manager);
    };

private:
    static bool IsWatching();

    ManagersWord _counts;
    std::vector<Connection> _connections;
    std::optional<FormationID> _lastChosen;
    std::optional<Habits> _beforeReload;
    std::set<int> _squad; ///< Player ids at the club yesterday.
    std::set<int> _mailsRead;
};

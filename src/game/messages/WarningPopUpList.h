#pragma once

#include <deque>
#include <optional>
#include <string>

class Player;
class Staff;

/// Tells the user why something was refused. When it is about a person, he can pay to get his way after all.
struct WarningEntry {
    std::string titleText;
    std::string messageText;
    int avatarSeed = -1;   ///< -1: no portrait.
    bool isPlayer = false; ///< The portrait wears the user's club's kit.
    Player* player = nullptr;
    Staff* staff = nullptr;
    bool offeringNewRole = false;
    /// The speaker's post, shown above his name; empty when the title names no person.
    std::string role;

    bool CanBypass() const { return player || staff; }
    /// In director points; needs `CanBypass()`.
    int GetBypassCost() const;
};

/// Shows warnings one at a time, in the order of posting. Not saved.
class WarningPopUpList {
public:
    static void NewWarning(WarningEntry warning);
    /// False when there was none to show, or no screen for it.
    static bool ShowNextWarning();
    /// Shows again a warning whose pop-up went with its scene unanswered, or else the next that waits. False when
    /// none was shown.
    static bool ShowWaiting();
    /// The warning on show, or null.
    static const WarningEntry* Current();

    /// The close button: the next warning follows.
    static void OnDismiss();
    /// The bypass button. Other warnings wait for the next posting, which leaves the screen to the agent.
    static void OnWarningBypass();

    static void HardReset();

private:
    static inline std::deque<WarningEntry> warnings;
    static inline std::optional<WarningEntry> s_showing;
};

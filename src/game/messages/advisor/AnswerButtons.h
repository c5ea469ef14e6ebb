#pragma once

#include "text/Term.h"

#include <optional>
#include <string>
#include <vector>

class TickerTapeEntry;

struct AnswerButton {
    std::string caption;
    Term term{};                 ///< Tells the answers apart where their places vary.
    std::optional<int> dpCost{}; ///< The price on its badge, in director points.
};

/// The points per game that the user can set the manager, in the order of their buttons.
constexpr float kSixGameTargets[] = {1.5f, 2, 2.5f};

/// The one to four answers that a message offers beside its back button.
std::vector<AnswerButton> SetUpActionBtns(const TickerTapeEntry& entry);

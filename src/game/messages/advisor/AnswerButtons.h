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

/// The one to four answers that a message offers beside its back button.
std::vector<AnswerButton> SetUpActionBtns(const TickerTapeEntry& entry);

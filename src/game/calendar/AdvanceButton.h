#pragma once

/// The button from which every day starts, and which first leads to whatever the calendar is waiting for.
namespace AdvanceButton {

enum class Step { NextDay, Match, Mail };

Step NextStep();
void AdvancePressed();

} // namespace AdvanceButton

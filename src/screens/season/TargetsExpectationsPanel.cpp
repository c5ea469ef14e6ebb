/*
 * Fills a fixed number of rows with the board's targets, each row reading its own slot from the
 * user's TargetsController.
 */
#include "screens/season/TargetsExpectationsPanel.h"

#include "game/career/ZEFUser.h"
#include "game/core/World.h"

namespace {
constexpr int kTargetSlots = 5;
} // namespace

void TargetExpectation::UpdateTarget(int slot) const
{
    const TargetsController::TargetInfo target = User().targets.GetTargetInfo(slot);
    // An empty title marks a slot without a target: its row is hidden, though its texts are still
    // written.
    SetVisible(!target.title.empty());
    targetType.SetText(target.title);
    targetExpectation.SetText(target.expectation);
    targetCurrentValue.SetText(target.current);
    Set("onTarget", target.complete);
    Set("pending", target.pending);
}

void TargetsExpectationsPanel::UpdatePanel()
{
    if (MyClub())
        Show(kTargetSlots, [](const TargetExpectation& row, int slot) { row.UpdateTarget(slot); });
}

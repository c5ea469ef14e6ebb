/*
 * Raises an achievement's progress, ignoring reports that are no higher or follow completion; the
 * report that completes it shows a notification, unless a pop-up is active at that moment.
 */
#include "game/rewards/ZEFAchievement.h"

#include "base/RecordIo.h"
#include "game/Presenter.h"
#include "text/ScriptLocalization.h"

void ZEFAchievement::Fields(RecordIo& io)
{
    io.F64(percentCompleted);
    io.Bool(completed);
}

void ZEFAchievement::ReportProgress(double progress)
{
    if (completed || progress <= percentCompleted)
        return;
    percentCompleted = progress;
    completed = progress >= 100;

    Presenter& presenter = Presenter::Current();
    if (completed && !presenter.IsPopUpActive())
        presenter.ShowNotification(ScriptLocalization::Achievement(), ScriptLocalization::Unlocked(), false);
}

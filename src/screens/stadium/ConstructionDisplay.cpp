/*
 * Fills the progress widget of a building job with its time left, its share done and its expedited
 * mark.
 */
#include "screens/stadium/ConstructionDisplay.h"

#include "base/Format.h"
#include "game/clubs/stadium/ConstructionJob.h"
#include "text/ScriptLocalization.h"

void ConstructionDisplay::Show(const ConstructionJob* job) const
{
    SetVisible(job != nullptr);
    if (!job)
        return;
    const int days = job->GetRemainingJobDuration();
    // A job length of zero counts as one day, which avoids a division by zero.
    const float done = static_cast<float>(job->_daysPassed) / std::max(job->_jobLength, 1);
    // 28 days are shown as days, 29 as 29 / 7 + 1 = 5 weeks.
    remainingDuration.SetText(days > kMostDaysCounted ? ScriptLocalization::RemainingDurationAmountWeeks(days / 7 + 1)
                                                      : ScriptLocalization::RemainingDurationAmountDays(days));
    progressBar.SetValue(done);
    percentComplete.SetText(FormatPercent(done * 100));
    Set("expedited", job->_expedited);
}

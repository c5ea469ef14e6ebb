/*
 * Writes the effects of one diary activity into its labels, with sign and tone, and shows the
 * staff mark when the activity lifts the staff too.
 */
#include "screens/season/ActivityBar.h"

#include "base/Format.h"
#include "game/calendar/diary/DiaryManager.h"

namespace {

void ShowChange(const Text& label, float change)
{
    // Only gains need a sign added: 5 reads "+5", -3 brings its own minus, and 0 stays plain and
    // quiet.
    label.SetText(Utils::StringFormat(change > 0 ? "+{0}" : "{0}", change));
    label.SetTone(change > 0 ? Tone::Good : change < 0 ? Tone::Bad : Tone::Quiet);
}

} // namespace

void ActivityBar::SetActivity(DiaryEvent activity) const
{
    const DiaryManager::SquadEffects effects = DiaryManager::GetSquadEffects(activity);
    ShowChange(Find("fitness/change"), static_cast<float>(effects.fitness));
    ShowChange(Find("sharpness/change"), effects.sharpness);
    ShowChange(Find("morale/change"), static_cast<float>(effects.morale));
    ShowChange(Find("behaviour/change"), static_cast<float>(effects.behaviour));
    Find("staff").SetVisible(effects.liftsStaff);
}

/*
 * Fills one row per HintType with its icon, name, health and advice, all looked up by the row's
 * number, and ends with a random tip.
 */
#include "screens/hub/HintsAndTipsPanel.h"

#include "base/Enums.h"
#include "game/clubs/ClubHealth.h"
#include "text/Localization.h"

using namespace ClubHealth;

namespace {

// The order follows HintType. A new type without an icon here would leave a null pointer.
constexpr const char* kIcons[Index(HintType::Max)] = {
    "sports", "mood",   "badge", "groups",          "mood", "directions_run", "medical_services",
    "cake",   "schema", "star",  "account_balance", "forum"};
// Indexed by Health, from worst to best.
constexpr Tone kTones[] = {Tone::Bad, Tone::Caution, Tone::Good};

} // namespace

void HintsAndTipsPanel::Refresh()
{
    _hints.Show(Index(HintType::Max), [](const Hint& hint, int i) {
        const auto type = static_cast<HintType>(i);
        const Health health = GetHealth(type);
        hint.icon.SetText(kIcons[i]);
        hint.icon.SetTone(kTones[Index(health)]);
        hint.name.SetText(GetHintName(type));
        // The key ends in the value's name, as in Hints.Good, so renaming a Health value changes
        // the text looked up.
        hint.health.SetText(Localization::Text("Hints." + std::string(EnumName<Health::Good>(health))));
        hint.health.SetTone(kTones[Index(health)]);
        hint.advice.SetText(GetHealthText(type, health));
    });
    _hintText.SetText(RandomHint());
}

/*
 * Ties rows of choice tiles to integer fields of the user. One table drives both the constructor,
 * which gives each tile a click handler, and Refresh, which marks the chosen tile, so the two stay
 * in step. A click writes the tile's index into the user and then redraws.
 */
#include "screens/staff/TrainingPanel.h"

#include "base/Enums.h"
#include "game/calendar/diary/TrainingSettings.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/World.h"
#include "game/squad/SquadController.h"

namespace {

/// A row of tiles, "focus0" and so on, of which one is chosen.
struct Setting {
    std::string name;
    int choices;
    // A pointer to member names the field without holding a user; the user is looked up at each
    // click and refresh.
    int ZEFUser::*value;
};
const Setting kSettings[] = {
    {"focus", Index(TrainingSettings::TrainingFocus::Max), &ZEFUser::TrainingFocus},
    {"intensity", Index(TrainingSettings::TrainingIntensity::Max), &ZEFUser::trainingIntensity},
};

} // namespace

TrainingPanel::TrainingPanel() : BasePanel("staff/Training")
{
    for (const Setting& setting : kSettings) {
        for (int choice = 0; choice < setting.choices; ++choice) {
            // The reference to setting stays good because the table is static; choice changes with
            // the loop and has to be copied.
            OnClick(setting.name + std::to_string(choice), [this, &setting, choice] {
                User().*setting.value = choice;
                Refresh();
            });
        }
    }
    OnClick("diary", [] { Presenter::Current().Open({.screen = Screen::Diary}); });
}

void TrainingPanel::Refresh()
{
    for (const Setting& setting : kSettings) {
        for (int choice = 0; choice < setting.choices; ++choice)
            Find(setting.name + std::to_string(choice)).Set("selected", User().*setting.value == choice);
    }
    Find("diary").SetVisible(Presenter::Current().Has(Screen::Diary));
    // The tiles belong to the user and are drawn by now; the squad's figures need a club and are
    // left as they were without one.
    if (!MyClub())
        return;
    const SquadController& squad = MyClub()->Squad();
    Text(Find("injured")).SetText(squad.GetNumInjuredPlayers());
    // The averages are divided by 100 for the meters: 85 becomes 0.85.
    Meter(Find("sharpness")).SetValue(squad.GetAverageSquadSharpness() / 100.0f);
    Meter(Find("condition")).SetValue(squad.GetAverageSquadCondition() / 100.0f);
}

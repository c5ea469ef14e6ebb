#pragma once

#include "base/Date.h"
#include "game/calendar/diary/DiaryEntry.h"
#include "game/core/Fixture.h"
#include "ui/ClubBadge.h"
#include "ui/Lists.h"

#include <optional>

/// `season/Day`: one day of the diary.
struct DiaryPanelEntry : Button {
    ClubBadge _crest = Find("crest");

    static std::string NameOf(DiaryEvent activity);
    /// A Material Icons name; empty for what is no activity.
    static const char* IconOf(DiaryEvent activity);

    /// `trainedTowards` is the later match that a training day is planned towards, where it is not the next one.
    void SetEntry(Date date, const DiaryEntry& entry, std::optional<Date> trainedTowards = std::nullopt) const;
    /// The kit's tone of a day of rest or training, as its swatch shows it; empty for any other day.
    static const char* ToneOf(const DiaryEntry& entry);
    /// What each tone of a day's swatch means: a `row` of a `Flow` in `season/Month`.
    static void ShowLegend(ScrollList<Widget>& legend);
    /// A played match as the day names it: its outcome's letter, then the club's own goals first on either ground,
    /// so that "L 0–3" cannot be read as the home side's three goals.
    static std::string ResultOf(const Fixture& fixture, bool atHome);

private:
    void ShowMatch(int gameID) const;
};

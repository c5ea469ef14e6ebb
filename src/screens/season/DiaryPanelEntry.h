#pragma once

#include "base/Date.h"
#include "game/calendar/diary/DiaryEntry.h"
#include "ui/ClubBadge.h"

/// `season/Day`: one day of the diary.
struct DiaryPanelEntry : Button {
    ClubBadge _crest = Find("crest");

    static std::string NameOf(DiaryEvent activity);
    /// A Material Icons name; empty for what is no activity.
    static const char* IconOf(DiaryEvent activity);

    void SetEntry(Date date, const DiaryEntry& entry) const;

private:
    void ShowMatch(int gameID) const;
};

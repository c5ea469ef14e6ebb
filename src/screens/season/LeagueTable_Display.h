#pragma once

#include "game/Screen.h"
#include "game/competitions/Standings.h"
#include "game/competitions/continental/CupEntry.h"
#include "ui/ClubBadge.h"
#include "ui/Lists.h"

/// `season/Standing`: a club's line in a table. Its tone marks the zone.
struct LeagueEntry : Button {
    ClubBadge badge = Find("crest");
    Text name = Find("name");

    static Tone ToneOf(Standings::Zone zone);
    static Tone ToneOf(const League& league, int place) { return ToneOf(Standings::ZoneOf(league, place)); }

    /// A null club gives the line of a place that has yet to be drawn, and a rank of 0 a table in which nothing has
    /// been played yet. A tap opens the club in `clubScreen`.
    void SetEntryInfo(Club* club, const LeagueInfo& line, int rank, Screen clubScreen) const;
};

/// A league's table, with a key to its zones.
class LeagueTable_Display : public Widget {
public:
    using Widget::Widget;

    void UpdateTableDisplay(const League& league, Screen clubScreen);

private:
    ManagedScrollList<LeagueEntry> _rows = Find("table");
    ScrollList<Text> _key = Find("zones");
};

struct CupGroup_Entry : Widget {
    ScrollList<LeagueEntry> rows = Find("clubs");

    void SetGroup(const CupGroup& group, int index);
};

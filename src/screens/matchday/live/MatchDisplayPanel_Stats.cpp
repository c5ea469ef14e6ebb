/*
 * Shows a table of match figures for both sides and redraws it on each engine update. One constant
 * list defines the rows, each with a caption, a unit and a function that computes the value.
 * PanelBringIn builds the rows from that list and UpdateStats fills them by the same index, so the
 * rows must exist before the first update.
 */
#include "screens/matchday/live/MatchDisplayPanel_Stats.h"

#include "base/Rounding.h"
#include "game/clubs/Club.h"
#include "game/core/MatchStats.h"
#include "screens/matchday/live/Scoreboard.h"
#include "text/Localization.h"

namespace {

using Stats = const MatchStats&;

// One row of the table. The function takes the side being shown first and its opponent second, and
// is called twice with the two swapped, so one function serves both columns.
struct Figure {
    const char* caption;
    int (*of)(Stats ours, Stats theirs);
    const char* unit = "";
};

// A share of nothing: no side has had the ball, or this side has made no pass yet. The row shows a dash.
constexpr int kNotYet = -1;

constexpr Figure kFigures[] = {
    {"Possession",
     [](Stats side, Stats other) {
         // Possession is a share of both sides' total, so the test covers both and avoids a share
         // of zero at the start.
         return side._possession + other._possession > 0 ? MatchReport::PossessionShare(side, other) : kNotYet;
     },
     "%"},
    {"Live.Shots", [](Stats side, Stats) { return side._shotsOnTarget + side._shotsOffTarget; }},
    {"Live.OnTarget", [](Stats side, Stats) { return side._shotsOnTarget; }},
    {"Off Target", [](Stats side, Stats) { return side._shotsOffTarget; }},
    {"Live.Corners", [](Stats side, Stats) { return side._corners; }},
    {"Live.Passes", [](Stats side, Stats) { return side._successfulPasses + side._failedPasses; }},
    {"Live.PassAccuracy",
     [](Stats side, Stats) {
         // Accuracy depends on this side's passes alone: one side can show a dash while the other
         // already has a percentage.
         return side._successfulPasses + side._failedPasses > 0 ? ToInt(side.GetPassAccuracy()) : kNotYet;
     },
     "%"},
    {"Live.Fouls", [](Stats side, Stats) { return side._foulsMade; }},
    {"Live.YellowCards", [](Stats side, Stats) { return side._yellowCards; }},
    {"Live.RedCards", [](Stats side, Stats) { return side._redCards; }},
};

} // namespace

void MatchDisplayPanel_Stats::PanelBringIn()
{
    // Clears an earlier subscription, so that bringing the panel in again does not update the rows
    // twice per event.
    PanelDismiss();
    Listen(engine->MatchUpdated_Event, [this] { UpdateStats(); });
    ShowKitColours(_root);
    Text(Find("homeName")).SetText(engine->ClubOf(0)._clubName);
    Text(Find("awayName")).SetText(engine->ClubOf(1)._clubName);
    _figures.SetListData(kFigures, [](Widget& row, const Figure& figure) {
        row.Set("caption", Localization::Text(figure.caption));
        row.Set("unit", figure.unit);
    });
    // Fills the rows at once, so that they are not blank until the next engine update. This is
    // also what a caller relies on when it dismisses the panel straight afterwards.
    UpdateStats();
}

void MatchDisplayPanel_Stats::UpdateStats()
{
    Stats home = engine->GetTeamStats(true);
    Stats away = engine->GetTeamStats(false);
    for (int i = 0; i < Count(kFigures); ++i) {
        // With 4 shots on target and 3 off for the home side, the shots row gets 7 in its home
        // column.
        _figures.GetItem(i).Set("home", kFigures[i].of(home, away));
        _figures.GetItem(i).Set("away", kFigures[i].of(away, home));
    }
    _root.Set("ballPosition", static_cast<float>(engine->GetBallPos(false).y) / PitchCoord::kLastRow);
}

/*
 * Draws league tables and cup groups from the same row type. The caller passes clubs in table
 * order, and the position in that order gives the rank and the tone of the row. Both tables first
 * check whether any game has been played; until then they pass a rank of 0 and a normal tone, so
 * that no row claims a place. The league table also builds a key of the zones that its places
 * reach.
 */
#include "screens/season/LeagueTable_Display.h"

#include "base/Enums.h"
#include "base/GoalDifference.h"
#include "game/Presenter.h"
#include "game/clubs/Club.h"
#include "game/competitions/domestic/League.h"
#include "game/core/World.h"
#include "screens/season/FixtureList.h"
#include "text/Localization.h"

#include <algorithm>

namespace {

using Zone = Standings::Zone;

struct ZoneLook {
    Tone tone;
    const char* term;
    const char* termAtTheTop;
};

// Indexed by the zone's number, so the entries must keep the order of Standings::Zone. In tier 1
// the first one reads "Tables.GreaterCup", in lower tiers "Tables.Promotion".
constexpr ZoneLook kZones[] = {
    {Tone::Good, "Tables.Promotion", "Tables.GreaterCup"},
    {Tone::Info, "Tables.Playoff", "Tables.LesserCup"},
    {Tone::Normal, "", ""},
    {Tone::Poor, "Tables.RelegationPlayoff", "Tables.RelegationPlayoff"},
    {Tone::Bad, "Tables.Relegation", "Tables.Relegation"},
};

// Pairs the name of a node with the figure it shows. The goal difference is set apart from these
// because it has its own format.
constexpr std::pair<const char*, int LeagueInfo::*> kColumns[] = {
    {"played", &LeagueInfo::played}, {"won", &LeagueInfo::won},      {"drawn", &LeagueInfo::drawn},
    {"lost", &LeagueInfo::lost},     {"for", &LeagueInfo::goalsFor}, {"against", &LeagueInfo::goalsAgainst},
    {"points", &LeagueInfo::points},
};

constexpr int kMatchesBeforeMovement = 2;
constexpr int kQualifiersPerGroup = 2;

} // namespace

Tone LeagueEntry::ToneOf(Zone zone)
{
    return kZones[Index(zone)].tone;
}

void LeagueEntry::SetEntryInfo(Club* club, const LeagueInfo& line, int rank, Screen clubScreen) const
{
    Text(Find("rank")).SetText(rank > 0 ? FormatNumber(rank, "00") : "–");
    Set("ranked", rank > 0);
    badge.SetBadge(club);
    name.SetText(SideName(club));
    for (const auto& [column, figure] : kColumns)
        Text(Find(column)).SetText(line.*figure);
    Text(Find("difference")).SetText(FormatGoalDifference(line.goalDiff));
    Set("mine", IsMyClub(club));
    // Positive for a rise: from rank 5 to rank 3 gives 2, and the way back gives -2. It stays 0
    // for a null club and until two matches have been played.
    Set("climb", club && line.played >= kMatchesBeforeMovement ? club->_oldRank - club->GetCurrentRank() : 0);
    // The handler set next would pass on a null club, so a row without one is disabled.
    SetEnabled(club != nullptr);
    OnClick([club, clubScreen] { Presenter::Current().Open({.screen = clubScreen, .club = club}); });
}

void LeagueTable_Display::UpdateTableDisplay(const League& league, Screen clubScreen)
{
    const std::vector<Club*> clubs = league.GetLeagueTable();
    // Until a game is played the clubs stand by name, and no place is yet one that leads anywhere.
    const bool started = std::ranges::any_of(clubs, [](const Club* club) { return club->GetLeagueInfo().played > 0; });
    // The lambda holds its own copy of the clubs but only a reference to the league, which must
    // outlive any later call of it.
    _rows.Show(Count(clubs), [&league, clubs, clubScreen, started](const LeagueEntry& row, int index) {
        row.SetEntryInfo(clubs[index], clubs[index]->GetLeagueInfo(), started ? index + 1 : 0, clubScreen);
        row.SetTone(started ? LeagueEntry::ToneOf(league, index + 1) : Tone::Normal);
    });
    // A negative index means that the user's club is not in this table, and the list is not
    // scrolled.
    if (const int ours = IndexOf(clubs, MyClub()); ours >= 0)
        _rows.ScrollTo(ours);

    std::vector<Zone> zones;
    // Walks down the places so that the key follows the table's order, with each zone once and the
    // safe one left out. Before the first game the loop does not run and the key is empty.
    for (int place = 1; started && place <= Count(clubs); ++place) {
        if (const Zone zone = Standings::ZoneOf(league, place); zone != Zone::Safe && !Contains(zones, zone))
            zones.push_back(zone);
    }
    _key.SetListData(zones, [&](const Text& chip, Zone zone) {
        const ZoneLook& look = kZones[Index(zone)];
        chip.SetText(Localization::Text(league._tier == 1 ? look.termAtTheTop : look.term));
        chip.SetTone(look.tone);
    });
}

void CupGroup_Entry::SetGroup(const CupGroup& group, int index)
{
    // Index 0 gives "A" and index 2 gives "C".
    Set("name", Localization::Format("Tables.Group", std::string(1, static_cast<char>('A' + index))));
    // Before its first game a group is only its draw: nobody holds a place in it, nor a qualifying one.
    const bool started = std::ranges::any_of(group, [](const CupEntry& entry) { return entry._info.played > 0; });
    rows.Show(Count(group), [&](const LeagueEntry& row, int place) {
        row.SetEntryInfo(group[place]._club, group[place]._info, started ? place + 1 : 0, Screen::ClubOverview);
        // The place counts from 0 here, so places 0 and 1, shown as ranks 1 and 2, are the
        // qualifying ones.
        row.SetTone(started && place < kQualifiersPerGroup ? Tone::Info : Tone::Normal);
    });
}

#include "game/core/Fixture.h"
#include "screens/hub/Snapshots.h"
#include "screens/season/DiaryPanelEntry.h"
#include "screens/season/FixtureList.h"

#include <gtest/gtest.h>

namespace {

Fixture Played(int home, int away, int homeKicks = 0, int awayKicks = 0)
{
    Fixture fixture;
    fixture._played = true;
    fixture._homeScore = home;
    fixture._awayScore = away;
    fixture._homePenalties = homeKicks;
    fixture._awayPenalties = awayKicks;
    return fixture;
}

TEST(FixtureScore, IsWrittenWithTheDashOfTheMatchScreensAndAShootOutApartFromTheGoals)
{
    // A 2–2 draw won 5–4 on penalties is stored as 7–6 with the tallies beside it.
    const Fixture shootOut = Played(7, 6, 5, 4);
    EXPECT_EQ(FixtureEntry::ScoreOf(shootOut), "(5) – (4)");
    EXPECT_EQ(FixtureResultEntry::ScoreOf(shootOut), "2 (5)P – P(4) 2");
    EXPECT_EQ(FixtureEntry::ShootOutOf(shootOut), "Pens, after 2–2");

    const Fixture plain = Played(3, 0);
    EXPECT_EQ(FixtureEntry::ScoreOf(plain), "3 – 0");
    EXPECT_EQ(FixtureResultEntry::ScoreOf(plain), "3 – 0");
    EXPECT_EQ(FixtureEntry::ShootOutOf(plain), "");
}

TEST(FixtureScore, RowsNamingOnlyTheOpponentWriteTheClubsOwnGoalsFirst)
{
    using Strip = FixturesSnapshotPanel::Entry;
    const struct {
        Fixture fixture;
        bool atHome;
        const char* score;
        const char* shootOut;
    } kCases[] = {
        {Played(1, 2), false, "2–1", ""}, // an away win
        {Played(1, 2), true, "1–2", ""},  // a home defeat
        {Played(0, 0), false, "0–0", ""},
        // A 2–2 draw won 5–4 away on penalties, stored as 7–6 with the tallies beside it.
        {Played(6, 7, 4, 5), false, "(5)–(4)", "Pens, after 2–2"},
        {Played(4, 2, 3, 1), true, "(3)–(1)", "Pens, after 1–1"},
    };
    for (const auto& each : kCases) {
        EXPECT_EQ(Strip::ScoreOf(each.fixture, each.atHome), each.score) << each.score;
        EXPECT_EQ(Strip::ShootOutOf(each.fixture, each.atHome), each.shootOut) << each.score;
    }
}

TEST(FixtureScore, TheDiaryNamesTheOutcomeBeforeTheClubsOwnGoals)
{
    const struct {
        Fixture fixture;
        bool atHome;
        const char* result;
    } kCases[] = {
        {Played(3, 0), false, "L 0–3"}, // beaten away: our nil comes first
        {Played(3, 0), true, "W 3–0"},
        {Played(1, 1), false, "D 1–1"},
        // Level after extra time, the home side's three kicks to one win it: the visitors lost.
        {Played(4, 2, 3, 1), false, "L (1)–(3)"},
        {Played(6, 7, 4, 5), false, "W (5)–(4)"},
    };
    for (const auto& each : kCases)
        EXPECT_EQ(DiaryPanelEntry::ResultOf(each.fixture, each.atHome), each.result) << each.result;
}

} // namespace

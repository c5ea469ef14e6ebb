#include "game/core/Fixture.h"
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

} // namespace

/*
 * Each test builds a run of identical healthy seasons, pushes one or a few figures past their
 * limits and checks what CheckBounds reports for the run. Findings come back in two lists: faults,
 * and known, whose lines carry the rule that explains them. Because the untouched seasons agree
 * with one another, a test can expect exactly the lines its own change causes. Seasons are counted
 * from 1 in the messages and from 0 in the vector, so seasons[4] is "season 5". The second
 * argument of CheckBounds is the first season to be checked.
 */
#include "sim/Bands.h"
#include "sim/Report.h"

#include <functional>
#include <gmock/gmock.h>

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A season well within every bound, in a world of 800 clubs whose every league is played tick by tick.
SeasonReport Believable()
{
    // The order matters here: the positions must be filled before settled takes them, and settled
    // must be complete before lowest is set equal to it.
    SeasonReport season;
    season.mean_squad = 25;
    for (const char* position : {"GK", "LB", "RB"})
        season.positions[position] = 0.99;
    season.with_a_winger = 0.97;
    season.free_agents = 1'500;
    season.settled = {.free_agents = 1'800, .mean_squad = 24, .positions = season.positions, .with_a_winger = 0.97};
    season.lowest = season.settled;
    season.deals = 4'000;
    season.clubs = 800;
    season.manager_changes = 350;
    season.financial_health = {{"1", 50}, {"5", 20}};
    season.balances.tenth_percentile = -2'000'000;
    for (const char* role : {"Manager", "Head coach", "Academy manager"})
        season.key_posts[role] = {.longest_empty = 20};
    // Over 12,000 matches this gives 3.0 goals a match, 44 % home wins and 23 % draws. The home
    // wins lie midway between their bounds of 40 % and 48 %.
    season.ticked = {.matches = 12'000, .goals = 36'000, .home_wins = 5'280, .draws = 2'760};
    return season;
}

// With every season alike, each comparison between seasons starts out level: deals stand at 100 %
// of the baseline, and averages over several seasons do not move.
Report Seasons(int count)
{
    Report report;
    report.seasons.assign(count, Believable());
    return report;
}

TEST(BoundsTest, AFigureOutOfItsBoundsIsNamedWithItsSeason)
{
    // Each change is made to season 5 of a fresh run, so no case sees the change of another.
    struct Case {
        std::function<void(SeasonReport&)> change;
        const char* figure;
    };
    // Most cases lie just past a limit, so a small shift of a bound shows up here. Deals of 5,001
    // against 4,000 are 125.03 %, and 2,999 are 74.98 %. A position missing from the map counts as
    // 0 %, not as unmeasured. The last case pins the whole message: at 50 % the standard error is
    // the root of 0.5 x 0.5 / 12,000, or 0.46 %, and two of them taken off still leave 49.09 %,
    // above 48 %.
    const Case cases[] = {
        {[](SeasonReport& s) { s.settled.mean_squad = 28.1; }, "mean squad of league clubs the day after 28.100"},
        {[](SeasonReport& s) { s.settled.mean_squad = 21.9; }, "mean squad of league clubs the day after 21.900"},
        {[](SeasonReport& s) { s.lowest.positions["LB"] = 0.94; },
         "league clubs with a left-back at the year's lowest 94.00 %"},
        {[](SeasonReport& s) { s.lowest.positions.erase("GK"); },
         "league clubs with a keeper at the year's lowest 0.00 %"},
        {[](SeasonReport& s) { s.lowest.with_a_winger = 0.5; },
         "league clubs with a winger at the year's lowest 50.00 %"},
        {[](SeasonReport& s) { s.deals = 5'001; }, "deals between clubs against season 4's 4000 125.03 %"},
        {[](SeasonReport& s) { s.deals = 2'999; }, "deals between clubs against season 4's 4000 74.98 %"},
        {[](SeasonReport& s) { s.manager_changes = 199; }, "manager changes (199 of 800 clubs) 24.88 %"},
        {[](SeasonReport& s) { s.manager_changes = 481; }, "manager changes (481 of 800 clubs) 60.12 %"},
        {[](SeasonReport& s) { s.ticked.goals = 28'000; }, "goals a match played tick by tick 2.333"},
        {[](SeasonReport& s) { s.ticked.home_wins = 4'600; }, "home wins in matches played tick by tick 38.33 %"},
        {[](SeasonReport& s) { s.ticked.draws = 3'700; }, "draws in matches played tick by tick 30.83 %"},
        {[](SeasonReport& s) { s.ticked.home_wins = 6'000; },
         "home wins in matches played tick by tick 50.00 %, not within 40.00 % and 48.00 % by 2 standard errors of "
         "its 12000 matches (0.46 % each)"},
    };
    for (const Case& c : cases) {
        Report report = Seasons(5);
        c.change(report.seasons[4]);
        const OutOfBounds out = CheckBounds(report, 4);
        // ElementsAre with one matcher demands exactly one fault, so a change that also upset a
        // second figure would fail the test.
        EXPECT_THAT(out.faults, ElementsAre(HasSubstr(std::string("season 5: ") + c.figure)));
        EXPECT_THAT(out.known, IsEmpty()) << c.figure;
    }
}

TEST(BoundsTest, AFigureThatARuleOfTheGameCarriesOutOfItsBoundsIsNamedWithTheRule)
{
    // The side on which a figure leaves its bounds can decide the list. Too many goals and too few
    // draws are known here, while too few goals and too many draws are faults in the test above.
    struct Case {
        std::function<void(SeasonReport&)> change;
        const char* line;
    };
    // The worst grade is held against twice the 20 clubs of season 4: 40 would still pass, and 41
    // is the first count reported. The head coach's case has its one long vacancy at the user's
    // club, which is why it brings no fault.
    const Case cases[] = {
        {[](SeasonReport& s) { s.settled.free_agents = 2'000; }, "free agents the day after 2000"},
        {[](SeasonReport& s) { s.ticked.goals = 40'000; }, "goals a match played tick by tick 3.333"},
        {[](SeasonReport& s) { s.ticked.draws = 2'400; }, "draws in matches played tick by tick 20.00 %"},
        {[](SeasonReport& s) {
             s.key_posts["Head coach"] = {.longest_empty = 45, .empty_over_a_month = 1, .at_users_club = 1};
         },
         "the user's club's head coach's post stood empty for more than 30 days (the longest of any club 45 days)"},
        {[](SeasonReport& s) { s.financial_health["5"] = 41; },
         "clubs in the worst financial grade 41, not under 41 (2 times season 4's 20)"},
    };
    for (const Case& c : cases) {
        Report report = Seasons(5);
        c.change(report.seasons[4]);
        const OutOfBounds out = CheckBounds(report, 4);
        EXPECT_THAT(out.known,
                    ElementsAre(AllOf(HasSubstr(std::string("season 5: ") + c.line), HasSubstr("(known: "))));
        EXPECT_THAT(out.faults, IsEmpty()) << c.line;
    }

    // A computer-run club's key post is never left empty past a month, whoever else's is.
    Report vacant = Seasons(5);
    // One record feeds both lists. Of the three clubs with a long vacancy, the user's own goes to
    // known and the two run by the computer go to faults, where even one would be too many.
    vacant.seasons[4].key_posts["Academy manager"] = {
        .longest_empty = 33, .empty_over_a_month = 3, .at_users_club = 1, .computer_run = 2};
    const OutOfBounds outVacant = CheckBounds(vacant, 4);
    EXPECT_THAT(outVacant.faults,
                ElementsAre(HasSubstr("computer-run clubs whose academy manager's post stood empty "
                                      "for more than 30 days 2, not under 1 (the longest of any club 33 days)")));
    EXPECT_THAT(outVacant.known, ElementsAre(HasSubstr("the user's club's academy manager's post")));

    // The rules explain too many free agents, not too few players at the clubs.
    Report report = Seasons(5);
    report.seasons[4].settled.free_agents = 2'500;
    report.seasons[4].settled.mean_squad = 21;
    const OutOfBounds out = CheckBounds(report, 4);
    EXPECT_THAT(out.known, ElementsAre(HasSubstr("free agents the day after 2500")));
    EXPECT_THAT(out.faults, ElementsAre(HasSubstr("mean squad of league clubs the day after 21.000")));
}

// In a run of three seasons the baseline for deals is season 2, where the runs of five above use
// season 4. The limit is the same: 2,999 of 4,000 is 74.98 %.
TEST(BoundsTest, ShorterRunsMeasureDealsAgainstTheirSecondSeason)
{
    Report report = Seasons(3);
    report.seasons[2].deals = 2'999;
    EXPECT_THAT(CheckBounds(report, 2).faults,
                ElementsAre(HasSubstr("season 3: deals between clubs against season 2's 4000 74.98 %")));
}

TEST(BoundsTest, TheReportDaysFiguresAloneLeaveNoBound)
{
    // Before the day's releases, or on the report's day, a figure may stand where the year's lowest and the
    // settled world do not.
    Report report = Seasons(5);
    // These values would be reported if they stood in settled or lowest, as the tests above show
    // for a mean squad of 21 or a thin position. Here only the season's own fields change, and
    // settled and lowest keep their healthy values.
    report.seasons[4].mean_squad = 21;
    report.seasons[4].positions["GK"] = 0.5;
    report.seasons[4].free_agents = 3'000;
    const OutOfBounds out = CheckBounds(report, 4);
    EXPECT_THAT(out.faults, IsEmpty());
    EXPECT_THAT(out.known, IsEmpty());
}

TEST(BoundsTest, ClubsBalancesMayNotFallFromTheTwentiethSeasonToTheThirtieth)
{
    // The mean of seasons 26 to 30 against that of seasons 20 to 24: a million's fall is allowed, a little more not.
    Report report = Seasons(30);
    // Five seasons at -3 million against -2 million before make a fall of exactly 1.0 million,
    // which still passes.
    for (int season = 26; season <= 30; ++season)
        report.seasons[season - 1].balances.tenth_percentile = -3'000'000;
    EXPECT_THAT(CheckBounds(report, 4).known, IsEmpty());
    // One worse season moves the mean to (4 x 3.0 + 3.5) / 5 = 3.1 million below zero, so the fall
    // becomes 1.1 million and is reported as known.
    report.seasons[29].balances.tenth_percentile = -3'500'000;
    EXPECT_THAT(CheckBounds(report, 4).known,
                ElementsAre(AllOf(HasSubstr("season 30: fall of the 10th-percentile balance in millions 1.1, not "
                                            "under 1.0 (on average -3.1 M over the last 5 seasons, -2.0 M over the 5 "
                                            "before"),
                                  HasSubstr("(known: "))));
    // Earlier falls, while the starting world settles, are not held against it.
    Report settling = Seasons(29);
    // The balance drops by a million each season, so the mean of seasons 25 to 29 lies 5 million
    // below that of seasons 20 to 24. The run stops at season 29, and nothing is reported.
    for (int season = 20; season <= 29; ++season)
        settling.seasons[season - 1].balances.tenth_percentile = -1'000'000 * season;
    EXPECT_THAT(CheckBounds(settling, 4).known, IsEmpty());
}

TEST(BoundsTest, GoalsAndDrawsStayWhereTheSecondToFifthSeasonsHadThem)
{
    // A null fault means that the case must pass. The goals stay inside the fixed bounds of 2.4 to
    // 3.2 throughout, so only the comparison with the early seasons can object: 37,900 goals are
    // 3.158 a match and pass, 38,200 are 3.183 and do not.
    struct Case {
        int goals, draws;
        const char* fault;
    };
    // 12,000 matches a season: two standard errors of the difference are 0.016 goals and 0.52 points of draws.
    for (const Case& c :
         {Case{36'000 + 1'900, 2'760, nullptr}, Case{36'000 + 2'200, 2'760, "goals a match played tick by tick 3.183"},
          Case{36'000 - 2'200, 2'760, "goals a match played tick by tick 2.817"}, Case{36'000, 2'760 + 290, nullptr},
          Case{36'000, 2'760 - 320, "draws in matches played tick by tick 20.33 %"}}) {
        Report report = Seasons(12);
        // Only the last five seasons change. Seasons 2 to 5 keep 3.0 goals and 23 % draws as the
        // baseline.
        for (int season = 8; season <= 12; ++season)
            report.seasons[season - 1].ticked = {
                .matches = 12'000, .goals = c.goals, .home_wins = 5'280, .draws = c.draws};
        const OutOfBounds out = CheckBounds(report, 4);
        if (c.fault)
            EXPECT_THAT(out.faults,
                        Contains(AllOf(HasSubstr("season 12: "), HasSubstr(c.fault), HasSubstr("over seasons 2 to 5"))))
                << c.fault;
        else
            EXPECT_THAT(out.faults, IsEmpty()) << c.goals << " " << c.draws;
    }
}

TEST(BoundsTest, ARateOfFewMatchesLeavesItsBoundsOnlyBeyondItsOwnStandardError)
{
    // 3.35 goals, 49 % home wins and 20.5 % draws: on the few hundred matches of one league they lie within two
    // standard errors of the bounds; on a season played tick by tick everywhere they do not.
    const auto check = [](int matches) {
        // The products come before the divisions because these are whole numbers. For 400 matches
        // they give exactly 1,340 goals, 196 home wins and 82 draws, so both runs have the same
        // rates and differ only in sample size.
        Report report = Seasons(5);
        report.seasons[4].ticked = {.matches = matches,
                                    .goals = matches * 335 / 100,
                                    .home_wins = matches * 49 / 100,
                                    .draws = matches * 205 / 1'000};
        return CheckBounds(report, 4);
    };
    // With 400 matches the standard error of 49 % is 2.5 points, and two of them reach down to 44
    // %, well inside the bound of 48 %. With 12,000 it is 0.46 points, which leaves 48.09 %, just
    // outside.
    const OutOfBounds few = check(400);
    EXPECT_THAT(few.faults, IsEmpty());
    EXPECT_THAT(few.known, IsEmpty());

    const OutOfBounds many = check(12'000);
    EXPECT_THAT(many.faults, ElementsAre(HasSubstr("home wins in matches played tick by tick 49.00 %")));
    EXPECT_THAT(many.known, ElementsAre(HasSubstr("goals a match played tick by tick 3.350, not within 2.400 and "
                                                  "3.200 by 2 standard errors of its 12000 matches (0.017 each)"),
                                        HasSubstr("draws in matches played tick by tick 20.50 %")));
}

TEST(BoundsTest, OnlyTheSeasonsFromTheFirstCheckedCount)
{
    Report report = Seasons(6);
    EXPECT_THAT(CheckBounds(report, 4).faults, IsEmpty());

    // Season 3 lies before the first season checked, so neither its 5,000 free agents nor its lack
    // of matches is reported.
    report.seasons[2].settled.free_agents = 5'000;
    report.seasons[2].ticked = {};
    const OutOfBounds out = CheckBounds(report, 4);
    EXPECT_THAT(out.faults, IsEmpty());
    EXPECT_THAT(out.known, IsEmpty());

    // Nothing played tick by tick has no rates to hold.
    report.seasons[3].ticked = {};
    EXPECT_THAT(CheckBounds(report, 4).faults, IsEmpty());
}

TEST(BoundsTest, ManagerChangesMayNotJumpFromOneSeasonToTheNext)
{
    Report report = Seasons(6);
    // The limit is 1.6 times the season before: 210 x 1.6 = 336 passes and 337 does not. 210 of
    // 800 clubs is 26.25 %, still inside the bounds on the yearly share, so the jump alone can
    // cause the fault.
    report.seasons[3].manager_changes = 210;
    report.seasons[4].manager_changes = 336;
    EXPECT_THAT(CheckBounds(report, 4).faults, IsEmpty());

    report.seasons[4].manager_changes = 337;
    EXPECT_THAT(CheckBounds(report, 4).faults,
                ElementsAre(HasSubstr("season 5: manager changes 337, more than 1.6 times the season before's 210")));
}

} // namespace

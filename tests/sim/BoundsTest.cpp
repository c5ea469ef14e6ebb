#include "sim/Bands.h"
#include "sim/Report.h"

#include <functional>
#include <gmock/gmock.h>

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A season well within every bound, in a world of 800 clubs whose every league is played tick by tick.
SeasonReport Believable()
{
    SeasonReport season;
    season.mean_squad = 25;
    for (const char* position : {"GK", "LB", "RB"})
        season.positions[position] = 0.99;
    season.with_a_winger = 0.97;
    season.free_agents = 1'500;
    season.deals = 4'000;
    season.clubs = 800;
    season.manager_changes = 350;
    season.ticked = {.matches = 12'000, .goals = 36'000, .home_wins = 5'280, .draws = 2'760};
    return season;
}

Report Seasons(int count)
{
    Report report;
    report.seasons.assign(count, Believable());
    return report;
}

TEST(BoundsTest, AFigureOutOfItsBoundsIsNamedWithItsSeason)
{
    struct Case {
        std::function<void(SeasonReport&)> change;
        const char* figure;
    };
    const Case cases[] = {
        {[](SeasonReport& s) { s.mean_squad = 28.1; }, "mean squad of league clubs 28.100"},
        {[](SeasonReport& s) { s.positions["LB"] = 0.94; }, "league clubs with a left-back 94.00 %"},
        {[](SeasonReport& s) { s.positions.erase("GK"); }, "league clubs with a keeper 0.00 %"},
        {[](SeasonReport& s) { s.with_a_winger = 0.5; }, "league clubs with a winger 50.00 %"},
        {[](SeasonReport& s) { s.deals = 5'001; }, "deals between clubs against season two's 4000 125.03 %"},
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
        EXPECT_THAT(out.faults, ElementsAre(HasSubstr(std::string("season 5: ") + c.figure)));
        EXPECT_THAT(out.known, IsEmpty()) << c.figure;
    }
}

TEST(BoundsTest, AFigureThatARuleOfTheGameCarriesOutOfItsBoundsIsNamedWithTheRule)
{
    struct Case {
        std::function<void(SeasonReport&)> change;
        const char* line;
    };
    const Case cases[] = {
        {[](SeasonReport& s) { s.mean_squad = 21.9; }, "mean squad of league clubs 21.900"},
        {[](SeasonReport& s) { s.free_agents = 2'000; }, "free agents 2000"},
        {[](SeasonReport& s) { s.deals = 2'999; }, "deals between clubs against season two's 4000 74.98 %"},
        {[](SeasonReport& s) { s.ticked.goals = 40'000; }, "goals a match played tick by tick 3.333"},
        {[](SeasonReport& s) { s.ticked.draws = 2'400; }, "draws in matches played tick by tick 20.00 %"},
    };
    for (const Case& c : cases) {
        Report report = Seasons(5);
        c.change(report.seasons[4]);
        const OutOfBounds out = CheckBounds(report, 4);
        EXPECT_THAT(out.known,
                    ElementsAre(AllOf(HasSubstr(std::string("season 5: ") + c.line), HasSubstr("(known: "))));
        EXPECT_THAT(out.faults, IsEmpty()) << c.line;
    }

    // The rules explain a shortfall of deals, not a glut.
    Report report = Seasons(5);
    report.seasons[4].free_agents = 2'500;
    report.seasons[4].deals = 5'001;
    const OutOfBounds out = CheckBounds(report, 4);
    EXPECT_THAT(out.known, ElementsAre(HasSubstr("free agents 2500")));
    EXPECT_THAT(out.faults, ElementsAre(HasSubstr("deals between clubs against season two's 4000 125.03 %")));
}

TEST(BoundsTest, ARateOfFewMatchesLeavesItsBoundsOnlyBeyondItsOwnStandardError)
{
    // 3.35 goals, 49 % home wins and 20.5 % draws: on the few hundred matches of one league they lie within two
    // standard errors of the bounds; on a season played tick by tick everywhere they do not.
    const auto check = [](int matches) {
        Report report = Seasons(5);
        report.seasons[4].ticked = {.matches = matches,
                                    .goals = matches * 335 / 100,
                                    .home_wins = matches * 49 / 100,
                                    .draws = matches * 205 / 1'000};
        return CheckBounds(report, 4);
    };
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

    report.seasons[2].free_agents = 5'000;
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
    report.seasons[3].manager_changes = 210;
    report.seasons[4].manager_changes = 336;
    EXPECT_THAT(CheckBounds(report, 4).faults, IsEmpty());

    report.seasons[4].manager_changes = 337;
    EXPECT_THAT(CheckBounds(report, 4).faults,
                ElementsAre(HasSubstr("season 5: manager changes 337, more than 1.6 times the season before's 210")));
}

} // namespace

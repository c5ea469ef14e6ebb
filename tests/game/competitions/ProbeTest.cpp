/*
 * Drives a whole world of competitions to gather figures more than to pin down behaviour. One test
 * puts the fixtures of nine competitions through the match engine and prints averages per match.
 * The other finishes season after season on made-up scores and checks, before it moves the world
 * on, that no fixture was left unplayed.
 */
#include "SeasonFixture.h"
#include "game/core/Player.h"
#include "game/match/MatchEngine.h"
#include "game/squad/SquadController.h"
#include <chrono>
TEST_F(SeasonFixture, ProbeEngine)
{
    MatchEngine e;
    double g = 0, h = 0, d = 0, sh = 0, y = 0, r = 0, co = 0, f = 0, su = 0;
    int n = 0;
    auto t = std::chrono::steady_clock::now();
    for (const char* id : {"E_1", "E_2", "E_3", "E_4", "E_5", "S_1", "I_1", "F_1", "G_1"})
        for (Fixture* x : FixtureManager::GetAllFixturesForCompetition(id)) {
            // Fitness and the injury index are reset before each match, so what one match does to
            // a squad does not colour the averages of the next.
            for (Club* c : {x->_homeTeam, x->_awayTeam})
                for (Player* p : c->Squad().GetPlayers())
                    p->_fitness = 100, p->_injuryIndex = -1;
            e.QuickSimFixture(*x);
            ++n;
            g += x->_homeScore + x->_awayScore;
            // A comparison adds 1 or 0, so 45 home wins in 100 matches print as 0.45.
            h += x->_homeScore > x->_awayScore;
            d += x->_homeScore == x->_awayScore;
            // Both teams go into the same sums, so shots, cards and fouls are printed per match,
            // not per team.
            for (auto& s : {*x->homeTeamStats, *x->awayTeamStats})
                sh += s._shotsOnTarget + s._shotsOffTarget, y += s._yellowCards, r += s._redCards, co += s._corners,
                    f += s._foulsMade, su += s._subsMade;
        }
    printf("n %d us/match %.0f goals %.2f home %.2f draw %.2f shots %.1f yel %.2f red %.2f corners %.1f fouls %.1f "
           "subs %.1f\n",
           n, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t).count() / n, g / n, h / n,
           d / n, sh / n, y / n, r / n, co / n, f / n, su / n);
}
TEST_F(SeasonFixture, ProbeSeasons)
{
    for (int s = 0; s < 300; ++s) {
        PlayUntil(SeasonsEnd());
        for (const Fixture* x : FixtureManager::GetAllFixtures())
            ASSERT_TRUE(x->_played) << s << x->_compID << " " << x->_round;
        // A set counts a club once, so one that hosts in two of these rounds would leave the size
        // short.
        std::set<Club*> in;
        for (auto p : {std::pair("UEFA_1", 3), std::pair("UEFA_2", 2), std::pair("COPA_1", 1)})
            for (auto* x : Round(p.first, p.second))
                in.insert(x->_homeTeam);
        EXPECT_EQ(in.size(), 96u) << s;
        // The finished season's tier is kept before the new fixtures are generated.
        for (Club* c : AllClubs())
            c->_lastTier = c->_tier;
        DateManager::SetDate(Today().AddDays(1));
        FixtureManager::GenerateFixtures(false);
        CompetitionManager::DrawContinentalCompetitions();
    }
    std::map<std::string, int> m;
    for (auto& l : logged)
        ++m[l];
    for (auto& [l, c] : m)
        printf("%d %s\n", c, l.c_str());
}

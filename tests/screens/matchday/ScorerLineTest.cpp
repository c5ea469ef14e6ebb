/*
 * Feeds goals to a ScorerLine in the order they were scored and compares the finished text. Goals
 * are grouped by player number and not by name, and a scorer's place is fixed by his first goal.
 */
#include "screens/matchday/live/Scoreboard.h"

#include <gtest/gtest.h>

namespace {

// A string and not a char, because the character takes two bytes in UTF-8. It keeps a name and its
// first minute on one line when the text wraps.
constexpr const char* kNoBreak = "\u00A0";

TEST(ScorerLine, NamesEachScorerOnceAtHisFirstGoalWithEveryMinuteOfHis)
{
    struct Goal {
        int playerID;
        const char* name;
        const char* minute;
    };
    const struct {
        std::vector<Goal> goals;
        std::string line;
    } kCases[] = {
        {{}, ""},
        {{{7, "I.Fletcher", "10'"}}, std::string("I.Fletcher") + kNoBreak + "10'"},
        {{{7, "I.Fletcher", "10'"}, {9, "Z.Ebert", "28'"}, {9, "Z.Ebert", "31'"}, {4, "B.Yüksel", "87'"}},
         std::string("I.Fletcher") + kNoBreak + "10', Z.Ebert" + kNoBreak + "28', 31', B.Yüksel" + kNoBreak + "87'"},
        // A hat-trick around another man's goal keeps its place at the first of its goals.
        {{{9, "Z.Ebert", "5'"}, {7, "I.Fletcher", "40'"}, {9, "Z.Ebert", "61'"}, {9, "Z.Ebert", "90'+2"}},
         std::string("Z.Ebert") + kNoBreak + "5', 61', 90'+2, I.Fletcher" + kNoBreak + "40'"},
        // Two men of one name are two scorers.
        {{{3, "J.Smith", "12'"}, {8, "J.Smith", "70'"}},
         std::string("J.Smith") + kNoBreak + "12', J.Smith" + kNoBreak + "70'"},
    };
    // Each case gets a fresh line, since Add builds on the goals already given.
    for (const auto& each : kCases) {
        ScorerLine line;
        for (const Goal& goal : each.goals)
            line.Add(goal.playerID, goal.name, goal.minute);
        EXPECT_EQ(line.Text(), each.line);
    }
}

} // namespace

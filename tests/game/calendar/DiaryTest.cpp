/*
 * Checks how the diary lays out matches, recovery, training and activities, how it refits when
 * fixtures change, and what running a day does to players and staff. Most layout tests schedule
 * fixtures, build a month with SetUpMonth and compare it, spelled as one letter a day, with an
 * expected string. Later changes reach the diary through UpdateForNewFixtures, which must be
 * called after them. The remaining tests run activities directly and compare the squad with the
 * published effects.
 */
#include "base/Lists.h"
#include "base/RecordIo.h"
#include "game/calendar/CalendarTest.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/squad/SquadController.h"
#include "game/squad/morale/MoraleManager.h"

#include <functional>

namespace {

using enum DiaryEvent;

/// A letter a day: match, friendly, recovery, activity, "." for nothing, and 0 (day off) to 4 for training.
std::string Spell(const DiaryManager::Month& month)
{
    // Letter n stands for day n + 1 of the month. Training is spelled by its parameter; other
    // events index the string by their enum value, so a change to the order of DiaryEvent must be
    // matched here.
    std::string letters;
    for (const DiaryEntry& day : month)
        letters += day.todaysEvent == training ? char('0' + day.eventParam) : ".r-MAAAAAAAAAF"[int(day.todaysEvent)];
    return letters;
}

class DiaryTest : public CalendarTest {
protected:
    DiaryTest()
    {
        StartWithNoFixturesOn({2022, 12, 1});
        User().trainingIntensity = 1;
    }

    // Builds December from the fixtures scheduled so far, so a test must schedule first or call
    // UpdateForNewFixtures afterwards.
    void PlanDecember() { diary.thisMonthsDiary = DiaryManager::SetUpMonth({}, &club, Today(), false); }

    DiaryManager& diary = User().diary;
    // Set anew in each round of the refit test, whose lambdas read them through this when they
    // run.
    Fixture* later = nullptr;
    Fixture* far = nullptr;
};

TEST_F(DiaryTest, TrainingCountsBackFromEachMatchIntoNextMonths)
{
    Schedule({2022, 12, 20});
    Schedule({2022, 12, 24}, FixtureType::Friendly);
    Schedule({2023, 1, 3});
    PlanDecember();
    // Counting back from a match gives 1 on its eve, 3 the day before that, then 0, 4, 2, 0, 4, 3.
    // The 12th to 19th show this for the match on the 20th. The 26th to 31st repeat the letters of
    // the 12th to 17th, because they lie equally far from the match on 3 January.
    EXPECT_EQ(Spell(diary.thisMonthsDiary), "3333330342034024031Mr31Fr340240");
}

TEST_F(DiaryTest, JuneHasNoTraining)
{
    Schedule({2023, 6, 28}, FixtureType::Friendly);
    // The date passed is the 7th, yet the whole month is built. The friendly on the 28th still
    // gets its recovery day, while the days before it stay empty instead of counting back.
    EXPECT_EQ(Spell(DiaryManager::SetUpMonth({}, &club, {2023, 6, 7}, false)), std::string(27, '.') + "Fr.");
}

TEST_F(DiaryTest, ACrowdedFortnightEarnsABreakOnTheFirstRecoveryDayWithRoom)
{
    for (const int day : {3, 6, 10, 13, 17, 24})
        Schedule({2022, 12, day});
    const DiaryManager::Month month = DiaryManager::SetUpMonth({}, &club, Today(), true);
    // Index 17 is the 18th, the recovery day after the match on the 17th. Six days are free before
    // the 24th, while the earlier gaps leave at most three.
    EXPECT_EQ(month[17].todaysEvent, squadStaffLuxeryBreak);
    // The break also keeps the 19th and 20th empty, and training resumes on the 21st with the
    // usual count back: 0, 3, 1.
    EXPECT_EQ(Spell(month).substr(16, 8), "MA..031M");
}

TEST_F(DiaryTest, AnActivityAtAMonthsEndCoversTheStartOfTheNext)
{
    DiaryManager::Month november(30);
    // The camp begins on 30 November and reaches into 1 and 2 December, which would otherwise hold
    // training for the match on the 5th. Only the previous month passed to SetUpMonth tells it so.
    november.back().SetEvent(trainingCamp, -1);
    Schedule({2022, 12, 5});
    EXPECT_EQ(Spell(DiaryManager::SetUpMonth(november, &club, Today(), false)).substr(0, 6), "..31Mr");
}

TEST_F(DiaryTest, ANewFixtureRefundsTheActivityThatItPushesOut)
{
    PlanDecember();
    diary.thisMonthsDiary[9].SetEvent(trainingCamp, -1);
    const int coins = User().GetCoinBalance();
    Schedule({2022, 12, 10});

    diary.UpdateForNewFixtures();
    // The second call must change nothing more: the refund of 3600 is paid once, when the camp
    // gives way to the match.
    diary.UpdateForNewFixtures();

    EXPECT_EQ(User().GetCoinBalance(), coins + 3600);
    EXPECT_EQ(Spell(diary.thisMonthsDiary).substr(8, 3), "1Mr");
}

TEST_F(DiaryTest, AResultAfterAFitThatChangedNothingStillFitsInWhateverHasChangedSince)
{
    // Each entry alters one input of the fit after the diary has settled. A shortcut that skips
    // the work when nothing has changed must notice every one of them.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a fixture drawn",
         [this] {
             Schedule({2022, 12, 21});
         }},
        {"a fixture moved",
         [this] {
             FixtureManager::SetDate(*later, {2022, 12, 27});
         }},
        // A later fixture ahead takes the recovery day after the last one that the month sees.
        {"a later fixture played", [this] { far->_played = true; }},
        {"the training setting", [] { User().trainingIntensity = 0; }},
        {"a day of the diary cleared", [this] { diary.thisMonthsDiary[13] = {}; }},
    };
    const auto both = [this] { return Spell(diary.thisMonthsDiary) + "|" + Spell(diary.nextMonthsDiary); };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        StartWithNoFixturesOn({2022, 12, 1});
        User().trainingIntensity = 1;
        Schedule({2022, 12, 10});
        later = &Schedule({2022, 12, 17});
        // Lies beyond both months of the diary, yet playing it still affects their layout.
        far = &Schedule({2023, 2, 15});
        PlanDecember();
        diary.nextMonthsDiary = DiaryManager::SetUpMonth(diary.thisMonthsDiary, &club, {2023, 1, 1}, false);
        diary.UpdateForNewFixtures();
        // The first call may still adjust the months; this one finds them already fitted, which is
        // the state from which the next update must not wrongly skip its work.
        diary.UpdateForNewFixtures();

        change();
        const std::string changed = both();
        // The expected result is worked out on copies by calling the fit directly, so the user's
        // diary stays as the change left it until the update below.
        DiaryManager::Month december = diary.thisMonthsDiary;
        DiaryManager::Month january = diary.nextMonthsDiary;
        DiaryManager::CheckMonthForNewFixtures({}, december, &club, Today(), true);
        // January comes second because it takes the fitted December as its previous month.
        DiaryManager::CheckMonthForNewFixtures(december, january, &club, {2023, 1, 1}, true);
        const std::string fitted = Spell(december) + "|" + Spell(january);
        diary.UpdateForNewFixtures();

        // Guards the test itself: a change that left nothing to refit would let a skipped update
        // pass.
        EXPECT_NE(fitted, changed);
        EXPECT_EQ(both(), fitted);
    }
}

TEST_F(DiaryTest, TrainingPlannedPastAnEarlierMatchNamesTheLaterOne)
{
    Schedule({2022, 12, 10});
    Schedule({2022, 12, 17});
    PlanDecember();
    const auto towards = [&](int day) {
        return DiaryManager::GetMatchTrainedTowards(diary.thisMonthsDiary, Today(), {2022, 12, day}, &club);
    };
    // The 9th trains for the match on the 10th, which is simply the next one, so there is no later
    // match to name.
    EXPECT_EQ(towards(9), std::nullopt);

    // A night out takes the recovery day after the first match, so the walk from the second goes on past it.
    diary.thisMonthsDiary[10].SetEvent(teamNightOut, -1);
    diary.UpdateForNewFixtures();
    EXPECT_EQ(towards(9), Date(2022, 12, 17));
    EXPECT_EQ(towards(5), Date(2022, 12, 17));
    // For the 16th the match on the 17th is the next one anyway, and the 10th is a match day
    // without training, so neither names a date.
    EXPECT_EQ(towards(16), std::nullopt);
    EXPECT_EQ(towards(10), std::nullopt);
}

TEST_F(DiaryTest, TodaysDayOffSurvivesOtherResultsButNotAMatch)
{
    Schedule({2022, 11, 30})._played = true;
    Schedule({2022, 12, 3});
    PlanDecember();
    // A day off can be given only once: the same question is answered with false after it has been
    // taken.
    ASSERT_TRUE(diary.CanAddSquadDayOffToday(diary.thisMonthsDiary));
    diary.SetTodaysEvent(training, int(TrainingIntensity::dayOff));

    // Nothing about today has changed, so the refit must leave the user's choice alone; only a
    // match scheduled for today replaces it.
    diary.UpdateForNewFixtures();
    EXPECT_TRUE(diary.GetDaysEvent(Today())->IsDayOff());
    EXPECT_FALSE(diary.CanAddSquadDayOffToday(diary.thisMonthsDiary));

    Schedule(Today());
    diary.UpdateForNewFixtures();
    EXPECT_TRUE(diary.GetDaysEvent(Today())->IsMatch());
}

TEST_F(DiaryTest, OnlyActivitiesThatEndInTimeForTheMatchAreOffered)
{
    Schedule({2022, 12, 5});
    PlanDecember();
    // With the match on the 5th, only three days lie between today and it. ElementsAre also fixes
    // the order in which the activities are offered.
    EXPECT_THAT(DiaryManager::GetPotentialEventsForDay(diary.thisMonthsDiary, Today(), true),
                testing::ElementsAre(squadMoraleCamp, squadRecoveryResort, managerAwayTrip, teamBuildingBreak,
                                     staffBreak, teamNightOut));
    diary.SetTodaysEvent(squadMoraleCamp, -1);
    // The morale camp begun on the 1st still takes up the 2nd, so nothing can start there.
    EXPECT_THAT(DiaryManager::GetPotentialEventsForDay(diary.thisMonthsDiary, {2022, 12, 2}, false),
                testing::IsEmpty());
}

TEST_F(DiaryTest, TrainingBuildsSharpnessOnlyUpToItsCeiling)
{
    Player& player = *club.Squad().GetPlayers().front();
    player._dateOfBirth = Date(1992, 1, 1);
    // Read from the player after his birth date is set, so the expected gain follows his own
    // modifiers and not a fixed number.
    const float conditioning = player.GetSportsScientistScalar() * player.GetWorkRateModifier();
    // From 20 the session adds 4 times the conditioning. From 99 the value comes down to 98, so
    // the ceiling also lowers a player who is above it. Fitness rises from 70 to about 71.042 both
    // times, whatever the sharpness.
    for (const auto& [before, after] : {std::pair(20.0f, 20 + 4 * conditioning), std::pair(99.0f, 98.0f)}) {
        player._morale = player._fitness = 70;
        player._matchSharpness = before;
        DiaryManager::RunActivity({training, int(TrainingIntensity::high)});
        EXPECT_NEAR(player._matchSharpness, after, 0.1f);
        EXPECT_NEAR(player._fitness, 71.042f, 0.01f);
    }
}

TEST_F(DiaryTest, ATrainingCampSharpensTheSquadAndIsReportedOnItsReturn)
{
    Player& player = *club.Squad().GetPlayers().front();
    player._matchSharpness = 50;
    DiaryManager::RunActivity({trainingCamp, -1});

    EXPECT_FLOAT_EQ(player._matchSharpness, 70);
    EXPECT_EQ(DiaryManager::GetActivityCostToClub(trainingCamp), 13'500);
    const auto* report =
        FindRow(TickerTapeList::Messages(), &TickerTapeEntry::panelType, MessageType::TrainingCampReturn);
    // Stops here if no report was queued, because the next line dereferences the row.
    ASSERT_TRUE(report);
    EXPECT_EQ((*report)->delay, 3);
}

TEST_F(DiaryTest, EachActivityDoesToThePlayersWhatItsCardShows)
{
    // Low morale leaves the manager room to lift it by any activity's amount.
    auto reset = [this] {
        for (Player* player : club.Squad().GetPlayers()) {
            player->_injuryIndex = -1;
            player->_fitness = player->_matchSharpness = player->_behaviour = 50;
            player->_morale = 5;
        }
        // A role may have no one in it, hence the null check here and in staffMorale.
        for (const StaffType role : kStaffRoles) {
            if (Staff* member = club.GetStaffMember(role))
                member->_morale = 50;
        }
    };
    auto staffMorale = [this] {
        float total = 0;
        for (const StaffType role : kStaffRoles) {
            if (const Staff* member = club.GetStaffMember(role))
                total += member->_morale;
        }
        return total;
    };
    auto moraleOf = [this] {
        std::vector<float> morale;
        for (const Player* player : club.Squad().GetPlayers())
            morale.push_back(player->_morale);
        return morale;
    };
    for (const DiaryEvent activity : {squadStaffLuxeryBreak, squadMoraleCamp, squadRecoveryResort, managerAwayTrip,
                                      teamBuildingBreak, squadRehab, staffBreak, teamNightOut, trainingCamp}) {
        SCOPED_TRACE(int(activity));
        const DiaryManager::SquadEffects shown = DiaryManager::GetSquadEffects(activity);
        reset();
        // The expected morale comes from applying the card's percentage through MoraleManager.
        // With no morale effect the call is skipped and the players are expected to stay at 5.
        if (shown.morale != 0)
            MoraleManager::AdjustAllPlayersMoraleByPrecentage(club, float(shown.morale));
        const std::vector<float> cheered = moraleOf();
        // Undoes the trial lift, so that the activity starts from the same values and its effect
        // is not added on top.
        reset();
        const float staffBefore = staffMorale();

        DiaryManager::RunActivity({activity, -1});

        for (const Player* player : club.Squad().GetPlayers()) {
            EXPECT_FLOAT_EQ(player->_fitness, 50.0f + shown.fitness);
            EXPECT_FLOAT_EQ(player->_matchSharpness, 50 + shown.sharpness);
            EXPECT_FLOAT_EQ(player->_behaviour, 50.0f + shown.behaviour);
        }
        // Compares player by player in squad order, so a lift that is right only on average fails.
        EXPECT_EQ(moraleOf(), cheered);
        // Only the direction is checked: the staff's total must rise exactly when the card says
        // so.
        EXPECT_EQ(staffMorale() > staffBefore, shown.liftsStaff);
    }
    // Fixed numbers for a few cards, because the loop compares activity and card only with each
    // other and would accept both changing together.
    EXPECT_EQ(DiaryManager::GetSquadEffects(squadMoraleCamp).fitness, 0);
    EXPECT_EQ(DiaryManager::GetSquadEffects(teamBuildingBreak).morale, 40);
    EXPECT_EQ(DiaryManager::GetSquadEffects(trainingCamp).morale, 20);
}

TEST_F(DiaryTest, ADiaryThatWasNeverBuiltCanBeSavedBookedAndRun)
{
    diary = {};
    // With both months empty the saved form is just Bytes(4), with no day entries to store.
    EXPECT_EQ(Serialize(diary), Bytes(4));
    // On the last day of the year, tomorrow belongs to next month's diary, which has not been
    // built either.
    DateManager::SetDate({2022, 12, 31});
    EXPECT_EQ(DiaryManager::GetDaysUntilMatchOrEvent(diary.thisMonthsDiary, Today()), 1);
    diary.SetTomorrowsEvent(teamNightOut, -1);

    diary.Advance(31, true);

    DiaryManager loaded;
    Deserialize(loaded, Serialize(diary));
    // The night out booked for tomorrow has become 1 January, and the month has been filled out to
    // 31 days. The 28 entries that follow are February's. Checking a loaded copy covers saving and
    // loading as well.
    EXPECT_EQ(Spell(loaded.thisMonthsDiary), "A" + std::string(30, '.'));
    EXPECT_EQ(Count(loaded.nextMonthsDiary), 28);
}

} // namespace

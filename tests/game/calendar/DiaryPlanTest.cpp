/*
 * Exercises the planning of a month ahead: what friendlies and activities cost, which opponents
 * are offered, and what confirming or clearing a plan changes. The fixture gives the user a job, a
 * July diary and a known coin balance, and tests then open a DiaryPlan on that shared state. Diary
 * edits stay inside the plan until OnConfirm succeeds, whereas a selected friendly is a fixture in
 * FixtureManager at once. Tests that alter the user's diary directly must do so before they
 * construct the plan they check.
 */
#include "game/calendar/diary/DiaryPlan.h"

#include "base/Lists.h"
#include "game/calendar/FixtureManager.h"
#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "support/WorldTest.h"

namespace {

/// A club of England's fourth tier, about to plan July.
class Planning : public WorldTest {
protected:
    Planning()
    {
        TakeJob();
        // No earlier month is passed in, so nothing spills over into July. The final false leaves
        // the month without staff activities; the busy-month test passes true to get them.
        User().diary.nextMonthsDiary = DiaryManager::SetUpMonth({}, MyClub(), {2022, 7, 1}, false);
        User()._coins = 50'000;
    }

    // Returns the earliest day on which the plan offers the activity. The walk has no other exit,
    // so the activity must be on offer somewhere from the start date on.
    static Date FirstDayFor(const DiaryPlan& plan, DiaryEvent activity)
    {
        Date day = plan.StartDate();
        while (!Contains(plan.OfferedOn(day), activity))
            day = day.AddDays(1);
        return day;
    }
};

TEST_F(Planning, FriendlyFeeFollowsFanbaseTierGroundAndCountry)
{
    // The rows vary one thing at a time where they can: the same English third-tier club costs
    // 3000 at home and 1000 away, and a sixth-tier club with the same fanbase costs nothing.
    struct Case {
        Country country;
        int tier, fanbase;
        bool atHome;
        int fee;
    };
    for (const Case& each : {Case{Country::England, 3, 1'500'000, true, 3000},
                             {Country::England, 3, 1'500'000, false, 1000},
                             {Country::England, 6, 1'500'000, true, 0},
                             {Country::Spain, 2, 1'500'000, true, 5000},
                             {Country::Spain, 1, 4'500'000, true, 17'000}}) {
        Club& opponent = ClubIn(each.country, each.tier);
        // Overwriting the fanbase keeps the fee independent of whatever the world gave this club.
        opponent._fanbase = each.fanbase;
        EXPECT_EQ(Friendlies::GetFriendlyOpponentFee(MyClub(), &opponent, each.atHome, false), each.fee);
        // With the last argument true the fee drops to 0 for every row, whatever the club.
        EXPECT_EQ(Friendlies::GetFriendlyOpponentFee(MyClub(), &opponent, each.atHome, true), 0);
    }
}

TEST_F(Planning, OpponentsComeFromOtherDivisionsAndAreNotMetTwice)
{
    const std::vector<Club*> offered = Friendlies::GetPotentialFriendlyOpponentsForDate(MyClub(), {2022, 7, 2});
    ASSERT_EQ(Count(offered), 24);
    // Largest fanbase first, so a caller can show the list as it comes.
    EXPECT_TRUE(std::ranges::is_sorted(offered, std::greater(), &Club::_fanbase));
    for (const Club* club : offered) {
        EXPECT_EQ(club->GetCountry(), Country::England);
        // The user's club is in tier 4, so its own division must be absent from the list.
        EXPECT_NE(club->GetTier(false), 4);
        // Looks through the friendlies already arranged for the user's club, since a club met in
        // one of them must not be offered again.
        for (const Fixture* friendly : FixtureManager::GetAllFixturesForClubInCompetition(MyClub()->_clubID, "F"))
            EXPECT_FALSE(friendly->Involves(club->_clubID));
    }
}

TEST_F(Planning, AwayFriendlyCostsTheAwayFeeAndIsSavedOnlyWhenPaid)
{
    DiaryPlan plan(DiaryView::nextMonth);
    const Date day = FirstDayFor(plan, DiaryEvent::friendly);
    Club& giant = ClubIn(Country::England, 1);
    giant._fanbase = 3'000'000;
    ASSERT_TRUE(plan.OnSelectTeam(day, {&giant, false}));
    // The false in the selection means away, so the giant is the home team. The fixture can be
    // looked up although the plan has not been confirmed yet.
    EXPECT_EQ(FixtureManager::GetFixture(plan.FriendlyOn(day))->_homeTeam, &giant);
    EXPECT_EQ(plan.CoinCost(), 2000);

    const Date outing = FirstDayFor(plan, DiaryEvent::teamNightOut);
    plan.OnSetEvent(outing, DiaryEvent::teamNightOut);
    // One coin short must fail as a whole: the saved diary, read from the user and not from the
    // plan, still has no activity on that day. With the missing coin added, the balance equals the
    // cost and ends at 0.
    User()._coins = plan.CoinCost() - 1;
    EXPECT_FALSE(plan.OnConfirm());
    EXPECT_FALSE(User().diary.GetDaysEvent(outing)->IsActivity());
    ++User()._coins;
    EXPECT_TRUE(plan.OnConfirm());
    EXPECT_EQ(User()._coins, 0);
    EXPECT_EQ(User().diary.GetDaysEvent(outing)->todaysEvent, DiaryEvent::teamNightOut);
}

TEST_F(Planning, TheMonthsDiaryCountsWhatItsPlanCostOnceTheMonthHasBegun)
{
    // Planning for July opens on 15 June, so on the 16th the plan can be made.
    AdvanceTo({2022, 6, 16});
    User()._coins = 50'000;
    DiaryPlan plan(DiaryView::nextMonth);
    // Counts the friendlies that July already holds, so that the final check can expect exactly
    // one more.
    const int fixed = CountIf(plan.GetDiaryWithChanges(),
                              [](const DiaryEntry& entry) { return entry.todaysEvent == DiaryEvent::friendly; });
    Club& giant = ClubIn(Country::England, 1);
    giant._fanbase = 3'000'000;
    ASSERT_TRUE(plan.OnSelectTeam(FirstDayFor(plan, DiaryEvent::friendly), {&giant, false}));
    plan.OnSetEvent(FirstDayFor(plan, DiaryEvent::teamNightOut), DiaryEvent::teamNightOut);
    const int paid = plan.CoinCost();
    // A total above the night out's own price proves that the friendly's fee is in it too;
    // otherwise the later comparison could pass without covering friendlies.
    ASSERT_GT(paid, DiaryManager::GetActivityIAPCost(DiaryEvent::teamNightOut, true));
    ASSERT_TRUE(plan.OnConfirm());

    AdvanceTo({2022, 7, 20});
    // By 20 July the planned month has become the current one. The new plan has nothing but the
    // saved state to work from, and must still arrive at the same cost.
    const DiaryPlan july(DiaryView::currentMonth);
    EXPECT_EQ(july.CoinCost(), paid);
    EXPECT_EQ(CountIf(july.GetDiaryWithChanges(),
                      [](const DiaryEntry& entry) { return entry.todaysEvent == DiaryEvent::friendly; }),
              fixed + 1);
}

TEST_F(Planning, ClearAllCancelsBookedFriendliesAndKeepsFixedOnes)
{
    // Taken before anything is booked, so equality after the clearing shows that the booked
    // friendly is gone and no older fixture went with it.
    const FixtureManager::List before = FixtureManager::GetAllFixturesForClub(MyClub());
    DiaryPlan plan(DiaryView::nextMonth);
    const int matches = CountIf(plan.GetDiaryWithChanges(), &DiaryEntry::IsMatch);
    // Without a match in the month, the claim that fixed matches survive would prove nothing.
    ASSERT_GT(matches, 0);
    plan.OnSelectTeam(FirstDayFor(plan, DiaryEvent::friendly), {&ClubIn(Country::England, 1), true});
    plan.OnSetEvent(FirstDayFor(plan, DiaryEvent::teamNightOut), DiaryEvent::teamNightOut);

    plan.OnClearAll();
    EXPECT_EQ(plan.CoinCost(), 0);
    EXPECT_EQ(FixtureManager::GetAllFixturesForClub(MyClub()), before);
    EXPECT_EQ(CountIf(plan.GetDiaryWithChanges(), &DiaryEntry::IsMatch), matches);
}

TEST_F(Planning, OpponentLeavesItsOwnFriendlyToAStandIn)
{
    const Fixture* clash = FirstWhere(FixtureManager::GetAllFixturesForCompetition("F"),
                                      [](const Fixture* friendly) { return !friendly->Involves(MyClub()->_clubID); });
    const Club *host = clash->_homeTeam, *guest = clash->_awayTeam;
    // The date asked about is two days after the match, which is still close enough to make the
    // host give it up.
    ASSERT_TRUE(Friendlies::CheckForAndSwapOutOpponentFromFixture(*host, clash->_matchDate.AddDays(2)));
    // Including nullptr rules out a slot that was merely emptied, and including the guest rules
    // out a club playing itself.
    EXPECT_FALSE(IsOneOf(clash->_homeTeam, host, guest, nullptr));
    EXPECT_EQ(clash->_awayTeam, guest);
}

} // namespace

TEST(PlanningDay, FallsEightDaysBeforeTheMonthEndsAndInMidJuneForThePreSeason)
{
    // July has 31 days, so 31 - 8 gives the 23rd; February 2023 has 28, which gives the 20th.
    // Dates in May and June both lead to 15 June. The result may lie before the day passed in, as
    // it does for 28 February and 30 June.
    for (const auto& [day, opens] : {std::pair{Date{2022, 7, 5}, Date{2022, 7, 23}},
                                     {Date{2023, 2, 28}, Date{2023, 2, 20}},
                                     {Date{2023, 5, 10}, Date{2023, 6, 15}},
                                     {Date{2022, 6, 30}, Date{2022, 6, 15}}})
        EXPECT_EQ(DiaryManager::DayToPlanNextMonth(day), opens) << day.Month();
}

TEST_F(Planning, WhatTheStaffPlannedBeforeTheUserLookedIsPencilledInAndCostsHimNoCoins)
{
    // Serves only to find a suitable day. It was built before the staff's entry exists, so a
    // second plan is needed to see that entry.
    DiaryPlan looking(DiaryView::nextMonth);
    const Date staffsDay = FirstDayFor(looking, DiaryEvent::squadRecoveryResort);
    // Entries are indexed from 0, so day 1 of the month is at index 0.
    User().diary.nextMonthsDiary.at(staffsDay.Day() - 1).SetEvent(DiaryEvent::squadRecoveryResort, -1);

    DiaryPlan plan(DiaryView::nextMonth);
    EXPECT_TRUE(plan.IsPencilledIn(staffsDay));
    EXPECT_EQ(plan.CoinCost(), 0);
    // The club still pays money for a pencilled activity; only the user's coins are spared.
    EXPECT_EQ(plan.MoneyCost(), DiaryManager::GetActivityCostToClub(DiaryEvent::squadRecoveryResort));
    const Date usersDay = FirstDayFor(plan, DiaryEvent::teamNightOut);
    plan.OnSetEvent(usersDay, DiaryEvent::teamNightOut);
    // Runs through the last day of the month, so the user's own booking is also shown not to count
    // as pencilled in.
    for (Date day = plan.StartDate(); day <= plan.StartDate().EndOfMonth(); day = day.AddDays(1)) {
        EXPECT_EQ(plan.IsPencilledIn(day), day == staffsDay) << day.ToShortString();
    }
    EXPECT_EQ(plan.CoinCost(), DiaryManager::GetActivityIAPCost(DiaryEvent::teamNightOut, true));

    // Something else booked in its place is the user's own, and his coins pay for it.
    plan.OnClearEvent(staffsDay);
    EXPECT_FALSE(plan.IsPencilledIn(staffsDay));
    plan.OnSetEvent(staffsDay, DiaryEvent::teamNightOut);
    EXPECT_FALSE(plan.IsPencilledIn(staffsDay));
    // Both night outs are now charged, the second because clearing the staff's entry ended its
    // exemption for that day.
    EXPECT_EQ(plan.CoinCost(), 2 * DiaryManager::GetActivityIAPCost(DiaryEvent::teamNightOut, true));
}

TEST_F(Planning, TheAssistantsPlanForABusyMonthIsConfirmedAsItStandsWithoutSpendingACoin)
{
    // Five league rounds in the first fortnight of October, as his plan offers them.
    AdvanceTo({2022, 9, 22});
    // A reference to the live diary, so the assignment below replaces the month that the plan will
    // read.
    DiaryManager::Month& october = User().diary.nextMonthsDiary;
    october = DiaryManager::SetUpMonth(User().diary.thisMonthsDiary, MyClub(), {2022, 10, 1}, true);
    const int activities = CountIf(
        october, [](const DiaryEntry& entry) { return DiaryManager::GetActivityIAPCost(entry.todaysEvent, true) > 0; });
    ASSERT_GT(activities, 0) << "the staff planned nothing to pay for";
    // A copy, unlike october, so it keeps the staff's version whatever OnConfirm writes.
    const DiaryManager::Month planned = october;
    User()._coins = 50'000;

    DiaryPlan plan(DiaryView::nextMonth);
    EXPECT_EQ(plan.CoinCost(), 0);
    ASSERT_TRUE(plan.OnConfirm());
    EXPECT_EQ(User()._coins, 50'000);
    EXPECT_EQ(User().diary.nextMonthsDiary, planned);
}

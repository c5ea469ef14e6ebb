// Planning a month, and buying a boost.

#include "base/Format.h"
#include "game/calendar/FixtureManager.h"
#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "screens/Links.h"
#include "screens/season/DiaryPanel.h"
#include "text/Localization.h"
#include "tour/Tour.h"

namespace {

/// Whether the whole of the item lies inside everything that scrolls around it.
bool InFullView(const Node& node)
{
    constexpr float kTolerance = 0.5f;
    const float height = node.Size().y;
    float top = node.Position().y;
    // What a view scrolls lies in its content item, which stands contentY above the view's own top.
    for (Node view = node.Parent(); view; view = view.Parent()) {
        if (view.Has("contentY") && view.Has("contentHeight") &&
            (top < -kTolerance || top + height > view.Size().y + kTolerance))
            return false;
        top += view.Position().y;
    }
    return true;
}

Date FirstDayFor(const DiaryPlan& plan, DiaryEvent activity)
{
    Date day = plan.StartDate();
    while (!Contains(plan.OfferedOn(day), activity))
        day = day.AddDays(1);
    return day;
}

void Book(Tour& tour, const DiaryPlan& plan, Date day, DiaryEvent activity)
{
    tour.TapRow("days", day.Day() - 1);
    tour.Expect<DiaryAddRemoveEventPopUp>();
    tour.Tap(tour.Row("events", IndexOf(plan.OfferedOn(day), activity)).Find("add"));
}

const Journey kPlanningJuly([](Tour& tour) {
    tour.StartCareer();
    User().AddCoins(100'000);
    tour.SkipTo({2022, 6, 16});
    // The staff pencil in a break, as they do for a month of many matches.
    const Date staffsDay = FirstDayFor(DiaryPlan(DiaryView::nextMonth), DiaryEvent::squadRecoveryResort);
    User().diary.nextMonthsDiary.at(staffsDay.Day() - 1).SetEvent(DiaryEvent::squadRecoveryResort, -1);
    Presenter::Current().Open({.screen = Screen::NextMonthPlanner});
    const DiaryPlan& plan = tour.Expect<DiaryPanel>().Plan();
    tour.Settle();
    tour.Require(plan.IsPencilledIn(staffsDay), "the staff's break is in the plan");
    tour.TapRow("days", staffsDay.Day() - 1);
    tour.Expect<DiaryAddRemoveEventPopUp>();
    const std::string coins = Localization::Format(
        "Career.Coins", FormatNumber(DiaryManager::GetActivityIAPCost(DiaryEvent::squadRecoveryResort, true), "N0"));
    tour.Require(!tour.Sees(coins), "the card of a break that the staff pencilled in asks none of the user's coins");
    tour.Picture("DiaryAddRemoveEventPopUp-pencilled");
    tour.Tap(tour.Row("events", 0).Find("remove"));

    const Date matchDay = FirstDayFor(plan, DiaryEvent::friendly);
    Book(tour, plan, matchDay, DiaryEvent::friendly);
    tour.Expect<FriendlyTeamSelect>();
    tour.Tap(tour.Row("teams", 1).Find("book"));
    Book(tour, plan, FirstDayFor(plan, DiaryEvent::teamNightOut), DiaryEvent::teamNightOut);
    // A match in a cup of a long name: a box too narrow for the whole gives the short form, not a name cut short.
    const Node matchBox = tour.Row("days", matchDay.Day() - 1);
    matchBox.Set("detail", Localization::Text("AwayShort") + " · Non League Trophy");
    matchBox.Set("detailShort", Localization::Text("AwayShort") + " · NLT");
    tour.Settle();
    tour.Picture("Planner-booked");
    tour.Require(!matchBox.Find("detailLine").GetBool("truncated"), "a match's competition reads whole in its box");
    tour.Require(tour.Sees(Localization::Format("Career.Coins", FormatNumber(plan.CoinCost(), "N0"))),
                 "Confirm names the coins it spends");
    tour.TapRow("days", matchDay.Day() - 1);
    tour.Picture("DiaryAddRemoveEventPopUp-friendly");
    tour.Back();

    const int left = User().GetCoinBalance() - plan.CoinCost();
    tour.Tap("confirm");
    tour.Require(User().GetCoinBalance() == left, "the plan is paid for");
    const Fixture* friendly = FixtureManager::GetFixture(User().diary.GetDaysEvent(matchDay)->eventParam);
    tour.Require(friendly && friendly->_matchDate == matchDay && friendly->Involves(MyClub()->_clubID),
                 "the friendly is on");

    tour.SkipTo({2022, 7, 20});
    tour.OpenTab("Diary.Tab");
    tour.Require(tour.Sees(Words("TeamNightOut")), "what was paid for stays in the diary");
    tour.Expect<DiaryPanel>();
    tour.Require(InFullView(tour.Row("days", Today().Day() - 1)), "the diary opens at today");
});

const Journey kBuyingABoost([](Tour& tour) {
    tour.StartCareer();
    // Investors come back once the season's books are closed.
    tour.SkipTo({2022, 6, 9});
    // The first offer is pictured as the pop-up is first seen; the second gets a picture of its own. Neither is
    // bought: the coins a new career starts with pay for what follows.
    Presenter::Current().Open(
        {.screen = Screen::Purchase, .value = static_cast<int>(StoreManager::PurchaseID::BillionaireInvestment)});
    tour.Settle();
    tour.Back();
    Presenter::Current().Open(
        {.screen = Screen::Purchase, .value = static_cast<int>(StoreManager::PurchaseID::MoraleCamp)});
    tour.Settle();
    tour.Picture("PurchasePopup-morale-camp");
    tour.Back();
    tour.OpenTab("Activities.Title");
    tour.TapText(Words("TicketPromotion"));
    tour.Tap("buy");
    tour.Require(UserMsgData().ticketDemandBoostDaysRemaining > 0, "the promotion runs");
    tour.Tap("publicRelations");
    tour.Tap("buy");

    const float reputation = User().reputation;
    tour.OpenTab("Profile.Tab");
    tour.Tap("boostReputation");
    tour.Require(User().reputation > reputation, "the user's name is better known");

    tour.AnswerInterruptions();
    tour.Picture("MyProfilePanel-after-buying");
    Staff& manager = *MyClub()->GetManager();
    const auto morale = manager._morale = 40;
    Links::OpenStaff(manager);
    tour.Settle();
    tour.Tap("moraleBoost");
    tour.Require(manager._morale > morale, "the manager cheers up");
    tour.Picture("staff-morale");
});

} // namespace

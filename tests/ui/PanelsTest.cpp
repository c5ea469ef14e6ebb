/*
 * Checks the panels of a scene: their groups, history, back key and queue of notices, and after
 * them the curves of the Tweener. Panels are told to come or go, Step lets the time of their
 * transitions pass, and then the state of the scene is read. Most tests use Blank, a panel with no
 * content that counts its refreshes. Notices are judged by the title on show, which reads as empty
 * while the notice is inactive.
 */
#include "engine/Robot.h"
#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/core/DataManager.h"
#include "text/ScriptLocalization.h"
#include "ui/NotificationPopUp.h"
#include "ui/SceneTest.h"
#include "ui/Tweener.h"

namespace {

// The using line lets a test switch off the back key for one panel.
struct Blank : BasePanel {
    Blank() : BasePanel("kit/Layer") {}
    void Refresh() override { ++refreshes; }
    using BasePanel::m_allowBackOnEsc;
    int refreshes = 0;
};

class Panels : public SceneTest {
protected:
    Blank& New(const char* group) { return static_cast<Blank&>(scene.Add<Blank>(group).Panel()); }

    // Time passes before the key, so that a transition under way can end, and after it, so that
    // its effect can be seen by the caller.
    void PressBack()
    {
        Step(0.5f);
        Robot::PressBack();
        Step(0.5f);
    }
};

} // namespace

// Makes 3000 random moves on six panels in three groups, many of them while a transition is still
// running, and looks at the state after every fiftieth.
TEST_F(Panels, OpeningInterruptingAndClosingInAnyOrderLeavesNoLock)
{
    std::vector<Blank*> panels;
    for (const char* group :
         {Groups::Pages, Groups::Pages, Groups::Pages, Groups::PopUps, Groups::PopUps, Groups::Messages})
        panels.push_back(&New(group));
    // One completed transition in three opens another panel from inside the signal. If each did
    // so, the chain might not come to rest before the checks.
    int chained = 0;
    const auto openAnother = [&] { ++chained % 3 == 0 ? Random::Pick(panels)->BringIn() : void(); };
    const Connection afterLeaving = panels[3]->DismissComplete.Connect(openAnother);
    const Connection afterArriving = panels[0]->BringInComplete.Connect(openAnother);

    for (int move = 0; move < 3000; ++move) {
        Blank& panel = *Random::Pick(panels);
        switch (Random::Range(0, 5)) {
        case 0: panel.BringIn(); break;
        case 1: panel.Dismiss(); break;
        case 2: panel.Toggle(); break;
        case 3: panel.GoToLastPanel(); break;
        // At most a fifth of a second passes, so that later moves can cut into a transition
        // halfway.
        default: Step(Random::Range(0.0f, 0.2f));
        }
        if (move % 50 != 0)
            continue;
        // The invariants hold at rest, so running transitions and the chains they start get two
        // seconds to end.
        Step(2);
        ASSERT_FALSE(scene.InputLock().InputLocked());
        // At rest a panel is active exactly when it is the current one of its group, and visible
        // exactly then too.
        for (const Blank* each : panels)
            ASSERT_TRUE(each->IsActive() == each->IsCurrent() && each->Root().IsVisible() == each->IsCurrent());
    }
}

TEST_F(Panels, TheHistoryKeepsTheLastTenPagesAndRefreshesThemOnTheWayBack)
{
    std::vector<Blank*> pages;
    for (int i = 0; i < 12; ++i)
        pages.emplace_back(&New(Groups::Pages))->BringIn();
    // Bringing in the page that is already in front does not refresh it again, so its count stays
    // at 1.
    pages.back()->BringIn();
    EXPECT_EQ(pages.back()->refreshes, 1);
    // Pages 0 to 11 were opened, and page 11 is in front with the ten before it, 1 to 10, in the
    // history. Ten presses lead back to page 1, and the eleventh finds nothing more.
    for (int i = 0; i < 11; ++i)
        PressBack();
    EXPECT_EQ(scene.FrontPanel(), pages[1]);
    // Once when it was opened and once on the way back.
    EXPECT_EQ(pages[1]->refreshes, 2);
}

TEST_F(Panels, OnlyTheFrontPopUpHearsTheBackKey)
{
    Blank &first = New(Groups::Pages), &second = New(Groups::Pages);
    Blank &popUp = New(Groups::PopUps), &call = New(Groups::Messages);
    for (Blank* panel : {&first, &second, &popUp, &call})
        panel->BringIn();

    // A front panel that refuses the key also keeps it from the pop-up behind it: both stay open.
    call.m_allowBackOnEsc = false;
    PressBack();
    EXPECT_TRUE(call.IsActive() && popUp.IsActive());
    call.Dismiss();
    // With the message gone the same key closes the pop-up and leaves the page alone; the next
    // press goes back a page.
    PressBack();
    EXPECT_EQ(scene.FrontPanel(), &second);
    PressBack();
    EXPECT_EQ(scene.FrontPanel(), &first);
}

TEST_F(Panels, ANestedGroupIsActiveOnlyWhileItsParentIs)
{
    Blank& parent = New(Groups::Pages);
    scene.AddGroup({.m_groupID = "Inner", .m_parentPanel = &parent}, parent.Root());
    Blank& child = New("Inner");
    // The child becomes the current panel of its group, but stays inactive until the parent
    // arrives, and then needs no call of its own.
    child.BringIn();
    EXPECT_FALSE(child.IsActive());
    parent.BringIn();
    EXPECT_TRUE(child.IsActive());
}

TEST_F(Panels, ANoticeWaitsForThePopUpAndForTheNoticeBeforeIt)
{
    Blank& popUp = New(Groups::PopUps);
    NotificationPopUp& notice = Panel<NotificationPopUp>();
    const auto shown = [&] { return notice.IsActive() ? Text(notice.Root().Find("title")).GetText() : ""; };
    popUp.BringIn();
    notice.ShowNotification("First", "", false);
    notice.ShowNotification("Second", "", false);
    // The same notice is already waiting, so it is not queued twice and two remain.
    notice.ShowNotification("First", "", false);
    Step(3);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(notice.Waiting(), 2);

    popUp.Dismiss();
    Step(0.5f);
    EXPECT_EQ(shown(), "First");
    // Each notice leaves by itself: the second has taken the place of the first after 2.5 seconds
    // in all, and is gone 2.5 seconds later.
    Step(2);
    EXPECT_EQ(shown(), "Second");
    Step(2.5f);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(notice.Waiting(), 0);
}

TEST_F(Panels, ANoticeOfWorkGoingOnGivesWayToTheNextAndCanBeWithdrawnWhileItWaits)
{
    NotificationPopUp& notice = Panel<NotificationPopUp>();
    const auto shown = [&] { return notice.IsActive() ? Text(notice.Root().Find("title")).GetText() : ""; };
    notice.ShowNotification("Exporting", "", true);
    // An ordinary notice would have gone by now; one of work going on stays until something
    // replaces or withdraws it.
    Step(3);
    EXPECT_EQ(shown(), "Exporting");
    notice.ShowNotification("Exported", "", false);
    // No time has passed: the next notice takes over at once and does not queue.
    EXPECT_EQ(shown(), "Exported");
    Step(2.5f);
    EXPECT_EQ(shown(), "");

    Blank& popUp = New(Groups::PopUps);
    popUp.BringIn();
    notice.ShowNotification("Importing", "", true);
    // Withdrawn while still waiting behind the pop-up, it must leave the queue as well, or it
    // would appear when the pop-up closes.
    notice.DismissProcessingMessage();
    popUp.Dismiss();
    Step(1);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(notice.Waiting(), 0);
}

// "Game saved" speaks of today: it goes when the day ends under it, and one that waited behind a pop-up past its day is
// never shown.
TEST_F(Panels, TheNoticeOfASaveIsShownOnlyOnTheDayThatWasSaved)
{
    // DataManager is shared and outlives the test, so the user set here is taken away again at the
    // end.
    DataManager::Instance().CurrentUser = std::make_unique<ZEFUser>();
    NotificationPopUp& notice = Panel<NotificationPopUp>();
    const auto shown = [&] { return notice.IsActive() ? Text(notice.Root().Find("title")).GetText() : ""; };
    DateManager::SetDate(Date(2022, 7, 16));
    notice.DoNotificationSave();
    Step(0.7f);
    ASSERT_EQ(shown(), ScriptLocalization::GameSaved());
    EXPECT_TRUE(notice.ShowsSaved());
    // The day ends while the notice is on show, and it leaves ahead of its usual time.
    DateManager::SetDate(Date(2022, 7, 17));
    Step(0.5f);
    EXPECT_EQ(shown(), "");

    Blank& popUp = New(Groups::PopUps);
    popUp.BringIn();
    notice.DoNotificationSave();
    Step(1);
    EXPECT_EQ(notice.Waiting(), 1);
    DateManager::SetDate(Date(2022, 7, 18));
    popUp.Dismiss();
    // Looked at frame by frame, because a notice that flashed up for a single frame would be
    // missed by one long step.
    for (int frame = 0; frame < 25; ++frame) {
        Step(kFrame);
        ASSERT_EQ(shown(), "") << "at frame " << frame;
    }
    EXPECT_EQ(notice.Waiting(), 0);

    // On the day it was made, it waits and then shows as before.
    popUp.BringIn();
    notice.DoNotificationSave();
    Step(1);
    popUp.Dismiss();
    Step(0.5f);
    EXPECT_EQ(shown(), ScriptLocalization::GameSaved());
    DataManager::Instance().CurrentUser.reset();
}

// Find throws an error that names the widget, so a mistake in a layout shows up where the widget
// is asked for.
TEST_F(Panels, ALayoutThatLacksAWidgetSaysWhich)
{
    EXPECT_THAT([&] { New(Groups::Pages).Root().Find("scoreboard"); },
                testing::ThrowsMessage<LayoutError>(testing::HasSubstr("scoreboard")));
}

TEST(Tweener, EveryCurveRunsFromItsStartToItsEndThroughKnownPoints)
{
    using enum Tweener::Type;
    // Runs over the curves by number, and so relies on Strong_EaseInOut being the last of them.
    for (int type = 0; type <= static_cast<int>(Strong_EaseInOut); ++type) {
        // Starts at 10 and changes by 4 over a time of 2, so each curve must end at 14.
        const auto at = [type](float time) { return Tweener::Tween(static_cast<Tweener::Type>(type), time, 10, 4, 2); };
        EXPECT_NEAR(at(0), 10, 1e-4) << type;
        EXPECT_NEAR(at(2), 14, 0.005) << type;
        // Curves whose number divides by three must be halfway at half the time: 10 + 4 / 2 = 12.
        EXPECT_TRUE(type % 3 != 0 || std::abs(at(1) - 12) < 1e-4) << type;
    }
    // 1 - (1 - 0.5)^3 = 0.875.
    EXPECT_FLOAT_EQ(Tweener::Tween(Cubic_EaseOut, 0.5f, 0, 1, 1), 0.875f);
    // With an overshoot of 2: 0.5^2 * (3 * 0.5 - 2) = -0.125, below the start, since the curve
    // first draws back.
    EXPECT_FLOAT_EQ(Tweener::Tween(Back_EaseIn, 0.5f, 0, 1, 1, 2), -0.125f);
    // Still in the first arc: 7.5625 * 0.2^2 = 0.3025.
    EXPECT_FLOAT_EQ(Tweener::Tween(Bounce_EaseOut, 0.2f, 0, 1, 1), 0.3025f);
    // The swing is at its peak here: 1 + 2^-1.5 = 1.35355.
    EXPECT_NEAR(Tweener::Tween(Elastic_EaseOut, 0.15f, 0, 1, 1), 1.35355f, 1e-4);
    // An amplitude of its own swings in the caller's units, for a falling change and for none at all.
    EXPECT_NEAR(Tweener::Tween(Elastic_EaseOut, 0.2f, 0, -1, 1, 2), -1.5f, 1e-4);
    // With no change at all the swing remains: 5 + 2^-0.75 = 5.594604. The ease-in below is its
    // mirror in time, as 0.925 = 1 - 0.075.
    EXPECT_NEAR(Tweener::Tween(Elastic_EaseOut, 0.075f, 5, 0, 1, 1), 5.594604f, 1e-4);
    EXPECT_NEAR(Tweener::Tween(Elastic_EaseIn, 0.925f, 5, 0, 1, 1), 5.594604f, 1e-4);
}

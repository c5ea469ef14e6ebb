#include "engine/Robot.h"
#include "engine/Widgets.h"
#include "ui/SceneTest.h"

namespace {

/// A panel that is one button, and counts the taps that reach it.
struct OneButton : BasePanel {
    OneButton() : BasePanel("kit/Button")
    {
        Button(Root()).OnClick([this] { ++taps; });
    }
    int taps = 0;
};

class TapGuardTest : public SceneTest {
protected:
    OneButton& New(const char* group) { return static_cast<OneButton&>(scene.Add<OneButton>(group).Panel()); }

    /// Taps every quarter of a second for as long as given, the way a finger taps a run of pages through.
    void TapThrough(OneButton& panel, float seconds)
    {
        for (; seconds > 0; seconds -= 0.25f) {
            Robot::Tap(panel.Root());
            Step(0.25f);
        }
    }
};

} // namespace

TEST_F(TapGuardTest, WhatComesInUnbiddenTakesNoTapUntilItHasBeenSeen)
{
    for (const char* group : {Groups::Messages, Groups::Warnings, Groups::PopUps, Groups::Questions}) {
        SCOPED_TRACE(group);
        OneButton& panel = New(group);
        panel.BringIn();
        Step(0.1f);
        Robot::Tap(panel.Root());
        Step(0.3f);
        Robot::Tap(panel.Root());
        EXPECT_EQ(panel.taps, 0);
        Step(0.3f);
        Robot::Tap(panel.Root());
        EXPECT_EQ(panel.taps, 1);
        panel.Dismiss();
        Step(0.5f);
    }

    // The player's own way through the hub's pages is not held up.
    OneButton& page = New(Groups::Pages);
    page.BringIn();
    Step(0.3f);
    Robot::Tap(page.Root());
    EXPECT_EQ(page.taps, 1);
}

TEST_F(TapGuardTest, AChoiceWaitsForTheFingerToRest)
{
    OneButton& page = New(Groups::Pages);
    page.BringIn();
    Step(0.5f);
    TapGuard::Hold(0.5f, true);
    TapThrough(page, 3);
    EXPECT_EQ(page.taps, 0) << "a finger that keeps tapping never answers";
    Step(0.5f);
    Robot::Tap(page.Root());
    EXPECT_EQ(page.taps, 1);
    Robot::Tap(page.Root());
    EXPECT_EQ(page.taps, 2) << "once answered, the taps count again";
}

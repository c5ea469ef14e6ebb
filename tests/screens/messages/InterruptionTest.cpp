/*
 * Puts plain panels and interruptions into the groups of a scene and checks which of them may come
 * to the front. An interruption that is raised while something blocks it is held back and comes up
 * by itself once that is dismissed. Time is stepped after a change, as panels do not come and go
 * at once.
 */
#include "screens/messages/Interruption.h"
#include "ui/SceneTest.h"

namespace {

struct Blank : BasePanel {
    Blank() : BasePanel("kit/Layer") {}
};

struct Raised : Interruption {
    Raised() : Interruption("kit/Layer") {}
};

class Interruptions : public SceneTest {
protected:
    template <class T>
    T& New(const char* group)
    {
        // The scene owns the panel. The cast is unchecked and relies on Add having built a T.
        return static_cast<T&>(scene.Add<T>(group).Panel());
    }
    static void Raise(Interruption& interruption) { interruption.Open({}); }
};

} // namespace

TEST_F(Interruptions, OneWaitsForThePopUpOrTheMessageInFrontOfThePagesToClose)
{
    for (const char* group : {Groups::PopUps, Groups::Questions, Groups::Messages, Groups::Warnings}) {
        SCOPED_TRACE(group);
        Blank& first = New<Blank>(group);
        Raised& second = New<Raised>(Groups::Messages);
        first.BringIn();
        Step(0.5f);
        Raise(second);
        Step(0.5f);
        EXPECT_FALSE(second.IsCurrent());
        first.Dismiss();
        Step(0.5f);
        EXPECT_TRUE(second.IsCurrent());
        // The same scene serves all four groups, so this one must be gone before the next round or
        // it would hold up the next interruption.
        second.Dismiss();
        Step(0.5f);
    }
}

TEST_F(Interruptions, AWarningWaitsOnlyForAnotherWarning)
{
    Blank& popUp = New<Blank>(Groups::PopUps);
    Blank& message = New<Blank>(Groups::Messages);
    Raised& warning = New<Raised>(Groups::Warnings);
    Raised& second = New<Raised>(Groups::Warnings);
    popUp.BringIn();
    message.BringIn();
    Step(0.5f);
    Raise(warning);
    Raise(second);
    Step(0.5f);
    // The pop-up and the message are still up here and stay up to the end, so only the first
    // warning can be what holds the second back.
    EXPECT_TRUE(warning.IsCurrent());
    EXPECT_FALSE(second.IsCurrent());
    warning.Dismiss();
    Step(0.5f);
    EXPECT_TRUE(second.IsCurrent());
}

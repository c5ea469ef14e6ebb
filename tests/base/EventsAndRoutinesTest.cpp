/*
 * Exercises `Event` and the coroutine `Routine` where their lists change while in use. Time passes
 * only through `Scheduler::Step`, so the tests choose exactly when a wait ends, and each routine
 * leaves a trace of how far it got.
 */
#include "base/Event.h"
#include "base/Routine.h"

#include <gtest/gtest.h>

TEST(Event, SurvivesListenersThatComeAndGoDuringACall)
{
    Event<int> event;
    std::string heard;
    Connection second, late;
    // The first call removes both listeners and adds a third. The second is then not heard in that
    // same call, and the late one waits for the next.
    Connection first = event.Connect([&](int) {
        heard += "first ";
        second.Disconnect();
        first.Disconnect();
        late = event.Connect([&](int) { heard += "late"; });
    });
    second = event.Connect([&](int) { heard += "second "; });
    event(1);
    EXPECT_EQ(heard, "first ");
    event(2);
    EXPECT_EQ(heard, "first late");
}

namespace {

Routine Child(std::string* trace, bool fail)
{
    co_await Seconds(0.25f);
    if (fail)
        throw std::runtime_error("failed");
    *trace += "child ";
}

Routine Parent(std::string* trace, bool fail)
{
    *trace += "start ";
    co_await Child(trace, fail);
    *trace += "end";
}

Routine EndsItsOwner(std::unique_ptr<RoutineOwner>* owner, std::string* trace)
{
    co_await NextFrame();
    // Destroys the owner of the routine that is running. It still goes on to its next wait, so
    // "alive " is written but "undead" is not.
    owner->reset();
    *trace += "alive ";
    co_await NextFrame();
    *trace += "undead";
}

} // namespace

TEST(Routine, RunsAtOnceToItsFirstWaitAndThenAsTimePasses)
{
    std::string trace;
    RoutineOwner owner;
    owner.Start(Parent(&trace, false));
    // 0.2 is short of the child's wait of 0.25; the second step brings the total to 0.4 and lets
    // both finish.
    Scheduler::Step(0.2f);
    EXPECT_EQ(trace, "start ");
    Scheduler::Step(0.2f);
    EXPECT_EQ(trace, "start child end");
    EXPECT_FALSE(owner.IsRunning());
}

TEST(Routine, DiesWithItsOwnerEvenFromInside)
{
    std::string trace, other;
    auto owner = std::make_unique<RoutineOwner>();
    owner->Start(EndsItsOwner(&owner, &trace));
    owner->Start(Parent(&other, false));
    Scheduler::Step(1);
    Scheduler::Step(1);
    EXPECT_EQ(trace + other, "alive start ");
    EXPECT_TRUE(Scheduler::IsIdle());
}

TEST(Routine, AnExceptionReachesTheFramesEdgeAndSparesTheOthers)
{
    std::string failed, spared;
    RoutineOwner owner;
    owner.Start(Parent(&failed, true));
    owner.Start(Parent(&spared, false));
    // The child's exception passes through its parent and out of `Step`, yet the other routine
    // finishes in that same step.
    EXPECT_THROW(Scheduler::Step(1), std::runtime_error);
    EXPECT_EQ(failed, "start ");
    EXPECT_EQ(spared, "start child end");
}

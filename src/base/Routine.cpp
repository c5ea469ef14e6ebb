/*
 * Runs coroutines as tasks that their owner and the scheduler's list share. A wait records the
 * innermost coroutine and its delay in the task, and Step resumes it there once the delay has run
 * out. A finished routine hands control back to the one awaiting it, and the task is over when its
 * root ends or it is stopped.
 */
#include "base/Routine.h"

#include <algorithm>
#include <optional>

/// A started routine, together with the routines that it is awaiting.
struct RoutineTask {
    explicit RoutineTask(Routine routine) : root(std::move(routine)), resumePoint(root->_handle)
    {
        // Awaited routines copy this pointer from their caller, so a nested wait finds the same
        // task.
        root->_handle.promise().task = this;
    }

    bool IsOver() const { return stopped; }

    void Resume()
    {
        running = true;
        resumePoint.resume();
        running = false;
        // Copied first, because Stop destroys the coroutine and the error stored in it.
        const std::exception_ptr error = root->_handle.promise().error;
        if (stopped || root->_handle.done())
            Stop();
        if (error)
            std::rethrow_exception(error);
    }

    void Stop()
    {
        stopped = true;
        // A coroutine must not be destroyed while it runs, so one that stops itself is left for
        // Resume to drop.
        if (!running)
            root.reset();
    }

    std::optional<Routine> root;
    std::coroutine_handle<> resumePoint;
    float secondsLeft = 0;
    bool running = false;
    bool stopped = false;
};

namespace {

using Tasks = std::vector<std::shared_ptr<RoutineTask>>;

Tasks s_tasks;
float s_frameTime = 0;
double s_clock = 0;

void DropFinished(Tasks& tasks)
{
    std::erase_if(tasks, [](const auto& task) { return task->IsOver(); });
}

bool AnyRunning(const Tasks& tasks)
{
    return std::ranges::any_of(tasks, [](const auto& task) { return !task->IsOver(); });
}

} // namespace

Routine::Handle Routine::await_suspend(Handle caller)
{
    _handle.promise().caller = caller;
    _handle.promise().task = caller.promise().task;
    return _handle;
}

void Routine::await_resume() const
{
    if (_handle.promise().error)
        std::rethrow_exception(_handle.promise().error);
}

void Seconds::await_suspend(Routine::Handle routine) const
{
    RoutineTask& task = *routine.promise().task;
    task.resumePoint = routine;
    // With 0.25 seconds and frames of 0.1, the third frame resumes it: 0.15, 0.05, -0.05.
    task.secondsLeft = _seconds;
}

void RoutineOwner::Start(Routine routine)
{
    const auto task = std::make_shared<RoutineTask>(std::move(routine));
    DropFinished(_tasks);
    _tasks.push_back(task);
    s_tasks.push_back(task);
    task->Resume();
}

void RoutineOwner::StopAll()
{
    // The list is emptied first, so that destructors run by Stop can use this owner without
    // upsetting the loop.
    for (const auto& task : std::exchange(_tasks, {}))
        task->Stop();
}

bool RoutineOwner::IsRunning() const
{
    return AnyRunning(_tasks);
}

void Scheduler::Step(float seconds)
{
    s_frameTime = seconds;
    s_clock += seconds;
    std::exception_ptr firstError;
    // A copy, since a resumed routine may start others and so grow the list; those are first
    // stepped in the next frame.
    for (const auto& task : Tasks(s_tasks)) {
        if (task->IsOver() || task->running || (task->secondsLeft -= seconds) > 0)
            continue;
        try {
            task->Resume();
        } catch (...) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    DropFinished(s_tasks);
    if (firstError)
        std::rethrow_exception(firstError);
}

float Scheduler::FrameTime()
{
    return s_frameTime;
}

double Scheduler::Clock()
{
    return s_clock;
}

bool Scheduler::IsIdle()
{
    return !AnyRunning(s_tasks);
}

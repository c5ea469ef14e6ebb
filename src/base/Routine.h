#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

struct RoutineTask;

/// Work that is spread over frames. A function that returns `Routine` may `co_await NextFrame()`, `Seconds(0.3f)`,
/// `Until(condition)` or another routine. It does nothing until it is awaited or given to a `RoutineOwner`.
/// Take parameters by value: a reference may be gone by the next frame. Keep `?:`, braced aggregates and lambdas that
/// capture by value out of a `co_await` expression, and name them first: GCC 12 destroys such temporaries twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine()
    {
        if (_handle)
            _handle.destroy();
    }

    bool await_ready() const noexcept { return false; }
    Handle await_suspend(Handle caller);
    void await_resume() const;

private:
    friend struct RoutineTask;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Waits at least until the next frame, and on until that much frame time has passed.
class Seconds : public std::suspend_always {
public:
    explicit Seconds(float seconds) : _seconds(seconds) {}
    void await_suspend(Routine::Handle routine) const;

private:
    float _seconds;
};

struct NextFrame : Seconds {
    NextFrame() : Seconds(0) {}
};

/// Tests the condition at once, and then once a frame.
template <class Condition>
Routine Until(Condition condition)
{
    while (!condition())
        co_await NextFrame();
}

/// Runs routines, and ends them when it dies.
class RoutineOwner {
public:
    RoutineOwner() = default;
    RoutineOwner(const RoutineOwner&) = delete;
    RoutineOwner& operator=(const RoutineOwner&) = delete;
    ~RoutineOwner() { StopAll(); }

    /// Runs the routine at once up to its first wait. An exception before that wait reaches the caller.
    void Start(Routine routine);

    /// A routine that stops itself runs on to its next wait.
    void StopAll();
    bool IsRunning() const;

private:
    std::vector<std::shared_ptr<RoutineTask>> _tasks;
};

/// Stepped from outside: by the window at 60 Hz, by tests as fast as they like.
namespace Scheduler {

/// Runs one frame. A routine that throws is ended, the others still run, and the exception then reaches the caller.
void Step(float seconds);

/// The length of the frame that is running.
float FrameTime();
/// The seconds stepped so far.
double Clock();
bool IsIdle();

} // namespace Scheduler

#pragma once

#include <functional>
#include <memory>
#include <vector>

/// Keeps a listener attached to an event for as long as it lives. Either may die first.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<bool> attached) : _attached(std::move(attached)) {}
    Connection(Connection&&) = default;
    Connection& operator=(Connection&& other) noexcept
    {
        Disconnect();
        _attached = std::move(other._attached);
        return *this;
    }
    ~Connection() { Disconnect(); }

    void Disconnect()
    {
        if (const auto attached = _attached.lock())
            *attached = false;
        _attached.reset();
    }

private:
    std::weak_ptr<bool> _attached;
};

/// Calls its listeners in the order they attached: `DateChanged()` raises it. A listener that attaches during a call
/// waits for the next one; one that detaches during a call is not called again. A copy starts with no listeners.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    Connection Connect(std::function<void(Args...)> call)
    {
        std::erase_if(_listeners, [](const auto& listener) { return !listener->attached; });
        const auto& listener = _listeners.emplace_back(std::make_shared<Listener>(Listener{std::move(call)}));
        return Connection(std::shared_ptr<bool>(listener, &listener->attached));
    }

    void operator()(Args... args) const
    {
        if (_listeners.empty())
            return;
        const auto listeners = _listeners;
        for (const auto& listener : listeners) {
            if (listener->attached)
                listener->call(args...);
        }
    }

    void DisconnectAll()
    {
        for (const auto& listener : _listeners)
            listener->attached = false;
        _listeners.clear();
    }

private:
    struct Listener {
        std::function<void(Args...)> call;
        bool attached = true;
    };

    std::vector<std::shared_ptr<Listener>> _listeners;
};

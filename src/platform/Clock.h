#pragma once

#include "base/Date.h"

#include <chrono>

/// The real world's time, as opposed to the game's calendar.
class Clock {
public:
    using Time = std::chrono::local_seconds;

    virtual ~Clock() = default;

    /// On the device's own clock face.
    virtual Time Now() const = 0;
    Date Today() const;

    /// "6/14/2022 3:05:00 PM", as the settings keep it.
    static std::string ToText(Time time);
    static std::optional<Time> FromText(const std::string& text);
};

class SystemClock final : public Clock {
public:
    Time Now() const override;
};

/// Stands at noon of a day until it is moved.
class FixedClock final : public Clock {
public:
    explicit FixedClock(Date day);

    Time Now() const override { return _now; }
    void Advance(std::chrono::seconds time) { _now += time; }

private:
    Time _now;
};

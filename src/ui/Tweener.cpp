#include "ui/Tweener.h"

#include "base/Enums.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// After the straight line, the types come in threes.
enum class Family { Back, Bounce, Circ, Cubic, Elastic, Exponential, Quadratic, Quartic, Quintic, Sinusoidal, Strong };
enum class Ease { In, Out, InOut };

/// A back curve's overshoot, for a move from 0 to 1 in a time of 1.
struct Shape {
    float overshoot;
};

float BounceOut(float x)
{
    const auto arc = [x](float middle, float floor) { return 7.5625f * std::pow(x - middle / 2.75f, 2.0f) + floor; };
    if (x < 1 / 2.75f)
        return arc(0, 0);
    if (x < 2 / 2.75f)
        return arc(1.5f, 0.75f);
    return x < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

/// The elastic curves swing by an amplitude of their own, which is not a share of the change: they are worked in the
/// caller's units. A swing smaller than the change, or none, swings by the change itself.
float Elastic(Ease ease, float time, float start, float change, float duration, float amplitude, float period)
{
    const float x = time / duration;
    if (time == 0)
        return start;
    if (x == 1)
        return start + change;
    if (period == 0)
        period = (ease == Ease::InOut ? 0.45f : 0.3f) * duration;
    float phase = 0;
    if (amplitude == 0 || (change > 0 && amplitude < change) || (change < 0 && amplitude < -change)) {
        amplitude = change;
        phase = period / 4;
    } else {
        phase = period / (2 * kPi) * std::asin(change / amplitude);
    }
    // `u` is the time from the turning point, in the units of `x`.
    const auto swing = [&](float u, float growth) {
        return amplitude * std::exp2(growth * u) * std::sin((u * duration - phase) * 2 * kPi / period);
    };
    switch (ease) {
    case Ease::In: return -swing(x - 1, 10) + start;
    case Ease::Out: return swing(x, -10) + change + start;
    default: {
        const float u = 2 * x - 1;
        return u < 0 ? -0.5f * swing(u, 10) + start : 0.5f * swing(u, -10) + change + start;
    }
    }
}

float EaseIn(Family family, float x, const Shape& shape)
{
    switch (family) {
    case Family::Back: return x * x * ((shape.overshoot + 1) * x - shape.overshoot);
    case Family::Bounce: return 1 - BounceOut(1 - x);
    case Family::Circ: return 1 - std::sqrt(1 - x * x);
    case Family::Exponential: return std::exp2(10 * (x - 1));
    case Family::Sinusoidal: return 1 - std::cos(x * kPi / 2);
    case Family::Quadratic: return x * x;
    case Family::Cubic: return x * x * x;
    case Family::Quartic: return x * x * x * x;
    default: return x * x * x * x * x;
    }
}

float EaseOut(Family family, float x, const Shape& shape)
{
    return 1 - EaseIn(family, 1 - x, shape);
}

float Progress(Family family, Ease ease, float x, const Shape& shape)
{
    const bool exponential = family == Family::Exponential;
    if (exponential) {
        // This curve only approaches its ends, so the ends are set.
        if (x == 0)
            return 0;
        if (x == 1 && ease != Ease::In)
            return 1;
    }
    if (ease == Ease::In)
        return EaseIn(family, x, shape) - (exponential ? 0.001f : 0);
    if (ease == Ease::Out)
        return EaseOut(family, x, shape);
    return x < 0.5f ? EaseIn(family, 2 * x, shape) / 2 : (1 + EaseOut(family, 2 * x - 1, shape)) / 2;
}

} // namespace

float Tweener::Tween(Type tweenType, float time, float startValue, float changeValue, float duration, float overshoot,
                     float period)
{
    const float x = time / duration;
    if (tweenType == Type::None)
        return startValue + changeValue * x;
    if (tweenType < Type::None || tweenType > Type::Strong_EaseInOut)
        return 0;

    const auto ease = static_cast<Ease>((Index(tweenType) - 1) % 3);
    const auto family = static_cast<Family>((Index(tweenType) - 1) / 3);
    if (family == Family::Elastic)
        return Elastic(ease, time, startValue, changeValue, duration, overshoot, period);
    const Shape shape = {.overshoot = ease == Ease::InOut ? overshoot * 1.525f : overshoot};
    return startValue + changeValue * Progress(family, ease, x, shape);
}

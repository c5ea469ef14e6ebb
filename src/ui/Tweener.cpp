#include "ui/Tweener.h"

#include "base/Enums.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// After the straight line, the types come in threes.
enum class Family { Back, Bounce, Circ, Cubic, Elastic, Exponential, Quadratic, Quartic, Quintic, Sinusoidal, Strong };
enum class Ease { In, Out, InOut };

/// A curve's own figures, for a move from 0 to 1 in a time of 1.
struct Shape {
    float overshoot, amplitude, period;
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

/// A swing that dies away with the distance `u` from the turning point.
float Spring(float u, const Shape& shape)
{
    const float amplitude = std::max(shape.amplitude, 1.0f);
    const float phase = shape.period / (2 * kPi) * std::asin(1 / amplitude);
    return amplitude * std::exp2(-10 * std::abs(u)) * std::sin((u - phase) * 2 * kPi / shape.period);
}

float EaseIn(Family family, float x, const Shape& shape)
{
    switch (family) {
    case Family::Back: return x * x * ((shape.overshoot + 1) * x - shape.overshoot);
    case Family::Bounce: return 1 - BounceOut(1 - x);
    case Family::Circ: return 1 - std::sqrt(1 - x * x);
    case Family::Elastic: return -Spring(x - 1, shape);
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
    return family == Family::Elastic ? 1 + Spring(x, shape) : 1 - EaseIn(family, 1 - x, shape);
}

float Progress(Family family, Ease ease, float x, const Shape& shape)
{
    const bool exponential = family == Family::Exponential;
    if (exponential || family == Family::Elastic) {
        // These curves only approach their ends, so the ends are set.
        if (x == 0)
            return 0;
        if (x == 1 && !(exponential && ease == Ease::In))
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
    const Shape shape = {.overshoot = ease == Ease::InOut ? overshoot * 1.525f : overshoot,
                         .amplitude = changeValue == 0 ? 1 : overshoot / std::abs(changeValue),
                         .period = period != 0           ? period / duration
                                   : ease == Ease::InOut ? 0.45f
                                                         : 0.3f};
    return startValue + changeValue * Progress(static_cast<Family>((Index(tweenType) - 1) / 3), ease, x, shape);
}

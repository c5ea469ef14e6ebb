#pragma once

namespace Tweener {

// clang-format off
enum class Type {
    None,
    Back_EaseIn, Back_EaseOut, Back_EaseInOut,
    Bounce_EaseIn, Bounce_EaseOut, Bounce_EaseInOut,
    Circ_EaseIn, Circ_EaseOut, Circ_EaseInOut,
    Cubic_EaseIn, Cubic_EaseOut, Cubic_EaseInOut,
    Elastic_EaseIn, Elastic_EaseOut, Elastic_EaseInOut,
    Exponential_EaseIn, Exponential_EaseOut, Exponential_EaseInOut,
    Quadratic_EaseIn, Quadratic_EaseOut, Quadratic_EaseInOut,
    Quartic_EaseIn, Quartic_EaseOut, Quartic_EaseInOut,
    Quintic_EaseIn, Quintic_EaseOut, Quintic_EaseInOut,
    Sinusoidal_EaseIn, Sinusoidal_EaseOut, Sinusoidal_EaseInOut,
    Strong_EaseIn, Strong_EaseOut, Strong_EaseInOut,
};
// clang-format on

/// The value at `time` on a curve that moves from `startValue` by `changeValue` over `duration`.
/// `overshoot` is how far a back curve swings and an elastic curve's amplitude; `period` is the elastic curve's.
float Tween(Type tweenType, float time, float startValue, float changeValue, float duration, float overshoot = 0,
            float period = 0);

} // namespace Tweener

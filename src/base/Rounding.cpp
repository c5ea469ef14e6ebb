/*
 * Rounds amounts to a step looked up by their size. StepFor finds the step and RoundToIncrement
 * goes to the nearest multiple of it, so 12,347 takes the step 1,000 and becomes 12,000.
 */
#include "base/Rounding.h"

namespace {

struct StepRow {
    float above;
    int step;
};

// Largest threshold first, because the first row that matches wins.
constexpr StepRow kSteps[] = {
    {10'000'000, 1'000'000}, {5'000'000, 500'000}, {1'000'000, 100'000}, {500'000, 50'000}, {100'000, 10'000},
    {50'000, 5'000},         {10'000, 1'000},      {5'000, 500},         {1'000, 100},
};
constexpr int kSmallestStep = 50;

int StepFor(float amount, bool thresholdCounts)
{
    for (const StepRow& row : kSteps) {
        // Exactly 10,000 gives 500, from the next row, unless the threshold counts, which gives
        // 1,000.
        if (amount > row.above || (thresholdCounts && amount == row.above))
            return row.step;
    }
    return kSmallestStep;
}

} // namespace

int Utils::GetIncrement(float amount)
{
    return StepFor(amount, false);
}

int Utils::RoundToIncrement(float value, float increment)
{
    // Multiplied as double, since a float cannot hold every whole number above 16,777,216.
    return ToInt(double{RoundHalfEven(value / increment)} * increment);
}

int Utils::RoundToSignificantFigure(float amount)
{
    return RoundToIncrement(amount, static_cast<float>(GetIncrement(amount)));
}

int Utils::RoundSeverence(float compensation)
{
    return RoundToSignificantFigure(compensation);
}

float Utils::GetSignificantFigureInterval(float amount, bool goingUp)
{
    return static_cast<float>(StepFor(amount, goingUp));
}

float Utils::Round(float value)
{
    return RoundHalfEven(value * 100.0f) / 100.0f;
}

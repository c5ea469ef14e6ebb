#pragma once

/// The user's ticket price as a percentage of the base price. A chairman's salary levels use the same numbers.
enum class GatePriceEnum {
    DecreaseMin = 60,
    Decrease3 = 70,
    Decrease2 = 80,
    Decrease1 = 90,
    Default = 100,
    Increase1 = 110,
    Increase2 = 120,
    Increase3 = 130,
    IncreaseMax = 140,
};

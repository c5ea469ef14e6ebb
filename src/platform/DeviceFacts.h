#pragma once

#include <string>

/// What support staff want to know of the machine.
struct DeviceFacts {
    std::string model, operatingSystem;
    int memoryMegabytes = 0;

    static DeviceFacts OfThisMachine();
};

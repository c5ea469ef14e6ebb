#pragma once

#include "base/Log.h"
#include "base/Random.h"
#include "platform/MemoryFileSystem.h"
#include "platform/Platform.h"
#include "text/Localization.h"

#include <gmock/gmock.h>

/// A fresh device with its storage in memory, a standing clock, a known seed and a log that the test can read.
class DeviceTest : public testing::Test {
protected:
    DeviceTest()
    {
        Log::SetConsoleLevel(Log::Level::Silent);
        RestartDevice();
        Localization::SetLanguage("en-GB");
        Random::Seed(1);
    }

    /// Like switching off and on: the files stay, and unsaved settings are lost.
    void RestartDevice() { Platform::Install({files, clock, "/data", {"en", "GB"}}); }

    std::shared_ptr<MemoryFileSystem> files = std::make_shared<MemoryFileSystem>();
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(Date(2024, 3, 9));

    /// The warnings and errors logged so far.
    std::vector<std::string> logged;

private:
    Connection _logging = Log::Written().Connect([this](Log::Level level, const std::string& line) {
        if (level != Log::Level::Info)
            logged.push_back(line);
    });
};

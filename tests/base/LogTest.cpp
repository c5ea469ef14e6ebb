/*
 * Writes three log lines and reads the file back: the info and the warning must be there, the
 * debug line must not.
 */
#include "base/DebugLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

TEST(LogFile, TellsWhatTheGameDidAndLeavesOutWhatOnlyItsDevelopersRead)
{
    // The process number keeps runs side by side out of each other's file.
    const auto path = std::filesystem::temp_directory_path() / ("touchline-log-" + std::to_string(::getpid()) + ".log");
    std::filesystem::remove(path);
    // The console's level must not silence the file.
    Log::SetConsoleLevel(Log::Level::Silent);
    Log::AlsoWriteToFile(path.string());

    Log::Debug("iSkinBase {0}", 508);
    Log::Info("Loading the scene {0}", "Game Hub");
    Log::Warning("A save could not be read");

    std::stringstream text;
    // Read while the log is still in use, so lines must reach the file as they are logged.
    text << std::ifstream(path).rdbuf();
    std::filesystem::remove(path);
    EXPECT_NE(text.str().find("[info] Loading the scene Game Hub"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("[warning] A save could not be read"), std::string::npos) << text.str();
    EXPECT_EQ(text.str().find("iSkinBase"), std::string::npos) << text.str();
}

#pragma once

#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/SettingsStore.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

/// What the device offers. A program installs its device once at the start; a test installs a fresh one each time.
namespace Platform {

struct Locale {
    std::string language; ///< "en", "pt", "zh"
    std::string region;   ///< "GB"; empty when the device names none
};

struct Device {
    std::shared_ptr<FileSystem> files;
    std::shared_ptr<Clock> clock;
    std::string dataFolder;
    Locale locale;
    /// The data folder is held for this program alone until it ends, however it ends.
    bool exclusive = false;
};

/// Another program holds the data folder, which has been left as it was.
struct FolderInUse : std::runtime_error {
    explicit FolderInUse(const std::string& folder);
    std::string folder;
};

/// This machine, held exclusively. The data folder follows the XDG convention unless one is given.
Device RealDevice(const std::string& dataFolder = {});

/// Creates the data folder, takes it when the device is exclusive, and reads the settings from it. Throws
/// `FolderInUse` before reading anything when another program has it.
void Install(Device device);

/// For a program that plays careers with its saves in memory: blocks of a megabyte and more lie apart from the heap
/// and go back to the system when freed. A window, whose pictures of that size come and go with the frames, keeps the
/// heap's own rule.
void KeepLargeBlocksApart();

/// The folder as `RealDevice` would have it, with no "/" at the end.
std::string DataFolderOf(const std::string& dataFolder);
/// The language that the player chose in that data folder, read without changing anything there; empty if none.
std::string ChosenLanguageIn(const std::string& dataFolder);

FileSystem& Files();
SettingsStore& Settings();
/// For what opens an account. Only its owner can read the file, and nothing in it is ever logged or shown.
SettingsStore& SecretStore();
SettingsStore& ReminderStore();
/// Which career each save slot holds, apart from the settings so that losing them does not lose that too.
SettingsStore& CareerStore();
const Clock& WallClock();
const Locale& SystemLocale();

std::string_view Version();

/// Where saves and settings live, with no "/" at the end.
const std::string& DataFolder();

/// The read-only files that ship with the game, found beside the program. Reading a missing one throws `FileError`.
const std::string& PackageFolder();
Bytes ReadPackagedFile(const std::string& name);

/// The names, fit for `ReadPackagedFile`, of the files in a folder of the package, in alphabetical order.
std::vector<std::string> ListPackagedFiles(const std::string& folder);

} // namespace Platform

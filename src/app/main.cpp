/*
 * Reads the command line, installs the device for the data folder and runs the game's window until
 * it closes. If another copy holds the folder, a window that only explains this is run instead.
 * The exit status is 0 after printing the version or the help, 2 for a wrong argument, 1 for an
 * exception, 3 for a folder in use, and otherwise what the window returned.
 */
#include "app/Game.h"
#include "base/Log.h"
#include "base/Random.h"
#include "engine/Audio.h"
#include "engine/Window.h"
#include "platform/MemoryFileSystem.h"
#include "platform/Platform.h"

#include <iostream>
#include <random>

namespace {

constexpr int kFolderInUse = 3;

constexpr std::string_view kUsage = R"(usage: touchline [--data-dir DIR]

  --data-dir DIR  keep saves and settings in DIR (default: ~/.local/share/touchline)
  --version       print the version
  --help          print this text
)";

/// Says so in the player's own language, on a device of its own, and leaves the folder to the copy that has it.
int RefuseFolderInUse(const std::string& dataFolder, const Platform::FolderInUse& inUse)
{
    std::cerr << "touchline: " << inUse.what() << '\n';
    Platform::Device device = Platform::RealDevice(dataFolder);
    // Both changes must precede Install, which takes the device over: files then live in memory
    // and the folder is not claimed.
    device.files = std::make_shared<MemoryFileSystem>();
    device.exclusive = false;
    Platform::Install(std::move(device));
    // The fresh memory file system holds no settings, so the language is read from the real folder
    // and set by hand.
    Platform::Settings().SetString("prefLanguage", Platform::ChosenLanguageIn(dataFolder));

    Audio::Open();
    {
        // The inner block destroys the game, and its window with it, before the audio is closed.
        Game game(false);
        game.Refuse({"Start.InUse", "Start.InUseAbout", inUse.folder});
        game.GetWindow().Run();
    }
    Audio::Close();
    return kFolderInUse;
}

int Play(const std::string& dataFolder)
{
    try {
        Platform::Install(Platform::RealDevice(dataFolder));
    } catch (const Platform::FolderInUse& inUse) {
        return RefuseFolderInUse(dataFolder, inUse);
    }
    // Comes after Install, so a refused start never reaches it and leaves the other copy's log
    // alone.
    Log::AlsoWriteToFile(Platform::DataFolder() + "/touchline.log");
    const uint32_t seed = std::random_device()();
    Log::Info("Touchline {0}, seed {1}", Platform::Version(), seed);
    Random::Seed(seed);

    Audio::Open();
    int status = 0;
    {
        Game game(false);
        game.Begin();
        status = game.GetWindow().Run();
    }
    Audio::Close();
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    std::string dataFolder;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // A "--data-dir" with nothing after it fails this test and ends in the usage text with
        // status 2.
        if (argument == "--data-dir" && i + 1 < argc) {
            dataFolder = argv[++i];
        } else if (argument == "--version") {
            std::cout << "Touchline " << Platform::Version() << '\n';
            return 0;
        } else {
            (argument == "--help" ? std::cout : std::cerr) << kUsage;
            return argument == "--help" ? 0 : 2;
        }
    }
    Window::QuitOnSignals();
    try {
        return Play(dataFolder);
    } catch (const std::exception& error) {
        std::cerr << "touchline: " << error.what() << '\n';
        return 1;
    }
}

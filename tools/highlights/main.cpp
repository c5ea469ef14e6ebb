// Opens a window on the highlight renderer, with no match and no career.

#include "engine/Window.h"
#include "platform/MemoryFileSystem.h"
#include "platform/Platform.h"
#include "screens/matchday/highlights/HighlightTestHarness.h"

#include <iostream>

// Runs the highlight harness on a window's stage over an in-memory file system, so files written
// through the platform vanish at exit, and returns 1 if an exception ends it.
int main()
{
    try {
        Platform::Device device = Platform::RealDevice("/data");
        device.files = std::make_shared<MemoryFileSystem>();
        Platform::Install(std::move(device));

        Window window({.title = "Touchline highlights",
                       .layoutFolder = Platform::PackageFolder() + "/layouts",
                       .translate = [](std::string_view key) { return std::string(key); }});
        // Declared after the window, so it is destroyed before the window whose stage it was
        // given.
        const HighlightTestHarness harness(window.Stage());
        window.onFrame = Scheduler::Step;
        return window.Run();
    } catch (const std::exception& error) {
        std::cerr << "touchline-highlights: " << error.what() << '\n';
        return 1;
    }
}

/*
 * Keeps a window of up to four lines and moves it on in a coroutine.
 */
#include "screens/messages/NewsTicker.h"

#include "base/Lists.h"

namespace {
constexpr int kLinesInView = 4;
constexpr float kSecondsPerLine = 4;
} // namespace

void NewsTicker::Startup()
{
    _bar.Startup();
    // Without this a second Startup would leave two scrolls drawing from one bar.
    _routines.StopAll();
    _routines.Start(Scroll());
}

Routine NewsTicker::Scroll()
{
    std::vector<std::string> lines;
    while (Count(lines) < std::min(kLinesInView, Count(_bar.Lines())))
        lines.push_back(_bar.GetNextString());
    Set("lines", lines);
    // A lone line has nothing to follow it and stands still.
    while (Count(lines) > 1) {
        co_await Seconds(kSecondsPerLine);
        lines.erase(lines.begin());
        lines.push_back(_bar.GetNextString());
        Set("lines", lines);
    }
}

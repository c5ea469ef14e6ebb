// Times what a player waits for in the window: the start, a load, each page's first opening and the running calendar.

#include "base/Lists.h"
#include "base/Log.h"
#include "game/calendar/AdvanceButton.h"
#include "game/core/DataManager.h"
#include "game/core/World.h"
#include "tour/Tour.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <unistd.h>

namespace {

constexpr float kFrame = 1 / 60.0f;
constexpr int kHeaviestShown = 10;
constexpr int kSceneChanges = 50;

/// Of this thread's processor time, so that other programs do not disturb it.
double Milliseconds(const std::function<void()>& work)
{
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

double Megabytes()
{
    long size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGE_SIZE)) / (1 << 20);
}

void Report(std::string_view what, double figure, std::string_view unit = "ms")
{
    fmt::print("{:<44}{:>8.1f} {}\n", what, figure, unit);
}

void DrawOnceThere(const std::function<bool()>& there)
{
    while (!there())
        Window::Instance().Step(kFrame);
    Window::Instance().Capture({});
}

void TimeLoading(Tour& tour)
{
    tour.StartCareer();
    tour.SkipTo(Date(2022, 9, 5));
    tour.Require(MyClub() != nullptr, "the user still has his club");
    DataManager::Instance().SaveGame();
    tour.Relaunch();
    tour.WaitUntil([] { return Presenter::Current().IsShowing(Screen::SaveSlots); }, "the save slots");
    Report("slot to hub", Milliseconds([] {
               DataManager::Instance().PostLogin(1);
               DrawOnceThere([] { return PanelManager::Instance().IsHub(); });
           }));
    tour.AnswerInterruptions();
}

void TimePages(Tour& tour)
{
    std::vector<std::pair<double, std::string>> times;
    for (PanelSlot& slot : PanelManager::Instance().Slots()) {
        for (const NavTab& tab : slot.tabs) {
            if (tab.available && !tab.available())
                continue;
            const double time = Milliseconds([&] {
                tab.open ? tab.open() : slot.Panel().BringIn();
                tour.Hurry(1);
            });
            times.emplace_back(time, slot.name);
            tour.Hurry(30);
        }
    }
    std::ranges::sort(times, std::greater());
    times.resize(std::min(Count(times), kHeaviestShown));
    for (const auto& [time, name] : times)
        Report("first opening of " + name, time);
}

void TimeCalendar(Tour& tour)
{
    std::vector<double> frames;
    for (const Date end = Today().AddDays(60); Today() < end; tour.SkipTo(Today().AddDays(1))) {
        tour.Tap("advance");
        while (Presenter::Current().IsShowing(Screen::CalendarStrip))
            frames.push_back(Milliseconds([] { Window::Instance().Step(kFrame); }));
    }
    std::ranges::sort(frames);
    Report("calendar frame, median", frames.at(frames.size() / 2));
    Report("calendar frame, 99th percentile", frames.at(frames.size() * 99 / 100));
    Report("calendar frame, longest", frames.back());
}

void WeighScenes(Tour& tour)
{
    for (int changes = 1; changes <= kSceneChanges; ++changes) {
        tour.EnterScene(changes % 2 == 1 ? SceneID::Stadium : SceneID::Hub);
        if (changes == 10 || changes == kSceneChanges)
            Report(fmt::format("memory after {} scene changes", changes), Megabytes(), "MB");
    }
}

} // namespace

int main()
{
    setenv("QT_QPA_PLATFORM", "offscreen", true);
    setenv("QT_QUICK_BACKEND", "software", true);
    Log::SetConsoleLevel(Log::Level::Silent);

    std::optional<Tour> tour;
    Report("start to first screen", Milliseconds([&] {
               tour.emplace(Tour::Options{.out = std::filesystem::temp_directory_path() / "touchline-screen-bench"});
               tour->Begin();
               DrawOnceThere([&] { return tour->Front() != nullptr; });
           }));
    TimeLoading(*tour);
    TimePages(*tour);
    TimeCalendar(*tour);
    WeighScenes(*tour);
    std::filesystem::remove_all(tour->OutFolder());
}

// Times what a player waits for in the window: the start, a load, each page's first opening and the running calendar.
// With --idle SECONDS it instead sits at the hub of a career in the game's own window, drawn as the game draws it, and
// gives the share of a core that the whole program takes meanwhile; --portrait turns the window first. With --days N
// it plays that many quiet days in the game's own window from a tap on Advance, and tells where a day's time goes. With
// --runs N it starts itself N times, one after the other, so that every page's first opening is a true first one each
// time, and gives the median and the spread.

#include "base/Lists.h"
#include "base/Log.h"
#include "game/calendar/AdvanceButton.h"
#include "game/calendar/DateManager.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/GameController.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/DataManager.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/messages/news/Newspaper.h"
#include "game/rewards/RewardsList.h"
#include "platform/Platform.h"
#include "tour/Tour.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr float kFrame = 1 / 60.0f;
constexpr int kHeaviestShown = 10;
constexpr int kSceneChanges = 50;
/// The hub's page comes in, and the news bar starts, before the idle hub is timed.
constexpr int kIdleSettleMilliseconds = 3000;
/// A run started by --runs gives every figure, one to a line and split by tabs, for the run that started it to read.
constexpr std::string_view kFiguresOption = "--figures";
/// Runs of quiet days that the game may stop before one is whole.
constexpr int kTriesForQuietDays = 3;

bool figuresOnly = false;

/// What the player waits for, the work of the drawing threads included. Other programs on the machine lengthen it,
/// which the medians of --runs even out.
double Milliseconds(const std::function<void()>& work)
{
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_MONOTONIC, &time);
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
    if (figuresOnly)
        fmt::print("{}\t{}\t{}\n", what, figure, unit);
    else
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
            // Until the page stands whole: the pictures of cards that were made while the first frame was laid out
            // are drawn in the second.
            const double time = Milliseconds([&] {
                tab.open ? tab.open() : slot.Panel().BringIn();
                tour.Hurry(2);
            });
            times.emplace_back(time, slot.name);
            // A player looks at a page for a second or so before he opens the next.
            tour.Hurry(60);
        }
    }
    std::ranges::sort(times, std::greater());
    if (!figuresOnly)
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

/// Of every thread of the program: the drawing may be spread over several.
double ProcessSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// A career is begun through the tour and saved; the game is then started afresh on a copy of its folder, in a window
/// that runs as the player's does, and loads it.
int TimeIdleHub(double seconds, bool portrait)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("touchline-idle-{}", getpid());
    {
        Tour tour(Tour::Options{.out = (folder / "pictures").string()});
        tour.Begin();
        tour.StartCareer();
        tour.SkipTo(Date(2022, 9, 5));
        DataManager::Instance().SaveGame();
        std::filesystem::copy(Platform::DataFolder(), folder / "data", std::filesystem::copy_options::recursive);
    }

    Platform::Device device = Platform::RealDevice((folder / "data").string());
    device.clock = std::make_shared<FixedClock>(Date(2024, 3, 9));
    Platform::Install(device);
    int status = 0;
    {
        Game game(false);
        game.Begin();
        bool loading = false;
        double startSeconds = 0, startProcess = 0;
        QElapsedTimer clock;
        QTimer watch;
        watch.setTimerType(Qt::PreciseTimer);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!loading && Presenter::Current().IsShowing(Screen::SaveSlots)) {
                loading = true;
                DataManager::Instance().PostLogin(1);
            } else if (loading && !clock.isValid() && PanelManager::Instance().IsHub()) {
                if (portrait)
                    game.GetWindow().SetLandscape(false);
                clock.start();
            } else if (clock.isValid() && startSeconds == 0 && clock.elapsed() >= kIdleSettleMilliseconds) {
                startSeconds = clock.elapsed() / 1e3;
                startProcess = ProcessSeconds();
                // Nothing of the benchmark's own wakes the program until the end.
                watch.start(static_cast<int>(seconds * 1000));
            } else if (startSeconds > 0) {
                const double used = ProcessSeconds() - startProcess, passed = clock.elapsed() / 1e3 - startSeconds;
                Report(fmt::format("idle hub over {:.0f} s", passed), 100 * used / passed, "% of a core");
                game.GetWindow().Quit();
            }
        });
        watch.start(10);
        status = game.GetWindow().Run();
    }
    std::filesystem::remove_all(folder);
    return status;
}

/// A career is begun through the tour, its club's matches of the coming weeks are put off until after them, its
/// commercial manager has made his offers of the season, and it is saved on 5 September; the game is then started
/// afresh on a copy of its folder, in a window that runs as the player's does, loads it and, from the tap on Advance,
/// plays that many days in one run, from the tap to the hub standing still, and tells where each day's time goes. A
/// mail that waits for an answer stops the calendar as it would stop the player: that run is not counted, and the next
/// one starts with the next tap, at most twice.
int TimeDays(int days, bool portrait)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("touchline-days-{}", getpid());
    const Date start(2022, 9, 5);
    {
        Tour tour(Tour::Options{.out = (folder / "pictures").string()});
        tour.Begin();
        tour.StartCareer();
        tour.SkipTo(start);
        // On the same weekday, after every run that may be tried.
        const Date last = start.AddDays(kTriesForQuietDays * days + 1);
        const int putOff = 7 * ((last - start) / 7 + 1);
        for (Fixture* fixture : FixtureManager::GetAllFixturesForClub(MyClub()))
            if (fixture->_matchDate >= start && fixture->_matchDate <= last)
                FixtureManager::SetDate(*fixture, fixture->_matchDate.AddDays(putOff));
        // The commercial manager has made the season's offers, each of which would wait for an answer.
        FinanceController& books = MyClub()->Finances();
        books._remainingStadiumAdvertisingOffers = books._remainingStadiumNamingRightsOffers = 0;
        books._remainingStadiumScoreboardPartnerOffers = books._remainingStadiumDigitalPartnerOffers = 0;
        DataManager::Instance().SaveGame();
        std::filesystem::copy(Platform::DataFolder(), folder / "data", std::filesystem::copy_options::recursive);
    }

    Platform::Device device = Platform::RealDevice((folder / "data").string());
    device.clock = std::make_shared<FixedClock>(Date(2024, 3, 9));
    Platform::Install(device);
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_MONOTONIC, &time);
        return time.tv_sec + time.tv_nsec / 1e9;
    };
    int status = 0;
    {
        Game game(false);
        game.Begin();
        enum class Stage { Loading, Settling, Running, Stopped } stage = Stage::Loading;
        double stageStart = 0, runStart = 0, running = 0, inFrames = 0, frameStart = 0;
        int frames = 0, stops = 0, daysPlayed = 0;
        Date end;
        std::vector<double> dayLengths, frameLengths;
        double lastDay = 0;
        Date shown;
        // Polled rather than heard, since loading the career drops whoever listens to the date.
        const auto followDate = [&] {
            if (Today() == shown)
                return;
            shown = Today();
            ++daysPlayed;
            if (lastDay > 0)
                dayLengths.push_back(now() - lastDay);
            lastDay = now();
            // As a player's tap on the strip does: the day ends, and the calendar stops.
            if (Today() >= end)
                GameController::Halt();
        };
        // What would stop the calendar is taken away as each day begins, before the day's messages and mails fall due,
        // so that the days are quiet ones. Loading the career drops whoever listens to the date, so it is heard anew.
        const auto quieten = [] {
            TickerTapeList::ClearAllMessages();
            MailManager::ClearMail(true);
            Newspaper::ClearNewspaperHeadlines();
            RewardsList::rewards.clear();
        };
        Connection quiet;
        const auto tap = [&] {
            quieten();
            quiet = DateManager::DateChanged.Connect(quieten);
            stage = Stage::Running;
            shown = Today();
            end = Today().AddDays(days);
            running = inFrames = 0;
            frames = daysPlayed = 0;
            dayLengths.clear();
            frameLengths.clear();
            runStart = lastDay = now();
            AdvanceButton::AdvancePressed();
        };
        const auto play = game.GetWindow().onFrame;
        game.GetWindow().onFrame = [&](float seconds) {
            const double begin = now();
            if (stage == Stage::Running && frameStart > 0)
                frameLengths.push_back(begin - frameStart);
            frameStart = begin;
            play(seconds);
            if (stage == Stage::Running) {
                followDate();
                inFrames += now() - begin;
                ++frames;
            }
            if (stage == Stage::Loading && Presenter::Current().IsShowing(Screen::SaveSlots)) {
                DataManager::Instance().PostLogin(1);
                stage = Stage::Settling;
                stageStart = 0;
            } else if (stage == Stage::Settling && stageStart == 0 && PanelManager::Instance().IsHub()) {
                if (portrait)
                    game.GetWindow().SetLandscape(false);
                stageStart = now();
            } else if (stage == Stage::Settling && stageStart > 0 && now() - stageStart >= 3) {
                tap();
            } else if (stage == Stage::Running && !GameController::Instance().IsAdvancing() &&
                       !Presenter::Current().IsShowing(Screen::CalendarStrip)) {
                running += now() - runStart;
                stage = Stage::Stopped;
                stageStart = now();
                if (Today() >= end) {
                    const double perDay = running / daysPlayed;
                    Report(fmt::format("{} days, from the tap to the still hub, a day", daysPlayed), perDay * 1e3);
                    Report("  runs stopped by the game before, and not counted", stops, "");
                    std::ranges::sort(dayLengths);
                    Report("  a day, date to date, median", dayLengths.at(dayLengths.size() / 2) * 1e3);
                    Report("  frames a day", static_cast<double>(frames) / daysPlayed, "");
                    std::ranges::sort(frameLengths);
                    Report("  a frame, median", frameLengths.at(frameLengths.size() / 2) * 1e3);
                    Report("  a frame, 90th percentile", frameLengths.at(frameLengths.size() * 9 / 10) * 1e3);
                    Report("  a frame, longest", frameLengths.back() * 1e3);
                    Report("  the game's own work in a day", inFrames / daysPlayed * 1e3);
                    Report("  drawing and waiting in a day", (running - inFrames) / daysPlayed * 1e3);
                    game.GetWindow().Quit();
                }
            } else if (stage == Stage::Stopped && now() - stageStart >= 1) {
                if (++stops == kTriesForQuietDays) {
                    fmt::print(stderr, "no run of {} quiet days in {} tries\n", days, kTriesForQuietDays);
                    status = 1;
                    return game.GetWindow().Quit();
                }
                game.EnterScene(SceneID::Hub);
                stageStart = now();
                stage = Stage::Settling;
            }
        };
        const int ran = game.GetWindow().Run();
        status = std::max(ran, status);
    }
    std::filesystem::remove_all(folder);
    return status;
}

/// Each run is a fresh program, so the pages' layouts come from the disk cache as on a player's second start, and
/// nothing that an earlier run built is still at hand.
int RepeatRuns(int runs)
{
    struct Figure {
        std::vector<double> values;
        std::string unit;
        int order = 0;
    };
    std::map<std::string, Figure> figures;
    for (int run = 1; run <= runs; ++run) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromUtf8(kFiguresOption)});
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            fmt::print(stderr, "run {} failed\n", run);
            return 1;
        }
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parts = line.split('\t');
            if (parts.size() != 3)
                continue;
            Figure& figure = figures[parts[0].toStdString()];
            if (figure.values.empty())
                figure.order = static_cast<int>(figures.size());
            figure.values.push_back(parts[1].toDouble());
            figure.unit = parts[2].toStdString();
        }
    }

    const auto median = [](std::vector<double> values) {
        std::ranges::sort(values);
        const size_t middle = values.size() / 2;
        return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    };
    const auto show = [&](const std::string& what, const Figure& figure) {
        const auto [low, high] = std::ranges::minmax(figure.values);
        fmt::print("{:<44}{:>8.1f} {:<3} {:>7.1f} to {:.1f}\n", what, median(figure.values), figure.unit, low, high);
    };
    fmt::print("medians of {} runs, then the lowest and highest\n", runs);
    const std::string_view pagePrefix = "first opening of ";
    std::vector<std::pair<double, std::string>> pages;
    std::vector<std::pair<int, std::string>> others;
    for (const auto& [what, figure] : figures) {
        if (what.starts_with(pagePrefix))
            pages.emplace_back(median(figure.values), what);
        else
            others.emplace_back(figure.order, what);
    }
    std::ranges::sort(pages, std::greater());
    pages.resize(std::min(Count(pages), kHeaviestShown));
    std::ranges::sort(others);
    for (const auto& [order, what] : others) {
        show(what, figures.at(what));
        if (what == "slot to hub")
            for (const auto& [time, page] : pages)
                show(page, figures.at(page));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const bool portrait = argc == 4 && std::string_view(argv[3]) == "--portrait";
    const double idleSeconds =
        (argc == 3 || portrait) && std::string_view(argv[1]) == "--idle" ? std::atof(argv[2]) : 0;
    if (idleSeconds > 0) {
        Log::SetConsoleLevel(Log::Level::Silent);
        return TimeIdleHub(idleSeconds, portrait);
    }
    const int days = (argc == 3 || portrait) && std::string_view(argv[1]) == "--days" ? std::atoi(argv[2]) : 0;
    if (days > 0) {
        Log::SetConsoleLevel(Log::Level::Silent);
        return TimeDays(days, portrait);
    }
    const int runs = argc == 3 && std::string_view(argv[1]) == "--runs" ? std::atoi(argv[2]) : 0;
    if (runs > 0) {
        QCoreApplication application(argc, argv);
        return RepeatRuns(runs);
    }
    figuresOnly = argc == 2 && std::string_view(argv[1]) == kFiguresOption;
    if (argc != 1 && !figuresOnly) {
        fmt::print(stderr,
                   "usage: touchline-screen-bench [--idle SECONDS [--portrait] | --days N [--portrait] | --runs N]\n");
        return 2;
    }

    setenv("QT_QPA_PLATFORM", "offscreen", true);
    setenv("QT_QUICK_BACKEND", "software", true);
    Log::SetConsoleLevel(Log::Level::Silent);

    std::optional<Tour> tour;
    Report("start to first screen", Milliseconds([&] {
               // A folder of its own, so that two benchmarks run side by side do not clear each other's pictures.
               tour.emplace(Tour::Options{.out = std::filesystem::temp_directory_path() /
                                                 fmt::format("touchline-screen-bench-{}", getpid())});
               tour->Begin();
               DrawOnceThere([&] { return tour->Front() != nullptr; });
           }));
    TimeLoading(*tour);
    TimePages(*tour);
    TimeCalendar(*tour);
    WeighScenes(*tour);
    std::filesystem::remove_all(tour->OutFolder());
}

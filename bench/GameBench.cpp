// The waits that a player notices, and the work that they are made of. docs/performance.md has the figures.

#include "autoplay/AutoPlayer.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/GameController.h"
#include "game/clubs/Club.h"
#include "game/core/DataManager.h"
#include "game/core/Fixture.h"
#include "game/match/MatchEngine.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/MarketSearch.h"
#include "game/squad/market/TransferMarket.h"
#include "platform/Platform.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

constexpr uint64_t kSeed = 1;
constexpr Date kBusyDay(2022, 8, 20); // The window is open and the leagues have begun.
constexpr int kMatchesPlayed = 300;   // Every country has that many league matches left.

/// A director's career, saved to a real folder that goes when it does.
class Career {
public:
    explicit Career(Date from)
    {
        if (!mkdtemp(_folder.data()))
            throw std::runtime_error("No folder can be made for the saves");
        Log::SetConsoleLevel(Log::Level::Silent);
        Platform::Install({std::make_shared<DiskFileSystem>(), std::make_shared<FixedClock>(from), _folder, {"en"}});
        Random::Seed(kSeed);
        DataManager::Instance().Initialise();
        player.OpenCareer();
        PlayUntil(from);
    }

    ~Career()
    {
        player.CloseCareer();
        Platform::Files().Remove(_folder);
    }

    void PlayUntil(Date date)
    {
        while (Today() < date || !player.IsAtRest()) {
            if (Today() >= date)
                GameController::Halt();
            player.Step();
        }
    }

    AutoPlayer player{kSeed, UserRole::Director};

private:
    std::string _folder = std::filesystem::temp_directory_path() / "touchline-bench-XXXXXX";
};

void Season(benchmark::State& state)
{
    Career career(kBusyDay);
    for (auto _ : state)
        career.PlayUntil(Today().AddYears(1));
}

void Save(benchmark::State& state)
{
    Career career(kBusyDay);
    for (auto _ : state)
        DataManager::Instance().SaveGame();
}

/// The files of that save written and flushed as they stand, with nothing made or checked: the floor for `Save`.
void SaveRawWrite(benchmark::State& state)
{
    Career career(kBusyDay);
    DataManager& data = DataManager::Instance();
    data.SaveGame();
    const SaveSlot slot(data.currentSaveSlot);
    const std::string from = slot.Folder(slot.NewestFolder()), to = slot.Folder(slot.OlderFolder());
    std::vector<std::pair<std::string, Bytes>> files;
    for (const auto& entry : std::filesystem::directory_iterator(from))
        files.emplace_back(entry.path().filename(), Platform::Files().Read(entry.path()));
    for (auto _ : state) {
        Platform::Files().Remove(to);
        Platform::Files().CreateFolder(to);
        for (const auto& [name, bytes] : files)
            Platform::Files().Write(to + name, bytes);
    }
}

void Load(benchmark::State& state)
{
    Career career(kBusyDay);
    DataManager::Instance().SaveGame();
    for (auto _ : state) {
        career.player.CloseCareer();
        career.player.OpenCareer();
    }
}

/// With the line-ups and all that follows from the result.
void Match(benchmark::State& state, bool tickByTick)
{
    Career career(kBusyDay);
    const auto fixtures = Filter(FixtureManager::GetAllFixtures(), [](const Fixture* fixture) {
        return !fixture->_played && fixture->_fixtureType == FixtureType::League &&
               fixture->_homeTeam->GetCountry() == MyClub()->GetCountry();
    });
    MatchEngine engine;
    size_t next = 0;
    for (auto _ : state)
        engine.QuickSimFixture(*fixtures.at(next++), false, !tickByTick);
}

void LineUp(benchmark::State& state)
{
    Career career(kBusyDay);
    for (auto _ : state)
        MyClub()->Squad().AutoSelectSquad(SelectionPreference::Default);
}

/// Every player in the world, sorted; the default filter also asks each what he thinks of the user's club.
void MarketList(benchmark::State& state, InterestedFilterStstus interest)
{
    Career career(kBusyDay);
    PlayerFilter filter;
    filter._interested = interest;
    for (auto _ : state)
        state.counters["players"] = Count(MarketSearch::Players(filter));
}

/// Over every player in the world.
void NameSearch(benchmark::State& state)
{
    Career career(kBusyDay);
    const PlayerFilter filter{._name = "son", ._interested = InterestedFilterStstus::NotInterested};
    for (auto _ : state)
        benchmark::DoNotOptimize(TransferMarket::GetAvailablePlayers(filter));
}

/// What the game reads of its own files before its first scene, to find any that would stop a new career.
void GameFileCheck(benchmark::State& state)
{
    Log::SetConsoleLevel(Log::Level::Silent);
    for (auto _ : state)
        benchmark::DoNotOptimize(DataManager::DamagedGameFiles());
}

} // namespace

BENCHMARK(GameFileCheck)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(NameSearch)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(Season)->Unit(benchmark::kSecond)->Iterations(2);
// A save stores its files on threads of its own: their processor time counts too.
BENCHMARK(Save)->Unit(benchmark::kMillisecond)->Iterations(20)->MeasureProcessCPUTime();
BENCHMARK(SaveRawWrite)->Unit(benchmark::kMillisecond)->Iterations(20)->MeasureProcessCPUTime();
BENCHMARK(Load)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(Match, played, true)->Unit(benchmark::kMicrosecond)->Iterations(kMatchesPlayed);
BENCHMARK_CAPTURE(Match, drawn, false)->Unit(benchmark::kMicrosecond)->Iterations(kMatchesPlayed);
BENCHMARK(LineUp)->Unit(benchmark::kMicrosecond)->Iterations(20'000);
BENCHMARK_CAPTURE(MarketList, unfiltered, InterestedFilterStstus::NotInterested)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(MarketList, interested, InterestedFilterStstus::Interested)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

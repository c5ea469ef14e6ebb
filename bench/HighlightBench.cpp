// A highlight's own work: building the scene before the kick-off, and one frame of it. The graphics card does the rest.

#include "base/Log.h"
#include "screens/matchday/highlights/HighlightsDB.h"
#include "screens/matchday/highlights/KytVisual.h"

#include <benchmark/benchmark.h>

using namespace KytData;

namespace {

struct RainyMatch {
    RainyMatch()
    {
        constexpr Rgba kRed = {200, 16, 46, 255}, kWhite = {255, 255, 255, 255};
        Log::SetConsoleLevel(Log::Level::Silent);
        scene.weather = EWeather::Rain;
        scene.SetTeam(HOME, KYTKIT_STRIPES, {kRed, kWhite, kRed, kWhite, kRed});
        scene.SetTeam(AWAY, KYTKIT_PLAIN, {kWhite, kRed, kWhite, kRed, kWhite});
        scene.Load();
        scene.SetFocusTeamEnd(HOME, NORTH);
        scene.SetActive(true);
    }

    MeshCamera camera = {.size = 320};
    RandomSource random;
    KytVisual scene{camera, random};
};

void HighlightSceneLoad(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(RainyMatch().camera);
}
BENCHMARK(HighlightSceneLoad)->Unit(benchmark::kMillisecond);

/// Goal after goal with their celebrations, and the copy of the meshes that the canvas takes.
void HighlightFrame(benchmark::State& state)
{
    RainyMatch match;
    const auto goals = HighlightsDB::Load().outcomes[static_cast<size_t>(HighlightsDB::Outcome::Goal)].entries;
    std::array<Mesh, 4> copies;
    bool over = true;
    for (auto _ : state) {
        if (over)
            match.scene.LoadHighlight(match.random.Pick(goals).sName);
        over = match.scene.Update(KytVisual::kPlaybackRate);
        match.scene.GetFrameEvents();
        for (size_t i = 0; i < copies.size(); ++i)
            copies[i] = *match.scene.Meshes()[i];
        benchmark::DoNotOptimize(copies);
    }
}
BENCHMARK(HighlightFrame)->Unit(benchmark::kMillisecond);

} // namespace

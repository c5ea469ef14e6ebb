/*
 * Runs a highlight scene on its own, with buttons to search for clips, rebuild the scene or shut
 * it down. The constructor builds a first scene and starts a clip, then leaves a routine to update
 * and draw once a frame. Buttons and routine share the optional scene and the camera, whose active
 * flag tells the routine whether there is something to play.
 */
#include "screens/matchday/highlights/HighlightTestHarness.h"

#include "engine/Widgets.h"

using namespace KytData;

namespace {

using Outcome = HighlightsDB::Outcome;
using Action = HighlightsDB::Action;
using BuildUp = HighlightsDB::BuildUp;
using Quality = HighlightsDB::Quality;

constexpr Rgba kRed = {255, 0, 0, 255}, kBlue = {0, 0, 255, 255}, kYellow = {255, 255, 0, 255};
constexpr Rgba kWhite = {255, 255, 255, 255}, kGrey = {128, 128, 128, 255}, kBlack = {0, 0, 0, 255};
constexpr Rgba kNoHair = {};
constexpr MeshCamera kCamera = {.size = 480, .background = {0, 0.6f, 0}};

} // namespace

HighlightTestHarness::HighlightTestHarness(const Node& holder) : _root(holder.Load("matchday/highlights/Harness"))
{
    // The handlers keep a pointer to this object, so it must stay at one address; copying is
    // deleted for that reason.
    const auto offer = [this](std::string_view name, std::string_view caption, std::function<void()> action) {
        const Button button = _root.Find(name);
        button.SetText(caption);
        button.OnClick(std::move(action));
    };
    offer("findAny", "Find : Goal/Any/Any/Any", [this] {
        tKytVisual->PlayerSetVisual(HOME, 9, kWhite, kBlack, SHORT);
        Play(Goals(Action::Any));
    });
    offer("findShot", "Find : Goal/Shot/Any/Any", [this] { Play(Goals(Action::Shot)); });
    offer("shutDown", "SHUT DOWN", [this] { ShutDown(); });
    offer("create", "CREATE", [this] { Create(EWeather::Fine, SHORT); });
    offer("createSnow", "CREATE SNOW", [this] { Create(EWeather::Snow, LONG); });
    Start();
    _routines.Start(Run());
}

void HighlightTestHarness::Start()
{
    BuildScene(EWeather::Rain, EPitch::Circles);
    tKytVisual->PlayerSetVisual(AWAY, 3, kNoHair, kRed, LONG);
    tKytVisual->PlayerSetVisual(AWAY, 10, kBlue, kWhite, LONG);

    std::vector<HighlightsDB::THDBEntry> scrambles =
        tDB.Search(Outcome::Save, Action::Shot | Action::Header, BuildUp::Any,
                   Quality::OffGK | Quality::Rebound | Quality::Scrappy);
    // Search is given three quality flags, but only rebound and scrappy are required here. That
    // may leave an empty list, and any goal is then played instead.
    HighlightsDB::MatchAllQuality(scrambles, Quality::Rebound | Quality::Scrappy);
    Play(scrambles.empty() ? Goals(Action::Any) : scrambles);
    tKytVisual->SetKeyPlayer(3);
    tKytVisual->SetSecondaryPlayer(10);
}

void HighlightTestHarness::BuildScene(EWeather weather, EPitch pitch)
{
    // Starts from the preset so that nothing set on the camera by an earlier scene carries over.
    _camera = kCamera;
    // Replaces any scene still running, so team colours and player looks must be set again
    // afterwards.
    tKytVisual.emplace(_camera, _random);
    tKytVisual->weather = weather;
    tKytVisual->pitch = pitch;
    SetUpTeams();
    tKytVisual->Load();
    tKytVisual->SetFocusTeamEnd(AWAY, NORTH);
    _root.Set("hasScene", true);
}

void HighlightTestHarness::SetUpTeams()
{
    tKytVisual->SetTeam(HOME, KYTKIT_HOOPS, {kRed, kWhite, kRed, kWhite, kRed});
    tKytVisual->SetTeam(AWAY, KYTKIT_HOOPS, {kBlue, kWhite, kBlue, kYellow, kGrey});
}

// Only builds the scene; a clip starts when one of the find buttons calls Play.
void HighlightTestHarness::Create(EWeather weather, EHair hair)
{
    BuildScene(weather, EPitch::Squares);
    tKytVisual->PlayerSetVisual(HOME, 3, kNoHair, kRed, hair);
}

void HighlightTestHarness::ShutDown()
{
    tKytVisual.reset();
    // Must go with the reset: the routine tests this flag and then uses the scene without checking
    // that it exists.
    _camera.active = false;
    _root.Set("hasScene", false);
}

std::vector<HighlightsDB::THDBEntry> HighlightTestHarness::Goals(int action) const
{
    return tDB.Search(Outcome::Goal, action, BuildUp::Any, Quality::Any);
}

// Needs a scene unless the list is empty, in which case whatever is on continues. With several
// entries one is picked at random, so the same button can show different clips.
void HighlightTestHarness::Play(const std::vector<HighlightsDB::THDBEntry>& entries)
{
    if (entries.empty())
        return;
    tKytVisual->LoadHighlight(_random.Pick(entries).sName);
    tKytVisual->SetActive(true);
}

Routine HighlightTestHarness::Run()
{
    for (;;) {
        // Taken again every frame, so the picture follows a canvas that changes shape.
        _camera.aspect = _canvas.Aspect();
        if (IsPlaying()) {
            // When Update returns true the scene is made inactive, yet its meshes are still drawn
            // once more below.
            tKytVisual->SetActive(!tKytVisual->Update(KytVisual::kPlaybackRate));
            // The events are dropped, as there is no match here to react to them.
            tKytVisual->GetFrameEvents();
            _canvas.Show(tKytVisual->Meshes(), _camera);
        } else {
            // Drawing an empty list clears the last picture and leaves the camera's green
            // background.
            _canvas.Show({}, _camera);
        }
        co_await NextFrame();
    }
}

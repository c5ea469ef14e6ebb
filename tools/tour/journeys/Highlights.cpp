// The highlight viewer by itself, with a picture of each kind of chance, and the harness.

#include "base/Enums.h"
#include "game/calendar/FixtureManager.h"
#include "game/clubs/Club.h"
#include "game/core/DataManager.h"
#include "game/core/Fixture.h"
#include "game/match/MatchEngine.h"
#include "game/match/MatchKit.h"
#include "game/match/MatchSquad.h"
#include "game/squad/SquadController.h"
#include "screens/matchday/highlights/HighlightTestHarness.h"
#include "screens/matchday/highlights/HighlightViewer.h"
#include "tour/Tour.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

using namespace KytData;

namespace {

/// Long enough for a tick at any speed.
constexpr float kMatchLength = 180;

const Journey kViewer([](Tour& tour) {
    tour.StartCareer();
    Fixture& fixture = *FixtureManager::GetAllFixturesForClub(MyClub()).at(0);
    // The match is played up to its first goal, and the goal is shown then, as it is on the match day.
    MatchEngine engine;
    const Player* scorer = nullptr;
    const Connection goal = engine.GoalScored_Event.Connect([&](Player& player, ShotType) {
        if (!scorer)
            scorer = &player;
    });
    for (Club* club : {fixture._homeTeam, fixture._awayTeam})
        club->Squad().AutoSelectSquad(club->GetDefaultSelectionPrefence());
    for (int seed = 1; !scorer; ++seed) {
        tour.Require(seed < 20, "a goal in a few matches");
        Random::Seed(seed);
        engine.PrepFixture(fixture);
        engine.StartMatch();
        while (engine.IsActive() && !scorer)
            engine.Update(kMatchLength);
    }
    MatchKit::ChooseKits(*fixture._homeTeam, *fixture._awayTeam);
    const Node holder = Window::Instance().Stage().Load("kit/Layer");
    HighlightViewer viewer(holder);
    const Node flag = holder.Find("offsideFlag");
    viewer.Initialise(engine);

    // The recordings' own cues are what the crowd, the ball and the net are heard by.
    std::set<SFX> heard;
    const auto listen = [&heard] {
        for (const SFX sound : EnumsBelow<SFX::COUNT>()) {
            if (SoundManager::Get().IsSoundEffectPlaying(sound))
                heard.insert(sound);
        }
    };

    int asked = 0, answered = 0;
    const auto show = [&](ETeam team, MatchEvent event, ShotType shotType) {
        ++asked;
        return viewer.ShowShotHighlight([&] { ++answered; }, team, event, 1, shotType,
                                        engine.GetTeam(team).activePlayers[9], nullptr, false, false);
    };
    const auto watchToEnd = [&] {
        tour.WaitUntil(
            [&] {
                listen();
                return !viewer.IsPlaying();
            },
            "the end of the highlight");
        tour.Require(answered == asked && !engine.IsPaused() && !UIManager::Instance().InputLocked(),
                     "the match is given back");
    };

    const ETeam scorers = engine.SideOf(*scorer) == 0 ? HOME : AWAY;
    const std::string minute = engine.GetMatchTimeString(true);
    ++asked;
    tour.Require(viewer.ShowShotHighlight([&] { ++answered; }, scorers, MatchEvent::Goal, engine.GetStateIndex(),
                                          ShotType::Cross, scorer, nullptr, false, false) &&
                     engine.IsPaused(),
                 "a goal holds the match up");
    // A goal in the last moment of a match is still cheered after the final whistle.
    engine.SkipToEnd();
    tour.WaitUntil(
        [&] {
            listen();
            return bool(tour.FindOptional("goalBanner"));
        },
        "the scorer's banner");
    // Some recordings let the net be heard after the cheer.
    const auto waitListening = [&](float seconds) {
        constexpr float kStep = 0.05f;
        for (float waited = 0; waited < seconds; waited += kStep) {
            listen();
            tour.Wait(kStep);
        }
    };
    // The banner comes in with the cheer, and a recording may end well within a second of it.
    tour.Require(tour.Find("goalScoreAndMinute").GetText("text").ends_with(" · " + minute),
                 "the banner gives the minute of the goal");
    tour.Picture("Goal");
    waitListening(0.3f);
    tour.Require(viewer.IsPlaying(), "the scorer is still being cheered");
    tour.Picture("Celebration");
    watchToEnd();
    tour.Require(heard.contains(SFX::CrowdExcited) && heard.contains(SFX::NetWhoosh) && heard.contains(SFX::BallKick),
                 "the ball is struck, hits the net and the crowd cheers");

    show(AWAY, MatchEvent::SavedShot, ShotType::Freekick);
    tour.Tap("changeCamera");
    tour.Wait(1.2f);
    tour.Picture("FreeKickFromAfar");
    tour.Tap("changeCamera");
    watchToEnd();

    ++asked;
    viewer.ShowFoulHighlight([&] { ++answered; }, HOME, MatchEvent::PenaltyGiven, 2, nullptr,
                             engine.GetTeam(0).activePlayers[10]);
    tour.Wait(3.5f);
    tour.Picture("FoulCloseUp");
    watchToEnd();

    // One miss in fifty is shown as a goal that does not count.
    bool flagged = false;
    for (int miss = 0; miss < 500 && !flagged; ++miss) {
        show(HOME, MatchEvent::MissedShot, ShotType::Penalty);
        tour.WaitUntil(
            [&] {
                listen();
                return (flagged = flag.IsVisible()) || !viewer.IsPlaying();
            },
            "the end of a miss");
    }
    tour.Require(flagged, "the flag goes up at last");
    tour.Picture("Offside");
    watchToEnd();
    tour.Require(heard.contains(SFX::CrowdDisappointed1) || heard.contains(SFX::CrowdDisappointed2) ||
                     heard.contains(SFX::CrowdDisappointed3),
                 "the crowd groans at a miss");
    tour.Require(heard.contains(SFX::CrowdAngry), "the crowd is angry at the flag");

    tour.Require(!show(HOME, MatchEvent::Tackle, ShotType::ShortShot), "a tackle has no highlight");
    watchToEnd();
});

const Journey kHarness([](Tour& tour) {
    tour.StartCareer();
    const HighlightTestHarness harness(Window::Instance().Stage());
    // The harness is a developer's bench that no screen opens; its buttons stay out of the pictures, which show
    // what it draws.
    const auto picture = [&](const std::string& name) {
        const Node buttons = tour.Find("buttons");
        buttons.SetVisible(false);
        tour.Picture(name);
        buttons.SetVisible(true);
    };
    tour.Wait(2);
    picture("Harness");
    tour.Tap("shutDown");
    tour.Require(!tour.FindOptional("findAny"), "nothing can be played without a scene");
    tour.Tap("createSnow");
    tour.Require(!harness.IsPlaying() && !tour.FindOptional("create"), "a new scene waits for a highlight");
    tour.Tap("findShot");
    tour.Wait(3);
    picture("HarnessInSnow");
    tour.WaitUntil([&] { return !harness.IsPlaying(); }, "the end of the highlight");
});

} // namespace

// What the player is told of his saves holds: the career never comes back on a day before a "Game saved" that he saw.

#include "base/Lists.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/GameController.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "game/match/MatchEngine.h"
#include "screens/career/LoadSaveGamePanel.h"
#include "screens/matchday/TeamSelection_Panel.h"
#include "screens/matchday/live/ActiveMatch_Panel.h"
#include "screens/matchday/live/EndGameStats_Panel.h"
#include "text/ScriptLocalization.h"
#include "tour/Tour.h"
#include "ui/NotificationPopUp.h"

#include <algorithm>
#include <optional>

namespace {

/// The player goes on from his slot after the game was ended without a save, as by a kill or a SIGTERM.
void ComeBack(Tour& tour)
{
    tour.Relaunch();
    tour.WaitUntil([&] { return tour.Front() != nullptr; }, "the first screen");
    if (tour.FindOptional("landscape"))
        tour.Tap(tour.IsPortrait() ? "portrait" : "landscape");
    tour.Expect<LoadSaveGamePanel>();
    tour.Tap("slot1/load");
    tour.WaitUntil([&] { return tour.Scene() == SceneID::Hub; }, "the hub");
}

// As a player met it: the notice of the save of 16 July still stood when the days ran on to a friendly, which was won,
// and a SIGTERM on the home page then took the career back to the 16th.
const Journey kAKillAfterAFriendly([](Tour& tour) {
    tour.StartCareer(ZEFUser::UserRole::Manager);
    User().matchSpeed = MatchSpeed::Ultra;
    User().highlightMode = 2;
    tour.SkipTo(Date(2022, 7, 15));

    std::optional<Date> saved, lastToldOf, toldOfAnUnsavedDay;
    bool sixteenthSaved = false;
    const Connection noted = NotificationPopUp::GameSaved.Connect([&] {
        saved = Today();
        sixteenthSaved |= Today() == Date(2022, 7, 16);
    });
    const auto looking = [&] {
        NotificationPopUp& notice = Panel<NotificationPopUp>();
        if (notice.IsActive() && Text(notice.Root().Find("title")).GetText() == ScriptLocalization::GameSaved()) {
            lastToldOf = Today();
            if (saved != Today())
                toldOfAnUnsavedDay = Today();
        }
        return false;
    };
    tour.Tap("advance");
    tour.WaitUntil(
        [&] {
            looking();
            return lastToldOf && !Panel<NotificationPopUp>().IsTransitioning();
        },
        "the notice of the save");
    tour.Picture("NotificationPopUp-saved");
    tour.WaitUntil(
        [&] {
            looking();
            return !GameController::Instance().IsAdvancing() && !Presenter::Current().IsShowing(Screen::CalendarStrip);
        },
        "the calendar to stop", 120);
    tour.AdvanceUntil(looking);
    tour.Require(sixteenthSaved && lastToldOf, "the 16th of July is saved in plain view");
    tour.Require(!toldOfAnUnsavedDay, "\"Game saved\" never stands over a day after the one saved");
    const Fixture* friendly = GameController::Instance().GetTodaysFixture();
    tour.Require(friendly && friendly->_fixtureType == FixtureType::Friendly, "a friendly comes next");
    const int game = friendly->_gameID;
    const Date matchDay = Today();

    tour.Tap("advance");
    tour.WaitUntil([&] { return tour.Scene() == SceneID::MatchDay; }, "the match day");
    tour.Wait(1);
    if (tour.Showing<TeamBriefingPopUp>())
        tour.Tap("makeChanges");
    tour.Expect<TeamSelection_Panel>();
    tour.Tap("confirm");
    const MatchEngine& engine = *tour.Expect<ActiveMatch_Panel>().GetEngine();
    tour.Watch(
        engine, [&] { return tour.Find("skip").IsEnabled(); }, "a moment without a highlight");
    tour.Tap("skip");
    tour.Tap("skip");
    tour.Tap("ratings");
    tour.Expect<EndGameStats_Panel>();
    if (tour.IsPortrait())
        tour.Tap("continue");
    tour.Tap("continue");
    tour.WaitUntil([&] { return tour.Scene() == SceneID::Hub; }, "the hub");
    tour.AnswerInterruptions();

    ComeBack(tour);
    const auto played = [game] {
        return std::ranges::any_of(FixtureManager::GetFixturesForDate(Today()), [game](const Fixture* fixture) {
            return fixture->_gameID == game && fixture->_played;
        });
    };
    tour.Require(Today() >= *lastToldOf, "the career goes on from no day before the last \"Game saved\"");
    tour.Require(Today() == matchDay && played(), "the friendly that was played is kept");
});

} // namespace

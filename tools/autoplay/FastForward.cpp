/*
 * Moves the calendar to a given date by running the real day loop with nobody watching. To
 * advances the game, steps frames until the calendar stands still, and then plays the user's match
 * if the day had one. With saving on, a presenter of its own takes over for the length of the run
 * and saves whenever asked.
 */
#include "autoplay/FastForward.h"

#include "game/Presenter.h"
#include "game/calendar/DateManager.h"
#include "game/calendar/GameController.h"
#include "game/calendar/LeftMatchMark.h"
#include "game/clubs/Club.h"
#include "game/core/DataManager.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "game/match/MatchEngine.h"
#include "game/match/day/MatchDay.h"
#include "game/messages/mail/MailManager.h"

namespace {

/// Saves at once whenever the calendar asks for the saving notice, which nobody is there to show.
class SavingBehindTheScenes final : public Presenter {
public:
    void DoNotifiedSave() override { DataManager::Instance().SaveGame(); }
};

void PlayUnwatched(Fixture& fixture, bool saving)
{
    if (fixture._compID == "U23")
        MyClub()->QuickSimU23Match();
    else
        MatchEngine().QuickSimFixture(fixture);
    // As the results screen would; otherwise a defeat counts as walking out, and the next match is forfeited.
    if (!saving)
        LeftMatchMark::Set(false);
    else if (!MatchDay::Close())
        throw std::runtime_error("The career was not saved after the match");
}

} // namespace

void FastForward::RunUntil(const std::function<bool()>& done)
{
    constexpr int kMostFrames = 1'000'000;
    // The condition is tested before the first frame, so one that already holds costs none.
    for (int frame = 0; !done(); ++frame) {
        if (frame == kMostFrames)
            throw std::runtime_error("The game has stalled");
        Scheduler::Step(1);
    }
}

void FastForward::To(Date date, bool saving)
{
    Presenter& watching = Presenter::Current();
    SavingBehindTheScenes saver;
    if (saving)
        saver.Install();
    GameController& game = GameController::Instance();
    // A single advance can run through several days, so the halt has to come from the date change
    // itself.
    const Connection stop = DateManager::DateChanged.Connect([&] {
        if (Today() >= date)
            game.HaltAdvance();
    });
    while (Today() < date) {
        if (MailManager::GetMailWaitingForUser())
            MailManager::ClearMail(false);
        // Read before advancing. If the calendar stops on a later match day, that fixture is left
        // for the next pass, or unplayed if the date asked for has been reached.
        const bool matchDay = game.IsMatchDay();
        game.Advance();
        RunUntil([&] { return !game.IsAdvancing(); });
        if (Fixture* fixture = matchDay ? game.GetTodaysFixture() : nullptr)
            PlayUnwatched(*fixture, saving);
    }
    // The saver ends with this function, so the earlier presenter takes its place again first.
    watching.Install();
}

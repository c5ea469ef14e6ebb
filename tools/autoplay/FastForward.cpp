#include "autoplay/FastForward.h"

#include "game/calendar/DateManager.h"
#include "game/calendar/GameController.h"
#include "game/calendar/LeftMatchMark.h"
#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "game/match/MatchEngine.h"
#include "game/messages/mail/MailManager.h"

namespace {

void PlayUnwatched(Fixture& fixture)
{
    if (fixture._compID == "U23")
        MyClub()->QuickSimU23Match();
    else
        MatchEngine().QuickSimFixture(fixture);
    // As the results screen would; otherwise a defeat counts as walking out, and the next match is forfeited.
    LeftMatchMark::Set(false);
}

} // namespace

void FastForward::RunUntil(const std::function<bool()>& done)
{
    constexpr int kMostFrames = 1'000'000;
    for (int frame = 0; !done(); ++frame) {
        if (frame == kMostFrames)
            throw std::runtime_error("The game has stalled");
        Scheduler::Step(1);
    }
}

void FastForward::To(Date date)
{
    GameController& game = GameController::Instance();
    const Connection stop = DateManager::DateChanged.Connect([&] {
        if (Today() >= date)
            game.HaltAdvance();
    });
    while (Today() < date) {
        if (MailManager::GetMailWaitingForUser())
            MailManager::ClearMail(false);
        const bool matchDay = game.IsMatchDay();
        game.Advance();
        RunUntil([&] { return !game.IsAdvancing(); });
        if (Fixture* fixture = matchDay ? game.GetTodaysFixture() : nullptr)
            PlayUnwatched(*fixture);
    }
}

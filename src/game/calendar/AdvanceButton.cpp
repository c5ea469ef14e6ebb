#include "game/calendar/AdvanceButton.h"

#include "game/Presenter.h"
#include "game/calendar/DateManager.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/GameController.h"
#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "game/messages/mail/MailManager.h"

namespace {

/// A day that stopped for a message before it reached its matches still has the user's match to come: the next tap
/// plays no day, it goes on to the match.
bool HasMatchToday()
{
    if (!MyClub())
        return false;
    const Date today = Today();
    return std::ranges::any_of(
        FixtureManager::GetAllFixturesForClubBetweenDates(MyClub()->_clubID, today, today),
        [](const Fixture* fixture) { return !fixture->_played && fixture->_homeTeam && fixture->_awayTeam; });
}

} // namespace

AdvanceButton::Step AdvanceButton::NextStep()
{
    if (MailManager::GetMailWaitingForUser())
        return Step::Mail;
    if (!GameController::Exists())
        return Step::NextDay;
    return GameController::Instance().IsMatchDay() || HasMatchToday() ? Step::Match : Step::NextDay;
}

void AdvanceButton::AdvancePressed()
{
    GameController& game = GameController::Instance();
    if (MyClub() && !MyClub()->GetCurrentLeague())
        return game.SetClub(nullptr, -1, false, false, UserRole::Director);

    switch (NextStep()) {
    case Step::Mail:
        Presenter::Current().Open({.screen = Screen::Inbox, .mail = MailManager::GetMailWaitingForUser()});
        break;
    case Step::Match: game.Advance(); break;
    case Step::NextDay: Presenter::Current().Open({.screen = Screen::CalendarStrip}); break;
    }
}

/*
 * Picks where a press of the button leads, with waiting mail ahead of today's match and the match
 * ahead of the next day, and works the choice out afresh at the press.
 */
#include "game/calendar/AdvanceButton.h"

#include "game/Presenter.h"
#include "game/calendar/GameController.h"
#include "game/clubs/Club.h"
#include "game/core/World.h"
#include "game/messages/mail/MailManager.h"

AdvanceButton::Step AdvanceButton::NextStep()
{
    if (MailManager::GetMailWaitingForUser())
        return Step::Mail;
    // Exists is asked before Instance, so the step can be worked out while there is no controller.
    return GameController::Exists() && GameController::Instance().IsMatchDay() ? Step::Match : Step::NextDay;
}

void AdvanceButton::AdvancePressed()
{
    GameController& game = GameController::Instance();
    // With a club but no current league, the press clears the club and goes no further.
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

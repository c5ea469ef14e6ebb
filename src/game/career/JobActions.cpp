/*
 * Carries out the user's decisions about his job: resigning, applying elsewhere, changing the
 * style of play and taking over the team. Resigning is held back until enough days have passed
 * since the job began. The role switch changes the user first, then the club's staff to match, and
 * last tells the listeners.
 */
#include "game/career/JobActions.h"

#include "base/Enums.h"
#include "game/Presenter.h"
#include "game/calendar/GameController.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/squad/staff/StaffController.h"

int JobActions::DaysUntilHeCanResign()
{
    const std::optional<Date> start = User().GetCurrentJobStartDate();
    // 30 days into the job leaves 60; after 120 days the difference is negative and becomes 0.
    // Without a start date there is no wait.
    return start ? std::max(kDaysBeforeResigning - (Today() - *start), 0) : 0;
}

void JobActions::ResignPressed(Club* resignToJoinClub, int term)
{
    // The wait also blocks an interview elsewhere. A user without a club passes at once.
    if (MyClub() && DaysUntilHeCanResign() > 0)
        return;
    if (resignToJoinClub) {
        const InterviewType type =
            User().CanApplyForJob(*resignToJoinClub) ? InterviewType::Standard : InterviewType::AnyClub;
        Presenter::Current().Open(
            {.screen = Screen::Interview, .club = resignToJoinClub, .value = Index(type), .value2 = term});
    } else if (MyClub()) {
        User().SetFiredFromJob(false);
        GameController::Instance().SetClub(nullptr, -1, false, false, UserRole::Director);
    }
}

void JobActions::OnChangePhilosophy()
{
    if (Club* club = MyClub())
        TickerTapeList::NewMessage(club, MessageType::BoardSetPhilosophy,
                                   {.delay = kFrontOfQueue, .param1 = Index(club->_playingStyle)});
}

void JobActions::OnToggleManagerRole()
{
    ZEFUser& user = User();
    if (!user.IsChairman())
        user.userRole = user.IsManager() ? UserRole::Director : UserRole::Manager;
    // Reads the role just set, so it must come after the switch.
    if (MyClub() && user.IsManager())
        MyClub()->Staffing().SetPlayerAsManager();
    else if (MyClub())
        MyClub()->Staffing().RestoreNonPlayerManager();
    OnPlayerRoleChanged();
}

// How the automatic player finds work.

#include "autoplay/AutoPlayer.h"

#include "base/Lists.h"
#include "game/calendar/GameController.h"
#include "game/career/ZEFUser.h"
#include "game/career/jobs/JobSearch.h"
#include "game/clubs/Club.h"
#include "game/core/World.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/staff/StaffController.h"

bool AutoPlayer::ApplyForJob()
{
    // A chairman is given the price of whichever club he fancies.
    const bool buys = _role == UserRole::Chairman;
    const auto withinReach = [&](const Club* club) {
        return club->GetCurrentLeague() && (buys ? club->CanBuyClubToday() : User().CanApplyForJob(*club));
    };
    const std::vector<Club*> clubs = Filter(buys ? AllClubs() : JobSearch().PopulateJobsList(), withinReach);
    if (clubs.empty())
        return false;
    Club& club = *_dice.Pick(clubs);
    TakeJob(club, buys ? -1 : club.GetDefaultDirectorJobTerm(InterviewType::Standard));
    return true;
}

void AutoPlayer::AttendInterview(const ScreenRequest& invitation)
{
    if (_role && _role != UserRole::Chairman && invitation.club && invitation.club->GetCurrentLeague() && OneIn(2))
        TakeJob(*invitation.club, std::max(invitation.value2, 1));
}

void AutoPlayer::TakeJob(Club& club, int term)
{
    const UserRole role = _role == UserRole::Chairman ? UserRole::Chairman : UserRole::Director;
    GameController::Instance().SetClub(&club, term, club.IsCustomClub(), false, role);
    TransferMarket::ClearTransferHistory();
    TransferMarket::ClearGlobalTransferHistory();

    // A manager is a director who has taken over the team.
    if (_role == UserRole::Manager) {
        User().userRole = UserRole::Manager;
        club.Staffing().SetPlayerAsManager();
    }
}

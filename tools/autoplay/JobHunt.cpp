// How the automatic player finds work.

#include "autoplay/AutoPlayer.h"

#include "base/Lists.h"
#include "game/career/JobActions.h"
#include "game/career/ZEFUser.h"
#include "game/career/jobs/BoardInterview.h"
#include "game/career/jobs/JobSearch.h"
#include "game/clubs/Club.h"
#include "game/core/World.h"

bool AutoPlayer::ApplyForJob()
{
    const bool buys = _role == UserRole::Chairman;
    const auto withinReach = [&](const Club* club) {
        return club->GetCurrentLeague() && (buys ? club->CanBuyClubToday() : User().CanApplyForJob(*club));
    };
    const std::vector<Club*> clubs = Filter(buys ? AllClubs() : JobSearch().PopulateJobsList(), withinReach);
    if (clubs.empty())
        return false;

    // A chairman is given the price of whichever club he fancies, so that the big clubs get played too.
    Club& club = *_dice.Pick(clubs);
    if (buys)
        User().AddCoins(club.GetTakoverCost());
    const InterviewType type = buys ? InterviewType::PurchaseClub : InterviewType::Standard;
    AttendInterview({club, type, club.GetDefaultDirectorJobTerm(type)}, true);
    return true;
}

void AutoPlayer::ConsiderInvitation(const ScreenRequest& invitation)
{
    const bool keen = _role && _role != UserRole::Chairman && OneIn(2);
    AttendInterview({*invitation.club, static_cast<InterviewType>(invitation.value), invitation.value2}, keen);
}

void AutoPlayer::AttendInterview(BoardInterview interview, bool keen)
{
    while (!interview.IsOver()) {
        interview.GetDisplayText(); // For a text that cannot be filled in.
        if (interview.IsOffer() && !(keen && interview.CanAccept()))
            interview.OnDecline();
        else
            interview.OnAccept();
    }
    if (_role == UserRole::Manager && MyClub() && !User().IsManager())
        JobActions::OnToggleManagerRole();
}

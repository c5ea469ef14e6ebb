// What the automatic player does now and then without being asked.

#include "autoplay/AutoPlayer.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "game/career/ClubActivities.h"
#include "game/career/PressStatements.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/World.h"
#include "game/rewards/AchievementManager.h"
#include "game/squad/SquadController.h"
#include "game/squad/dealings/LoanDesk.h"
#include "game/squad/dealings/OwnPlayer.h"
#include "game/squad/dealings/PlayerApproach.h"
#include "game/squad/dealings/PlayerReports.h"
#include "game/squad/dealings/Retraining.h"
#include "game/squad/dealings/ScoutBrief.h"
#include "game/squad/staff/ManagerTalks.h"
#include "game/squad/staff/OwnStaff.h"
#include "game/squad/staff/StaffController.h"

namespace {

// Both ends count: for a club rated 70, players from 66 to 74 are targets.
constexpr int kRatingsAroundTheClubs = 4;

} // namespace

// MoveAtHome calls this only while there is a club, which is why the errands use MyClub() without
// asking. The table holds member function pointers, so a new errand needs an entry here as well as
// its method.
void AutoPlayer::RunErrand()
{
    constexpr void (AutoPlayer::*kErrands[])() = {
        &AutoPlayer::ClaimAchievement, &AutoPlayer::SpeakToPress,          &AutoPlayer::BuyActivity,
        &AutoPlayer::SeeToOwnPlayer,   &AutoPlayer::GoAfterPlayer,         &AutoPlayer::AnswerLoanOffer,
        &AutoPlayer::SendScoutOut,     &AutoPlayer::RenewExpiringContract, &AutoPlayer::FillKeyPost,
        &AutoPlayer::SeeToOwnStaff,    &AutoPlayer::TalkToManager};
    (this->*_dice.Pick(kErrands))();
}

void AutoPlayer::ClaimAchievement()
{
    AchievementManager::OnRewardClaimed(AchievementManager::AddAndOrderAchievements().front());
}

void AutoPlayer::SpeakToPress()
{
    // Pick needs something to choose from, so with nothing on offer the errand ends without
    // drawing.
    if (const auto statements = PressStatements::Offered(); !statements.empty())
        PressStatements::Make(_dice.Pick(statements));
}

void AutoPlayer::BuyActivity()
{
    if (const auto activities = ClubActivities::OfferedToday(); !activities.empty())
        StoreManager::MakeCurrencyPurchase(StoreManager::GetPurchaseData(_dice.Pick(activities)));
}

void AutoPlayer::SeeToOwnPlayer()
{
    // A copy, so that adding the loaned players leaves the squad's own list as it was.
    std::vector<Player*> players = MyClub()->Squad().GetPlayers();
    Append(players, MyClub()->Squad().GetLoanedPlayers());
    if (players.empty())
        return;
    Player& player = *_dice.Pick(players);
    // The upper bound is not drawn, hence the 1 added to let Growth come up. The draw is made
    // whichever branch follows, so the dice move on even when no perk is bought.
    const auto perk = static_cast<OwnPlayer::Perk>(_dice.Range(0, Index(OwnPlayer::Perk::Growth) + 1));
    // Each branch rolls only after those above it were passed over. For a player who can be
    // listed, that makes one chance in four of listing, one in four of a loan (3/4 x 1/3) and one
    // in eight of termination (1/2 x 1/4). A perk is what remains when nothing else applies.
    if (OneIn(4) && OwnPlayer::CanList(player))
        OwnPlayer::OnTransferList(player);
    else if (OneIn(3))
        OwnPlayer::OnClickLoanOutPlayer(player);
    else if (OneIn(4))
        OwnPlayer::OnClickTerminateContract(player);
    else if (OneIn(4) && OwnPlayer::IsOursAndHere(player) && Retraining::IsWilling(player))
        Retraining::Buy(player, _dice.Range(0, 2));
    else if (OneIn(2) && OwnPlayer::CanRenew(player))
        PlayerApproach::OnClickRenewContract(player);
    else
        OwnPlayer::Buy(perk, player);
}

void AutoPlayer::GoAfterPlayer()
{
    const int level = MyClub()->GetClubRating();
    // Players of other clubs only: those without a club fail the first test.
    const std::vector<Player*> targets = Filter(AllPlayers(), [level](const Player* player) {
        return player->_clubID > 0 && !IsMyClub(player->GetClub()) &&
               std::abs(player->GetRoundedOverallRating() - level) <= kRatingsAroundTheClubs;
    });
    if (targets.empty())
        return;
    Player& player = *_dice.Pick(targets);
    // Scouting takes one chance in four and shortlisting three in sixteen. The other nine in
    // sixteen go to a loan or an approach, and to nothing at all if the player is open to neither.
    if (OneIn(4))
        PlayerReports::OnScoutPlayer(player, OneIn(2));
    else if (OneIn(4))
        PlayerApproach::OnShortlist(player);
    else if (OneIn(2) && player.GetClub() && OwnPlayer::IsFitForLoan(player))
        PlayerApproach::OnClickLoanPlayer(player);
    else if (PlayerApproach::CanApproach(player))
        PlayerApproach::OnClickMakeApproach(player);
}

void AutoPlayer::AnswerLoanOffer()
{
    // The three answers share one signature, so the draw picks the function itself, which is then
    // called with a drawn offer.
    constexpr void (*kAnswers[])(LoanDesk::Offer) = {LoanDesk::OnAccept, LoanDesk::OnReject, LoanDesk::OnNegotiate};
    if (const auto offers = LoanDesk::OpenOffers(); !offers.empty()) {
        const auto answer = _dice.Pick(kAnswers);
        answer(_dice.Pick(offers));
    }
}

void AutoPlayer::SendScoutOut()
{
    if (Staff* scout = MyClub()->GetStaffMember(StaffType::HeadScout)) {
        ScoutBrief brief(*scout);
        // GK is cleared before the drawn position is set. The other way round, a draw of GK would
        // be wiped out again.
        brief.SetPosition(PlayingPosition::GK, false);
        brief.SetPosition(_dice.Pick(kPlayingPositions), true);
        brief.SearchClicked();
    }
}

void AutoPlayer::SeeToOwnStaff()
{
    Staff* staff = _dice.Pick(MyClub()->Staffing().GetAllStaff());
    // The list of staff can hold empty places, so this test has to come before the pointer is
    // followed.
    if (!OwnStaff::IsEmployee(staff))
        return;
    // A promotion that is possible is always made, without dice. Otherwise one in three is
    // dismissed, and a course is bought only for someone not already in training.
    if (OwnStaff::CanPromote(*staff))
        OwnStaff::OnPromoteStaffMember(*staff);
    else if (OneIn(3))
        OwnStaff::OnClickTerminateContract(*staff);
    else if (OwnStaff::HasCourseOnOffer(*staff) && !OwnStaff::CheckTraining(*staff))
        OwnStaff::BuyCourse(*staff);
}

void AutoPlayer::TalkToManager()
{
    if (!OwnStaff::IsEmployee(MyClub()->GetManager()))
        return;
    // The dice are rolled only if there is a topic to raise; with none, it is always a meeting.
    if (const auto topics = ManagerTalks::OpenTopics(); !topics.empty() && OneIn(2))
        ManagerTalks::Raise(_dice.Pick(topics));
    else
        ManagerTalks::OnMeetManager();
}

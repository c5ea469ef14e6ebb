/*
 * Turns events such as arrivals, departures, sackings, contracts, fines and investments into
 * morale and confidence changes. A handler works out a number of points, often from the gap
 * between a person's rating and the club's, and hands it to ClubMood for groups, to a single
 * person's update, or to the confidence updates in MoraleManager. Those confidence updates can
 * themselves raise warnings or a sacking call, so the order of steps matters. Handlers for staff
 * and player movements finish with PostMoraleUpdateChecks, once the values have moved.
 */
#include "base/Random.h"
#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/squad/morale/BoardPatience.h"
#include "game/squad/morale/ClubMood.h"

namespace {

constexpr float kPerRatingPoint = 0.5f;
constexpr float kMostForOneLeaver = 8;
constexpr int kMostLeaversMournedADay = 5;
constexpr int kOldestUnremarkedSigning = 21;
constexpr float kPerManagerRatingPoint = 4;
constexpr float kMostForNewManager = 30;
constexpr int kLastPreSeasonWeek = 4;
constexpr int kLastEarlySeasonDay = 90;
constexpr float kCleanSlate = 70;
constexpr float kContractNews = 30;

float FreshMorale()
{
    return Random::Range(70.0f, 80.0f);
}

// Needs a club, so callers check MyClub() first. A rating of 80 in a club rated 70 gives +10, one
// of 60 gives -10.
float EdgeOverClub(auto rating)
{
    return static_cast<float>(rating) - static_cast<float>(MyClub()->GetClubRating());
}

/// An arrival or a departure is felt by everybody at the user's club, and reflects on him and his manager.
void SpreadThroughClub(float change, const Player* except = nullptr)
{
    // The exception covers the morale of that one player; the confidence values move regardless. A
    // negative change can lead to a warning about the manager or a call sacking the user.
    ClubMood(*MyClub()).MoveEverybody(change, except);
    MoraleManager::UpdateFansConfidenceInYou(change);
    MoraleManager::UpdateBoardConfidenceInYou(change);
    MoraleManager::UpdateBoardConfidenceInManager(change);
}

void MoveUnderOwnManager(Staff& staff, float change)
{
    if (const Club* club = staff.GetClub())
        MoraleManager::UpdateStaffMorale(&staff, club->GetManager(), change);
}

void JudgeSacking(bool firedByBoard, int oldManagerRating, bool severance)
{
    if (!severance) {
        MoraleManager::UpdateBoardConfidenceInYou(-5);
    } else if (DateManager::GetDayIndex() <= kLastEarlySeasonDay) {
        // Early in the season the man is judged by his rating: sacking an 80 in a club rated 70
        // costs 10, sacking a 60 gains 10.
        MoraleManager::UpdateBoardConfidenceInYou(-EdgeOverClub(oldManagerRating));
    } else {
        // The user earns no credit for a sacking that the board had to do for him.
        const float approval = std::clamp(50 - UserMorale().boardConfidenceInManager, -25.0f, 25.0f);
        // Board confidence of 20 gives 30, cut to 25, which becomes 0 if the board did the firing;
        // confidence of 65 gives -15 either way.
        MoraleManager::UpdateBoardConfidenceInYou(firedByBoard ? std::min(approval, 0.0f) : approval);
        MoraleManager::UpdateFansConfidenceInYou(45 - UserMorale().fansConfidenceInManager);
    }
}

/// Returns false while the user has no club.
bool SettleQuarrel(float forManager, Player& player, int forPlayer)
{
    if (!MyClub())
        return false;
    ClubMood(*MyClub()).MoveManager(forManager);
    MoraleManager::AdjustPlayersMorale(player, static_cast<float>(forPlayer));
    return true;
}

} // namespace

void MoraleManager::UpdateMoraleAfterHiringStaff(const Staff& gainedStaff)
{
    if (!MyClub())
        return;
    SpreadThroughClub(EdgeOverClub(gainedStaff.GetRating()) * kPerRatingPoint);
    PostMoraleUpdateChecks();
}

void MoraleManager::UpdateMoraleAfterLosingStaff(const Staff& lostStaff)
{
    if (!MyClub())
        return;
    // The sign is turned: losing someone rated 10 above the club costs 5, losing someone 10 below
    // it lifts the mood by 5.
    SpreadThroughClub(-EdgeOverClub(lostStaff.GetRating()) * kPerRatingPoint);
    PostMoraleUpdateChecks();
}

void MoraleManager::UpdateMoraleAfterHiringPlayer(Player& hiredPlayer)
{
    if (!MyClub())
        return;
    // Signings of 21 or younger stir nobody, but still get their own fresh start below. An older
    // one is left out of the spread because his morale is then set outright.
    if (hiredPlayer.GetAge() > kOldestUnremarkedSigning)
        SpreadThroughClub(EdgeOverClub(hiredPlayer._overall) * kPerRatingPoint, &hiredPlayer);
    hiredPlayer._moraleChange = 0;
    hiredPlayer._morale = FreshMorale();
    PostMoraleUpdateChecks();
}

void MoraleManager::UpdateMoraleAfterLosingPlayer(const Player& lostPlayer)
{
    // Once playersLostToday reaches 5, further departures change nothing. With the limit of 8 for
    // one leaver, which a gap of 16 rating points reaches, the five together ask for at most 40
    // points.
    if (!MyClub() || UserMorale().playersLostToday >= kMostLeaversMournedADay)
        return;
    ++UserMorale().playersLostToday;
    SpreadThroughClub(
        std::clamp(-EdgeOverClub(lostPlayer._potential) * kPerRatingPoint, -kMostForOneLeaver, kMostForOneLeaver));
    PostMoraleUpdateChecks();
}

void MoraleManager::UpdateMoraleAfterHiringManager()
{
    const Staff* manager = MyClub() ? MyClub()->GetManager() : nullptr;
    if (!manager)
        return;
    const float change = std::clamp(EdgeOverClub(manager->GetRating()) * kPerManagerRatingPoint, -kMostForNewManager,
                                    kMostForNewManager);
    ClubMood(*MyClub()).MoveEverybody(change);
    // Both memories must be set before the board's confidence moves: a weak appointment lowers it,
    // and the warning check in that update reads them. Otherwise the new man would inherit his
    // predecessor's warnings.
    UserMsgData().ConfidenceInManagerQuestioned = ManagerStanding::kUnquestioned;
    UserMsgData().ManagerHiredMidSeason = DateManager::GetWeek() > kLastPreSeasonWeek;
    UpdateFansConfidenceInManager(change);
    UpdateBoardConfidenceInManager(change);
    UpdateFansConfidenceInYou(change);
    PostMoraleUpdateChecks();
}

void MoraleManager::UpdateMoraleAfterSackingManager(bool firedByBoard, int oldManagerRating, bool severance)
{
    Club* club = MyClub();
    if (!club)
        return;
    // Must come before the two resets, since the verdict reads the confidence the old manager had.
    // After them the board's approval would come out as 50 - 70 = -20 for every late sacking with
    // severance.
    JudgeSacking(firedByBoard, oldManagerRating, severance);
    UserMorale().fansConfidenceInManager = kCleanSlate;
    UserMorale().boardConfidenceInManager = kCleanSlate;
    if (Staff* successor = club->GetManager())
        successor->_morale = FreshMorale();

    // Morale of 30 asks for +20 and morale of 90 for -10, both half the way to 70. The manager is
    // left out, as his morale has just been set.
    const auto halfWayBack = [](const auto& person) { return (kCleanSlate - person._morale) * 0.5f; };
    const ClubMood mood(*club);
    mood.MoveOtherStaff(halfWayBack);
    mood.MovePlayers(halfWayBack);
    PostMoraleUpdateChecks();
}

void MoraleManager::AdjustSTaffMorale(Staff& staffMember, float moraleChange)
{
    staffMember.AdjustMorale(GetAdjustedMoraleChange(staffMember._morale, moraleChange));
}

void MoraleManager::AdjustStaffMoraleByPercentage(Club& club, StaffType role, float percentage)
{
    UpdateStaffMorale(club.GetStaffMember(role), club.GetManager(), percentage);
}

void MoraleManager::AdjustAllStaffMoraleByPercentage(Club& club, float percentage)
{
    const ClubMood mood(club);
    mood.MoveManager(percentage);
    // The manager takes the figure as points, the others as a share of their own morale: -5 takes
    // 3 from a morale of 60.
    mood.MoveOtherStaff([percentage](const Staff& staff) { return percentage / 100 * staff._morale; });
}

void MoraleManager::AdjustAllPlayersMoraleByPrecentage(Club& club, float percentage)
{
    ClubMood(club).MovePlayers(percentage);
}

void MoraleManager::AdjustPlayersMorale(Player& player, float amount)
{
    if (const Club* club = player.GetClub())
        UpdatePlayersMorale(&player, club->GetManager(), amount);
}

void MoraleManager::ResetAllPlayersMorale(Club& club)
{
    for (Player* player : club.Squad().allPlayers)
        player->_morale = FreshMorale();
}

void MoraleManager::SendStaffAndPlayersOnMoraleCamp()
{
    if (!MyClub())
        return;
    const ClubMood mood(*MyClub());
    mood.MoveStaff(50);
    mood.MovePlayers(40);
}

void MoraleManager::UpdateStaffMoraleAfterRefusedTransferOrContract(Staff& staffMember)
{
    MoveUnderOwnManager(staffMember, -kContractNews);
}

void MoraleManager::UpdateStaffMoraleAfterGettingNewContract(Staff& staffMember)
{
    MoveUnderOwnManager(staffMember, kContractNews);
    if (staffMember.GetStaffRole() == StaffType::Manager) {
        UpdateFansConfidenceInManager(15);
        UpdateBoardConfidenceInManager(15);
    }
}

void MoraleManager::UpdateStaffMoraleAfterTrainingComplete(const Staff& staffMember)
{
    if (staffMember.GetStaffRole() == StaffType::Manager)
        UpdateBoardConfidenceInManager(10);
}

void MoraleManager::UpdatePlayerMoraleAfterRefusedTransferOrContract(Player& player)
{
    AdjustPlayersMorale(player, -kContractNews);
}

void MoraleManager::UpdatePlayerMoraleAfterGettingNewContract(Player& player)
{
    AdjustPlayersMorale(player, kContractNews);
}

void MoraleManager::AdjustMoraleAfterForcingPlayStyle(Staff& staffMember)
{
    // A quarter of the present morale is asked for, so 80 gives -20; forcing tactics costs a
    // tenth, here 8.
    MoveUnderOwnManager(staffMember, -0.25f * staffMember._morale);
}

void MoraleManager::AdjustMoraleAfterForcingTactics(Staff& staffMember)
{
    MoveUnderOwnManager(staffMember, -0.1f * staffMember._morale);
}

void MoraleManager::UpdateMoraleAfterBonusRequest(float moraleAdjustment)
{
    // The adjustment is a fraction of each person's own morale: 0.1 means +6 for someone at 60 and
    // +9 for someone at 90.
    if (MyClub())
        ClubMood(*MyClub()).MoveEverybody([=](const auto& person) { return person._morale * moraleAdjustment; });
}

void MoraleManager::SendManagerAway()
{
    if (MyClub())
        ClubMood(*MyClub()).MoveManager(DiaryManager::GetMoraleChange(DiaryEvent::managerAwayTrip));
}

std::string MoraleManager::GetManagerMoraleStringAfterSendManagerAway()
{
    const Staff* manager = MyClub() ? MyClub()->GetManager() : nullptr;
    return manager ? Utils::GetMoraleString(GetNewMoraleAfterMoraleChange(manager, manager->_morale * 0.5f)) : "";
}

void MoraleManager::OnAcceptPlayerFine(Player& player, int defaultMoraleLoss)
{
    // The board reacts only when the user has a club. The player's figure is passed on with its
    // sign, so a loss has to come in as a negative number.
    if (SettleQuarrel(10, player, defaultMoraleLoss))
        UpdateBoardConfidenceInYou(5);
}

void MoraleManager::OnRejectPlayerFine(Player& player, int defaultMoraleLoss)
{
    if (SettleQuarrel(-30, player, defaultMoraleLoss / 2))
        UpdateBoardConfidenceInYou(-5);
}

void MoraleManager::OnPlayerManagerBustUp(Player& player, int defaultMoraleLoss)
{
    SettleQuarrel(-15, player, defaultMoraleLoss);
}

void MoraleManager::IncreaseMoraleAfterInvestment(FinanceController::InvestmentType type)
{
    // This investor type changes nothing; Billionaire brings 30 and any other type 20.
    if (type == FinanceController::InvestmentType::MultiMillionaire)
        return;
    const float gain = type == FinanceController::InvestmentType::Billionaire ? 30 : 20;
    UpdateBoardConfidenceInYou(gain);
    UpdateFansConfidenceInYou(gain);
}

/*
 * Keeps the user's records, trophies and awards as games are played and competitions won. Results
 * and trophies are added to every record that CurrentRecords yields, so the club's and the
 * manager's figures grow side by side. When a club spell ends, its record is filed in a list, and
 * career totals are the sum of that list and the spell in progress. The holders of the domestic
 * cups are kept here too, filled from a table when first asked for.
 */
#include "base/Lists.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/rewards/AchievementManager.h"
#include "game/rewards/RewardsList.h"

#include <span>

namespace {

constexpr int kGamesThatMakeAManagersRecord = 2;
constexpr int kTrophyRewardInfo = 5;

struct Milestone {
    int wins;
    Achievement achievement;
};
constexpr Milestone kCupMilestones[] = {{3, Achievement::Achieve3CupWins}};
constexpr Milestone kTitleMilestones[] = {
    {3, Achievement::Win3LeagueTitles}, {5, Achievement::Win5LeagueTitles}, {10, Achievement::Win10LeagueTitles}};

// Who holds each country's main cup when a career begins.
constexpr std::pair<std::string_view, int> kFirstCupHolders[] = {
    {"E_1C", 36},  {"F_1C", 8},   {"I_1C", 14}, {"G_1C", 781}, {"S_1C", 45},  {"B_1C", 201}, {"A_1C", 169},
    {"M_1C", 293}, {"U_1C", 810}, {"SC1C", 52}, {"P_1C", 64},  {"R_1C", 172}, {"T_1C", 455}, {"N_1C", 47},
};

// Cups and titles differ only in the counter, passed as a member pointer, and in the milestones.
void LiftTrophy(ZEFUser& user, std::string_view compID, int year, int ClubRecord::*count,
                std::span<const Milestone> milestones)
{
    // Has to come before the milestones are tested, as CareerTotal reads the counter raised here.
    // With two earlier titles, the third makes the total 3 and meets the first row.
    for (ClubRecord* record : user.CurrentRecords())
        ++(record->*count);
    user.trophiesWon.push_back({std::string(compID), year});
    for (const Milestone& milestone : milestones) {
        // Each row already reached is unlocked again with every later trophy: a fifth title passes
        // both the 3 and the 5.
        if (user.CareerTotal(count) >= milestone.wins)
            AchievementManager::UnlockAchievement(milestone.achievement);
    }
    RewardsList::NewReward(Reward::RewardType::Trophy, kTrophyRewardInfo, std::string(compID), 0);
}

} // namespace

void ZEFUser::AddResultToRecords(int result, bool leagueGame, int goalsFor, int goalsAgainst)
{
    for (ClubRecord* record : CurrentRecords())
        record->AddResult(result, leagueGame, goalsFor, goalsAgainst);

    const Staff* manager = MyClub() ? MyClub()->GetManager() : nullptr;
    // Runs after this game has been counted. A tie leaves the old holder in place; once the
    // present manager passes him, the record grows with every game.
    if (!manager || _currentManagerRecords._played <= _currentClubRecords.longestManagerGames)
        return;
    _currentClubRecords.longestManagerGames = _currentManagerRecords._played;
    _currentClubRecords.longestManagerAvatar = manager->_avatarID;
    _currentClubRecords.longestManagerName = manager->_name;
}

void ZEFUser::CheckManagersCareerForRecords(const Staff* manager)
{
    // The minimum keeps one lucky win from setting the record and also rules out a division by
    // zero below.
    if (!manager || manager->IsCaretaker() || _currentManagerRecords._played < kGamesThatMakeAManagersRecord)
        return;
    const float pointsPerGame = static_cast<float>(_currentManagerRecords._points) / _currentManagerRecords._played;
    // The best average starts at 0, so a manager without a point never becomes the holder.
    if (pointsPerGame <= _currentClubRecords.mostSuccessfulManagerPtsPerGame)
        return;
    _currentClubRecords.mostSuccessfulManagerPtsPerGame = pointsPerGame;
    _currentClubRecords.mostSuccessfulManagerAvatar = manager->_avatarID;
    _currentClubRecords.mostSuccessfulManagerName = manager->_name;
}

void ZEFUser::ClearCurrentManagerRecords()
{
    _currentManagerRecords.Reset();
}

void ZEFUser::ClearCurrentClubRecords()
{
    // The end date goes on the filed copy. The record in progress is then reset and takes the id
    // of whichever club the user has at that moment, so a call made before he moves would name the
    // old club.
    if (_currentClubRecords._clubID != -1)
        _playerClubRecords.emplace_back(_currentClubRecords)._endDate = Today();
    _currentClubRecords.Reset();
}

int ZEFUser::CareerTotal(int ClubRecord::*count) const
{
    // The manager's record is left out, because its trophies are already in the club's.
    int total = _currentClubRecords.*count;
    for (const ClubRecord& record : _playerClubRecords)
        total += record.*count;
    return total;
}

void ZEFUser::IncreaseCupWins(std::string_view cupID, int year)
{
    LiftTrophy(*this, cupID, year, &ClubRecord::cupWins, kCupMilestones);
}

void ZEFUser::IncreaseLeagueTitles(std::string_view leagueID, int year)
{
    LiftTrophy(*this, leagueID, year, &ClubRecord::leagueTitles, kTitleMilestones);
}

void ZEFUser::AddMonthlyAward(std::string_view compID, int managerID, std::vector<TopScorerInfo> topScorers)
{
    monthlyLeagueAwards.push_back({std::string(compID), managerID, std::move(topScorers)});
}

void ZEFUser::SetDomCupWinner(std::string_view comp, int clubID)
{
    // One row per cup: a new winner replaces the old one.
    const auto holder = std::ranges::find(domCupWinners, comp, &CupHolder::cupID);
    if (holder == domCupWinners.end())
        domCupWinners.push_back({std::string(comp), clubID});
    else
        holder->clubID = clubID;
}

int ZEFUser::GetDomCupWinner(std::string_view cupID)
{
    // Filled on first use, so a career with no holders yet still gets an answer. An unknown cup
    // gives -1.
    if (domCupWinners.empty())
        SetInitialDomCupWinners();
    const CupHolder* holder = FindRow(domCupWinners, &CupHolder::cupID, cupID);
    return holder ? holder->clubID : -1;
}

void ZEFUser::SetInitialDomCupWinners()
{
    for (const auto& [cupID, clubID] : kFirstCupHolders)
        SetDomCupWinner(cupID, clubID);
}

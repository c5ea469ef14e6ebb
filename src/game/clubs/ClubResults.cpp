/*
 * Books what a match or a season brings a club: season statistics, league results and television
 * money. Each result goes into the season's counters through UpdateSeasonStats and, for a league
 * game, into the league record through AddLeagueResult, which may set off the manager's complaint.
 * The television payout scales with the final rank, and only the user's club is told of it by
 * mail.
 */
#include "base/Rounding.h"
#include "game/calendar/GameController.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/domestic/League.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/generators/Captions.h"
#include "game/messages/mail/MailManager.h"

#include <algorithm>

namespace {

// A good manager with a weak squad speaks up once the club has played half as many games as its league has teams.
void WarnIfTargetsAreTooHard(const Club& club)
{
    const League* league = club.GetCurrentLeague();
    // Testing for equality lets the complaint through at one point of the season only: after game
    // 10 in a league of 20. A user who is the manager himself has nobody to complain to him.
    if (!league || User().IsManager() || club.GetLeagueInfo().played != league->GetTeamCount() / 2)
        return;
    Staff* manager = club.GetManager();
    // A manager rated 73 complains about a squad rated 70, one rated 72 doesn't. The club must
    // also lie at least four places below the worst rank that meets its target.
    if (manager && club.GetClubRating() < manager->GetRating() - 2 && club.GetRankDifference() > 3) {
        TickerTapeList::NewMessage(manager, MessageType::ManagerTargetsToHard,
                                   OkayOr(ScriptLocalization::ViewExpectations, {.delay = 1}));
    }
}

} // namespace

int Club::SeasonStats::GoalsIn(std::string_view compID) const
{
    const auto entry = std::ranges::find(goalsScored, compID, &Goals::compID);
    return entry == goalsScored.end() ? 0 : entry->goals;
}

void Club::ResetSeasonStats()
{
    _seasonStats = {};
}

void Club::UpdateSeasonStats(int result, int attendance, bool hosting, int goals, std::string_view compID)
{
    SeasonStats& stats = _seasonStats;
    ++stats.played;
    // `result` is 1 for a win, 0 for a draw and -1 for a defeat; each comparison adds 0 or 1.
    stats.won += result == 1;
    stats.drawn += result == 0;
    stats.lost += result == -1;
    if (hosting) {
        stats.highestAttendance = std::max(stats.highestAttendance, attendance);
        // Zero stands for no home attendance recorded yet, so the first one is taken whatever its
        // size.
        if (attendance < stats.lowestAttendance || stats.lowestAttendance == 0)
            stats.lowestAttendance = attendance;
    }

    const auto entry = std::ranges::find(stats.goalsScored, compID, &SeasonStats::Goals::compID);
    if (entry == stats.goalsScored.end())
        stats.goalsScored.push_back({std::string(compID), goals});
    else
        entry->goals += goals;
}

void Club::AddLeagueResult(int goalsFor, int goalsAgainst)
{
    // The result must be booked first, since the warning reads the number of games played.
    _leagueInfo.AddResult(goalsFor, goalsAgainst);
    LeagueInfoUpdated();
    if (IsMyClub(this))
        WarnIfTargetsAreTooHard(*this);
}

int Club::GetTVRewardMoney(int forRank) const
{
    const int teams = _currentLeague ? _currentLeague->GetTeamCount() : 0;
    if (teams == 0)
        return ToInt(Finances()._tvMoney);
    // Shares fall evenly by place: in a league of 20 the winner gets the full sum, the tenth 11/20
    // and the last 1/20.
    return ToInt((teams + 1 - forRank) * Finances()._tvMoney / teams);
}

void Club::SendTVMoneyEmail()
{
    // Without a league there is no table to quote sums from. If the club is the user's, he loses
    // his job and is left without a club instead of getting the mail.
    if (!_currentLeague) {
        if (IsMyClub(this)) {
            User().SetFiredFromJob(true);
            GameController::Instance().SetClub(nullptr, -1, false, false, UserRole::Director);
        }
        return;
    }
    const int tvMoney = ToInt(Finances()._tvMoney);
    MailManager::AddMail(MailType::TVMoney, MailManager::GetFromMyClubAddress(),
                         {.expiry = 3,
                          .value1 = tvMoney,
                          .value2 = tvMoney,
                          .value3 = GetTVRewardMoney(1),
                          .value4 = GetTVRewardMoney(_currentLeague->GetTeamCount())});
}

void Club::AwardFinalTvMoney()
{
    // Reads the rank as it stands, so this has to run while the final table still holds.
    const int amount = GetTVRewardMoney(_leagueRank);
    Finances().ReceiveFunds(amount);
    if (IsMyClub(this)) {
        MailManager::AddMail(
            MailType::TVMoneyAwarded, MailManager::GetFromMyClubAddress(),
            {.expiry = 3, .answer = MailAnswer::MustOpen, .club = this, .value1 = amount, .value2 = _leagueRank});
    }
}

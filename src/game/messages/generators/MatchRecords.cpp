/*
 * Measures a finished match against achievements and the club's record book. UnlockAchievements
 * only tests conditions and unlocks, while UpdateRecords edits the records the user currently
 * holds, in place, through helpers that overwrite an entry only when it is beaten. Equalling a
 * record therefore leaves the older one standing.
 */
#include "game/calendar/DateManager.h"
#include "game/core/Fixture.h"
#include "game/messages/generators/PostMatch.h"
#include "game/rewards/AchievementManager.h"

namespace {

void UnlockIf(bool earned, Achievement achievement)
{
    if (earned)
        AchievementManager::UnlockAchievement(achievement);
}

void KeepLongerRun(int run, int& length, int& season)
{
    if (run <= length)
        return;
    length = run;
    season = Today().Year();
}

void KeepWiderMargin(const PostMatch& now, int& opponent, int& homeScore, int& awayScore, int& season)
{
    // The old margin is worked out from the stored scores, so 1-5 and 5-1 both stand for 4;
    // another margin of 4 changes nothing and one of 5 replaces it. Both scores must be written
    // together, or the next comparison would use a margin that never happened.
    if (now.Margin() <= std::abs(homeScore - awayScore))
        return;
    opponent = now.opponent._clubID;
    homeScore = now.fixture._homeScore;
    awayScore = now.fixture._awayScore;
    season = now.today.Year();
}

void KeepPlayersBests(ClubRecord& record, const Player& player)
{
    // The two records are independent, and one player may take both. On a tie within the squad,
    // the player reached first keeps the entry.
    if (player._seasonStats._leagueGoals > record.leadingScorerGoals) {
        record.leadingScorerGoals = player._seasonStats._leagueGoals;
        record.leadingScorerAvatar = player._avatarID;
        record.leadingScorerName = player._playerName;
        record.leadingScorerSeason = DateManager::GetEndOfSeasonDate().Year();
    }
    if (player._totalMatchesPlayedForClub > record.mostPlayedGamesAmount) {
        record.mostPlayedGamesAmount = player._totalMatchesPlayedForClub;
        record.mostPlayedGamesAvatar = player._avatarID;
        record.mostPlayedGamesName = player._playerName;
    }
}

} // namespace

void PostMatch::UnlockAchievements() const
{
    if (Won()) {
        UnlockIf(opponent.GetTier(true) < club.GetTier(true), Achievement::GiantKiller);
        UnlockIf(IsLeagueMatch(), Achievement::WinLeagueGame);
        UnlockIf(fixture.WentToPenalties(), Achievement::WinOnPenalties);
        // Equality is enough because a winning run grows a game at a time and so passes through 3
        // and 10.
        UnlockIf(form.WinningRun() == 3, Achievement::Win3GamesInARow);
        UnlockIf(form.WinningRun() == 10, Achievement::Win10GamesInARow);
    } else {
        // An unbeaten run is taken stock of only when a match is not won.
        UnlockIf(form.UnbeatenRun() >= 10, Achievement::TenGamesUnbeaten);
    }
    // Looks at the other side's goals whatever the result, so a goalless draw counts too.
    UnlockIf((AtHome() ? fixture._awayScore : fixture._homeScore) == 0, Achievement::KeepCleanSheet);
    // A match without stats for this side simply skips the two achievements below.
    if (const MatchStats* stats = fixture.GetTeamStats(AtHome())) {
        UnlockIf(stats->_successfulPasses >= 500, Achievement::Make500PassesInMatch);
        UnlockIf(stats->_shotsOnTarget >= 20, Achievement::Have20ShotsOnTargetInAMatch);
    }
}

void PostMatch::UpdateRecords() const
{
    for (ClubRecord* record : user.CurrentRecords()) {
        if (!Won())
            KeepLongerRun(form.UnbeatenRun(), record->longestUnbeatenStreak, record->longestUnbeatenStreakSeason);
        if (Won()) {
            KeepLongerRun(form.WinningRun(), record->longestwinningStreak, record->longestwinningStreakSeason);
            KeepWiderMargin(*this, record->recordWinOpponent, record->recordWinHomeScore, record->recordWinAwayScore,
                            record->recordWinSeason);
        } else if (Lost()) {
            // A draw reaches neither margin record.
            KeepWiderMargin(*this, record->recordLossOpponent, record->recordLossHomeScore, record->recordLossAwayScore,
                            record->recordLossSeason);
        }
        // Player records are checked after every match, won or not, and for each record book in
        // turn.
        for (const Player* player : squad.GetPlayers())
            KeepPlayersBests(*record, *player);
    }
}

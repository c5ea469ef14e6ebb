/*
 * Finds the best of a career's spells for a given kind of record and puts it into words. Merit
 * reduces a record to one number, GetHistoryRecord compares the spells by that number, and
 * Describe turns the chosen spell into a Feat. The spells come from the shared User(): earlier
 * ones in _playerClubRecords, the present one in _currentClubRecords. The functions that return a
 * Feat give nothing for a record that has not been set.
 */
#include "game/career/CareerRecords.h"

#include "base/Format.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "text/Localization.h"

#include <algorithm>

namespace {

using CareerRecords::Feat;
using CareerRecords::RecordType;
using enum CareerRecords::RecordType;

// Compared with a season, an opponent's id or an avatar, whichever field guards the record in
// question.
constexpr int kUnset = -1;

/// The greater, the better; above 0 for a record that counts.
double Merit(RecordType type, const ClubRecord& record)
{
    switch (type) {
    case HighestAttendance: return record.highestAttendanceAmount;
    // The margin counts, not the goals: 5–0 gives 5 and beats 7–3, which gives 4. Taking the
    // absolute value lets home and away wins compare alike.
    case RecordWin: return std::abs(record.recordWinHomeScore - record.recordWinAwayScore);
    case RecordLoss: return std::abs(record.recordLossHomeScore - record.recordLossAwayScore);
    case LeadingScorer: return record.leadingScorerGoals;
    case HighestGoalsScored: return record.mostGoalsScoredAmount;
    // Fewer goals must rank higher, so the count is inverted: 0 conceded gives 1 and 19 gives
    // 0.05. Adding 1 avoids a division by zero. An unset season gives 0, which GetHistoryRecord
    // passes over.
    case LowestGoalsConceded:
        return record.leastGoalsConceededSeason == kUnset ? 0 : 1.0 / (1.0 + record.leastGoalsConceededAmount);
    case HighestAppearances: return record.mostPlayedGamesAmount;
    case LongestServingManager: return record.longestManagerGames;
    case RecordSigning: return record.recordSigningFee;
    case RecordSale: return record.recordSaleFee;
    case RecordWinningStreak: return record.longestwinningStreak;
    case RecordUnbeatenStreak: return record.longestUnbeatenStreak;
    case MostSuccessfulManager: return record.mostSuccessfulManagerPtsPerGame;
    // Max marks the end of the enum and is no record. With no default label, a compiler that
    // checks enum switches can point out a type added later.
    case Max: break;
    }
    return 0;
}

// The caller builds the feat before the guard is tested, so making its texts must also work with
// unset values.
std::optional<Feat> Unless(int guard, Feat feat)
{
    return guard == kUnset ? std::nullopt : std::optional(std::move(feat));
}

std::optional<Feat> OfSeason(int amount, int season)
{
    return Unless(season, {std::to_string(amount), std::to_string(season)});
}

// Guarded by the avatar: a record whose avatar is unset is not shown, even if it has a value and a
// name.
std::optional<Feat> OfPerson(std::string value, const std::string& name, int avatar)
{
    return Unless(avatar, {std::move(value), name, avatar});
}

// An opponent that cannot be found gives an empty text, not the season alone.
std::string Occasion(int season, int opponentID)
{
    const Club* opponent = FindClub(opponentID);
    return opponent ? std::to_string(season) + ", v " + opponent->_clubName : "";
}

/// The user's side's goals come first, wherever the match was played: a win away at 0–2 reads "2–0".
std::optional<Feat> OfMatch(bool won, int homeScore, int awayScore, int season, int opponentID)
{
    // minmax returns references, here to the two parameters, which live long enough. Passing it
    // temporaries would leave both names dangling.
    const auto [fewer, more] = std::minmax(homeScore, awayScore);
    const std::string score =
        won ? std::to_string(more) + "–" + std::to_string(fewer) : std::to_string(fewer) + "–" + std::to_string(more);
    return Unless(opponentID, {score, Occasion(season, opponentID)});
}

/// Until a manager has left with the record, the present one holds it.
std::optional<Feat> OfBestManager(const ClubRecord& record)
{
    if (record.mostSuccessfulManagerAvatar > 0)
        return Feat{FormatNumber(record.mostSuccessfulManagerPtsPerGame, "F2"), record.mostSuccessfulManagerName,
                    record.mostSuccessfulManagerAvatar};
    const Staff* manager = MyClub() ? MyClub()->GetManager() : nullptr;
    // Without the check on matches played, a spell that has just begun would show a best of 0
    // points a game.
    if (!manager || record._played == 0)
        return std::nullopt;
    return Feat{FormatNumber(CareerRecords::PointsPerGame(record), "F2"), manager->_name, manager->_avatarID};
}

} // namespace

// Sums into a fresh record, so the stored spells stay as they are.
ClubRecord CareerRecords::Totals()
{
    ClubRecord totals;
    totals.SetFromRecord(User()._currentClubRecords);
    for (const ClubRecord& earlier : User()._playerClubRecords)
        totals.AddToRecord(earlier);
    return totals;
}

// The casts keep the fraction: 20 points from 8 matches give 2.5, where integer division would
// give 2.
float CareerRecords::PointsPerGame(const ClubRecord& record)
{
    return record._played == 0 ? 0 : static_cast<float>(record._points) / static_cast<float>(record._played);
}

const ClubRecord* CareerRecords::GetHistoryRecord(RecordType type)
{
    const ClubRecord* best = nullptr;
    double bestMerit = 0;
    const auto consider = [&](const ClubRecord& record, double merit) {
        // Strictly greater, so a later equal does not displace an earlier spell and a merit of 0
        // is not chosen. Merits of 3, 5 and 5 yield the second spell.
        if (merit > bestMerit) {
            best = &record;
            bestMerit = merit;
        }
    };
    const ZEFUser& user = User();
    for (const ClubRecord& earlier : user._playerClubRecords)
        consider(earlier, Merit(type, earlier));
    // The present spell is considered after the earlier ones, so it must beat them outright. A
    // negative club id leaves it out.
    if (user._currentClubRecords._clubID >= 0)
        consider(user._currentClubRecords, Merit(type, user._currentClubRecords));
    // Merit reads the stored best for this type, which may belong to an earlier manager. The
    // present manager's own figure is therefore worked out from his points and matches.
    if (type == MostSuccessfulManager)
        consider(user._currentManagerRecords, PointsPerGame(user._currentManagerRecords));
    // The pointer leads into the user's own records, so it must not be kept while
    // _playerClubRecords may grow.
    return best;
}

std::optional<Feat> CareerRecords::Describe(RecordType type, const ClubRecord& record)
{
    using std::to_string;
    switch (type) {
    case HighestAttendance:
        return Unless(record.highestAttendanceSeason,
                      {FormatNumber(record.highestAttendanceAmount, "N0"),
                       Occasion(record.highestAttendanceSeason, record.highestAttendanceOpponent)});
    case RecordWin:
        return OfMatch(true, record.recordWinHomeScore, record.recordWinAwayScore, record.recordWinSeason,
                       record.recordWinOpponent);
    case RecordLoss:
        return OfMatch(false, record.recordLossHomeScore, record.recordLossAwayScore, record.recordLossSeason,
                       record.recordLossOpponent);
    // Guarded by the season, where OfPerson would go by the avatar, so a scorer without an avatar
    // is still shown.
    case LeadingScorer:
        return Unless(record.leadingScorerSeason,
                      {to_string(record.leadingScorerGoals), record.leadingScorerName, record.leadingScorerAvatar});
    case HighestGoalsScored: return OfSeason(record.mostGoalsScoredAmount, record.mostGoalsScoredSeason);
    case LowestGoalsConceded: return OfSeason(record.leastGoalsConceededAmount, record.leastGoalsConceededSeason);
    case HighestAppearances:
        return OfPerson(to_string(record.mostPlayedGamesAmount), record.mostPlayedGamesName,
                        record.mostPlayedGamesAvatar);
    case LongestServingManager:
        return OfPerson(Localization::Format("Records.GamesInCharge", record.longestManagerGames),
                        record.longestManagerName, record.longestManagerAvatar);
    case RecordSigning:
        return OfPerson(Utils::GetFormattedCurrency(record.recordSigningFee), record.recordSigningName,
                        record.recordSigningAvatar);
    case RecordSale:
        return OfPerson(Utils::GetFormattedCurrency(record.recordSaleFee), record.recordSaleName,
                        record.recordSaleAvatar);
    case RecordWinningStreak: return OfSeason(record.longestwinningStreak, record.longestwinningStreakSeason);
    case RecordUnbeatenStreak: return OfSeason(record.longestUnbeatenStreak, record.longestUnbeatenStreakSeason);
    case MostSuccessfulManager: return OfBestManager(record);
    case Max: break;
    }
    return std::nullopt;
}

std::string CareerRecords::GetYearsWonString(std::string_view compID)
{
    std::string years;
    for (const TrophiesWon& trophy : User().trophiesWon) {
        // Years appear in the order in which the trophies are stored; nothing sorts them or
        // removes repeats.
        if (trophy.competitionID == compID)
            years += (years.empty() ? "" : ", ") + std::to_string(trophy.year);
    }
    return years;
}

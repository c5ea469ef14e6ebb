// Achievements, trophies and records.

#include "base/Enums.h"
#include "base/Lists.h"
#include "game/calendar/FixtureManager.h"
#include "game/career/ClubRecord.h"
#include "game/career/UserMessageData.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/competitions/domestic/League.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/rewards/AchievementManager.h"
#include "game/squad/SquadController.h"
#include "screens/career/ClubOverviewPanel.h"
#include "screens/season/AchievementPanel.h"
#include "screens/season/RecordsPanel.h"
#include "screens/season/TrophyCabinetPanel.h"
#include "tour/Tour.h"

namespace {

/// Honours need seasons behind them: the user comes to this job from four seasons in non-league football, with a title
/// and two trophies won there, which the cabinet shows and the career's records count.
void ServedAnEarlierSpell()
{
    const std::vector<Club*> clubs = Filter(AllClubs(), [](const Club* club) {
        return club != MyClub() && club->GetCurrentLeague() && club->GetCurrentLeague()->_compID == "E_5";
    });
    if (clubs.empty())
        return;
    ClubRecord spell;
    spell._clubID = clubs.front()->_clubID;
    spell._startDate = Date(2018, 7, 1);
    spell._endDate = Date(2022, 6, 6);
    // 184 league games, W88 D50 L46, and 15 cup ties: the two trophy runs of six ties (one semi-final leg drawn) and
    // two early exits.
    spell._leaguePlayed = 184;
    spell._points = 3 * 88 + 50;
    spell._played = 184 + 15;
    spell._won = 88 + 12;
    spell._drawn = 50 + 1;
    spell._lost = 46 + 2;
    spell._goalsFor = 270 + 27;
    spell._goalsAgainst = 201 + 11;
    spell.leagueTitles = 1;
    spell.promotions = 1;
    spell.cupWins = 2;
    // Four seasons leave records of their own, which the whole career weighs against the new job's.
    const Club& rival = *clubs[1 % clubs.size()];
    const Club& nemesis = *clubs[2 % clubs.size()];
    spell.highestAttendanceAmount = 4'812;
    spell.highestAttendanceSeason = 2021;
    spell.highestAttendanceOpponent = rival._clubID;
    spell.recordWinOpponent = rival._clubID;
    spell.recordWinHomeScore = 6;
    spell.recordWinAwayScore = 0;
    spell.recordWinSeason = 2021;
    spell.recordLossOpponent = nemesis._clubID;
    spell.recordLossHomeScore = 3;
    spell.recordLossAwayScore = 0;
    spell.recordLossSeason = 2019;
    spell.mostGoalsScoredAmount = 81;
    spell.mostGoalsScoredSeason = 2021;
    spell.leastGoalsConceededAmount = 38;
    spell.leastGoalsConceededSeason = 2021;
    spell.longestwinningStreak = 9;
    spell.longestwinningStreakSeason = 2021;
    spell.longestUnbeatenStreak = 17;
    spell.longestUnbeatenStreakSeason = 2021;
    const std::vector<Player*>& squad = clubs.front()->Squad().GetPlayers();
    if (squad.size() >= 2) {
        const Player& scorer =
            **std::ranges::max_element(squad, {}, [](const Player* player) { return player->GetFinishing(false); });
        const Player& regular = *(squad[0] == &scorer ? squad[1] : squad[0]);
        spell.leadingScorerName = scorer._playerName;
        spell.leadingScorerAvatar = scorer._avatarID;
        spell.leadingScorerGoals = 27;
        spell.leadingScorerSeason = 2021;
        spell.mostPlayedGamesName = regular._playerName;
        spell.mostPlayedGamesAvatar = regular._avatarID;
        spell.mostPlayedGamesAmount = 171;
    }
    // The manager the user worked beside for the last three of those seasons.
    if (const Staff* manager = clubs.front()->GetManager()) {
        spell.longestManagerName = manager->_name;
        spell.longestManagerAvatar = manager->_avatarID;
        spell.longestManagerGames = 148;
    }
    User()._playerClubRecords.insert(User()._playerClubRecords.begin(), spell);
    User().trophiesWon = {{"E_C4", 2019}, {"E_C4", 2020}, {"E_5", 2021}};
}

/// The board's league target is met, or missed, at the league's last match.
Date DayAfterTheLeaguesLastMatch()
{
    Date last = Today();
    for (const Fixture* fixture : FixtureManager::GetAllFixturesForCompetition(MyClub()->GetCurrentLeague()->_compID))
        last = std::max(last, fixture->_matchDate);
    return last.AddDays(1);
}

/// Records need the job kept to the season's end, and a middling club's board may lose patience before then: the user
/// takes a League Two club whose board stands by its manager through a season.
Club* ALoyalBoardsClub()
{
    const std::vector<Club*> clubs = Filter(AllClubs(), [](const Club* club) {
        return club->_countryID == Country::England && club->_tier == 4 && club->_boardStyle == 1;
    });
    return clubs.empty() ? nullptr : clubs[clubs.size() / 2];
}

/// Why the user no longer has the club he took, for a journey that needed him to keep it.
std::string WhyHeLeft(const Club& club)
{
    if (!User().GetFiredFromJob())
        return "he left " + club._clubName;
    const FinanceController& books = club.Finances();
    return club._clubName + "'s board sacked him with the transfer budget at " +
           std::to_string(books.GetRemainingTransferBudget(true)) + " and the wage budget at " +
           std::to_string(books.GetRemainingWageBudget(true)) + " a week";
}

const Journey kHonours([](Tour& tour) {
    tour.StartCareer(UserRole::Director, ALoyalBoardsClub);
    tour.Require(MyClub() != nullptr, "a League Two club has a loyal board");
    // A loyal board never sacks its director, but new owners might: this club's board has changed hands once already
    // and will not again while he is there.
    UserMsgData().BoardTakenOver = true;
    const Club& club = *MyClub();
    tour.SkipTo(DayAfterTheLeaguesLastMatch());
    if (!MyClub())
        tour.Require(false, "he keeps the job to the season's end, but " + WhyHeLeft(club));
    tour.Require(MyClub()->GetCurrentLeague()->AllPlayed(), "the league is played out");
    ServedAnEarlierSpell();
    // What the earlier spell won: the non-league trophy twice. Whether this season met the board's target the game
    // has just decided for itself.
    AchievementManager::UnlockAchievement(Achievement::WinEC4);
    tour.AnswerInterruptions();

    tour.OpenTab("Achievements.Tab");
    tour.Expect<AchievementPanel>();
    const std::vector<Achievement> order = AchievementManager::AddAndOrderAchievements();
    const auto paysCoins = std::ranges::find_if(order, [](Achievement achievement) {
        return User().achievementProgress[Index(achievement)].IsCompleted() &&
               !User().achievementAwardGiven[Index(achievement)] &&
               AchievementManager::GetAchievementRewardType(achievement) ==
                   AchievementManager::AchievementRewardType::Coins;
    });
    tour.Require(paysCoins != order.end(), "a season leaves coins to collect");
    const int coins = User().GetCoinBalance();
    const int prize = static_cast<int>(AchievementManager::GetAchievementRewardAmount(*paysCoins));
    tour.Tap(tour.Row("achievements", static_cast<int>(paysCoins - order.begin())).Find("collect"));
    tour.AnswerInterruptions();
    tour.Require(User().GetCoinBalance() == coins + prize, "the reward is paid once");
    tour.Picture("AchievementPanel-collected");

    tour.OpenTab("Profile.Tab");
    tour.AnswerInterruptions();
    // The clubs of the career stand at the foot of the page, the earlier one below this one.
    tour.ScrollToEnd("history");
    tour.Require(tour.Sees(FindClub(User()._playerClubRecords.front()._clubID)->_clubName),
                 "the earlier club is listed among the user's clubs");
    tour.Picture("MyProfilePanel-clubs");
    tour.OpenTab("Trophies.Tab");
    tour.Expect<TrophyCabinetPanel>();
    tour.Require(tour.Sees("2019, 2020"), "both trophies are on the shelf");

    tour.OpenTab("Records.Tab");
    tour.Expect<RecordsPanel>();
    Presenter::Current().Open({.screen = Screen::Records, .value = 0});
    tour.Settle();
    tour.Tap("toggle");
    tour.Require(tour.Sees(Words("TotalCareer")), "the spell gives way to the career");

    Presenter::Current().Open({.screen = Screen::CompetitionEditor});
    tour.Settle();
    tour.TapText(MyClub()->_clubName);
    tour.Expect<ClubOverviewPanel>();
    // The ground's size is judged against the ticket demand, which stands beside it.
    tour.ScrollToEnd("scroll");
    tour.Picture("ClubOverviewPanel-ground");
    // A season with the facilities left as they were has worn the board's trust away, target met or not; its page
    // says what the trust follows.
    tour.OpenTab("Hub.Board");
    tour.Require(MyClub()->HasFacilitiesBelowTheGround() && tour.Sees(Words("Board.FacilitiesLag")),
                 "the board names the facilities that cost its trust");
});

const Journey kOutOfWork([](Tour& tour) {
    tour.StartCareer(UserRole::Director, [] { return nullptr; });
    for (const char* tab : {"Fixtures.Tab", "Tables.Tab", "Trophies.Tab", "Records.Tab"})
        tour.OpenTab(tab);
});

} // namespace

/*
 * Gives out a month's league awards for one country, and turns a team of the week into text and
 * back. The awards are stored with the user, and a single mail is sent after the last league. The
 * two text methods have to agree on order and on -1 for an empty place, because the text does not
 * say where the substitutes begin.
 */
#include "game/calendar/awards/MonthlyAwards.h"

#include "base/Lists.h"
#include "base/Strings.h"
#include "game/calendar/GameController.h"
#include "game/calendar/Months.h"
#include "game/career/ZEFUser.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/match/FormationManager.h"
#include "game/messages/mail/MailManager.h"
#include "game/messages/news/Newspaper.h"
#include "game/rewards/AchievementManager.h"
#include "game/rewards/RewardsList.h"

namespace {

constexpr int kTopScorersListed = 5;
constexpr int kNobody = -1;

std::vector<TopScorerInfo> TopScorers(const League& league)
{
    std::vector<Player*> scorers =
        Filter(league.GetLeaguePlayers(), [](const Player* player) { return player->_seasonStats._leagueGoals > 0; });
    // League goals decide who is listed, but Goals() decides the order, so the top league scorer
    // need not come first.
    SortByDescending(scorers, [](const Player* player) { return player->_seasonStats.Goals(); });
    // Without the smaller count, a league with three scorers would be padded with two null
    // players, which the loop below would dereference.
    scorers.resize(std::min(Count(scorers), kTopScorersListed));

    std::vector<TopScorerInfo> listed;
    for (const Player* player : scorers)
        listed.push_back({player->_pID, player->_seasonStats._leagueGoals, player->_seasonStats.Goals()});
    return listed;
}

void CelebrateManagerOfTheMonth()
{
    RewardsList::NewReward(Reward::RewardType::ManagerOfTheMonth);
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::ManagerofMonth);
    AchievementManager::UnlockAchievement(Achievement::ManagerOfTheMonth);
}

} // namespace

void GameController::SendManagerOfTheMonthAndTopScorersEmails(Country forCountry)
{
    // Clears the old awards before the loop adds to them, so that only the leagues handled by this
    // call remain.
    User().ClearMonthlyAwards();
    for (const League* league : CompetitionManager::Leagues) {
        if (league->_country != forCountry)
            continue;
        const Staff* manager = league->GetManagerOfTheMonth();
        if (manager && IsMyClub(manager->GetClub()))
            CelebrateManagerOfTheMonth();
        User().AddMonthlyAward(league->_compID, manager ? manager->_staffID : kNobody, TopScorers(*league));
    }
    MailManager::AddMail(MailType::MonthlyAwards, MailManager::GetFromMyClubAddress(),
                         {.expiry = 3, .fixedString = Today().Format("MMMM")});
}

std::string MonthlyAwards::GetPlayersStringFromPlayerList(const std::vector<Player*>& eleven,
                                                          const std::vector<Player*>& substitutes)
{
    std::vector<std::string> ids;
    // A null player is written as -1 and not left out, since a missing entry would move each later
    // player up one place.
    for (const std::vector<Player*>* players : {&eleven, &substitutes}) {
        for (const Player* player : *players)
            ids.push_back(std::to_string(player ? player->_pID : kNobody));
    }
    return Join(ids, ",");
}

MonthlyAwards::Selection MonthlyAwards::GetPlayersFromPlayerList(std::string_view text)
{
    Selection selection;
    for (const std::string& piece : Split(text, ',')) {
        if (const std::optional<int> id = ParseInt(piece)) {
            // The first kSlots ids fill the team and the rest become substitutes. A null takes up
            // a place too, but text that is not a number does not.
            auto& places = Count(selection.players) < FormationManager::kSlots ? selection.players : selection.subs;
            places.push_back(*id == kNobody ? nullptr : FindPlayer(*id));
        }
    }
    return selection;
}

MonthlyAwards::Week MonthlyAwards::WeekBefore(Date named)
{
    return {named.AddDays(-8), named.AddDays(-1)};
}

Date MonthlyAwards::MonthBefore(Date today)
{
    // The day before the 1st is the end of the previous month. From 10 August this gives 31 July,
    // then 30 June, then 31 May, where the loop stops.
    Date monthEnd = Date(today.Year(), today.Month(), 1).AddDays(-1);
    while (IsOneOf(monthEnd.Month(), June, July))
        monthEnd = Date(monthEnd.Year(), monthEnd.Month(), 1).AddDays(-1);
    return monthEnd;
}

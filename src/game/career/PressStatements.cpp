/*
 * Lets the user buy a public statement that shifts confidence or morale. One table holds for each
 * statement its price, headline, test of the club's situation and effect, so the functions below
 * contain no case of their own. A statement is on offer when enough weeks have passed since it was
 * last made and its test holds. Making one repeats that check, takes the points, applies the
 * effect, notes the week and queues a headline.
 */
#include "game/career/PressStatements.h"

#include "base/Lists.h"
#include "game/calendar/DateManager.h"
#include "game/calendar/Months.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/domestic/League.h"
#include "game/core/World.h"
#include "game/messages/news/Newspaper.h"
#include "game/squad/morale/MoraleManager.h"

namespace {

constexpr int kWeeksBetweenStatements = 7;
constexpr int kPlacesOffTarget = 3;
constexpr int kPlacesInCrisis = 8;
constexpr int kPlacesNearTheDrop = 2;
constexpr float kDoubtedManager = 50;
constexpr float kShareGained = 0.2f;
constexpr float kConfidenceFromCandour = 10;
constexpr float kStaffMoraleGained = 15;
constexpr float kSquadMoraleGained = 10;
constexpr float kConfidenceFromBelief = 5;

/// A stretch of months over the new year.
bool IsBetween(int firstMonth, int lastMonth)
{
    // The stretch wraps round the year's end, so either half is enough. For September to February,
    // December meets the first test, January the second and June neither. A stretch inside one
    // year would be true in every month.
    return Today().Month() >= firstMonth || Today().Month() <= lastMonth;
}

int PlacesBehind(const Club& club)
{
    // Positive when the club is lower than expected: 12th where 8th was expected gives 4.
    return club._leagueRank - club._expectedRank;
}

bool IsNearTheDrop(const Club& club)
{
    const League* league = club.GetCurrentLeague();
    // Takes in the relegation places and the two above them. With 20 teams and 3 going down the
    // limit is 15, so 16th and lower count.
    return league && club._leagueRank > league->GetTeamCount() - league->_automaticRelegation - kPlacesNearTheDrop;
}

void PromiseTargets(Club&)
{
    // The gain is a share of what is held: a confidence of 50 brings 10, and one of 0 brings
    // nothing.
    MoraleManager::UpdateBoardConfidenceInYou(kShareGained * UserMorale().boardConfidenceInYou);
    MoraleManager::UpdateBoardConfidenceInManager(kShareGained * UserMorale().boardConfidenceInManager);
    MoraleManager::UpdateFansConfidenceInYou(kShareGained * UserMorale().fansConfidenceInYou);
}

void PraiseManager(Club&)
{
    MoraleManager::UpdateBoardConfidenceInManager(kShareGained * UserMorale().boardConfidenceInManager);
    MoraleManager::UpdateFansConfidenceInManager(kShareGained * UserMorale().fansConfidenceInManager);
}

void OwnUp(Club&)
{
    // Fixed amounts, unlike the shares above, so this helps even when confidence has run out.
    MoraleManager::UpdateBoardConfidenceInYou(kConfidenceFromCandour);
    MoraleManager::UpdateFansConfidenceInYou(kConfidenceFromCandour);
}

void PraiseStaff(Club& club)
{
    MoraleManager::AdjustAllStaffMoraleByPercentage(club, kStaffMoraleGained);
    // Stands in for the week that other statements note; the table's test reads it.
    UserMsgData().PressStatementStaffStrongTriggeredThisSeason = true;
}

void BackTheSquad(Club& club)
{
    MoraleManager::AdjustAllPlayersMoraleByPrecentage(club, kSquadMoraleGained);
    MoraleManager::UpdateBoardConfidenceInYou(kConfidenceFromBelief);
}

// The test must not change the club; the effect may. Both are plain function pointers, so the
// lambdas in the table can't capture anything.
struct StatementRow {
    PressStatement statement;
    int cost;
    NewsPaperHeadline headline;
    int UserMessageData::*lastWeek; ///< Null for the one that is made once a season.
    bool (*suits)(const Club&);
    void (*effect)(Club&);
};

// Needs a row for every PressStatement, since RowOf does not check its result. The limits on
// places keep two rows apart: 4 to 8 places behind suits SquadBelief, 9 or more PosNotAcceptable.
constexpr StatementRow kStatements[] = {
    {PressStatement::TargetsWillBeHit, 3, NewsPaperHeadline::TargetsWillBeHit,
     &UserMessageData::PressStatementTargetsWillBeHitTriggered,
     [](const Club& club) {
         return IsBetween(September, February) && (PlacesBehind(club) > kPlacesOffTarget || IsNearTheDrop(club));
     },
     PromiseTargets},
    {PressStatement::ManagerDoingGood, 2, NewsPaperHeadline::ManagerDoingGood,
     &UserMessageData::PressStatementManagerDoingGoodTriggered,
     // The user who manages the side himself would be praising himself.
     [](const Club&) {
         return !User().IsManager() &&
                std::min(UserMorale().boardConfidenceInManager, UserMorale().fansConfidenceInManager) < kDoubtedManager;
     },
     PraiseManager},
    {PressStatement::PosNotAcceptable, 1, NewsPaperHeadline::PosNotAcceptable,
     &UserMessageData::PressStatementPosNotAcceptableTriggered,
     [](const Club& club) { return IsBetween(October, February) && PlacesBehind(club) > kPlacesInCrisis; }, OwnUp},
    {PressStatement::StaffStrong, 2, NewsPaperHeadline::StaffStrong, nullptr,
     [](const Club&) { return Today().Month() != June && !UserMsgData().PressStatementStaffStrongTriggeredThisSeason; },
     PraiseStaff},
    {PressStatement::SquadBelief, 2, NewsPaperHeadline::SquadBelief,
     &UserMessageData::PressStatementSquadBeliefTriggered,
     [](const Club& club) {
         return IsBetween(October, April) && PlacesBehind(club) > kPlacesOffTarget &&
                PlacesBehind(club) <= kPlacesInCrisis;
     },
     BackTheSquad},
};

const StatementRow& RowOf(PressStatement statement)
{
    return *FindRow(kStatements, &StatementRow::statement, statement);
}

bool IsOffered(const StatementRow& row)
{
    // 0 means not made yet, and also serves the row that keeps no week.
    const int lastWeek = row.lastWeek ? UserMsgData().*row.lastWeek : 0;
    // The club is tested first because the row's test is handed a reference to it. A statement
    // made in week 10 can return in week 17.
    return MyClub() && (lastWeek == 0 || DateManager::GetWeek() >= lastWeek + kWeeksBetweenStatements) &&
           row.suits(*MyClub());
}

} // namespace

std::vector<PressStatement> PressStatements::Offered()
{
    std::vector<PressStatement> offered;
    for (const StatementRow& row : Filter(kStatements, IsOffered))
        offered.push_back(row.statement);
    return offered;
}

int PressStatements::Cost(PressStatement statement)
{
    return RowOf(statement).cost;
}

bool PressStatements::Make(PressStatement statement)
{
    const StatementRow& row = RowOf(statement);
    // The order matters: SpendDP takes the points as it answers, so it may run only once the
    // statement is known to be on offer.
    if (!IsOffered(row) || !User().SpendDP(row.cost))
        return false;
    row.effect(*MyClub());
    if (row.lastWeek)
        UserMsgData().*row.lastWeek = DateManager::GetWeek();
    Newspaper::SetPendingNewspaper(row.headline);
    return true;
}

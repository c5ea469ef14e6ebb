// Which question the press asks.

#include "game/match/day/PreMatchConference.h"

#include "base/Lists.h"
#include "base/Random.h"
#include "game/calendar/DateManager.h"
#include "game/calendar/FixtureManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/core/Staff.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/morale/UserMoraleData.h"

namespace {

using enum PreConferenceType;

constexpr int kWeeksBetweenRepeats = 4;
constexpr int kNextToNoBudget = 1000;
constexpr int kSigningsOfABusySummer = 3;

struct StampRow {
    PreConferenceType question;
    // Points to the field of the user's message data that holds the week of the last asking; 0
    // there means not asked yet.
    int UserMessageData::*weekAsked;
};

// WeakSpotQuestion needs a row here for each question it can draw, because MayBeAskedAgain uses
// the row it finds without a check. Questions without a row may come back at any time.
constexpr StampRow kStamps[] = {
    {LowPlayerMorale1, &UserMessageData::PreMatchLowPlayerMorale1Asked},
    {LowPlayerMorale2, &UserMessageData::PreMatchLowPlayerMorale2Asked},
    {BoardConfInManager1, &UserMessageData::PreMatchBoardConfInManager1Asked},
    {BoardConfInManager2, &UserMessageData::PreMatchBoardConfInManager2Asked},
    {FansConfInYou, &UserMessageData::PreMatchFansConfInYouAsked},
    {BoardConf, &UserMessageData::PreMatchBoardConfAsked},
    {ManagerMorale, &UserMessageData::PreMatchManagerMoraleQuestioned},
    {FansConfInManager1, &UserMessageData::PreMatchFansConfInManager1Asked},
    {FansConfInManager2, &UserMessageData::PreMatchFansConfInManager2Asked},
};

/// From two or more goals behind to two or more ahead.
constexpr std::pair<PreConferenceType, PreConferenceType> kSecondLegQuestions[] = {
    {PressConf2behindalotQ1, PressConf2behindalotQ2}, {PressConf2behindQ1, PressConf2behindQ2},
    {PressConf2LevelQ1, PressConf2LevelQ2},           {PressConf2LeadQ1, PressConf2LeadQ2},
    {PressConf2LGoodLeadQ1, PressConf2LGoodLeadQ2},
};

bool TossCoin()
{
    return Random::Range(1, 100) > 50;
}

bool IsBigGame(const Fixture& fixture)
{
    // A round that consists of a single match is taken for the final.
    return CompetitionManager::GetMatchCount(fixture._compID, fixture._round) == 1 ||
           fixture._fixtureType == FixtureType::Playoffs;
}

// A domestic cup decides this round by round, and an unknown cup or round counts as a single
// match. The three continental types count as two-legged in any round.
bool IsPlayedOverTwoLegs(const Fixture& fixture)
{
    if (fixture._fixtureType != FixtureType::DomCup)
        return IsOneOf(fixture._fixtureType, FixtureType::Euro, FixtureType::Champs, FixtureType::Copa);
    const CupData* cup = CompetitionManager::GetCupByID(fixture._compID);
    const CupData::Round* round = cup ? cup->GetRound(fixture._round) : nullptr;
    return round && round->_roundType == CupData::RoundType::TwoLeg;
}

PreConferenceType SecondLegQuestion(const Fixture& fixture, const Club& club)
{
    // A link in `_replay` is not enough by itself: the round must also be a two-legged one before
    // the linked match is read as a first leg.
    const Fixture* firstLeg =
        fixture._replay >= 0 && IsPlayedOverTwoLegs(fixture) ? FixtureManager::GetFixture(fixture._replay) : nullptr;
    if (!firstLeg)
        return None;
    const int homeLead = firstLeg->_homeScore - firstLeg->_awayScore;
    // Turned to the club's own view. After losing 1-4 away the home lead is 3 and the club's lead
    // -3, which is clamped to -2 and picks row 0, far behind.
    const int lead = firstLeg->_homeTeamID == club._clubID ? homeLead : -homeLead;
    const auto [first, second] = kSecondLegQuestions[std::clamp(lead, -2, 2) + 2];
    return TossCoin() ? second : first;
}

/// Counted from 0; -1 when the club has no fixture today.
int GetFixtureNumberForMonth(const Club& club)
{
    std::vector<Date> dates;
    for (const Fixture* fixture : FixtureManager::GetFixturesForClubForMonth(&club, Today().Month()))
        dates.push_back(fixture->_matchDate);
    // The index is the fixture's number only once the dates are in order: with matches on the 3rd,
    // 10th and 17th, the 10th gives 1.
    std::ranges::sort(dates);
    return IndexOf(dates, Today());
}

PreConferenceType ManagerAgainstSquad(const Club& club)
{
    const int manager = club.GetManager()->GetRating();
    // A higher rank number is a lower place. A squad of 70 under a manager of 65 brings the
    // question at 12th when 8th was expected, but not at 6th; equal ratings bring none.
    if (club.GetClubRating() > manager && club._leagueRank > club._expectedRank)
        return ManagerLowerThanSquad;
    return club.GetClubRating() < manager ? ManagerHigherThanSquad : None;
}

PreConferenceType AtSecondFixtureOfMonth(const Club& club)
{
    switch (Today().Month()) {
    case 1:
        return !User().IsChairman() && club.Finances().GetRemainingTransferBudget(true) < kNextToNoBudget
                   ? FinancialIssues
                   : None;
    case 2: return General4;
    case 3: return General1;
    case 9:
        // Two signings in the window still count as no major additions; the third changes the
        // question.
        return TransferMarket::GetNumPlayersBoughtByUsThisWindow() < kSigningsOfABusySummer ? NoMajorAdditions
                                                                                            : General5;
    case 11: return User().IsManager() ? None : ManagerAgainstSquad(club);
    case 12: return User().IsManager() ? None : ThoughtsOnManager;
    default: return None;
    }
}

PreConferenceType AtFourthFixtureOfMonth(const Club& club)
{
    // A user who manages the side himself is not asked this, and February then has no question at
    // its fourth fixture.
    if (Today().Month() == 2 && club._leagueRank > club._expectedRank && !User().IsManager())
        return BehindExpectations;
    return Today().Month() == 12 ? General6 : None;
}

PreConferenceType CalendarQuestion(const Club& club)
{
    const int number = GetFixtureNumberForMonth(club);
    // The number counts from 0, so 1 is the second fixture and 3 the fourth. Any other, -1
    // included, leaves the calendar silent.
    return number == 1 ? AtSecondFixtureOfMonth(club) : number == 3 ? AtFourthFixtureOfMonth(club) : None;
}

bool MayBeAskedAgain(PreConferenceType question)
{
    const int asked = UserMsgData().*FindRow(kStamps, &StampRow::question, question)->weekAsked;
    // A question asked in week 10 is open again from week 14.
    return asked == 0 || DateManager::GetWeek() >= asked + kWeeksBetweenRepeats;
}

/// Each weak spot has one chance in ten.
PreConferenceType WeakSpotQuestion(const Club& club)
{
    const ZEFUser& user = User();
    const UserMoraleData& meters = UserMorale();
    const bool hasPlayers = club.Squad().GetPlayerCount() > 0;
    const float morale = club.Squad().GetAverageSquadMorale();
    // The limits overlap on purpose of the draw: a squad morale of 30 passes both morale rows and
    // so takes two chances. An empty squad passes neither, whatever its average.
    const std::pair<PreConferenceType, bool> weakSpots[] = {
        {LowPlayerMorale1, hasPlayers && morale < 50},
        {LowPlayerMorale2, hasPlayers && morale < 35},
        {BoardConfInManager2, user.IsDirector() && meters.boardConfidenceInManager < 40},
        {BoardConfInManager1, user.IsDirector() && meters.boardConfidenceInManager < 25},
        {FansConfInYou, meters.fansConfidenceInYou < 30},
        {BoardConf, !user.IsChairman() && meters.boardConfidenceInYou < 28},
        {FansConfInManager1, !user.IsManager() && meters.fansConfidenceInManager < 40},
        {FansConfInManager2, !user.IsManager() && meters.fansConfidenceInManager < 25},
    };
    const auto eligible =
        Filter(weakSpots, [](const auto& spot) { return spot.second && MayBeAskedAgain(spot.first); });
    // The draw falls on a place in the eligible list. With three eligible, 0, 1 or 2 asks that one
    // and anything from 3 up asks nothing, which also keeps the index within the list.
    const int drawn = Random::Range(0, 1000) / 100;
    return drawn < Count(eligible) ? eligible[drawn].first : None;
}

} // namespace

PreConferenceType PreMatchConference::ChooseQuestion(const Fixture& fixture, const Club& club)
{
    // Returns before the queue is touched, so a queued question waits for a later match.
    if (IsBigGame(fixture))
        return User().IsManager() || TossCoin() ? BigGame1 : BigGame;

    // Questions about a named player, such as SoldFirstStringPlayer, can come only from this
    // queue; none of the later steps yields one.
    PreConferenceType question = TakePendingPreMatchQuestion();
    if (question == None)
        question = SecondLegQuestion(fixture, club);
    if (question == None)
        question = CalendarQuestion(club);
    if (question == None)
        question = WeakSpotQuestion(club);

    // Stamps a queued question as well as a drawn one, so either holds back the next draw of it.
    // `None` has no row and leaves no stamp.
    if (const StampRow* stamp = FindRow(kStamps, &StampRow::question, question))
        UserMsgData().*stamp->weekAsked = DateManager::GetWeek();
    return question;
}

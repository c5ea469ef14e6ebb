/*
 * Turns a finished match, and the form behind it, into newspaper headlines, and now and then into
 * a press conference question or a message from a player. The Report methods of PostMatch decide
 * independently from the same match state whether there is a story. Runs are spaced by their
 * length, while other recurring stories are spaced by a week stamp kept in memory, which
 * PrintSparingly checks and renews. Club::CheckForCompetitionMessages covers two cups here and
 * hands every other competition to CompetitionManager.
 */
#include "base/Lists.h"
#include "game/calendar/FixtureManager.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/messages/generators/PostMatch.h"
#include "game/messages/news/Newspaper.h"

#include <span>

namespace {

using enum NewsPaperHeadline;

constexpr int kLongestWinlessRunCounted = 20;
constexpr float kPoorMatchPoints = 5.5f;

// A headline, and the question it may bring at the next press conference.
struct Story {
    NewsPaperHeadline headline;
    PreConferenceType question = PreConferenceType::None;
    int percentAsked = 0;
};

constexpr Story kPraise[] = {
    {SuperPerformance},
    {TeamLookingGood},
    {SoFarSoGood},
    {PlayersAndManagementDeserveCredit, PreConferenceType::PressConfQ5, 100},
    {AnotherSolidPerformance},
    {FansHailGoodTeam},
    {FansHopeTeamCanKeepPerforming},
    {ManagerDoingFineJob},
    {StillMoreToCome},
    {WeWillKeepImproving},
    {FansSupportAmazing},
    {HailsTheManagerAndThePlayers},
    {ManagementAndPlayersFocused},
};

constexpr Story kBlame[] = {
    {PlayersLackPassion, PreConferenceType::PressConfQ2, 50},
    {SimplyNotGoodEnough, PreConferenceType::PressConfQ2, 50},
    {ChangesNeededToImprove},
    {PlayersNotPlayingForTheShirt},
    {PlayersNotGoodEnough, PreConferenceType::PressConfQ2, 50},
    {FansBlastManagerSelection},
    {PlayersToBlame},
    {BlastTeammatesPerformance, PreConferenceType::PressConfQ4, 100},
    {BlameUs},
    {PlayersLettingTheFansDown},
    {FansDeserveMore},
    // Only in a real crisis:
    {ManagerClueless, PreConferenceType::PressConfQ3, 50},
    {ChangesNeededFromTopDown, PreConferenceType::PressConfQ3, 50},
};
// Counts the entries at the tail of kBlame that ReportBlame cuts off outside a crisis. Add
// ordinary stories above those entries, and change this number if the crisis ones grow or shrink.
constexpr int kCrisisStories = 2;

constexpr Story kLackOfEffort{SlamsHisPlayersForLackOfEffort, PreConferenceType::PressConfQ11, 50};

void Print(const Story& story, const Club& opponent)
{
    Newspaper::SetPendingNewspaper(story.headline, {.param1 = opponent._clubID});
    // A question that always or never follows takes no draw; one that may follows a roll at the top of the range.
    if (story.question == PreConferenceType::None)
        return;
    // At 50 percent, a roll of 50 or more brings the question.
    if (story.percentAsked >= 100 || Random::Range(0, 100) >= 100 - story.percentAsked)
        SetPendingPreMatchQuestion(story.question);
}

// Prints the headline unless `stamp` is less than `weeks` old, and says whether it did.
bool PrintSparingly(const PostMatch& now, NewsPaperHeadline headline, int weeks, int& stamp)
{
    if (!now.IsFreeAfter(weeks, stamp))
        return false;
    Newspaper::SetPendingNewspaper(headline);
    // The stamp moves only when the headline is printed, so an attempt that came too early does
    // not lengthen the wait.
    stamp = now.week;
    return true;
}

// A run makes the papers when it reaches `first` games, and again after every `step` more.
void PrintRun(NewsPaperHeadline headline, int run, int first, int step)
{
    // With a first of 4 and a step of 2 this prints at 4, 6, 8 and so on. The lower bound is
    // needed because a run of 2 would also leave no remainder: (2 - 4) % 2 is 0.
    if (run >= first && (run - first) % step == 0)
        Newspaper::SetPendingNewspaper(headline, {.param1 = run});
}

bool IsTalkOfTheLeague(const PostMatch& now)
{
    // Clubs with modest hopes are measured by how far they outdo them, so one fighting relegation
    // must be at least 11 places better than expected. Clubs expected near the top have little
    // room above them and are measured by rank itself. Any other expectation never counts as the
    // talk of the league.
    switch (now.club.GetExpectedFinish()) {
    case ExpectedFinish::AvoidRelegation: return now.PlacesBehind() < -10;
    case ExpectedFinish::MidTable: return now.PlacesBehind() < -6;
    case ExpectedFinish::Playoffs: return now.club._leagueRank <= 3;
    case ExpectedFinish::Promotion: return now.club._leagueRank <= 2;
    default: return false;
    }
}

// On aggregate, then on away goals. Null for a first leg, and for a tie that is level on both.
const Club* LoserOverTwoLegs(const Fixture& secondLeg)
{
    const Fixture* firstLeg = secondLeg.IsSecondLegMatch() ? FixtureManager::GetFixture(secondLeg._replay) : nullptr;
    if (!firstLeg)
        return nullptr;
    // The teams swap grounds between legs, so the hosts of this leg scored the first leg's away
    // goals. Pairs compare the aggregate first and the away goals only if that is level. If the
    // hosts lost 2-1 away and now win 1-0, it is (2, 1) against (2, 0), and the visitors are out.
    const std::pair hosts(secondLeg._homeScore + firstLeg->_awayScore, firstLeg->_awayScore);
    const std::pair visitors(secondLeg._awayScore + firstLeg->_homeScore, secondLeg._awayScore);
    if (hosts == visitors)
        return nullptr;
    return hosts < visitors ? secondLeg._homeTeam : secondLeg._awayTeam;
}

} // namespace

void PostMatch::ReportWinningRun() const
{
    PrintRun(WinStreak, form.WinningRun(), 4, 2);
}

void PostMatch::ReportPraise() const
{
    if (IsVerdictWeek() && form.WinningRun() >= 2 && IsTalkOfTheLeague(*this))
        Print(Random::Pick(kPraise), opponent);
}

void PostMatch::ReportWinlessRun() const
{
    const int run = std::min(form.WinlessRun(), kLongestWinlessRunCounted);
    // Headlines fall at 5, 8, 11 games and so on; the players' plea below has its own conditions
    // and does not wait for one of them.
    PrintRun(WinlessRun, run, 5, 3);

    // False when there is no manager, so the players never ask for a change at a club without one.
    const bool managerIsOutOfHisDepth = Manager() && Manager()->GetRating() < 40;
    if (run < 10 || !HasFixturesLeft() || !managerIsOutOfHisDepth || PlacesBehind() <= 0 ||
        !IsFreeAfter(9, memory.PlayersAskforChangeMsgShown))
        return;
    if (Player* spokesman = PickAny(LastEleven())) {
        Post(spokesman, MessageType::PlayersAskforChange, {.delay = 1});
        // Stamped only once a spokesman has been found; otherwise the plea can be tried again
        // after the next match.
        memory.PlayersAskforChangeMsgShown = week;
    }
}

void PostMatch::ReportUnbeatenRun() const
{
    PrintRun(UnbeatenRun, form.UnbeatenRun(), 6, 3);
}

void PostMatch::ReportInjuryCrisis() const
{
    if (!user.IsManager() && HasInjuryCrisis())
        PrintSparingly(*this, ManagerBemonasInjuries, 4, memory.ManagerBemoansInjuriesHeadline);
}

void PostMatch::ReportBoringFootball() const
{
    constexpr int kGames = 10, kTooFewGoals = 7;
    const RecentForm lately(club, kGames);
    // Insisting on the full ten games matters, since a shorter sample would fall under the goal
    // limit merely by being short.
    if (club.GetGamesPlayed() > kGames && PlacesBehind() > 0 && lately.Games() == kGames &&
        lately.GoalsScored() <= kTooFewGoals)
        PrintSparingly(*this, BoringFootball, 9, memory.BoringFootballHeadline);
}

void PostMatch::ReportBlame() const
{
    if (!IsVerdictWeek() || PlacesBehind() <= 8)
        return;
    // A crisis takes both at most 5 points from the last six games and a place more than 12 below
    // expectations.
    const bool crisis = club.GetPointsEarnedInLastXGames(6, false) <= 5 && PlacesBehind() > 12;
    // The span leaves out the last two stories unless there is a crisis, so the pick is from 11
    // stories normally and from all 13 in a crisis.
    Print(Random::Pick(std::span(kBlame).first(Count(kBlame) - (crisis ? 0 : kCrisisStories))), opponent);
}

void PostMatch::ReportLackOfEffort() const
{
    if (!IsBetween(September, April) || week % 5 != 0 || PlacesBehind() <= 0)
        return;
    const std::vector<Player*> eleven = LastEleven();
    int flops = 0;
    float workRate = 0;
    for (const Player* player : eleven) {
        // The comparison adds 1 for each player under 5.5 points and 0 for the others.
        flops += SquadController::GetPlayerMatchPoints(*player) < kPoorMatchPoints;
        workRate += player->GetWorkRate();
    }
    // At least six players must have flopped. Testing that first also keeps the division from
    // running on an empty eleven.
    if (flops > 5 && workRate / Count(eleven) < 99)
        Print(kLackOfEffort, opponent);
}

void PostMatch::ReportPoorStyle() const
{
    if (!HasFixturesLeft())
        return;
    // A smaller rank is a better one. From 3rd place the opponent must be 21st or lower, as 3 < 21
    // - 17 holds but 3 < 20 - 17 does not. This story ends the method, so the ones below are not
    // tried.
    if (ourRank < theirRank - 17 && !user.IsManager()) {
        Newspaper::SetPendingNewspaper(PoorResult1, {.param1 = opponent._clubID});
        return;
    }
    if (Manager() && PlacesBehind() > 4) {
        const auto goesLong = [](PlayStyle style) { return IsOneOf(style, PlayStyle::Direct, PlayStyle::LongBall); };
        const PlayStyle tradition = club._playingStyle;
        const auto managers = static_cast<PlayStyle>(Manager()->GetPreferredPlaystyle(false));
        // The return depends on the headline really being printed. If its stamp is too recent,
        // control falls through and the fans' call for a sacking still gets its chance.
        if (tradition == PlayStyle::Possession && goesLong(managers) &&
            PrintSparingly(*this, PoorStyleNotPassing, 9, memory.PoorStyleNotPassingHeadline))
            return;
        if (goesLong(tradition) && managers == PlayStyle::Possession &&
            PrintSparingly(*this, PoorStyleNotLongBallDirect, 9, memory.PoorStyleNotLongBallDirectHeadline))
            return;
    }
    if (IsBetween(November, April) && UserMorale().fansConfidenceInYou < 25 && AtHome())
        PrintSparingly(*this, FansWantYouSacked, 5, memory.FansWantYouSackedHeadline);
}

void Club::CheckForCompetitionMessages(int result, Fixture& fixture, int ourRank, Club& opponent, int opponentRank)
{
    const std::string& cup = fixture._compID;
    if (!IsOneOf(cup, CompID::kChampionsLeague, CompID::kCopa)) {
        CompetitionManager::CheckForCompetitionMessages(result, fixture, ourRank, opponent, opponentRank);
        return;
    }
    // Zero rounds to go is the final and one is the semi-final: in a cup of 6 rounds, round 5
    // leaves 1.
    const int roundsToGo = CompetitionManager::GetRoundCount(cup) - fixture._round;
    if (roundsToGo == 0) {
        // Neither branch takes a result other than a win or a defeat, so such a final prints
        // nothing here.
        if (result == ResultCode::kWin)
            Newspaper::SetPendingNewspaper(TeamWinsCups, {.param1 = _clubID, .text = cup});
        else if (result == ResultCode::kDefeat)
            Newspaper::SetPendingNewspaper(CupFinalLoss, {.param1 = opponent._clubID, .text = cup});
    } else if (LoserOverTwoLegs(fixture) == this) {
        // Going out is decided by the whole tie and not by this match's result, so a club that
        // loses the second leg but goes through gets no headline. A null loser never equals this
        // club, which keeps first legs quiet.
        if (roundsToGo == 1)
            Newspaper::SetPendingNewspaper(TeamLosesInSemiFinalOfAnyCup, {.text = cup});
        else if (ourRank < opponentRank - 10)
            Newspaper::SetPendingNewspaper(TeamLosesCupGameToLowRankedTeam, {.text = cup});
    }
}

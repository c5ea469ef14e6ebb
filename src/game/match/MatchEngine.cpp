/*
 * Sets a match up and drives its clock through the periods to the final whistle. `Update` paces
 * the ticks by real time and `SkipToEnd` runs them without a pause, but both go through
 * `MatchFrame`, which plays one tick and then looks whether the period is over. `stateIndex`
 * counts the periods from 1 and `halfTime` is the tick of the next stop: the first stop in a
 * period adds time, the second calls `HalfTime`, which starts the next period, a shoot-out or
 * `MatchEnded`.
 */
#include "game/match/MatchEngine.h"

#include "base/Lists.h"
#include "base/Random.h"
#include "base/Rounding.h"
#include "game/calendar/LeftMatchMark.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/match/MatchSquad.h"
#include "game/squad/SquadController.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace {

struct Period {
    int endTick;
    /// Added time is drawn in steps, fewer than `steps` plus one for every so many fouls.
    int steps;
    int foulsPerStep;
};

// End ticks count from the start of the match. Period n is entry n - 1: two halves, then the two
// of extra time.
constexpr Period kPeriods[] = {{450, 3, 6}, {900, 3, 6}, {1050, 2, 8}, {1200, 2, 10}};
constexpr int kTicksPerAddedStep = 8;

constexpr int kFirstQuietRow = 10;
constexpr int kLastQuietRow = 17;

/// In seconds of real time.
float MatchLength(MatchSpeed speed)
{
    switch (speed) {
    case MatchSpeed::Slow: return 100;
    case MatchSpeed::Fast: return 20;
    case MatchSpeed::Ultra: return 5;
    default: return 60;
    }
}

int SubstitutionsAllowed(const Fixture& fixture)
{
    if (fixture._fixtureType == FixtureType::Friendly)
        return 7;
    // The home club's country decides for a league match; any other competitive match allows 3.
    return fixture._fixtureType == FixtureType::League && fixture._homeTeam->GetCountry() != Country::England ? 5 : 3;
}

/// A game plan is reviewed on whole steps of so many ticks.
constexpr int kTicksPerReviewStep = 5;

/// A manager who is better than his players reads the game sooner: 70 ticks and 5 more for each point by which his
/// players' lines outweigh three times his rating, and at least 35.
int TicksBetweenPlanReviews(const MatchSquad& squad)
{
    const int lines = ToInt(squad.GetDefensiveRating(true, false) + squad.GetMidRating(true, false) +
                            squad.GetAttackRating(true, false));
    const int manager = squad.manager ? squad.manager->GetRating() : 0;
    // Lines of 220 under a manager rated 70 give 5 * (220 - 210 + 14) = 120 ticks; without a
    // manager it would be 1170, beyond normal time. The floor of 7 also keeps the divisor in
    // `ReviewGamePlans` above zero.
    return kTicksPerReviewStep * std::max(lines - 3 * manager + 14, 7);
}

} // namespace

void MatchEngine::PrepFixture(Fixture& fixture)
{
    const auto lineUp = [&](SquadController& squad) -> MatchSquad& {
        if (fixture._fixtureType != FixtureType::U23) {
            squad.StoreMatchLineup();
            return squad.GetMatchDaySquad();
        }
        MatchSquad& youngsters = squad.GetU23MatchDaySquad(false);
        squad.StoreU23MatchLineup(youngsters);
        return youngsters;
    };
    MatchSquad& home = lineUp(fixture._homeTeam->Squad());
    MatchSquad& away = lineUp(fixture._awayTeam->Squad());
    if (fixture._fixtureType == FixtureType::U23)
        Club::ShowDebugInfoU23(fixture, home, away);
    // Must come before the kick-off and the gate: `BookGate` reads the fixture that is made active
    // here.
    SetUp(fixture, home, away);
    KickOff(0);
    BookGate();
    tickDelay = realMatchLength / kMatchTicks;
    // `MatchEnded` plays the fixtures held back for a watched match only if this is set.
    matchPrepped = true;
}

void MatchEngine::SetUp(Fixture& fixture, MatchSquad& home, MatchSquad& away)
{
    activeFixture = &fixture;
    // Only the addresses are kept, so both squads must outlive the match.
    teams = {&home, &away};
    for (BenchMemo& memo : benchMemos)
        memo.Forget();
    goals = {};
    isNeutral = CompetitionManager::GetRevenueType(fixture) == RevenueType::kNeutralVenue;
    subCount = SubstitutionsAllowed(fixture);
    playerMeddlingCost = 0;
    forceLoss = forceLossSetThisMatch = simmingSkippedFixture = false;

    lastPlayer = currentPlayer = nullptr;
    teamOnBall = activeCounter = 0;
    kickoff = kNoKickOff;
    freekickGiven = penaltyGiven = cornerGiven = reboundShot = false;

    matchTicks = foulsInHalf = 0;
    MatchDur = kMatchTicks;
    halfTime = kHalfTicks;
    stateIndex = 1;
    inInjuryTime = isShootOut = false;
    checksBeforeLowInjuryDraw = ChecksBeforeLowInjuryDraw();
    staffMods = {};
    staffModsKnown = false;
    // The lanes are those of the last match, whose players have all they worked out.
    playersBehind = false;

    for (int side : {0, 1}) {
        // Needs the score and the clock reset above: at minute 0 `UpdateGamePlan` lets plans count
        // again and picks the opening one.
        UpdateGamePlans(side);
        // In a friendly the changes start straight after the break.
        nextSubFrame[side] =
            fixture._fixtureType == FixtureType::Friendly ? Random::Range(451, 550) : Random::Range(550, 850);
        nextTacticalFrame[side] = Random::Range(650, 710);
        teams[side]->stats.Clear();
        teams[side]->reformed.clear();
        teams[side]->placedByTheEngine = {};
        for (Player* player : teams[side]->activePlayers)
            if (player)
                player->NewMatchRating();
    }
    ReadSides();
}

void MatchEngine::BookGate() const
{
    for (int side : {0, 1})
        ClubOf(side).Finances().AddFixtureRevenue(*activeFixture);
}

void MatchEngine::SetSpeed(MatchSpeed level)
{
    speed = level;
    realMatchLength = MatchLength(level);
    tickDelay = realMatchLength / kMatchTicks;
}

void MatchEngine::Update(float frameTime)
{
    if (IsPaused())
        return;
    delay = std::max(delay - frameTime, 0.0f);
    if (delay > 0 || !matchActive)
        return;
    // At most one tick is played a call, and `MatchFrame` sets the timer back to zero, so a long
    // frame slows the match down instead of making up ticks.
    timeSinceLastUpdate += frameTime;
    if (timeSinceLastUpdate > tickDelay)
        MatchFrame();
}

void MatchEngine::SkipToEnd()
{
    SkipMatch_Event();
    // Relies on `MatchEnded` to clear `matchActive`; the shoot-out's kicks pass through
    // `MatchFrame` as well.
    while (matchActive)
        MatchFrame();
}

void MatchEngine::MatchFrame()
{
    timeSinceLastUpdate = 0;
    if (isShootOut) {
        LiveShootOutKick();
        return;
    }

    ReadSides();
    ++Attack().stats._possession;
    MatchUpdate();
    CatchUp();
    MatchUpdated_Event();
    ++matchTicks;
    ReviewGamePlans();
    if (ballLoc.y >= kFirstQuietRow && ballLoc.y <= kLastQuietRow)
        QuietCommentaryEvent(*activeFixture, *teams[0], *teams[1], matchTicks);

    // Met twice a period. With 16 ticks added, the first half stops at 450, where the stop moves
    // to 466, and again at 466, where the half ends.
    if (matchTicks != halfTime)
        return;
    if (inInjuryTime)
        HalfTime();
    else
        AddInjuryTime();
}

void MatchEngine::MatchUpdate()
{
    // Counted down without a branch, which would guess wrong whenever a side has just lost the ball.
    activeCounter -= activeCounter > 0 ? 1 : 0;
    // Nearly every tick is open play, which is told apart from the rest at once.
    if (kickoff == kNoKickOff && !freekickGiven && !penaltyGiven && !reboundShot && !cornerGiven) [[likely]] {
        for (int side : {0, 1})
            if (matchTicks == nextSubFrame[side])
                CheckForSubstitutions(side);
        for (int side : {0, 1})
            if (matchTicks == nextTacticalFrame[side])
                MakeTacticalDecision(side);
        PlayOpenTick();
        return;
    }

    CatchUp();
    if (kickoff != kNoKickOff) {
        // The mark is cleared as it is read, so the kick-off is taken once.
        KickOff(std::exchange(kickoff, kNoKickOff));
    } else if (freekickGiven) {
        FreeKick();
    } else if (penaltyGiven) {
        Penalty();
    } else if (reboundShot) {
        Shoot(PitchLength - ballLoc.y);
    } else {
        CornerGiven_Event(teamOnBall);
        Corner();
    }
}

void MatchEngine::ReviewGamePlans()
{
    // Between the steps no review can fall due, so the lines need not be weighed.
    if (matchTicks % kTicksPerReviewStep != 0)
        return;
    // Due on multiples of the interval counted from the start of the match, not from the last
    // review; the interval is worked out afresh and may have changed since.
    for (int side : {0, 1})
        if (matchTicks % TicksBetweenPlanReviews(*teams[side]) == 0)
            UpdateGamePlans(side);
}

void MatchEngine::AddInjuryTime()
{
    const Period& period = kPeriods[stateIndex - 1];
    inInjuryTime = true;
    // The upper bound is not drawn itself. A half with 12 fouls draws 1 to 4 steps (3 + 12/6 = 5),
    // so 8 to 32 ticks; one without fouls adds 8 or 16.
    injuryTimeAmount = kTicksPerAddedStep * Random::Range(1, period.steps + foulsInHalf / period.foulsPerStep);
    halfTime += injuryTimeAmount;
}

void MatchEngine::HalfTime()
{
    const int period = stateIndex;
    const bool isLastPeriod = period == std::ssize(kPeriods);
    inInjuryTime = false;
    foulsInHalf = 0;
    // Puts the clock back to the nominal end, so that added time does not eat into the next
    // period. `stateIndex` must still be that of the period just over.
    matchTicks = PeriodEndTick();

    if (period % 2 == 0) {
        // The fixture needs the score before the competition is asked whether the match goes on.
        WriteScore();
        if (!CompetitionManager::GoToExtraTime(*activeFixture)) {
            MatchEnded(false);
            ++stateIndex;
            return;
        }
    }
    // Reached only when the tie is still open after extra time. `stateIndex` stays at the last
    // period, so `PeriodEndTick` keeps within the table.
    if (isLastPeriod) {
        EndOfHalf_Event(period);
        StartShootOut();
        return;
    }

    if (period == 2)
        MatchDur += ExtraTimeDur;
    // As periods count from 1, this index is already the next one: after period 1 it reads 900.
    halfTime = kPeriods[period].endTick;
    // Side 0 kicks off the match, so side 1 starts the second period, side 0 the third and side 1
    // the fourth.
    kickoff = period % 2;
    EndOfHalf_Event(period);
    if (period == 1 && Lead(0) == 0)
        SetLeftMatchMark();
    ++stateIndex;
}

void MatchEngine::WriteScore()
{
    activeFixture->_homeScore = goals[0];
    activeFixture->_awayScore = goals[1];
}

void MatchEngine::SetLeftMatchMark()
{
    // Set at most once a match, and only in a competitive one of the user's; the flag tells
    // `MatchEnded` that the mark stems from this match.
    if (forceLoss || forceLossSetThisMatch || simmingSkippedFixture || !IsCompetitive() || !UsersSide())
        return;
    forceLossSetThisMatch = true;
    LeftMatchMark::Set(true);
}

int MatchEngine::PeriodEndTick() const
{
    return kPeriods[stateIndex - 1].endTick;
}

int MatchEngine::GetMatchTime() const
{
    // Stands still during added time, so a substitution made then is recorded at the period's end.
    return (inInjuryTime ? PeriodEndTick() : matchTicks) * kSecondsPerTick;
}

std::string MatchEngine::GetMatchTimeString(bool abbr) const
{
    const int minutes = matchTicks / kTicksPerMinute;
    // The minute mark is a single prime, as football writes it in every language: a double one would read as
    // seconds.
    if (abbr) {
        if (!inInjuryTime)
            return fmt::format("{}'", minutes + 1);
        const int endMinute = PeriodEndTick() / kTicksPerMinute;
        // With the clock at 46 full minutes and the period ending at 45, this gives 45'+2.
        return fmt::format("{}'+{}", endMinute, minutes - endMinute + 1);
    }
    const std::string clock = fmt::format("{}:{:02}", minutes, matchTicks % kTicksPerMinute * kSecondsPerTick);
    return inInjuryTime ? fmt::format("{}(+{})", clock, injuryTimeAmount / kTicksPerMinute) : clock;
}

MatchStats& MatchEngine::GetTeamStats(bool homeTeam) const
{
    return GetTeam(homeTeam ? 0 : 1).stats;
}

PitchCoord MatchEngine::GetBallPos(bool teamRelative) const
{
    // `ballLoc` is seen from the side on the ball, so it is mirrored when the visitors have it, to
    // give the home side's view.
    return teamRelative || teamOnBall == 0 ? ballLoc : ballLoc.Mirrored();
}

Club& MatchEngine::ClubOf(int side) const
{
    return side == 0 ? *activeFixture->_homeTeam : *activeFixture->_awayTeam;
}

int MatchEngine::SideOf(const Player& player) const
{
    // Looks only among the home side's players on the pitch; anybody else counts as a visitor.
    return Contains(teams[0]->activePlayers, &player) ? 0 : 1;
}

std::optional<int> MatchEngine::UsersSide() const
{
    for (int side : {0, 1})
        if (IsMyClub(&ClubOf(side)))
            return side;
    return std::nullopt;
}

bool MatchEngine::IsCompetitive() const
{
    return activeFixture->_fixtureType != FixtureType::Friendly && activeFixture->_fixtureType != FixtureType::U23;
}

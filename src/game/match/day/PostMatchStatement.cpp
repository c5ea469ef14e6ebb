/*
 * Composes what one side says after a match: a main text and, in some cases, a second one on the
 * statistics. Compose tries the sources of the main text in turn: words for the occasion, such as
 * a final or a leg of a tie, then a player of the winning side, then a remark on match points. An
 * empty string passes the turn to the next source. The second text, and with it a possible
 * newspaper headline, is dropped when the occasion forbids it, a player speaks or penalties
 * decided the match.
 */
#include "game/match/day/PostMatchStatement.h"

#include "base/Lists.h"
#include "base/Random.h"
#include "game/calendar/FixtureManager.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/messages/news/NewsPaperHeadline.h"
#include "game/messages/news/Newspaper.h"
#include "text/Localization.h"

namespace {

constexpr float kPointsForHeadline = 4;
constexpr int kPlayerSpeaksPercent = 10;
constexpr int kScorerPassedOverPercent = 40;
constexpr int kPlayoffSemiFinal = 1;
constexpr int kPlayoffFinal = 2;

int Compare(int ours, int theirs)
{
    return (ours > theirs) - (ours < theirs);
}

MatchStats StatsOf(const Fixture& fixture, bool homeTeam)
{
    const MatchStats* stats = fixture.GetTeamStats(homeTeam);
    return stats ? *stats : MatchStats{};
}

const std::string& OneOfTwo(const std::string& stem)
{
    return Localization::Text(stem + (Random::Range(0, 100) >= 50 ? "1" : "2"));
}

// Integer division turns 0 to 99 into 1, 100 to 199 into 2 and 200 to 299 into 3.
const std::string& OneOfThree(const std::string& stem)
{
    return Localization::Text(stem + std::to_string(Random::Range(0, 300) / 100 + 1));
}

// Anything not above 0 is worded as a loss, so callers must deal with a draw first.
std::string WinOrLoss(int result, std::string_view occasion)
{
    return (result > 0 ? "PostMatchWin" : "PostMatchLoss") + std::string(occasion);
}

std::string RoundText(int result, bool semiFinal)
{
    return result == 0 ? "" : OneOfThree(WinOrLoss(result, semiFinal ? "Semi" : "KOCup"));
}

std::string SecondLegText(int result)
{
    return result == 0 ? "" : OneOfTwo(result > 0 ? "PostMatchSecondLegThrough" : "PostMatchSecondLegOut");
}

} // namespace

// Both clubs of the fixture must be set, as each is dereferenced. The manager is read through
// club, so club has to be declared before it in the class.
PostMatchStatement::PostMatchStatement(const Fixture& played, bool homeTeam)
    : club(homeTeam ? *played._homeTeam : *played._awayTeam), manager(club.GetManager()), _fixture(played),
      _atHome(homeTeam), _opponent(homeTeam ? *played._awayTeam : *played._homeTeam), _ours(StatsOf(played, homeTeam)),
      _theirs(StatsOf(played, !homeTeam))
{}

PostMatchStatement PostMatchStatement::Compose(const Fixture& fixture, bool homeTeam)
{
    PostMatchStatement statement(fixture, homeTeam);
    std::string& first = statement.displayText1;
    bool showSecondaryStats = true;
    first = statement.GetMatchSpecificText(showSecondaryStats);
    // The chance is drawn only for a winner with no occasion text. The call can also set `player`,
    // which rules out the statistics below.
    if (first.empty() && fixture.GetWinner() == &statement.club && Random::Range(0, 100) < kPlayerSpeaksPercent)
        first = statement.GetRandomWinningPlayerText();
    if (first.empty())
        first = statement.GetMatchPointsText(ToInt(statement.GetMatchPoints()));

    if (showSecondaryStats && !statement.player && statement.OnPenalties() == 0) {
        const SquadController::RatedPlayer best = statement.club.Squad().GetLastMatchStarPlayer(fixture);
        const SquadController::RatedPlayer worst = statement.club.Squad().GetLastMatchWorstPlayer();
        statement.displayText2 = statement.GetMatchStatsText(best, worst);
        statement.CheckMatchPointsForHeadline(best.player, worst.player);
    }
    return statement;
}

int PostMatchStatement::OnGoals() const
{
    return Compare(_ours._goals, _theirs._goals);
}

int PostMatchStatement::OnPenalties() const
{
    return Compare(_fixture._homePenalties, _fixture._awayPenalties) * (_atHome ? 1 : -1);
}

int PostMatchStatement::TieResult() const
{
    // Without a first leg there is no tie to judge, and the 0 makes FinalText return an empty
    // string.
    const Fixture* firstLeg = FixtureManager::GetFixture(_fixture._replay);
    if (!firstLeg)
        return 0;
    // Adds up both legs for the home side of this match, which was the visitor in the first. After
    // losing 2-1 there, a 1-0 win here makes 1 + 1 - 0 - 2 = 0. The tie is level, and one away
    // goal against none puts the home side through.
    const int homeLead = _fixture._homeScore + firstLeg->_awayScore - _fixture._awayScore - firstLeg->_homeScore;
    const bool homeThrough = homeLead != 0 ? homeLead > 0 : _fixture._awayScore <= firstLeg->_awayScore;
    return homeThrough == _atHome ? 1 : -1;
}

// Goals weigh 2, shots on target 1 and shots off target a fifth. 3 goals, 5 on and 10 off make 13;
// 1, 4 and 5 make 7, so the margin is 6, or -6 from the other side.
float PostMatchStatement::GetMatchPoints() const
{
    // The goals count for whichever side speaks: a manager who won 3-0 away with fewer shots did not have a
    // tight game of it.
    const auto pointsOf = [](const MatchStats& side) {
        return static_cast<float>(2 * side._goals + side._shotsOnTarget) + static_cast<float>(side._shotsOffTarget) / 5;
    };
    return pointsOf(_ours) - pointsOf(_theirs);
}

std::string PostMatchStatement::FirstLegText() const
{
    return OneOfTwo(OnGoals() == 0 ? "PostMatchDrawFirstLeg" : WinOrLoss(OnGoals(), "FirstLeg"));
}

std::string PostMatchStatement::FinalText(int result, std::string_view final) const
{
    return result == 0 ? "" : Utils::StringFormat(OneOfTwo(WinOrLoss(result, final)), _opponent._clubName);
}

std::string PostMatchStatement::GetMatchSpecificText(bool& showSecondaryStats) const
{
    showSecondaryStats = true;
    if (!manager || IsOneOf(_fixture._fixtureType, FixtureType::Friendly, FixtureType::League, FixtureType::U23))
        return {};
    const bool playoff = _fixture._fixtureType == FixtureType::Playoffs;
    if (playoff && _fixture._round == kPlayoffFinal) {
        showSecondaryStats = false;
        if (Result() != 0)
            return FinalText(Result(), "PlayOffFinal");
    }
    if (playoff && _fixture._round == kPlayoffSemiFinal) {
        // A negative _replay marks the first leg; in the second it leads to the first, as
        // TieResult uses it.
        if (_fixture._replay < 0)
            return FirstLegText();
        showSecondaryStats = false;
        return SecondLegText(SecondLegResult());
    }
    return KnockoutText(showSecondaryStats);
}

std::string PostMatchStatement::KnockoutText(bool& showSecondaryStats) const
{
    using enum CupData::RoundType;
    int rounds = 0;
    CupData::RoundType legs = OneLeg;
    if (!CompetitionManager::GetCupFixtureDetails(_fixture, rounds, legs))
        return {};

    const bool final = _fixture._round == rounds;
    const bool semiFinal = _fixture._round == rounds - 1;
    if (final && _fixture._fixtureType == FixtureType::Euro)
        return FinalText(Result(), "EurFinal");
    if (final && _fixture._fixtureType == FixtureType::Champs) {
        showSecondaryStats = Result() <= 0;
        return FinalText(Result(), "CLFinal");
    }
    // Must stand before the branches below: a round replayed on a draw gets no occasion text, not
    // even as the final. The Euro and Champs finals above are worded whatever their legs.
    if (legs == ReplayOnDraw)
        return {};
    if (final)
        return FinalText(legs == TwoLeg ? TieResult() : Result(), "CupFinal");
    if (legs == OneLeg) {
        // Only a decided match drops the statistics. After a draw RoundText is empty, and the
        // remark on match points follows with the statistics still allowed.
        if (Result() != 0)
            showSecondaryStats = false;
        return RoundText(Result(), semiFinal);
    }
    if (_fixture._replay < 0)
        return FirstLegText();
    showSecondaryStats = false;
    return semiFinal ? RoundText(SecondLegResult(), true) : SecondLegText(SecondLegResult());
}

std::string PostMatchStatement::GetRandomWinningPlayerText()
{
    const SquadController& squad = club.Squad();
    std::vector<Player*> played = squad.GetLastStartingEleven();
    Append(played, Filter(squad.GetLastStartingSubs(),
                          [](const Player* sub) { return sub && sub->_lastClubMatchStartTime >= 0; }));
    std::vector<Player*> scorers =
        Filter(played, [](const Player* who) { return who && who->_lastMatchStats._goals > 0; });
    SortByDescending(scorers, [](const Player* scorer) { return scorer->_lastMatchStats._goals; });

    if (!scorers.empty() && Random::Range(0, 100) >= kScorerPassedOverPercent) {
        player = scorers.front();
        if (player->_lastMatchStats._goals >= 2)
            return OneOfThree("PostMatch2GoalsorMore");
        // With two scorers on one goal each neither text fits, and `player` is replaced by the
        // star player below.
        if (scorers.size() == 1)
            return OneOfThree("PostMatchWinningGoal");
    }
    player = squad.GetLastMatchStarPlayer(_fixture).player;
    return player ? OneOfThree("PostMatchStarPlayer") : "";
}

void PostMatchStatement::CheckMatchPointsForHeadline(const Player* bestPlayer, const Player* worstPlayer) const
{
    // The paper finds its match in the fixture list, which holds no under-23 games.
    if (Newspaper::IsPendingNewsPaperHeadline() || !IsMyClub(&club) || _fixture._fixtureType == FixtureType::U23)
        return;
    const auto print = [this](NewsPaperHeadline headline, const Player* named) {
        if (named)
            Newspaper::SetPendingNewspaper(headline, {.param1 = _fixture._gameID, .param2 = named->_pID});
    };
    // Margin and goals must agree. A side that won 1-0 with one shot on target against six, and
    // none wide, has 3 - 6 = -3 points and gets no headline. A margin of exactly 4 is not enough
    // either.
    if (GetMatchPoints() > kPointsForHeadline && OnGoals() > 0)
        print(NewsPaperHeadline::NewsHeadlineScoreWin, bestPlayer);
    else if (GetMatchPoints() < -kPointsForHeadline && OnGoals() < 0)
        print(NewsPaperHeadline::NewsHeadlineScoreLose, worstPlayer);
}

#include "game/match/day/MatchFeedback.h"

#include "base/Lists.h"
#include "game/career/UserMessageData.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/squad/SquadController.h"
#include "text/ScriptLocalization.h"

#include <limits>

namespace {

namespace T = ScriptLocalization;
using Players = std::vector<Player*>;

constexpr int kKeyPlayers = 5;
/// A starter taken off sooner than this has not played enough to be judged on his own figures of the match.
constexpr int kLeastSecondsToBeJudged = 30 * 60;
/// A keeper who let in more than this was not hard to beat, however many shots he stopped; one who let in no more was
/// not beaten too often, however few shots he faced.
constexpr int kMostGoalsPastAKeeperHardToBeat = 1;

/// Fails every comparison, so that a rule about nothing says nothing.
constexpr float kNoFigure = std::numeric_limits<float>::quiet_NaN();

float Ratio(float part, float whole)
{
    if (whole != 0)
        return part / whole;
    return part > 0 ? std::numeric_limits<float>::infinity() : kNoFigure;
}

float Sum(const Players& players, auto figure)
{
    float sum = 0;
    for (const Player* player : players)
        sum += static_cast<float>(std::invoke(figure, *player));
    return sum;
}

float Average(const Players& players, auto figure)
{
    return Ratio(Sum(players, figure), Count(players));
}

Players Where(const Players& players, auto test)
{
    return Filter(players, [&](const Player* player) { return player && test(*player); });
}

/// The earlier player keeps a tie; null when there is nobody.
const Player* Highest(const Players& players, auto figure)
{
    const auto found = std::ranges::max_element(players, {}, [&](const Player* p) { return std::invoke(figure, *p); });
    return found == players.end() ? nullptr : *found;
}

const Player* Lowest(const Players& players, auto figure)
{
    return Highest(players, [&](const Player& p) { return -std::invoke(figure, p); });
}

Players InRole(const Players& players, PlayerRole role)
{
    return Where(players, [role](const Player& p) { return p.GetRole() == role; });
}

Players BestFirst(const Players& players)
{
    Players sorted = Where(players, [](const Player&) { return true; });
    SortByDescending(sorted, [](const Player* player) { return player->GetRoundedOverallRating(); });
    return sorted;
}

// A player's figures in the match.

constexpr auto Rating = &Player::GetRoundedOverallRating;

float Points(const Player& p)
{
    return SquadController::GetPlayerMatchPoints(p);
}

float PointsWithGoals(const Player& p)
{
    return Points(p) + 0.5f * static_cast<float>(p._lastMatchStats._goals);
}

float Effort(const Player& p)
{
    return Points(p) + p.GetWorkRate();
}

int Shots(const Player& p)
{
    return p._lastMatchStats._shots;
}

float Conversion(const Player& p)
{
    return Ratio(p._lastMatchStats._goals, Shots(p));
}

float PassShare(const Player& p)
{
    const PlayerMatchStats& stats = p._lastMatchStats;
    if (p.GetRole() == PlayerRole::GoalKeeper)
        return kNoFigure;
    return Ratio(stats._successfulPasses, stats._successfulPasses + stats._failedPasses);
}

bool PlayedLongEnough(const Player& p)
{
    const int leftAt = p._lastMatchStats._endTime;
    return leftAt < 0 || leftAt - std::max(p._lastClubMatchStartTime, 0) >= kLeastSecondsToBeJudged;
}

bool PlayedPoorly(const Player& p)
{
    return Points(p) > 0 && Points(p) < 5;
}

struct TeamInMatch {
    TeamInMatch(const Fixture& fixture, bool home) : club(home ? *fixture._homeTeam : *fixture._awayTeam)
    {
        const bool youngsters = fixture._fixtureType == FixtureType::U23;
        const SquadController& squad = club.Squad();
        starters = BestFirst(youngsters ? squad.GetLastStartingU23Eleven() : squad.GetLastStartingEleven());
        usedSubstitutes = Where(BestFirst(youngsters ? squad.GetLastStartingU23Subs() : squad.GetLastStartingSubs()),
                                [](const Player& p) { return p._lastClubMatchStartTime >= 0; });
        if (const MatchStats* figures = fixture.GetTeamStats(home))
            stats = *figures;
    }

    int AllShots() const { return stats._shotsOnTarget + stats._shotsOffTarget; }
    float GoalsPerShotOnTarget() const { return Ratio(stats._goals, stats._shotsOnTarget); }
    /// The share of this side's shots on target that the other keeper kept out.
    float ShareSaved() const { return stats._shotsOnTarget > 0 ? 1 - GoalsPerShotOnTarget() : kNoFigure; }
    const Player* Keeper() const
    {
        return FirstWhere(starters, [](const Player* p) { return p->GetRole() == PlayerRole::GoalKeeper; });
    }

    const Club& club;
    Players starters;
    Players usedSubstitutes;
    MatchStats stats;
};

class Reviewer {
public:
    Reviewer(const Fixture& fixture, const Club& club)
        : _us(fixture, fixture._homeTeam == &club), _them(fixture, fixture._homeTeam != &club),
          _won(fixture.GetWinner() == &_us.club), _lost(fixture.GetWinner() == &_them.club)
    {}

    MatchFeedback Review()
    {
        _feedback.positiveRows = _won ? 3 : _lost ? 1 : 2;
        Condition();
        Performances();
        Attitude();
        Management();
        TeamPlay();
        Individuals();
        Goalkeepers();
        Substitutes();
        // His own figures in this match outweigh a table of where he is at home: a man praised for his game is not
        // said to have shown that he was out of position.
        if (_outOfPosition && Contains(_praised, _outOfPosition))
            std::erase(_feedback.negatives, T::AssistantPlayerOOP(_outOfPosition->_playerName));
        return _feedback;
    }

private:
    void PraiseIf(bool deserved, Term term)
    {
        if (deserved)
            _feedback.positives.push_back(term());
    }
    void BlameIf(bool deserved, Term term)
    {
        if (deserved)
            _feedback.negatives.push_back(term());
    }
    void Praise(const Player* player, Term term)
    {
        if (player) {
            _feedback.positives.push_back(term(player->_playerName));
            _praised.push_back(player);
        }
    }
    void Blame(const Player* player, Term term)
    {
        if (player)
            _feedback.negatives.push_back(term(player->_playerName));
    }
    Players Starters(auto test) const { return Where(_us.starters, test); }
    /// Those who were on long enough to be named for what they did in the match.
    Players JudgedStarters(auto test) const
    {
        return Where(_us.starters, [&](const Player& p) { return PlayedLongEnough(p) && test(p); });
    }

    void Condition();
    void Performances();
    void Attitude();
    void Management();
    void TeamPlay();
    void Individuals();
    void Goalkeepers();
    void Substitutes();

    TeamInMatch _us;
    TeamInMatch _them;
    bool _won;
    bool _lost;
    MatchFeedback _feedback;
    std::vector<const Player*> _praised;
    const Player* _star = nullptr;
    bool _lastedBetter = false;
    const Player* _outOnHisFeet = nullptr;
    const Player* _outOfPosition = nullptr;
};

void Reviewer::Condition()
{
    // How the side lasted is told by those on the pitch at the whistle. An injury sets a player's fitness to
    // nothing, which says nothing of how he lasted; a man taken off was not there at the end.
    const auto onAtTheWhistle = [](const Player& p) { return !p.IsInjured() && p._lastMatchStats._endTime < 0; };
    const Players lasted = Starters(onAtTheWhistle);
    const float fitness = Average(lasted, &Player::_fitness);
    // Nearly every side ends a match with some running left in it; ours is said to have been going strongly only
    // when it had more left at the whistle than the side it played.
    const float theirFitness = Average(Where(_them.starters, onAtTheWhistle), &Player::_fitness);
    _lastedBetter = fitness > 70 && fitness > theirFitness;
    _outOnHisFeet = Lowest(Where(lasted, [](auto& p) { return p._fitness < 65; }), &Player::_fitness);
    BlameIf(fitness < 60, T::PMFFitnessNeg);

    const float sharpness = Average(_us.starters, &Player::_matchSharpness);
    BlameIf(sharpness < 92, T::PMFSharpnessNeg);
    PraiseIf(sharpness > Average(_them.starters, &Player::_matchSharpness), T::PMFSharpnessPos);
    Blame(Lowest(Starters([](auto& p) { return p._matchSharpness < 80; }), &Player::_matchSharpness),
          T::PMFSharpnessInd);

    const Players unhappy = Starters([](auto& p) { return p._morale < 50; });
    BlameIf(Count(unhappy) >= 2, T::PMFMoraleNeg);
    BlameIf(Average(_us.starters, &Player::_morale) < 60, T::PMFMoraleNeg1);
    Blame(Lowest(Where(unhappy, [](auto& p) { return PlayedLongEnough(p) && PlayedPoorly(p); }), Points),
          T::PMFMoraleIndNeg);
}

void Reviewer::Performances()
{
    Players keyPlayers = _us.starters;
    keyPlayers.resize(std::min(Count(keyPlayers), kKeyPlayers));
    const Players excellent = Starters([](auto& p) { return Points(p) > 9; });
    const Players theirOutfield =
        Where(_them.starters, [](auto& p) { return p._position != PlayingPosition::GK && PointsWithGoals(p) > 0; });

    BlameIf(Count(Starters(PlayedPoorly)) >= 3, T::PMFPerformNeg);
    // The sum is divided by five once the fifth starter is in, and not before.
    const float keyPoints = keyPlayers.empty()                 ? kNoFigure
                            : Count(keyPlayers) == kKeyPlayers ? Sum(keyPlayers, Points) / kKeyPlayers
                                                               : Sum(keyPlayers, Points);
    BlameIf(keyPoints < 6, T::PMFPerformNeg1);
    PraiseIf(Count(excellent) >= 4, T::PMFPerformPos);
    Blame(Highest(theirOutfield, PointsWithGoals), T::PMFPerformOppNeg);
    _star = Highest(Where(excellent, PlayedLongEnough), Rating);
    Praise(_star, T::PMFPerformIndPos);
    Blame(Lowest(JudgedStarters([](auto& p) { return Points(p) < 4.5f; }), Rating), T::PMFPerformIndNeg);
}

void Reviewer::Attitude()
{
    const float aggression = Average(_us.starters, &Player::_aggression);
    BlameIf(aggression < 55, T::PMFAggressionNeg);
    PraiseIf(aggression > 75, T::PMFAggressionPos);

    // The running, the work and the effort of the side and of its men are told together, so that no verdict praises
    // one and blames it in the next line. Where two remarks would meet, the one the match itself measured stands: the
    // legs at the whistle and a named man's game outweigh the side's average work rate, which is the men's
    // temperament and not what they did on the day; a man named for his own figures outweighs what is said of all.
    const float workRate = Average(_us.starters, &Player::GetWorkRate);
    const bool outworked = workRate < Average(_them.starters, &Player::GetWorkRate);
    const bool passengers = Count(Starters(PlayedPoorly)) >= 3;
    const Player* idlest =
        Lowest(JudgedStarters([](auto& p) { return Points(p) < 6 && p.GetWorkRate() < 99.5f; }), Effort);
    const Player* hardestWorker =
        Highest(JudgedStarters([](auto& p) { return Points(p) > 7 && p.GetWorkRate() > 100; }), Effort);
    // A side is said to have run strongly to the end only when none of its men was out on his feet at it.
    PraiseIf(_lastedBetter && !_outOnHisFeet, T::PMFFitnessPos);
    // Nobody could fault it only when they did not put in more, when none of ours is named for not working, and
    // when the side did not carry passengers.
    PraiseIf(workRate > 100.3f && !outworked && !idlest && !passengers, T::PMFWorkRatePos);
    // A side that outlasted the opponent, or one of whose men is praised for never stopping, is not said to have
    // been outworked or to have done too little.
    const bool workSpokenFor = _lastedBetter || hardestWorker;
    BlameIf(workRate < 99.5f && !workSpokenFor, T::PMFWorkRateNeg);
    BlameIf(outworked && !workSpokenFor, T::PMFWorkRateOpp);
    Praise(hardestWorker, T::PMFWorkRateIndPos);
    Blame(idlest, T::PMFWorkRateIndNeg);
    // The man who never stopped working is not also reproached for having nothing left at the end.
    Blame(_outOnHisFeet == hardestWorker ? nullptr : _outOnHisFeet, T::PMFFitnessIndNeg);

    const auto total = [this](int PlayerMatchStats::*figure) {
        return Sum(_us.starters, [figure](const Player& p) { return p._lastMatchStats.*figure; });
    };
    BlameIf(total(&PlayerMatchStats::_fouls) > 12, T::PMFFoulsNeg);
    BlameIf(total(&PlayerMatchStats::_redCards) >= 2 || total(&PlayerMatchStats::_yellowCards) >= 5, T::PMFDiscipline);
}

void Reviewer::Management()
{
    const SquadController& squad = _us.club.Squad();
    BlameIf(_lost && UserMsgData().LastMatchMeddlingCost > 0, T::PMFInterference);
    _outOfPosition = _lost ? squad.GetLastMatchMostOutOfPositionPlayer() : nullptr;
    Blame(_outOfPosition, T::AssistantPlayerOOP);
    if (const Staff* manager = _us.club.GetManager()) {
        const auto rating = static_cast<float>(manager->GetRating());
        PraiseIf(_won && rating > Average(_us.starters, Rating) + 3, T::PMFManagerRatingPos);
        BlameIf(!_won && rating < Average(_us.starters, Rating) - 3, T::PMFManagerRatingNeg);
        // Said of the manager to his employer: to the user who is the manager it would be about himself.
        BlameIf(!_won && manager->_morale < 60 && manager->_staffID != ZEFUser::kYourselfAsManagerID,
                T::PMFManagersMoraleNeg);
    }
    BlameIf(!_won && Average(InRole(_them.starters, PlayerRole::Defender), Rating) >
                         Average(InRole(_us.starters, PlayerRole::Forward), Rating),
            T::PMFTeamDefending);
    BlameIf(squad.GetStyleRating() < -1.4f, T::PMFStyleNeg);
    PraiseIf(squad.GetStyleRating() > 1.4f, T::PMFStylePos);
    // A bad apple in the eleven that played outweighs the mood of the whole squad: they are not said to play for each
    // other while he unsettles them.
    const bool badApple = !Starters([](auto& p) { return p._behaviour < 30; }).empty();
    PraiseIf(squad.GetDressingRoomRating() > 75 && !badApple, T::PMFDressingRoomPos);
    BlameIf(squad.GetDressingRoomRating() < 50, T::PMFDressingRoomNeg);
    BlameIf(badApple, T::PMFDisruptPlayNeg);
}

void Reviewer::TeamPlay()
{
    const int onTarget = _us.stats._shotsOnTarget;
    const float conversion = _us.GoalsPerShotOnTarget();
    PraiseIf(_us.AllShots() > 14, T::PMFShotsPos);
    BlameIf(_us.AllShots() <= 6, T::PMFShotsNeg);
    BlameIf(onTarget < 3, T::PMFShotsOnNeg);
    BlameIf(onTarget > 3 && conversion < 0.35f, T::PMFShotsGoalsNeg);
    PraiseIf(onTarget > 6, T::PMFShotsOnPos);
    if (_them.stats._shotsOnTarget > std::max(onTarget, 7))
        _feedback.negatives.push_back(T::PMFShotsOppNeg(_them.club._clubName));
    PraiseIf(conversion > 0.5f, T::PMFShotsGoalsPos);
    PraiseIf(Ratio(_us.stats._possession, _us.stats._possession + _them.stats._possession) * 100 > 53, T::PMFPossPos);
    PraiseIf(_us.stats.GetPassAccuracy() > 80, T::PMFPassCompPos);
    BlameIf(_us.stats.GetPassAccuracy() < 73, T::PMFPass_CompNeg);
    // Their share of shots on target that went in can beat ours off a single shot; after a match we won, the score
    // says that ours counted for more, and they are not said to have been the more ruthless.
    if (!_won && _them.GoalsPerShotOnTarget() > conversion && _them.GoalsPerShotOnTarget() > 0.5f)
        _feedback.negatives.push_back(T::PMFOppShotsNeg(_them.club._clubName));
    PraiseIf(!_lost && _them.AllShots() > _us.AllShots() + 6 && _them.stats._goals <= 1, T::PMFDefending);
}

void Reviewer::Individuals()
{
    // A man taken off early is named for none of it: a few passes or shots say nothing of his game. Nor is the man
    // who was outstanding said to have kept giving the ball away.
    Blame(Lowest(JudgedStarters([this](auto& p) { return PassShare(p) < 0.75f && &p != _star; }), PassShare),
          T::PMFIndPassingNeg);
    Praise(Highest(JudgedStarters([](auto& p) { return Points(p) > 6.5f && PassShare(p) > 0.8f; }), Rating),
           T::PMFIndPassingPos);

    const Players shooters = JudgedStarters([](auto& p) { return Shots(p) >= 5; });
    // The goals he did not score outweigh the shots he had: the wasteful finisher is not also a threat every time.
    const Player* wasteful =
        Highest(Where(shooters, [](auto& p) { return Points(p) < 7.5f && Conversion(p) < 0.2f; }), Shots);
    Praise(Highest(Where(InRole(shooters, PlayerRole::Forward),
                         [wasteful](auto& p) { return Points(p) >= 6 && &p != wasteful; }),
                   Shots),
           T::PMFIndShotPos);
    Blame(wasteful, T::PMFIndFinishNeg1);
    Praise(Highest(JudgedStarters([](auto& p) { return Points(p) >= 6.5f && Conversion(p) > 0.3f; }),
                   [](auto& p) { return std::pair(p._lastMatchStats._goals, -Shots(p)); }),
           T::PMFIndFinishPos);
}

void Reviewer::Goalkeepers()
{
    if (const Player* keeper = _us.Keeper()) {
        const float saved = _them.ShareSaved();
        if (saved > 0.6f && Points(*keeper) > 7 && _them.stats._goals <= kMostGoalsPastAKeeperHardToBeat)
            Praise(keeper, T::PMFGKPos);
        // Nor is a keeper who let in one goal, though it came from their only shot on target, said to have let in
        // too many.
        else if (saved >= 0 && saved < 0.45f && Points(*keeper) <= 7 &&
                 _them.stats._goals > kMostGoalsPastAKeeperHardToBeat)
            Blame(keeper, T::PMFOurGKNeg);
    }
    if (const Player* keeper = _them.Keeper(); keeper && _us.ShareSaved() > 0.6f && PointsWithGoals(*keeper) > 7 &&
                                               _us.stats._goals <= kMostGoalsPastAKeeperHardToBeat)
        Blame(keeper, T::PMFGKPos);
}

void Reviewer::Substitutes()
{
    Praise(Highest(Where(_us.usedSubstitutes, [](auto& p) { return Points(p) > 8; }), Points), T::PMFSubstition);
}

} // namespace

MatchFeedback MatchFeedback::Review(const Fixture& fixture, const Club& club)
{
    return Reviewer(fixture, club).Review();
}

std::vector<MatchFeedback::Point> MatchFeedback::Choose(int rows, RandomSource& dice) const
{
    MatchFeedback left = *this;
    std::vector<Point> points;
    for (int row = 0; row < rows; ++row) {
        const bool positive = row < positiveRows && !left.positives.empty();
        std::vector<std::string>& list = positive ? left.positives : left.negatives;
        if (list.empty())
            break;
        const auto drawn = list.begin() + dice.Range(0, Count(list));
        points.push_back({*drawn, positive});
        list.erase(drawn);
    }
    return points;
}

#pragma once

#include "base/Event.h"
#include "game/core/PlayerTypes.h"
#include "game/match/BenchMemo.h"
#include "game/match/PitchCoord.h"
#include "game/match/SlotDistances.h"
#include "game/match/Tactics.h"
#include "game/match/WeightedSlots.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class Club;
class Fixture;
class MatchSquad;
class Player;
class Staff;
struct MatchStats;

/// Plays a match in ticks of six seconds: live, a tick at a time as frames go by, or all at once. Side 0 is the home
/// club. Whoever watches follows the match through the events.
class MatchEngine {
public:
    static constexpr int PitchLength = 29;
    static constexpr int kTicksPerMinute = 10;
    static constexpr int kSecondsPerTick = 6;
    static constexpr int kHalfTicks = 450;
    static constexpr int kMatchTicks = 900;
    static constexpr int ExtraTimeDur = 300;

    /// What the side in possession tries, by how far up the pitch the ball is.
    enum class ActionArea {
        Defense,
        Possession,
        Penetrate,
        AttackingLong,
        AttackingMid,
        CrossLong,
        AttackingShort,
        CrossShort,
        Shooting
    };
    enum class Card { None, Yellow, StraightRed, SecondYellow };

    // A live match.

    /// Takes the clubs' chosen line-ups, books the gate and kicks off. The fixture must have both clubs.
    void PrepFixture(Fixture& fixture);
    void StartMatch() { matchActive = matchPrepped; }
    /// Call once a frame; plays at most one tick.
    void Update(float frameTime);
    /// Plays the rest of the match at once, whatever pauses and delays there are.
    void SkipToEnd();
    void SetSpeed(MatchSpeed level);
    MatchSpeed GetSpeed() const { return speed; }
    /// Pauses nest: each needs its own Resume.
    void Pause() { ++matchPaused; }
    void Resume() { --matchPaused; }
    bool IsPaused() const { return matchPaused > 0; }
    void AddDelay(float seconds) { delay += seconds; }

    /// Records a substitution that the user has already made in the squad.
    void ManualSubstitution(Club& club, Player& on, Player& off);
    /// Coins that the user spends on overruling his manager.
    void AddMeddling(int cost) { playerMeddlingCost += cost; }
    int GetMeddlingCost() const { return playerMeddlingCost; }
    bool CanAlterPlaystlye() const { return stateIndex >= 2 && !isShootOut; }

    // The state of play.

    bool IsActive() const { return matchActive; }
    bool IsShootOut() const { return isShootOut; }
    Fixture* GetFixture() const { return activeFixture; }
    MatchSquad& GetTeam(int index) const { return *teams.at(index); }
    Club& ClubOf(int side) const;
    /// For a player who is on the pitch.
    int SideOf(const Player& player) const;
    MatchStats& GetTeamStats(bool homeTeam) const;
    /// Shoot-out kicks count.
    int GetHomeScore() const { return goals[0]; }
    int GetAwayScore() const { return goals[1]; }
    int GetTeamOnBall() const { return teamOnBall; }
    /// In the frame of the side in possession, or else of the home side.
    PitchCoord GetBallPos(bool teamRelative) const;
    /// The period, 1 to 4; in a shoot-out the number of the kick.
    int GetStateIndex() const { return stateIndex; }
    int GetCurrentHalf() const { return stateIndex; }
    /// Substitutions allowed to each side.
    int GetSubCount() const { return subCount; }
    /// In seconds; stands still during added time.
    int GetMatchTime() const;
    /// 68" or 45"+1 when `abbr`, else 67:30 or 45:06(+1).
    std::string GetMatchTimeString(bool abbr) const;

    // Matches that nobody watches. One engine can play any number of them.

    /// Plays the fixture to its end. True when it was played tick by tick, false when its result was merely drawn,
    /// as it is for domestic matches abroad and with `forceDebugSkip`. `forcedLoss` makes the user's club lose.
    bool QuickSimFixture(Fixture& fixture, bool forcedLoss = false, bool forceDebugSkip = false,
                         bool simmingMissedFixture = false);
    bool QuickSimU23Fixture(Fixture& fixture, MatchSquad& homeTeam, MatchSquad& awayTeam);
    static void GetSelectionPolicy(const Fixture& fixture, SelectionPreference& homePreference,
                                   SelectionPreference& awayPreference);

    // Events.

    /// After each tick's play, before the clock moves.
    Event<> MatchUpdated_Event;
    /// After each tick that leaves the ball in midfield: fixture, home side, away side, ticks.
    Event<Fixture&, MatchSquad&, MatchSquad&, int> QuietCommentaryEvent;
    Event<> Kickoff_Event;
    /// The period that ended, when more is to follow.
    Event<int> EndOfHalf_Event;
    Event<> PenaltyShootout_Event;
    /// The side that takes it.
    Event<int> CornerGiven_Event;
    Event<Player&> CornerTaken_Event;
    Event<Player&> Cross_Event;
    /// A shot that did not go in: striker, on target, kind, corner awarded.
    Event<Player&, bool, ShotType, bool> ShotMade_Event;
    /// Goalkeeper, whether he parried.
    Event<Player&, bool> KeeperSave_Event;
    Event<Player&, ShotType> GoalScored_Event;
    /// Whether it is a penalty, the card, fouler, victim.
    Event<bool, Card, Player&, Player&> FoulEvent;
    /// Club, player on, player off.
    Event<Club&, Player&, Player&> SubstitutionEvent;
    /// Club, its manager, the new plan, whether the score is level.
    Event<Club&, Staff*, GamePlan, bool> GamePlan_Event;
    Event<> SkipMatch_Event;
    /// The fixture is marked played; its result is not yet recorded anywhere else.
    Event<> MatchEnded_Event;
    /// Winner, loser and attendance are known.
    Event<> EndOfMatch_Event;
    /// After every review of a game plan, in any engine.
    static inline Event<> onFormationChange;

    Club* winner = nullptr;
    Club* loser = nullptr;
    int attendance = 0;

private:
    /// The skills by which a player is picked out; they can be combined.
    enum Skill { Defending = 1, Midfielding = 2, Attacking = 4, Finishing = 8 };
    enum class ChallengeResult { PassCompleted, Foul, BallWon };
    static constexpr int kNoKickOff = -1;
    static constexpr PitchCoord kPenaltySpot{10, 25};
    static constexpr int kKeepersExtraDistance = 15;
    static constexpr float kHomeAdvantage = 1.02f;

    // The clock.
    void SetUp(Fixture& fixture, MatchSquad& home, MatchSquad& away);
    void BookGate() const;
    void MatchFrame();
    void MatchUpdate();
    void ReviewGamePlans();
    void AddInjuryTime();
    void HalfTime();
    void WriteScore();
    int PeriodEndTick() const;

    // The sides.
    int Defenders() const { return 1 - teamOnBall; }
    MatchSquad& Attack() const { return *teams[teamOnBall]; }
    MatchSquad& Defence() const { return *teams[Defenders()]; }
    /// The side that the user's club plays as, if it does.
    std::optional<int> UsersSide() const;
    /// Neither a friendly nor an under-23 match.
    bool IsCompetitive() const;
    int Lead(int side) const { return goals[side] - goals[1 - side]; }
    float GetSquadModifier(int side) const
    {
        if (!staffModsKnown) [[unlikely]]
            KnowStaffMod(side);
        return sideModifiers[side][side != teamOnBall && activeCounter >= 1 ? 1 : 0];
    }
    /// The attackers' and the defenders'.
    std::array<float, 2> SquadModifiers() const
    {
        const int attackers = teamOnBall;
        const int defenders = 1 - attackers;
        if (!staffModsKnown) [[unlikely]] {
            KnowStaffMod(attackers);
            KnowStaffMod(defenders);
        }
        return {sideModifiers[attackers][0], sideModifiers[defenders][activeCounter >= 1 ? 1 : 0]};
    }
    /// Once worked out, a squad's staff modifier stays what it is, and so do the side's modifiers until its shape
    /// changes.
    void KnowStaffMod(int side) const
    {
        if (staffMods[side] == 0)
            LearnStaffMod(side);
    }
    void LearnStaffMod(int side) const;
    /// A side's modifier in shape and caught on the break: its numbers, the home advantage, then its staff modifier.
    void WorkOutSideModifiers(int side) const;
    /// Takes note of what each side's shape, numbers and style are, which the ball's play reads again and again.
    /// Call it whenever a line-up, a formation, a plan or a tactic may have changed: at the set-up, after every
    /// change that the match itself makes, and at the start of each tick that someone may be watching.
    void ReadSides();
    /// The same for one side, when nothing of the other has changed.
    void ReadSide(int side);
    /// What `ReadSides` takes note of for one side, once the players have caught up.
    void ReadShape(int side);
    /// Gives the players on the pitch the fitness and stat modifier that the ticks have worked out in their lanes.
    /// Whatever reads or changes a player on the pitch asks for it first; only the weighing of a pass's target, which
    /// reads the lanes, goes without.
    void CatchUp();
    /// The same for one player on the pitch for a side.
    void CatchUp(int side, Player& player);
    /// The same for the player in a side's lane.
    void CatchUpLane(int side, int lane);

    // The ball.
    /// A tick of open play: the players tire, and the ball is played.
    void PlayOpenTick();
    void PlayBall();
    void CheckForChallenge(int passDist, bool reduceDistPenalty);
    /// `modifiers` are the attackers' and the defenders' squad modifiers.
    ChallengeResult Challenge(const Player& challenger, const Player& receiver, int passDist,
                              std::array<float, 2> modifiers) const;
    /// The lanes are those of the two players, or -1 when unknown.
    void ContestPass(Player& challenger, Player& receiver, PitchCoord target, int passDist,
                     std::array<float, 2> modifiers, int challengerLane, int receiverLane);
    void CompletePass(Player& receiver, PitchCoord target, int lane = -1);
    /// How well the attackers' players, and the defenders', cover a cell; a falloff is what they lose for each step of
    /// distance. The attackers come first.
    std::array<WeightedSlots, 2> Coverage(PitchCoord target, float attackersFalloff, float defendersFalloff,
                                          const Player* excluded = nullptr) const;
    std::array<WeightedSlots, 2> CoverageHere(PitchCoord target, float attackersFalloff, float defendersFalloff,
                                              std::array<float, 2> modifiers, const Player* excluded) const;
    WeightedSlots CoverageOf(int side, PitchCoord target, float falloff, float modifier, const Player* excluded) const;
    /// A restart leaves the other side more exposed than a ball won in play. `lane` is the player's lane for the side,
    /// or -1 when unknown.
    void GiveBall(Player& player, int side, PitchCoord cell, bool restart = false, int lane = -1);
    void KickOff(int side);
    void GoalKick();
    Player* SelectPlayer(const MatchSquad& team, int selectionStat, PitchCoord loc, float falloff, bool inPos,
                         const Player* excludePlayer) const;
    /// A ball meant for a centre-forward may find any of the three foremost players.
    Player& FavourFrontLine(Player& player, const Player* excluded) const;

    // Attempts on goal.
    void Shoot(int distance);
    bool BeatsKeeper(const Player& striker, float keeperWeight) const;
    float CatchupMod(int side) const;
    void CountShot(Player& striker, bool onTarget);
    void MissTarget(Player& striker, ShotType shotType);
    void HeadIn(Player& scorer, Player& provider, ShotType shotType);
    void KeeperSave(bool allowCommentary, ShotType shotType, Player& striker);
    void Parry(PitchCoord cell);
    void GoalScored(Player& scorer, ShotType shotType);
    void CreditGoal(Player& scorer, const Player* assistant);
    void SetLeftMatchMark();
    void Cross();
    bool CutOutCross(const Player& crosser);
    void Corner();
    void FreeKick();
    void Penalty();
    Player* PenaltyTaker() const;

    // Fouls, fitness and the bench.
    void Foul(Player& victim, Player& fouler);
    Card Book(Player& fouler);
    void SendOff(Player& player, int ban);
    void Ban(Player& player, int matches) const;
    void UpdateActiveSquad();
    /// A side with more injuries than this is spared any more, and stops tiring.
    static constexpr int kMostInjuries = 7;
    /// Tires the players when no check of the tick can injure anyone; false, having done nothing, when one may.
    bool TireWithoutInjuries();
    void TireCheckingInjuries();
    /// Whether the ball's holder is on the pitch for a side whose players tire.
    bool HolderTires() const;
    /// A side's slots, and one more that is always empty, so that they make whole vectors of four.
    static constexpr int kLanes = WeightedSlots::kLanes;
    template <class T>
    using PerLane = std::array<T, kLanes>;
    /// How many of the next injury checks draw too high to injure anyone.
    static int64_t ChecksBeforeLowInjuryDraw();
    /// An injury check's draw, given that it is low enough to injure a player with no fitness left.
    static int LowInjuryDraw();
    void Injure(int side, Player& player);
    void CheckForSubstitutions(int side);
    void ProcessSubstitution(int side, bool activePlay);
    void RecordSubstitution(int side, Player& on, Player& off);
    void MakeTacticalDecision(int side);
    void UpdateGamePlans(int side);

    // The finish.
    void StartShootOut();
    void ShootoutPenalty();
    void LiveShootOutKick();
    void QuickShootOut();
    void MatchEnded(bool skipChecks);
    void RecordCompetitiveResult(bool skipChecks);
    void PlayRegularTime();
    void ConcedeAtOnce();
    void DebugSkipSim();
    void DrawScore();

    Fixture* activeFixture = nullptr;
    std::array<MatchSquad*, 2> teams{};
    std::array<BenchMemo, 2> benchMemos;
    struct Shape;
    /// The players on the pitch, slot by slot, with what the ticks read of them again and again kept side by side, so
    /// that a tick works out a whole side at once. The values are the players' own, read by `ReadSides`; a tick tires
    /// the lanes, and their fitness and stat modifier go back to the players when `CatchUp` asks for them.
    struct Lanes {
        alignas(16) PerLane<float> fitness{};
        /// How much each player tires for each point of nearness to the ball, without and with the ball.
        alignas(16) std::array<PerLane<float>, 2> tiring{};
        /// His stat modifier as a line in his fitness: where it starts, and its slope.
        alignas(16) PerLane<float> withoutFitness{};
        alignas(16) PerLane<float> perFitness{};
        alignas(16) PerLane<float> statModifier{};
        /// His rating for his slot's cell, and that times his stat modifier: his worth on the ball.
        alignas(16) PerLane<float> rating{};
        alignas(16) PerLane<float> receiver{};
        /// All bits set for an outfield player, who covers the cells around him; none for the keeper and an empty slot.
        alignas(16) PerLane<int32_t> covers{};
        PerLane<Player*> players{};
        int onPitch = 0;

        void Read(const MatchSquad& squad);
        /// Reads again only the players' fitness and stat modifiers, for when nothing else about them has changed.
        void ReadFitness();
        void WriteBack() const;
        /// The lane of a player on the pitch; -1 when he is not there.
        int LaneOf(const Player& player) const;
        /// A tick's tiring, with the ball at `ball` and the slots where `shape` puts them.
        void Tire(const Shape& shape, PitchCoord ball, bool inPossession);
    };
    /// What `ReadSides` has seen of a side.
    struct Shape {
        int outfieldPlayers = 0;
        /// A tenth for each outfield player, as a side's modifier begins: in shape, and caught on the break.
        std::array<float, 2> numbers{};
        const std::array<PitchCoord, 11>* cells = nullptr;
        /// The columns and rows of the slots' cells side by side, for measuring how far each slot is from a cell.
        alignas(16) PerLane<int32_t> columns{};
        alignas(16) PerLane<int32_t> rows{};
        /// The same distances looked up, for the cells that `measured` points at; each formation's are measured once.
        const SlotDistanceTables* distances = nullptr;
        const std::array<PitchCoord, 11>* measured = nullptr;
        /// How far the side moves up, without and with the ball.
        std::array<int, 2> rowShift{};
        /// How much of each step to a cell its player's pace leaves each slot to cover, without and with the ball.
        std::array<PerLane<float>, 2> slowness{};

        /// How near to the ball each slot stands, as its players tire: 50 less the distance, the keeper's being
        /// further, and at least 1.
        PerLane<float> NearnessTo(PitchCoord ball) const;
        /// The same for the four slots from `lane` on, with the lines of the distances for the ball's cell.
        Float4 NearnessTo(const SlotDistanceTables::Lines& lines, PitchCoord ball, int lane) const;
        PlayStyle playStyle{};
        Mentality mentality{};
        Lanes lanes;
    };
    std::array<Shape, 2> shapes{};
    /// The players lag behind their lanes, which some ticks have tired.
    bool playersBehind = false;
    /// Each side's staff modifier, 0 until it is first asked for.
    mutable std::array<float, 2> staffMods{};
    /// Both sides' staff modifiers have been worked out.
    mutable bool staffModsKnown = false;
    /// Each side's modifier in shape and caught on the break, once its staff modifier is known.
    mutable std::array<std::array<float, 2>, 2> sideModifiers{};
    std::array<int, 2> goals{};
    bool isNeutral = false;
    int subCount = 3;
    std::array<int, 2> nextSubFrame{};
    std::array<int, 2> nextTacticalFrame{};

    Player* lastPlayer = nullptr;
    Player* currentPlayer = nullptr;
    /// The side and lane in which the ball's holder was given it, when known; -1 for the lane when not.
    int holderSide = 0;
    int holderLane = -1;
    int teamOnBall = 0;
    PitchCoord ballLoc;
    /// Injury checks to come that cannot injure, before the one whose draw is low enough that it may.
    int64_t checksBeforeLowInjuryDraw = 0;
    /// Ticks for which the side that lost the ball is still out of shape.
    int activeCounter = 0;
    // What the next tick has to play.
    int kickoff = kNoKickOff;
    bool freekickGiven = false;
    bool penaltyGiven = false;
    bool cornerGiven = false;
    bool reboundShot = false;

    int matchTicks = 0;
    int MatchDur = kMatchTicks;
    /// The tick at which the current period, or its added time, runs out.
    int halfTime = kHalfTicks;
    int stateIndex = 1;
    int foulsInHalf = 0;
    int injuryTimeAmount = 0;
    bool inInjuryTime = false;
    bool isShootOut = false;

    bool matchPrepped = false;
    bool matchActive = false;
    int matchPaused = 0;
    MatchSpeed speed = MatchSpeed::Fast;
    // In seconds of real time. The first frame ticks at once.
    float realMatchLength = 150;
    float tickDelay = 0;
    float timeSinceLastUpdate = 100'000;
    float delay = 0;
    int playerMeddlingCost = 0;

    /// This match replays one that the user walked out of.
    bool forceLoss = false;
    bool forceLossSetThisMatch = false;
    bool simmingSkippedFixture = false;
};

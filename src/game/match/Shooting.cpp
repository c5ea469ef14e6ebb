/*
 * Takes a shot from the strike to its consequences: accuracy first, then the duel with the keeper,
 * then a goal, a save or a loose ball. Team figures are booked through Attack() and Defence(), so
 * teamOnBall has to name the shooting side throughout. Parry leaves reboundShot behind for the
 * next call of Shoot, and cornerGiven signals a corner. GoalScored is where goals from open play,
 * set pieces and shoot-outs all end up.
 */
#include "base/Lists.h"
#include "base/Random.h"
#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/match/MatchEngine.h"
#include "game/match/MatchSquad.h"
#include "game/match/WeightedSlots.h"
#include "game/rewards/AchievementManager.h"

#include <algorithm>
#include <utility>

namespace {

using RatingEvent = Player::MatchRatingEvent;

constexpr int kLongestShortShot = 5;
constexpr int kLastMinuteTicks = 19;
constexpr float kLooseBallFalloff = 0.02f;

/// The percentage of shots that find the target. What counts is how far the striker stands above the defence.
float Accuracy(float striker, float defence, int distance)
{
    constexpr float kGreatestEdge = 1.8f;
    // Both sides are measured above 70% of the weaker one, which magnifies small differences. Two
    // equals of 50 give an edge of 1, and from distance 4 that is 0.8 * 45 = 36%. The floor of 15
    // is applied before distance, so from 10 steps or more the result is negative and no shot is
    // on target.
    const float common = 0.7f * std::min(striker, defence);
    // common stays below any positive defence, so the other branch serves a defence of zero and
    // avoids dividing by it.
    const float edge =
        defence > common ? std::min((striker - common) / (defence - common), kGreatestEdge) : kGreatestEdge;
    return (1.4f - 0.15f * static_cast<float>(distance)) * std::max(45 * edge, 15.0f);
}

} // namespace

// A goalkeeper who is two goals down and more plays above himself.
float MatchEngine::CatchupMod(int side) const
{
    // A lead of two gives 5 and a lead of three 7.5; a single goal gives nothing.
    return Lead(side) >= 2 ? 2.5f * static_cast<float>(Lead(side)) : 0;
}

void MatchEngine::CountShot(Player& striker, bool onTarget)
{
    ++(onTarget ? Attack().stats._shotsOnTarget : Attack().stats._shotsOffTarget);
    ++striker._lastMatchStats._shots;
}

bool MatchEngine::BeatsKeeper(const Player& striker, float keeperWeight) const
{
    const Player* keeper = Defence().activePlayers[0];
    // With nobody in slot 0, every shot on target goes in.
    if (!keeper)
        return true;
    const float finishing = striker.GetFinishing(true, GetSquadModifier(teamOnBall));
    const float keeping = keeper->GetGoalkeeping(true, GetSquadModifier(Defenders()));
    // The chance is finishing / (finishing + weighted keeping), so a larger keeperWeight makes
    // scoring harder.
    return Random::Range(0.0f, finishing + keeping * (keeperWeight + CatchupMod(teamOnBall))) < finishing;
}

void MatchEngine::Shoot(int distance)
{
    ShotType shotType = distance > kLongestShortShot ? ShotType::LongShot : ShotType::ShortShot;
    // Reading the flag also clears it, so only the first shot after a parry is a rebound. Rebound
    // takes precedence over free kick.
    if (std::exchange(reboundShot, false))
        shotType = ShotType::Rebound;
    else if (freekickGiven)
        shotType = ShotType::Freekick;

    Player& striker = *currentPlayer;
    const float modifier = GetSquadModifier(teamOnBall);
    const float skill = (striker.GetAttacking(true, modifier) + striker.GetFinishing(true, modifier)) / 2;
    const float defence = Defence().GetDefensiveRating(true, true) * GetSquadModifier(Defenders());
    const bool onTarget = Accuracy(skill, defence, distance) > static_cast<float>(Random::Range(0, 100));
    CountShot(striker, onTarget);
    striker.AdjustMatchRating(onTarget ? RatingEvent::OnTargetShot : RatingEvent::MissedShot);

    if (!onTarget) {
        ShotMade_Event(striker, false, shotType, false);
        cornerGiven = Random::Range(0, 10) == 0; // Deflected.
        if (!cornerGiven)
            GoalKick();
    } else if (BeatsKeeper(striker, 0.325f * static_cast<float>(distance) + 0.5f)) {
        // The keeper's weight grows with distance: from 4 steps it is 1.8, so a striker equal to
        // him scores 1 time in 2.8, about 36%.
        GoalScored(striker, shotType);
    } else {
        KeeperSave(true, shotType, striker);
    }
}

void MatchEngine::KeeperSave(bool allowCommentary, ShotType shotType, Player& striker)
{
    Player* keeper = Defence().activePlayers[0];
    const float pressure = Attack().GetAttackRating(true, false) * GetSquadModifier(teamOnBall);
    float draw = 0;
    if (keeper) {
        // The first share of the range, as wide as the pressure, is a parry, the second an equal
        // share for a corner, and the rest a clean hold. With pressure and adjusted keeping both
        // 10, the range is 100: 10% parried, 10% behind, 80% held. Without a keeper the draw stays
        // 0, which any positive pressure turns into a parry.
        draw = Random::Range(0.0f, 2 * pressure + 8 * keeper->GetGoalkeeping(true) * GetSquadModifier(Defenders()));
        keeper->AdjustMatchRating(RatingEvent::Save);
    }
    const bool parried = draw < pressure;
    const bool turnedBehind = !parried && draw < 2 * pressure;

    // Assigned in every case, so a corner flag left from before does not survive a save.
    cornerGiven = turnedBehind;
    ShotMade_Event(striker, true, shotType, turnedBehind);
    if (allowCommentary && keeper)
        KeeperSave_Event(*keeper, parried);
    if (parried)
        Parry({Random::Range(5, 16), Random::Range(25, PitchLength)});
    else if (!turnedBehind && !isShootOut)
        GoalKick();
}

void MatchEngine::Parry(PitchCoord cell)
{
    const auto [attackers, defenders] = Coverage(cell, kLooseBallFalloff, kLooseBallFalloff, currentPlayer);
    // One draw covers both sides, attackers first. With totals of 3 and 1, a draw of 3.5 falls to
    // the defenders, at 0.5 within their own part.
    const float draw = Random::Range(0.0f, attackers.Total() + defenders.Total());
    if (draw < attackers.Total()) {
        // The cell goes to GiveBall in the attackers' frame whichever side wins it, as in
        // CutOutCross.
        GiveBall(*attackers.At(draw), teamOnBall, cell);
        reboundShot = true;
    } else if (Player* defender = defenders.At(draw - attackers.Total())) {
        GiveBall(*defender, Defenders(), cell);
    }
}

void MatchEngine::GoalScored(Player& scorer, ShotType shotType)
{
    const int side = teamOnBall;
    const std::optional<int> usersSide = UsersSide();
    // In a forced loss the user's side cannot score: the goal becomes a save before any count
    // changes. Without a user's side the comparison is false.
    if (forceLoss && usersSide == side) {
        KeeperSave(false, shotType, scorer);
        return;
    }

    // Only short shots qualify, as HeadIn has already credited its provider. The previous player
    // must be another man still in the attacking side, and even then he gets the assist half the
    // time.
    const bool wasLaidOn = shotType == ShotType::ShortShot && lastPlayer && lastPlayer != &scorer &&
                           Contains(Attack().activePlayers, lastPlayer) && Random::Range(0, 2) == 1;
    if (wasLaidOn) {
        ++lastPlayer->_lastMatchStats._assists;
        lastPlayer->AdjustMatchRating(RatingEvent::Assist);
    }

    ++goals[side];
    if (isShootOut)
        ++(side == 0 ? activeFixture->_homePenalties : activeFixture->_awayPenalties);
    else
        CreditGoal(scorer, wasLaidOn ? lastPlayer : nullptr);
    GoalScored_Event(scorer, shotType);

    if (usersSide && (Lead(*usersSide) < 0 || (Lead(*usersSide) == 0 && stateIndex > 1)))
        SetLeftMatchMark();
    // With MatchDur at 100, the window opens at tick 81.
    if (usersSide == side && !isShootOut && MatchDur - matchTicks <= kLastMinuteTicks && Lead(side) > 0)
        AchievementManager::UnlockAchievement(Achievement::ScoreLastMinuteWinner);
    // The side that conceded restarts play.
    kickoff = 1 - side;
}

void MatchEngine::CreditGoal(Player& scorer, const Player* assistant)
{
    ++Defence().stats._conceeded;
    const Player* keeper = Defence().activePlayers[0];
    for (Player* player : Defence().activePlayers)
        if (player)
            player->AdjustMatchRating(player == keeper ? RatingEvent::Conceded : RatingEvent::TeamConceded);

    ++Attack().stats._goals;
    ++scorer._lastMatchStats._goals;
    scorer.AdjustMatchRating(RatingEvent::Goal);
    // The scorer and the assistant have had rating events of their own, so they are left out;
    // assistant may be null.
    for (Player* player : Attack().activePlayers)
        if (player && player != &scorer && player != assistant)
            player->AdjustMatchRating(RatingEvent::TeamGoal);
}

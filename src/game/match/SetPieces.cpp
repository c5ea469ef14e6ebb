/*
 * Resolves crosses, corners, free kicks and penalties for the side on the ball. Each picks the
 * players involved, settles the contest with weighted random draws, and hands the outcome to
 * GoalScored, KeeperSave or GoalKick. Follow-ups travel through flags: cornerGiven asks for a
 * corner, while freekickGiven changes how Cross and Shoot behave until FreeKick clears it.
 */
#include "base/Lists.h"
#include "base/Random.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/match/MatchEngine.h"
#include "game/match/MatchSquad.h"
#include "game/squad/SquadController.h"

#include <span>

namespace {

constexpr PitchCoord kGoalmouth{10, 27};
constexpr int kLastRowTooFarToShoot = 18;
constexpr int kPenaltyChance = 85;
// Passed to BeatsKeeper as the keeper's weight: a header from a finisher equal to the keeper goes
// in 1 time in 2.6, about 38%, before any catch-up bonus.
constexpr float kKeeperAgainstHeaders = 1.6f;

/// The first of the players with the highest score; null when there are none.
Player* BestAt(std::span<Player* const> players, auto score)
{
    Player* best = nullptr;
    for (Player* player : players)
        if (player && (!best || score(*player) > score(*best)))
            best = player;
    return best;
}

/// A contest that the attacker wins in proportion to his strength.
bool Overcomes(float attacker, float defender)
{
    // With 30 against 10 the draw runs up to 40 and the attacker wins above 10, so 75% of the
    // time. When both are zero the defender prevails.
    return defender < Random::Range(0.0f, defender + attacker);
}

} // namespace

void MatchEngine::MissTarget(Player& striker, ShotType shotType)
{
    CountShot(striker, false);
    ShotMade_Event(striker, false, shotType, false);
    GoalKick();
}

// The assist is credited here because GoalScored looks for a provider only after a short shot.
void MatchEngine::HeadIn(Player& scorer, Player& provider, ShotType shotType)
{
    CountShot(scorer, true);
    ++provider._lastMatchStats._assists;
    provider.AdjustMatchRating(Player::MatchRatingEvent::Assist);
    GoalScored(scorer, shotType);
}

void MatchEngine::Cross()
{
    Player& crosser = *currentPlayer;
    Cross_Event(crosser);
    // A cross from a free kick cannot be cut out. When CutOutCross returns true it has already
    // settled where play goes next.
    if (!freekickGiven && CutOutCross(crosser))
        return;

    Player* aimedAt = SelectPlayer(Attack(), Finishing, kGoalmouth, 0.03f, true, &crosser);
    if (!aimedAt) {
        GoalKick();
        return;
    }
    Player& target = FavourFrontLine(*aimedAt, &crosser);

    // Two crosses in seven are met. Of the others, one in ten becomes a corner, two in ten go to
    // the keeper and seven in ten end in a goal kick.
    const bool meetsIt = Random::Range(0, 7) < 2;
    if (!meetsIt) {
        const int draw = Random::Range(0, 10);
        if (draw == 0)
            cornerGiven = true;
        else if (draw <= 2)
            KeeperSave(false, ShotType::Cross, target);
        else
            GoalKick();
        return;
    }

    const ShotType shotType = freekickGiven ? ShotType::Freekick : ShotType::Cross;
    if (BeatsKeeper(target, kKeeperAgainstHeaders)) {
        HeadIn(target, crosser, shotType);
    } else if (Random::Range(0, 2) == 0) {
        CountShot(target, true);
        target.AdjustMatchRating(Player::MatchRatingEvent::OnTargetShot);
        KeeperSave(true, shotType, target);
    } else {
        CountShot(target, false);
        GoalKick();
    }
}

bool MatchEngine::CutOutCross(const Player& crosser)
{
    // ballLoc is in the attackers' frame, so it is mirrored to search among the defenders: (4, 20)
    // becomes (16, 8).
    Player* defender = SelectPlayer(Defence(), Defending, ballLoc.Mirrored(), 0.04f, false, nullptr);
    if (!defender)
        return false;
    const float modifier = GetSquadModifier(teamOnBall);
    const float delivery = (crosser.GetAttacking(true, modifier) + crosser.GetFinishing(true, modifier)) / 2;
    if (Overcomes(delivery, defender->GetDefense(true, GetSquadModifier(Defenders()))))
        return false;

    // One cut-out in ten goes behind. Nobody is given the ball then, since the corner decides who
    // has it next.
    cornerGiven = Random::Range(0, 10) == 0;
    if (!cornerGiven)
        GiveBall(*defender, Defenders(), ballLoc);
    return true;
}

void MatchEngine::Corner()
{
    // Cleared before anything else, because the save at the end of this corner may give another
    // one.
    cornerGiven = false;
    ++Attack().stats._corners;
    // Slot 0 is the goalkeeper's, so he is never sent to take a corner.
    Player* taker = BestAt(std::span(Attack().activePlayers).subspan(1),
                           [](const Player& player) { return player.GetPossession(true); });
    if (!taker) {
        GoalKick();
        return;
    }
    CornerTaken_Event(*taker);

    const float attackMod = GetSquadModifier(teamOnBall);
    const float defenceMod = GetSquadModifier(Defenders());
    const bool findsTeamMate =
        Overcomes(0.35f * taker->GetPossession(true, attackMod), Defence().GetDefensiveRating(true, true) * defenceMod);
    Player* aimedAt = findsTeamMate ? SelectPlayer(Attack(), Finishing, ballLoc, 0, true, taker) : nullptr;
    if (!aimedAt) {
        KeeperSave(true, ShotType::Corner, *taker);
        return;
    }

    Player& target = FavourFrontLine(*aimedAt, taker);
    const Player* keeper = Defence().activePlayers[0];
    // The catch-up bonus multiplies the keeper here: against a side leading by two it is 5, which
    // makes him six times as strong. An empty goal counts as 0.
    const float keeping = keeper ? keeper->GetGoalkeeping(true, defenceMod * (1 + CatchupMod(teamOnBall))) : 0;
    if (Overcomes(0.6f * target.GetFinishing(true, attackMod), keeping)) {
        HeadIn(target, *taker, ShotType::Corner);
    } else if (Random::Range(0, 3) == 0) {
        CountShot(target, true);
        KeeperSave(true, ShotType::Corner, target);
    } else {
        MissTarget(target, ShotType::Corner);
    }
}

void MatchEngine::FreeKick()
{
    // Up to row 18 the kick is played on as a challenge; from row 19 it is a cross or a shot, with
    // even chances.
    if (ballLoc.y <= kLastRowTooFarToShoot)
        CheckForChallenge(Random::Range(1, 7), true);
    else if (Random::Range(0, 2) == 1)
        Cross();
    else
        Shoot(kPenaltySpot.y - ballLoc.y); // With time to take aim, it is as good as a shot from nearer.
    // Cleared last, since Cross and Shoot read it to name the shot and Cross also to skip the
    // interception.
    freekickGiven = false;
}

Player* MatchEngine::PenaltyTaker() const
{
    const MatchSquad& squad = Attack();
    // The club's regular taker counts only while he is on the pitch. Otherwise, or without a
    // manager or club, the best finisher steps up, and here the goalkeeper is considered too.
    if (const Club* club = squad.manager ? squad.manager->GetClub() : nullptr)
        if (Player* regular = club->Squad().GetPenaltyTaker(); regular && Contains(squad.activePlayers, regular))
            return regular;
    return BestAt(squad.activePlayers, [](const Player& player) { return player.GetFinishing(false); });
}

void MatchEngine::Penalty()
{
    penaltyGiven = false;
    ballLoc = kPenaltySpot;
    Player* taker = PenaltyTaker();
    if (!taker)
        return;

    // 85 in 100 are scored; the other 15 are split evenly between misses and saves. GoalScored
    // does not count the shot, so it is counted here.
    if (Random::Range(0, 100) < kPenaltyChance) {
        CountShot(*taker, true);
        GoalScored(*taker, ShotType::Penalty);
    } else if (Random::Range(0, 2) == 1) {
        MissTarget(*taker, ShotType::Penalty);
    } else {
        CountShot(*taker, true);
        KeeperSave(true, ShotType::Penalty, *taker);
    }
}

/*
 * Keeps the record of who played in a club's latest match and applies its effects to the players.
 * StoreMatchLineup or StoreU23MatchLineup comes first: it wipes the figures of the last match and
 * marks the starters, so running it after new figures are in would lose them. PostMatchUpdate then
 * turns playing time into sharpness and, for first-team matches other than friendlies, serves and
 * hands out bans. The star and worst-player queries read the stored lineups, while the
 * out-of-position query reads matchSquad itself.
 */
#include "base/Lists.h"
#include "game/calendar/diary/DiaryManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "game/core/Staff.h"
#include "game/match/FormationManager.h"
#include "game/match/MatchSquad.h"
#include "game/squad/PlayerPicks.h"
#include "game/squad/SquadController.h"

#include <utility>

namespace {

constexpr int kSecondsPerSharpnessPoint = 600;
constexpr int kMostSharpnessFromOneMatch = 10;
constexpr float kUnusedReserveSharpness = -4;
constexpr float kRestOnMatchDay = 0.5f; // Of an ordinary day's recovery.
constexpr int kYellowsPerBan = 5;       // Five cost one match, ten two, fifteen three.
constexpr int kLongestYellowCardBan = 3;
constexpr float kComfortableInPosition = 0.95f;

bool Played(const Player& player)
{
    // Zero counts as having played, since it is what StoreLineup gives the starters; a negative
    // time means he never came on.
    return player._lastClubMatchStartTime >= 0;
}

void StoreLineup(const MatchSquad& squad, const std::vector<Player*>& roster, std::vector<Player*>& eleven,
                 std::vector<Player*>& subs)
{
    eleven.assign(squad.activePlayers.begin(), squad.activePlayers.end());
    // Slots can be empty, and the loops over the stored eleven use each pointer without a check.
    std::erase(eleven, nullptr);
    subs = squad.reserves;
    // Scholars and dummies play for the under-23s without being on the roster.
    for (const auto* players : {&roster, &std::as_const(eleven), &std::as_const(subs)})
        for (Player* player : *players)
            player->ClearLastMatchStats();
    // Has to follow the clearing above, which covers the starters too.
    for (Player* starter : eleven)
        starter->_lastClubMatchStartTime = 0;
}

template <typename Action>
void ForEachWhoPlayed(const std::vector<Player*>& eleven, const std::vector<Player*>& subs, Action action)
{
    for (const auto* players : {&eleven, &subs})
        for (Player* player : *players)
            if (Played(*player))
                action(*player);
}

void GainSharpness(Player& player, int matchDuration)
{
    const int start = player._lastClubMatchStartTime;
    // An end time that isn't later than the start means he stayed on until the end. A starter
    // taken off at 3,600 gains 3,600 / 600 = 6 points; a substitute who comes on at 3,000 of 5,400
    // and finishes gains 4.
    const int end = start < player._lastMatchStats._endTime ? player._lastMatchStats._endTime : matchDuration;
    const int points = std::clamp((end - start) / kSecondsPerSharpnessPoint, 0, kMostSharpnessFromOneMatch);
    player.AdjustMatchSharpness(static_cast<float>(points));
}

void BanForYellowCards(Player& player)
{
    const int yellows = player._seasonStats._yellowCards;
    const int matches = yellows / kYellowsPerBan;
    // Ten yellows give 10 / 5 = 2 matches, while twenty would give 4, which is over the limit, so
    // there is no ban. The card must come from this match, or a player standing on five would be
    // banned again after each further match he played.
    if (player._lastMatchStats._yellowCards > 0 && yellows % kYellowsPerBan == 0 && matches <= kLongestYellowCardBan)
        player.SuspendPlayer(matches, false, yellows);
}

} // namespace

void SquadController::StoreMatchLineup()
{
    StoreLineup(*matchSquad, allPlayers, lastStartingEleven, lastStartingSubs);
}

void SquadController::StoreU23MatchLineup(const MatchSquad& squad)
{
    StoreLineup(squad, allPlayers, lastStartingU23Eleven, lastStartingU23Subs);
}

void SquadController::PostMatchUpdate(bool friendlyMatch, bool u23Match, bool leagueMatch, int matchDuration,
                                      const Player* starPlayer)
{
    const bool ourClub = IsUserClub();
    if (u23Match) {
        ForEachWhoPlayed(lastStartingU23Eleven, lastStartingU23Subs, [&](Player& player) {
            // An under-23 lineup can include players from outside the club, who gain nothing here.
            // Nothing else in this method applies to under-23 matches.
            if (ourClub && player.GetClub() == parentClub)
                GainSharpness(player, matchDuration);
        });
        return;
    }

    for (Player* player : allPlayers) {
        if (!friendlyMatch) {
            player->UpdateAvailabilityStat();
            // A friendly does not serve a ban. The count goes down for each suspended player of
            // the squad.
            if (player->IsSuspended())
                player->DecrementSuspension();
            if (player == starPlayer)
                player->IncrementStarPlayerStat();
        }
        // Three cases: those who played gain by their minutes, unused substitutes lose four
        // points, and those left out of the squad altogether keep their sharpness.
        if (Played(*player))
            GainSharpness(*player, matchDuration);
        else if (WasPlayerOnLastSubsBench(*player))
            player->AdjustMatchSharpness(kUnusedReserveSharpness);
        if (ourClub && !Played(*player))
            player->ApplyFitnessChange(DiaryManager::GetDailyFitnessChange(*player) * kRestOnMatchDay);
        player->UpdateLoanPlayerStats(player == starPlayer, matchDuration);
    }

    // New bans come last, so that this match does not serve them.
    if (!friendlyMatch)
        ForEachWhoPlayed(lastStartingEleven, lastStartingSubs, [leagueMatch](Player& player) {
            player.UpdateSeasonStats(leagueMatch);
            BanForYellowCards(player);
        });
}

bool SquadController::WasPlayerInLastStartingEleven(const Player& player) const
{
    return Contains(lastStartingEleven, &player);
}

bool SquadController::WasPlayerOnLastSubsBench(const Player& player) const
{
    return Contains(lastStartingSubs, &player);
}

float SquadController::GetPlayerMatchPoints(const Player& player)
{
    // Ratings are whole hundredths: 725 becomes 7.25.
    return static_cast<float>(player._matchRating[0]) / 100;
}

int SquadController::GetPlayerExtraMatchPoints(const Player& player)
{
    return player._lastMatchStats._assists + 2 * player._lastMatchStats._goals;
}

SquadController::RatedPlayer SquadController::GetLastMatchStarPlayer(const Fixture& fixture) const
{
    const bool u23 = fixture._fixtureType == FixtureType::U23;
    // Pairs compare by their first member, so goals and assists matter only when ratings are
    // level. A goal and an assist make 2 + 1 = 3 and beat two assists.
    const auto merit = [](const Player& p) { return std::pair(p._matchRating[0], GetPlayerExtraMatchPoints(p)); };
    // The bench needs the Played test because it also holds substitutes who were never used. A
    // starter stands before the substitute in the final choice and so wins a complete tie. Either
    // entry may be null, which BestPlayer skips.
    const std::array contenders = {BestPlayer(u23 ? lastStartingU23Eleven : lastStartingEleven, merit),
                                   BestPlayer(u23 ? lastStartingU23Subs : lastStartingSubs, merit, Played)};
    Player* star = BestPlayer(contenders, merit);
    return star ? RatedPlayer{star, GetPlayerMatchPoints(*star)} : RatedPlayer{};
}

SquadController::RatedPlayer SquadController::GetLastMatchWorstPlayer() const
{
    // Negating the rating lets the search for the highest score find the lowest rating: -480 beats
    // -610. Substitutes are not considered.
    Player* worst = BestPlayer(lastStartingEleven, [](const Player& p) { return -p._matchRating[0]; });
    return worst ? RatedPlayer{worst, GetPlayerMatchPoints(*worst)} : RatedPlayer{};
}

Player* SquadController::GetLastMatchMostOutOfPositionPlayer() const
{
    Player* mostLost = nullptr;
    // Starting at the threshold means that null comes back when everyone reaches 0.95. After that
    // only a strictly lower value replaces the find, so the earlier slot wins a tie.
    float lowest = kComfortableInPosition;
    // A user who manages the side answers only for the places he chose; the engine's own changes are not his.
    const bool usersOwnChoices = matchSquad->manager && matchSquad->manager->_staffID == ZEFUser::kYourselfAsManagerID;
    for (int slot = 0; slot < MatchSquad::kSlots; ++slot) {
        Player* player = matchSquad->activePlayers[slot];
        if (usersOwnChoices && matchSquad->placedByTheEngine[slot])
            continue;
        // Where he was sent out to play, not where a late change of plan or the re-forming after a sending-off had
        // moved him.
        const PlayingPosition position = matchSquad->GivenRole(slot);
        if (!player || position == PlayingPosition::GK)
            continue;
        if (const float effectiveness = player->GetPositionalEffectiveness(position); effectiveness < lowest) {
            mostLost = player;
            lowest = effectiveness;
        }
    }
    return mostLost;
}

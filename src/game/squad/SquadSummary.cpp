/*
 * Gathers a list of players and those out on loan, then works out the figures for a squad screen
 * in one go. AddUp covers both groups, while RateSelection looks only at `players` and needs them
 * best first, as it takes the first eleven.
 */
#include "game/squad/SquadSummary.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "game/clubs/Club.h"
#include "game/squad/PlayerPicks.h"
#include "game/squad/SquadController.h"

SquadSummary::SquadSummary(const Club& club, SquadList list) : loanedOut(club.Squad().GetLoanedPlayers())
{
    if (list == SquadList::All) {
        players = club.Squad().GetPlayers();
        SortBestFirst(players, &Player::_overall);
    } else {
        players = list == SquadList::U23 ? club.Squad().GetU23Squad() : club.Squad().GetFirstTeamSquad();
    }
    SortBestFirst(loanedOut, &Player::_overall);
    AddUp();
    RateSelection();
}

void SquadSummary::AddUp()
{
    // With nobody to count, the figures stay at 0 and the divisions below are avoided.
    if (Total() == 0)
        return;
    int ages = 0;
    for (const auto* group : {&players, &loanedOut}) {
        for (const Player* player : *group) {
            ++roleCounts.at(Index(player->GetRole()));
            value += player->GetGenericPlayerValuation();
            wages += player->_wages;
            ages += player->GetAge();
            morale += player->_morale;
            fitness += player->_fitness;
            sharpness += player->_matchSharpness;
        }
    }
    // Whole-number division drops the remainder: ages of 25 and 26 average 25.
    averageWage = wages / Total();
    averageAge = ages / Total();
    for (float* sum : {&morale, &fitness, &sharpness})
        *sum /= static_cast<float>(Total());
}

void SquadSummary::RateSelection()
{
    constexpr int kEleven = 11;
    int reserves = 0;
    for (int i = 0; i < Count(players); ++i) {
        const Player& player = *players[i];
        if (i < kEleven)
            bestEleven += player.GetRoundedOverallRating();
        if (player._squadStatus == SquadStatus::Reserves) {
            depth += player.GetRoundedOverallRating();
            ++reserves;
        }
        injured += player.IsInjured();
        suspended += player.IsSuspended();
        // Someone both injured and suspended is also in each of the two counts above.
        injuredAndSuspended += player.IsInjured() && player.IsSuspended();
        available += !player.IsInjured() && !player.IsSuspended();
    }
    bestEleven /= kEleven;
    // Without reserves the divisor is 1 and the depth stays 0.
    depth /= std::max(reserves, 1);
}

Player* SquadSummary::Neighbour(const Player& current, int step) const
{
    const int place = IndexOf(players, &current);
    // Adding the count keeps the remainder from going negative: from place 0 of 20, a step of -1
    // gives 19.
    return place < 0 ? nullptr : players[(place + step + Count(players)) % Count(players)];
}

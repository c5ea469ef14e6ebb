/*
 * Replaces a club's whole squad with free agents whose rating lies between two bounds.
 * RandomizeRoster first sends home or releases everyone, then draws players by role, and hires
 * them only once all are drawn, because wages depend on the mean rating of the group. If the pool
 * runs short, the squad is simply smaller.
 */
#include "base/Random.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/squad/ContractRules.h"
#include "game/squad/PlayerPicks.h"
#include "game/squad/SquadController.h"

namespace {

constexpr int kLocalsPerThousand = 800;
constexpr float kWellPaidMargin = 3; // Above the newcomers' mean rating, wages rise steeply.

void DrawPlayers(const std::vector<Player*>& pool, PlayerRole role, int count, Country country,
                 std::vector<Player*>& picks)
{
    std::vector<Player*> locals;
    std::vector<Player*> foreigners;
    for (Player* player : pool)
        if (player->GetRole() == role)
            (player->_countryID == country ? locals : foreigners).push_back(player);

    // Roughly four in five draws go to locals, but an empty group hands its turn to the other.
    // Each pick leaves its group, so nobody is drawn twice.
    for (; count > 0 && !(locals.empty() && foreigners.empty()); --count) {
        const bool abroad = Random::Range(0, 1000) >= kLocalsPerThousand;
        std::vector<Player*>& group = locals.empty() || (abroad && !foreigners.empty()) ? foreigners : locals;
        picks.push_back(Random::Pick(group));
        std::erase(group, picks.back());
    }
}

int DrawWage(float ratingEdge, int averageWage)
{
    const bool wellPaid = ratingEdge > 0;
    const float level = wellPaid ? Random::Range(1.24f, 1.28f) : Random::Range(0.98f, 1.02f);
    const float perPoint = wellPaid ? Random::Range(0.10f, 0.11f) : Random::Range(0.045f, 0.05f);
    // With an average wage of 10,000, an edge of 2 at 0.10 per point and level 1.25 gives 1.25 *
    // 1.2, or 15,000. An edge of -10 at 0.05 and level 1 gives 5,000.
    return ToInt(level * static_cast<float>(averageWage) * std::clamp(1 + ratingEdge * perPoint, 0.1f, 3.0f));
}

} // namespace

void SquadController::RandomizeRoster(float min, float max)
{
    // Each pass must shorten allPlayers or bring the leaver closer to going. A borrowed player
    // whose lender is gone stays after EndLoanOf, but is no longer on loan, so the next pass
    // releases him.
    while (!allPlayers.empty()) {
        Player& leaver = *allPlayers.back();
        if (leaver.IsOnLoan())
            EndLoanOf(leaver);
        else
            ReleasePlayer(leaver, false);
    }

    // Collected after the clearing, so players released just now can be drawn again if they
    // qualify.
    const std::vector<Player*> pool = PlayersWhere(
        AllPlayers(), [=](const Player& p) { return p.IsFreeAgent() && p._overall >= min && p._overall <= max; });
    const Country country = parentClub->GetCountry();
    std::vector<Player*> picks;
    DrawPlayers(pool, PlayerRole::GoalKeeper, 1, country, picks);
    DrawPlayers(pool, PlayerRole::Defender, 4, country, picks);
    DrawPlayers(pool, PlayerRole::Midfielder, Random::Range(4, 6), country, picks);
    DrawPlayers(pool, PlayerRole::Forward, Random::Range(2, 4), country, picks);

    float total = 0;
    for (const Player* player : picks)
        total += player->_overall;
    for (Player* player : picks) {
        // The division is reached only if there are picks. For a mean of 70 the reference is 73,
        // so a player rated 72 still counts as below it.
        const float reference = total / static_cast<float>(picks.size()) + kWellPaidMargin;
        Hire(*player, DrawWage(player->_overall - reference, parentClub->Finances().GetAverageWage()));
        player->SetContract(Today().AddYears(-1), ContractRules::EndOfTerm(ContractRules::DrawTerm(*player)));
    }
}

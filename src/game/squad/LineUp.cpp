#include "base/Lists.h"
#include "base/Log.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/match/FormationManager.h"
#include "game/match/MatchSquad.h"
#include "game/squad/PlayerPicks.h"
#include "game/squad/SquadController.h"
#include "game/squad/YouthManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

namespace {

constexpr int kSlots = MatchSquad::kSlots;
constexpr int kBenchSize = 7;
constexpr int kThinBench = 2;
constexpr int kMissesThatChangeFormation = 3;
constexpr float kWorstRivalModifier = -2; // Anybody further out of position never displaces a starter.
constexpr int kStopgapRatingRange = 10;   // How far below the club's rating an emergency signing may be.

int GoalkeeperScore(const Player& keeper, SelectionPreference policy)
{
    const float sharpnessWeight = policy == SelectionPreference::RaiseSharpness ? 1.5f : 0.5f;
    const float fitnessWeight = policy == SelectionPreference::RestPlayers ? 1.5f : 0.5f;
    return Utils::ToBigInt(keeper.GetGoalkeeping(true)) - ToInt(keeper._matchSharpness * sharpnessWeight) +
           ToInt(keeper._fitness * fitnessWeight);
}

/// The engine injures fewer players the higher this starts, which spares clubs that are already stretched.
int StartingInjuryCount(int injured, int rosterSize)
{
    return rosterSize - injured < SquadController::kMatchDaySquadSize ? 6 : std::max(injured, 4);
}

Player* FindStopgapSigning(int clubRating)
{
    return FirstWhere(AllPlayers(), [clubRating](const Player* p) {
        return p->IsFreeAgent() && p->_position != PlayingPosition::GK &&
               p->_overall < static_cast<float>(clubRating) &&
               p->_overall > static_cast<float>(clubRating - kStopgapRatingRange);
    });
}

void LogEmptySlot()
{
    Log::Error("Not enough players to fill squad, do something about it!");
    Log::Error("No player found to fill position");
}

/// Fills the outfield and the bench of a squad from a pool of available players, and leaves the rest in the pool.
/// It runs for both sides of every fixture, so it allocates nothing.
class TeamSheet {
public:
    TeamSheet(MatchSquad& matchSquad, std::vector<Player*>& available, SelectionPreference method)
        : squad(matchSquad), pool(available), policy(method)
    {}

    void PickEleven(bool mayChangeFormation)
    {
        const int misses = FillExactPositions(true);
        if (mayChangeFormation && misses >= kMissesThatChangeFormation)
            TrySecondaryFormation(misses);
        FillGaps();
        Improve();
        std::erase_if(pool, [this](const Player* player) { return IsChosen(*player); });
    }

    void PickBench()
    {
        const auto playsIn = [](PlayerRole role) { return [role](const Player& p) { return p.GetRole() == role; }; };
        const auto goalkeeping = [](const Player& p) { return Utils::ToBigInt(p.GetGoalkeeping(true)); };
        const auto defending = [](const Player& p) { return Utils::ToBigInt(p.GetDefense(true)); };
        const auto possession = [](const Player& p) { return Utils::ToBigInt(p.GetPossession(true)); };
        const auto attack = [](const Player& p) {
            return Utils::ToBigInt(p.GetAttacking(true) + p.GetFinishing(true));
        };

        squad.reserves.clear();
        Seat(TakeBestPlayer(pool, goalkeeping, AnyPlayer));
        Seat(TakeBestPlayer(pool, defending, playsIn(PlayerRole::Defender)));
        Seat(TakeBestPlayer(pool, defending, playsIn(PlayerRole::Defender)));
        Seat(TakeBestPlayer(pool, possession, playsIn(PlayerRole::Midfielder)));
        Seat(TakeBestPlayer(pool, possession, playsIn(PlayerRole::Midfielder)));
        Seat(TakeBestPlayer(pool, attack, playsIn(PlayerRole::Forward)));
        while (std::ssize(squad.reserves) < kBenchSize && !pool.empty())
            Seat(TakeBestPlayer(pool, OverallHundredths, AnyPlayer));
        if (std::ssize(squad.reserves) <= kThinBench)
            Log::Warning("Lack of subs");
    }

private:
    struct Pick {
        Player* player = nullptr;
        int slotScore = std::numeric_limits<int>::min();
    };

    bool IsChosen(const Player& player) const
    {
        const int slot = player.GetLastActiveIndex();
        return slot >= 0 && slot < kSlots && squad.activePlayers[slot] == &player;
    }

    /// The best of the eligible players not yet chosen. With `withForm` a quarter of his last rating counts too.
    template <typename Eligible>
    Pick BestFor(int slot, bool withForm, Eligible eligible) const
    {
        return BestAmong(pool, slot, withForm, eligible);
    }

    /// The same among some of the pool, in the pool's order.
    template <typename Players, typename Eligible>
    Pick BestAmong(const Players& players, int slot, bool withForm, Eligible eligible) const
    {
        Pick best;
        int bestTotal = 0;
        for (Player* player : players) {
            if (IsChosen(*player) || !eligible(*player))
                continue;
            const int slotScore = player->GetSelectionRating(locations[slot], pitchPositions[slot], policy);
            const int total = slotScore + (withForm ? player->_matchRating[0] / 4 : 0);
            if (!best.player || total > bestTotal) {
                best = {player, slotScore};
                bestTotal = total;
            }
        }
        return best;
    }

    void Place(int slot, Pick pick)
    {
        squad.activePlayers[slot] = pick.player;
        slotScores[slot] = pick.slotScore;
        if (pick.player)
            pick.player->SetActivePosition(slot, locations[slot]);
    }

    void Seat(Player* reserve)
    {
        if (reserve)
            squad.reserves.push_back(reserve);
    }

    /// The pool's players of each position, each position's in the pool's order, so that a slot looks only at
    /// those who play there.
    class ByPosition {
    public:
        /// Empty when the pool is too large to be sorted into its positions without allocating.
        explicit ByPosition(const std::vector<Player*>& pool)
        {
            if (pool.size() > players.size())
                return;
            for (const Player* player : pool)
                ++starts[Bucket(player->_position) + 1];
            for (std::size_t bucket = 1; bucket < starts.size(); ++bucket)
                starts[bucket] += starts[bucket - 1];
            std::array<std::uint8_t, kBuckets> next{};
            std::copy(starts.begin(), starts.end() - 1, next.begin());
            for (Player* player : pool)
                players[next[Bucket(player->_position)]++] = player;
            sorted = true;
        }

        bool IsSorted() const { return sorted; }
        std::span<Player* const> At(PlayingPosition position) const
        {
            const std::size_t bucket = Bucket(position);
            return std::span(players).subspan(starts[bucket], starts[bucket + 1] - starts[bucket]);
        }

    private:
        static constexpr std::size_t kBuckets = std::size(kPlayingPositions) + 1; // The last for anything else.
        static std::size_t Bucket(PlayingPosition position)
        {
            return std::min(static_cast<std::size_t>(position), kBuckets - 1);
        }

        std::array<Player*, 64> players{};
        std::array<std::uint8_t, kBuckets + 1> starts{};
        bool sorted = false;
    };

    /// Starts the outfield afresh with players in their own positions; returns how many slots stay empty.
    int FillExactPositions(bool withForm)
    {
        const FormationID formation = squad.GetFormation(true);
        std::fill(squad.activePlayers.begin() + 1, squad.activePlayers.end(), nullptr);
        const ByPosition byPosition(pool);
        int misses = 0;
        for (int slot = 1; slot < kSlots; ++slot) {
            locations[slot] = FormationManager::GetPositionOrigin(formation, slot);
            pitchPositions[slot] = FormationManager::GetPosForPitchCoord(locations[slot]);
            const PlayingPosition role = FormationManager::GetRoleForPos(formation, slot);
            Place(slot, byPosition.IsSorted() ? BestAmong(byPosition.At(role), slot, withForm, PlaysAt(role))
                                              : BestFor(slot, withForm, PlaysAt(role)));
            misses += squad.activePlayers[slot] ? 0 : 1;
        }
        return misses;
    }

    void TrySecondaryFormation(int missesToBeat)
    {
        squad.formation = squad.manager->GetSecondaryFormation();
        if (FillExactPositions(false) < missesToBeat)
            return;
        squad.formation = squad.manager->_preferredFormation;
        FillExactPositions(false);
    }

    void FillGaps()
    {
        for (int slot = 1; slot < kSlots; ++slot) {
            if (!squad.activePlayers[slot])
                Place(slot, BestFor(slot, false, AnyPlayer));
            if (!squad.activePlayers[slot])
                LogEmptySlot();
        }
    }

    void Improve()
    {
        for (int slot = 1; slot < kSlots; ++slot) {
            const PlayingPosition position = pitchPositions[slot];
            const Pick rival = BestFor(slot, false, [position](const Player& player) {
                return player.PositionalModifier(position) >= kWorstRivalModifier;
            });
            if (rival.slotScore > slotScores[slot])
                Place(slot, rival);
        }
    }

    MatchSquad& squad;
    std::vector<Player*>& pool;
    SelectionPreference policy;
    std::array<PitchCoord, kSlots> locations{};
    std::array<PlayingPosition, kSlots> pitchPositions{}; ///< Of each slot's location.
    std::array<int, kSlots> slotScores{};
};

void AdoptManagersTactics(MatchSquad& squad)
{
    const auto style = static_cast<PlayStyle>(squad.manager->_preferredPlaystyle());
    if (style >= PlayStyle::Possession && style <= PlayStyle::Counter)
        squad.playStyle = style;
    squad.defenseTactic = static_cast<DefensiveTactic>(squad.manager->_tactic);
    squad.mentality = static_cast<Mentality>(squad.manager->_mentality);
}

} // namespace

void SquadController::AutoSelectSquad(SelectionPreference method, bool resetPrefs)
{
    MatchSquad& squad = *matchSquad;
    TopUpRoster(kMatchDaySquadSize - GetAvailablePlayerCount());

    std::vector<Player*>& pool = backupPlayers;
    pool.clear();
    const bool ourClub = IsUserClub();
    for (Player* player : allPlayers) {
        if (!IsAvailable(*player))
            continue;
        player->_squadRef = &squad;
        player->UpdateMatchModifiers(ourClub);
        pool.push_back(player);
    }
    squad.injuries = StartingInjuryCount(GetNumInjuredPlayers(), GetPlayerCount());

    Player* keeper = TakeBestPlayer(
        pool, [method](const Player& p) { return GoalkeeperScore(p, method); }, PlaysAt(PlayingPosition::GK));
    if (!keeper) {
        keeper = &PromoteYouthPlayer(PlayerRole::GoalKeeper, true);
        keeper->_squadRef = &squad;
        SendYouthPlayerPromotedMail(*keeper);
    }
    squad.activePlayers[0] = keeper;
    keeper->SetActivePosition(0, FormationManager::GetPositionOrigin(FormationID::Preset_343, 0));

    squad.manager = parentClub->GetManager();
    squad.assManager = parentClub->GetAssistantManager();
    squad.coach = parentClub->GetStaffMember(StaffType::HeadCoach);
    if (resetPrefs)
        squad.formation = squad.manager->_preferredFormation;

    TeamSheet sheet(squad, pool, method);
    sheet.PickEleven(resetPrefs);
    sheet.PickBench();
    if (resetPrefs)
        AdoptManagersTactics(squad);
    squad.initialised = true;
}

/// The user's club turns to its academy; other clubs look for free agents first.
void SquadController::TopUpRoster(int need)
{
    if (need <= 0)
        return;
    const bool ourClub = IsUserClub();
    for (Player* scholar : ourClub ? YouthManager::secondYearScholars : YouthManager::ScholarYear{}) {
        if (!scholar || need == 0)
            continue;
        Hire(*scholar, scholar->GetWageEstimateForClub(*parentClub), 0, 1);
        SendYouthPlayerPromotedMail(*scholar);
        --need;
    }
    for (; need > 0; --need) {
        if (Player* freeAgent = ourClub ? nullptr : FindStopgapSigning(parentClub->GetClubRating()))
            Hire(*freeAgent, freeAgent->GetWageEstimateForClub(*parentClub));
        else
            SendYouthPlayerPromotedMail(PromoteYouthPlayer(PlayerRole::None, true));
    }
}

std::array<Player*, 11> SquadController::GetPredictedFormation()
{
    const Staff* manager = matchSquad->manager ? matchSquad->manager : parentClub->GetManager();
    const FormationID formation = manager->_preferredFormation;
    std::vector<Player*> pool = PlayersWhere(allPlayers, IsAvailable);

    std::array<Player*, kSlots> eleven{};
    for (int slot = 0; slot < kSlots; ++slot)
        eleven[slot] = TakeBestPlayer(
            pool, [](const Player& p) { return RoundToInt(p._overall * 100); },
            PlaysAt(FormationManager::GetRoleForPos(formation, slot)));

    for (int slot = 1; slot < kSlots; ++slot) {
        if (eleven[slot])
            continue;
        const PitchCoord location = FormationManager::GetPositionOrigin(formation, slot);
        const PlayingPosition position = FormationManager::GetPosForPitchCoord(location);
        eleven[slot] = TakeBestPlayer(
            pool,
            [location, position](const Player& p) {
                return p.GetSelectionRating(location, position, SelectionPreference::Predictive);
            },
            AnyPlayer);
        if (!eleven[slot]) {
            LogEmptySlot();
            continue;
        }
        eleven[slot]->_squadRef = matchSquad.get();
        eleven[slot]->SetActivePosition(slot, location);
    }
    return eleven;
}

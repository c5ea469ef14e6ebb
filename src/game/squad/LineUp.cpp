#include "base/Lists.h"
#include "base/Log.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/match/FormationManager.h"
#include "game/match/MatchSquad.h"
#include "game/squad/PlayerPicks.h"
#include "game/squad/SquadController.h"
#include "game/squad/YouthManager.h"

#include <algorithm>
#include <bit>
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

/// Seats the bench from what is left of the pool, and takes its players out of the pool.
void SeatBench(MatchSquad& squad, std::vector<Player*>& pool)
{
    const auto playsIn = [](PlayerRole role) { return [role](const Player& p) { return p.GetRole() == role; }; };
    const auto goalkeeping = [](const Player& p) { return Utils::ToBigInt(p.GetGoalkeeping(true)); };
    const auto defending = [](const Player& p) { return Utils::ToBigInt(p.GetDefense(true)); };
    const auto possession = [](const Player& p) { return Utils::ToBigInt(p.GetPossession(true)); };
    const auto attack = [](const Player& p) { return Utils::ToBigInt(p.GetAttacking(true) + p.GetFinishing(true)); };

    const auto seat = [&squad](Player* reserve) {
        if (reserve)
            squad.reserves.push_back(reserve);
    };
    squad.reserves.clear();
    seat(TakeBestPlayer(pool, goalkeeping, AnyPlayer));
    seat(TakeBestPlayer(pool, defending, playsIn(PlayerRole::Defender)));
    seat(TakeBestPlayer(pool, defending, playsIn(PlayerRole::Defender)));
    seat(TakeBestPlayer(pool, possession, playsIn(PlayerRole::Midfielder)));
    seat(TakeBestPlayer(pool, possession, playsIn(PlayerRole::Midfielder)));
    seat(TakeBestPlayer(pool, attack, playsIn(PlayerRole::Forward)));
    while (std::ssize(squad.reserves) < kBenchSize && !pool.empty())
        seat(TakeBestPlayer(pool, OverallHundredths, AnyPlayer));
    if (std::ssize(squad.reserves) <= kThinBench)
        Log::Warning("Lack of subs");
}

/// Picks as `TeamSheet` does, for a pool too large for it, looking at each player of the pool in turn.
class LargePoolTeamSheet {
public:
    LargePoolTeamSheet(MatchSquad& matchSquad, std::vector<Player*>& available, SelectionPreference method)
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

    void PickBench() { SeatBench(squad, pool); }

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

    /// The best of the eligible players not yet chosen, the first in the pool on a tie. With `withForm` a quarter of
    /// his last rating counts too.
    template <typename Eligible>
    Pick BestFor(int slot, bool withForm, Eligible eligible) const
    {
        Pick best;
        int bestTotal = 0;
        for (Player* player : pool) {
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

    /// Starts the outfield afresh with players in their own positions; returns how many slots stay empty.
    int FillExactPositions(bool withForm)
    {
        const FormationID formation = squad.GetFormation(true);
        std::fill(squad.activePlayers.begin() + 1, squad.activePlayers.end(), nullptr);
        int misses = 0;
        for (int slot = 1; slot < kSlots; ++slot) {
            locations[slot] = FormationManager::GetPositionOrigin(formation, slot);
            pitchPositions[slot] = FormationManager::GetPosForPitchCoord(locations[slot]);
            Place(slot, BestFor(slot, withForm, PlaysAt(pitchPositions[slot])));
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

/// For each position, the positions whose players may stand in there, a bit for each in the order of
/// `kPlayingPositions`. Nobody may stand in at a position that is none of the pitch's, nor anybody whose own position
/// is none of them.
const std::array<unsigned, std::size(kPlayingPositions) + 1> kStandInsFor = [] {
    std::array<unsigned, std::size(kPlayingPositions) + 1> standIns{};
    for (std::size_t at = 0; at < std::size(kPlayingPositions); ++at)
        for (std::size_t own = 0; own < std::size(kPlayingPositions); ++own)
            if (Player::PositionalModifier(kPlayingPositions[own], kPlayingPositions[at]) >= kWorstRivalModifier)
                standIns[at] |= 1u << own;
    return standIns;
}();

/// Fills the outfield and the bench of a squad from a pool of available players, and leaves the rest in the pool.
/// It runs for both sides of every fixture, so it allocates nothing. The pool, of at most 64 players, is kept as bits
/// of a word, the lowest for the first in the pool: who has been chosen, who plays in each position. So a slot looks
/// only at the players that it may take, still in the pool's order. A player's score for a slot stays what it was
/// while the line-up is chosen, so it is worked out once for each slot of a formation, or once for two slots whose
/// cells play the same position on the same flank.
class TeamSheet {
public:
    static constexpr std::size_t kLargestPool = 64;

    TeamSheet(MatchSquad& matchSquad, std::vector<Player*>& available, SelectionPreference method)
        : squad(matchSquad), pool(available), policy(method)
    {
        for (std::size_t index = 0; index < pool.size(); ++index)
            ofPosition[Bucket(pool[index]->_position)] |= Bit(static_cast<int>(index));
    }

    void PickEleven(bool mayChangeFormation)
    {
        const int misses = FillExactPositions(true);
        if (mayChangeFormation && misses >= kMissesThatChangeFormation)
            TrySecondaryFormation(misses);
        FillGaps();
        Improve();
        std::size_t kept = 0;
        for (std::size_t index = 0; index < pool.size(); ++index)
            if (!(chosen & Bit(static_cast<int>(index))))
                pool[kept++] = pool[index];
        pool.resize(kept);
    }

    void PickBench() { SeatBench(squad, pool); }

private:
    using Bits = std::uint64_t;
    /// The player's place in the pool, -1 for none.
    struct Pick {
        int index = -1;
        int slotScore = std::numeric_limits<int>::min();
    };
    static constexpr std::size_t kBuckets = std::size(kPlayingPositions) + 1; // The last for anything else.

    static Bits Bit(int index) { return Bits{1} << index; }
    static std::size_t Bucket(PlayingPosition position)
    {
        return std::min(static_cast<std::size_t>(position), kBuckets - 1);
    }
    Bits Everybody() const { return pool.size() == kLargestPool ? ~Bits{0} : Bit(static_cast<int>(pool.size())) - 1; }
    /// Those who could stand in at a position.
    Bits CanStandInAt(PlayingPosition position) const
    {
        Bits players = 0;
        for (unsigned positions = kStandInsFor[Bucket(position)]; positions != 0; positions &= positions - 1)
            players |= ofPosition[static_cast<std::size_t>(std::countr_zero(positions))];
        return players;
    }

    int ScoreFor(int index, int slot)
    {
        const int kind = kinds[slot];
        if (!(scored[index] & 1u << kind)) {
            scores[index][kind] = pool[index]->GetSelectionRating(locations[slot], pitchPositions[slot], policy);
            scored[index] |= static_cast<std::uint16_t>(1u << kind);
        }
        return scores[index][kind];
    }

    /// The best of some players not yet chosen, the first in the pool on a tie. With `withForm` a quarter of his last
    /// rating counts too.
    Pick BestAmong(Bits players, int slot, bool withForm)
    {
        Pick best;
        int bestTotal = 0;
        for (Bits left = players & ~chosen; left != 0; left &= left - 1) {
            const int index = std::countr_zero(left);
            const int slotScore = ScoreFor(index, slot);
            const int total = slotScore + (withForm ? pool[index]->_matchRating[0] / 4 : 0);
            if (best.index < 0 || total > bestTotal) {
                best = {index, slotScore};
                bestTotal = total;
            }
        }
        return best;
    }

    /// Whoever held the slot is no longer chosen.
    void Place(int slot, Pick pick)
    {
        if (occupants[slot] >= 0)
            chosen &= ~Bit(occupants[slot]);
        occupants[slot] = pick.index;
        Player* player = pick.index >= 0 ? pool[pick.index] : nullptr;
        squad.activePlayers[slot] = player;
        slotScores[slot] = pick.slotScore;
        if (player) {
            chosen |= Bit(pick.index);
            player->SetActivePosition(slot, locations[slot]);
        }
    }

    /// The slots of the formation, and which of them score alike; nothing is known of any score yet.
    void ReadFormation(FormationID formation)
    {
        std::array<int, kSlots> flanks{};
        int distinct = 0;
        for (int slot = 1; slot < kSlots; ++slot) {
            locations[slot] = FormationManager::GetPositionOrigin(formation, slot);
            pitchPositions[slot] = FormationManager::GetPosForPitchCoord(locations[slot]);
            flanks[slot] = Player::FavouredFlankOf(locations[slot]);
            kinds[slot] = distinct;
            for (int earlier = 1; earlier < slot; ++earlier) {
                if (pitchPositions[earlier] == pitchPositions[slot] && flanks[earlier] == flanks[slot]) {
                    kinds[slot] = kinds[earlier];
                    break;
                }
            }
            distinct += kinds[slot] == distinct ? 1 : 0;
        }
        std::fill(scored.begin(), scored.begin() + static_cast<std::ptrdiff_t>(pool.size()), 0);
    }

    /// Starts the outfield afresh with players in their own positions; returns how many slots stay empty.
    int FillExactPositions(bool withForm)
    {
        std::fill(squad.activePlayers.begin() + 1, squad.activePlayers.end(), nullptr);
        chosen = 0;
        occupants.fill(-1);
        ReadFormation(squad.GetFormation(true));
        int misses = 0;
        for (int slot = 1; slot < kSlots; ++slot) {
            // A slot's own position is that of its cell.
            Place(slot, BestAmong(ofPosition[Bucket(pitchPositions[slot])], slot, withForm));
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
                Place(slot, BestAmong(Everybody(), slot, false));
            if (!squad.activePlayers[slot])
                LogEmptySlot();
        }
    }

    void Improve()
    {
        for (int slot = 1; slot < kSlots; ++slot) {
            const Pick rival = BestAmong(CanStandInAt(pitchPositions[slot]), slot, false);
            if (rival.slotScore > slotScores[slot])
                Place(slot, rival);
        }
    }

    MatchSquad& squad;
    std::vector<Player*>& pool;
    SelectionPreference policy;
    std::array<Bits, kBuckets> ofPosition{};
    Bits chosen = 0;
    std::array<int, kSlots> occupants{};
    std::array<PitchCoord, kSlots> locations{};
    std::array<PlayingPosition, kSlots> pitchPositions{}; ///< Of each slot's location.
    std::array<int, kSlots> kinds{};                      ///< Slots that score alike share a kind.
    std::array<int, kSlots> slotScores{};
    /// Each player's scores for the kinds of slot, and which of them are known.
    std::array<std::array<int, kSlots>, kLargestPool> scores;
    std::array<std::uint16_t, kLargestPool> scored{};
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
    // The formation of a user who manages the side himself is the one he chose, whoever is missing.
    const bool mayChangeFormation = resetPrefs && squad.manager->_staffID != ZEFUser::kYourselfAsManagerID;

    if (pool.size() <= TeamSheet::kLargestPool) {
        TeamSheet sheet(squad, pool, method);
        sheet.PickEleven(mayChangeFormation);
        sheet.PickBench();
    } else {
        LargePoolTeamSheet sheet(squad, pool, method);
        sheet.PickEleven(mayChangeFormation);
        sheet.PickBench();
    }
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

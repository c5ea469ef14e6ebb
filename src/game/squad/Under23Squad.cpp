/*
 * Builds a club's under-23 match squad from its prospects, a few first-team reserves and, for the
 * user's club, the scholars. Candidates are gathered in order of claim and then matched to the
 * slots of the coach's formation in two passes. A place that stays empty goes to a free agent or,
 * failing that, to a player invented on the spot. Shirt numbers come last, once every place is
 * filled. The result is kept in u23MatchSquad, which the next selection overwrites.
 */
#include "base/Lists.h"
#include "base/Random.h"
#include "game/career/UserMessageData.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/match/FormationManager.h"
#include "game/match/MatchSquad.h"
#include "game/squad/PlayerPicks.h"
#include "game/squad/SquadController.h"
#include "game/squad/YouthManager.h"

namespace {

constexpr std::size_t kMostFirstTeamPlayers = 3;
constexpr std::size_t kFullWithoutFirstTeam = 16;
constexpr float kSharpEnough = 70;
constexpr float kFitEnough = 90;
constexpr int kYoungestDummy = 17;
constexpr int kOldestDummy = 23;
constexpr int kDummyRatingGap = 5;          // A dummy is rated more than this below the club.
constexpr std::size_t kDummyShortlist = 11; // The draw is among the first ten of at least eleven.

constexpr PlayerRole kBenchRoles[] = {PlayerRole::GoalKeeper, PlayerRole::Defender,   PlayerRole::Defender,
                                      PlayerRole::Midfielder, PlayerRole::Midfielder, PlayerRole::Forward,
                                      PlayerRole::Forward};

const Player& AnyPlayerOfTheWorld()
{
    return *Random::Pick(AllPlayers());
}

// The first draw settles the foot, the second whether his side goes with it. A foot of 4 with a
// flank of 8 gives LeftPrefersRight, while 7 with 6 gives Left.
Side DrawStrongFoot()
{
    const int foot = Random::Range(1, 11);
    const int flank = Random::Range(1, 11);
    if (foot <= 6)
        return flank <= 7 ? Side::Right : Side::LeftPrefersRight;
    return flank <= 6 ? Side::Left : Side::RightPrefersLeft;
}

// Name and nationality come from separate draws, so they need not belong together. A nationality
// that is not local is that of a random existing player, so countries with many players come up
// more often.
std::unique_ptr<Player> MakeUpPlayer(const Club& club, PlayerRole role)
{
    const bool local = IsMyClub(&club) && Random::Range(0, 1000) < 900;
    const Country nationality = local ? club.GetCountry() : AnyPlayerOfTheWorld()._countryID;
    auto player = std::make_unique<Player>();
    player->_pID = -1; // He is nobody whom the world knows.
    player->_playerName = AnyPlayerOfTheWorld()._playerName;
    const auto potential = static_cast<float>(YouthManager::GetYouthPlayerPotential());
    player->GenerateAsNewPlayer(potential, role, nationality, Random::Range(kYoungestDummy, kOldestDummy + 1), false);
    player->ApplyGrowth();
    player->_dominantFoot = DrawStrongFoot();
    // Zero stands for no number yet, which is how HandOutShirts knows to give him one.
    player->_shirtNumber = 0;
    return player;
}

MatchSquad EmptySquadUnder(Staff& coach)
{
    MatchSquad squad;
    squad.manager = squad.assManager = squad.coach = &coach;
    squad.formation = coach._preferredFormation;
    squad.playStyle = static_cast<PlayStyle>(coach._preferredPlaystyle());
    squad.defenseTactic = static_cast<DefensiveTactic>(coach._tactic);
    squad.mentality = static_cast<Mentality>(coach._mentality);
    squad.initialised = true;
    return squad;
}

// Players who have a number keep it. One counter runs through starters and reserves alike, so no
// number is given out twice: with 1, 2 and 4 taken, the first three without a shirt get 3, 5 and
// 6. Null entries are not allowed here.
void HandOutShirts(MatchSquad& squad, const std::vector<int>& taken)
{
    int number = 0;
    const auto dress = [&](Player* player) {
        if (player->_shirtNumber != 0)
            return;
        do
            ++number;
        while (Contains(taken, number));
        player->_shirtNumber = number;
    };
    std::ranges::for_each(squad.activePlayers, dress);
    std::ranges::for_each(squad.reserves, dress);
}

} // namespace

MatchSquad& SquadController::GetU23MatchDaySquad(bool selectSquad, std::vector<int>* freeAgentsUsed)
{
    // Without selectSquad the last selection comes back as it stands, and freeAgentsUsed is
    // ignored.
    return selectSquad ? CreateU23SquadFromAvailablePlayers(GetAllPlayersInU23Match(), freeAgentsUsed) : *u23MatchSquad;
}

std::vector<Player*> SquadController::GetFirstTeamPlayersInU23Match() const
{
    std::vector<Player*> rusty = PlayersWhere(allPlayers, [](const Player& p) {
        return p._squadStatus == SquadStatus::Reserves && p._matchSharpness < kSharpEnough && p._fitness > kFitEnough &&
               !p._onInternationalDuty;
    });
    // Youngest first, so the cut below drops the oldest.
    std::ranges::stable_sort(rusty, {}, &Player::GetAge);
    // The minimum matters: resizing a shorter list to three would pad it with null pointers.
    rusty.resize(std::min(rusty.size(), kMostFirstTeamPlayers));
    return rusty;
}

std::vector<Player*> SquadController::GetAllPlayersInU23Match()
{
    std::vector<Player*> players = PlayersWhere(allPlayers, [](const Player& p) {
        return p._squadStatus == SquadStatus::Prospects && !p._onInternationalDuty;
    });
    // Other clubs need no approval. The limit is tested before each addition, so with 14 prospects
    // only two reserves get in. Scholars are added afterwards and do not count towards it.
    if (!IsUserClub() || UserMsgData().FirstTeamPlayersApprovedForNextU23Match)
        for (Player* reserve : GetFirstTeamPlayersInU23Match())
            if (players.size() < kFullWithoutFirstTeam)
                players.push_back(reserve);
    if (IsUserClub())
        for (Player* scholar : YouthManager::GetScholars()) {
            // Clears any number left from an earlier match, so that HandOutShirts numbers him
            // afresh.
            scholar->_shirtNumber = 0;
            players.push_back(scholar);
        }
    return players;
}

MatchSquad& SquadController::CreateU23SquadFromAvailablePlayers(const std::vector<Player*>& involvedPlayers,
                                                                std::vector<int>* freeAgentsUsed)
{
    Staff* coach = parentClub->GetStaffMember(StaffType::U23Manager);
    // The under-23 manager comes first, then the assistant, then the manager, who must exist if
    // the other two do not.
    if (!coach)
        coach = parentClub->GetAssistantManager();
    MatchSquad& squad = *u23MatchSquad = EmptySquadUnder(coach ? *coach : *parentClub->GetManager());

    // Even without the caller's list, nobody may be picked twice for this one squad.
    std::vector<int> usedByThisSquad;
    // A caller who passes the same list for several squads keeps a free agent from turning out for
    // more than one of them.
    std::vector<int>& used = freeAgentsUsed ? *freeAgentsUsed : usedByThisSquad;
    const auto orDummy = [&](Player* player, PlayerRole role) {
        if (!player) {
            player = &CreateDummyPlayerForU23Match(role, &used);
            used.push_back(player->_pID);
        }
        // Set for picked players and dummies alike, as every place in the squad passes through
        // here.
        player->_squadRef = &squad;
        return player;
    };

    std::vector<Player*> pool = involvedPlayers;
    // Everyone scores the same, so ability plays no part in this first pass; only the position
    // does.
    const auto firstComeFirstServed = [](const Player&) { return 0; };
    for (int slot = 0; slot < MatchSquad::kSlots; ++slot)
        squad.activePlayers[slot] =
            TakeBestPlayer(pool, firstComeFirstServed, PlaysAt(FormationManager::GetRoleForPos(squad.formation, slot)));

    // The second pass waits until every slot has had its chance of a natural player. In a single
    // pass, a gap at an early slot could take the only man who fits a later one. A missing
    // goalkeeper is replaced by a dummy at once, and spare keepers are never put in the outfield.
    for (int slot = 0; slot < MatchSquad::kSlots; ++slot) {
        Player*& starter = squad.activePlayers[slot];
        const PlayingPosition position = FormationManager::GetRoleForPos(squad.formation, slot);
        if (!starter && position != PlayingPosition::GK)
            starter = TakeBestPlayer(
                pool, [position](const Player& p) { return p.GetRatingForPosition(position); },
                std::not_fn(PlaysAt(PlayingPosition::GK)));
        starter = orDummy(starter, Player::GetRole(position));
        starter->SetActivePosition(slot, FormationManager::GetPositionOrigin(squad.formation, slot));
    }

    // The role guides only the choice of a dummy; real players fill the bench by overall rating
    // whatever they play. With three left over, they take the first three places and the dummies
    // are two midfielders and two forwards.
    for (const PlayerRole role : kBenchRoles)
        squad.reserves.push_back(orDummy(TakeBestPlayer(pool, &Player::GetRoundedOverallRating, AnyPlayer), role));
    HandOutShirts(squad, GetUsedShirtNumbers());
    return squad;
}

// Prefers a real free agent and invents a player only when none qualifies. For a club rated 60 the
// ceiling is 55, so a man rated 54 may come and one rated 55 may not. A null freeAgentsUsed
// excludes nobody.
Player& SquadController::CreateDummyPlayerForU23Match(PlayerRole targetRole, const std::vector<int>* freeAgentsUsed)
{
    const int ceiling = parentClub->GetClubRating() - kDummyRatingGap;
    std::vector<Player*> candidates;
    for (Player* player : AllPlayers()) {
        // Anybody of the right age and role who belongs to no club, the retired among them; never a scholar.
        if (!player->GetClub() && !player->IsScholar() && player->GetRole() == targetRole &&
            player->GetAge() <= kOldestDummy && player->GetRoundedOverallRating() < ceiling &&
            !(freeAgentsUsed && Contains(*freeAgentsUsed, player->_pID)))
            candidates.push_back(player);
        // Stopping here saves a walk through the whole world, at the price of favouring those who
        // stand early in the list.
        if (candidates.size() == kDummyShortlist)
            break;
    }
    // madeUpU23Players keeps ownership, because the squad holds only plain pointers to its
    // players.
    if (candidates.empty())
        return *madeUpU23Players.emplace_back(MakeUpPlayer(*parentClub, targetRole));
    return *candidates[Random::Range(0, static_cast<int>(candidates.size()) - 1)];
}

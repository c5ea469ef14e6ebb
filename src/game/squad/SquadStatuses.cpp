/*
 * Gives the players of a squad their statuses and, when asked or when somebody has no number,
 * renumbers the whole squad. The user's own manager takes his choices from SquadNeeds; for others
 * the first string and then the reserves are picked out of a shrinking copy of the roster. Whoever
 * remains in that copy becomes a prospect or surplus by age. The first string is kept slot by slot
 * beside its roles, because the classic numbers are dealt by role. The remaining players get their
 * numbers from GetNewShirtNumber, which looks at what the squad wears at that moment.
 */
#include "base/Log.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/squad/FormationRoles.h"
#include "game/squad/PlayerPicks.h"
#include "game/squad/SquadController.h"
#include "game/squad/SquadNeeds.h"

#include <bitset>
#include <span>

namespace {

using enum PlayingPosition;

constexpr float kFirstStringEffectiveness = 0.93f;
constexpr int kOldestProspect = 22;
constexpr int kLastClassicNumber = 11;
constexpr int kNumbersAtHand = 128;

/// One player, or none, for each of the roles. They leave the pool.
std::vector<Player*> PickFirstString(std::vector<Player*>& pool, const std::vector<PlayingPosition>& roles)
{
    std::vector<Player*> picks;
    // A role without a suitable man still gets an entry, so that `picks[slot]` and `roles[slot]`
    // go on matching.
    for (const PlayingPosition role : roles)
        picks.push_back(TakeBestPlayer(pool, &Player::_overall,
                                       [role](const Player& p) { return p.IsSuitableForRole(role, role != GK); }));

    // The test comes before the decrement, so the body sees the last slot down to 0 and an empty
    // list never wraps around.
    for (std::size_t slot = roles.size(); slot-- > 0;) {
        Player* challenger = BestPlayer(pool, &Player::_overall, CanCover(roles[slot], kFirstStringEffectiveness));
        ChallengeForPlace(pool, picks[slot], challenger, roles[slot]);
    }
    return picks;
}

/// Deals the numbers 1 to 11 by the old convention of who wears what.
class ClassicNumbers {
public:
    explicit ClassicNumbers(int centreBacks)
    {
        // These arrays are static because the spans keep pointing at them after the constructor
        // has returned.
        static constexpr int kBackThree[] = {4, 5, 6};
        static constexpr int kAheadOfBackThree[] = {8, 10};
        static constexpr int kBackFour[] = {5, 6};
        static constexpr int kAheadOfBackFour[] = {4, 8, 10};
        // With any other number of centre backs both spans stay empty: Deal then gives centre
        // backs 0 and midfielders the lowest number left.
        if (centreBacks == 3) {
            defence = kBackThree;
            midfield = kAheadOfBackThree;
        } else if (centreBacks == 2) {
            defence = kBackFour;
            midfield = kAheadOfBackFour;
        }
    }

    /// 0 when the convention has no number for him.
    int Deal(PlayingPosition role)
    {
        // Roles that share a number compete for it. If 1 and 2 are gone, a second right back asks
        // for 2, fails, and gets 3 if that is free. A forward takes the lowest number left at his
        // turn, so the result depends on the order of the roles.
        switch (role) {
        case GK: return Take(1);
        case RB:
        case RWB: return Take(2);
        case LB:
        case LWB: return Take(3);
        case RM:
        case RW: return Take(7);
        case LM:
        case LW: return Take(11);
        case CB: return defence.empty() ? 0 : TakeNextOf(defence);
        case CF: return TakeLowest();
        default: return midfield.empty() ? TakeLowest() : TakeNextOf(midfield);
        }
    }

private:
    // Falling back on TakeLowest cannot go round for long, as that asks for a number which is
    // certain to be free.
    int Take(int preferred) { return std::erase(free, preferred) > 0 ? preferred : TakeLowest(); }

    int TakeNextOf(std::span<const int>& numbers)
    {
        // The caller must have checked that the span is not empty. The number is used up from the
        // span even if somebody else already wears it.
        const int preferred = numbers.front();
        numbers = numbers.subspan(1);
        return Take(preferred);
    }

    int TakeLowest()
    {
        if (!free.empty())
            return Take(free.front());
        Log::Warning("Check squad numbers!");
        return 0;
    }

    // Kept in ascending order, since numbers are only ever erased; the front is therefore the
    // lowest.
    std::vector<int> free = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    std::span<const int> defence;
    std::span<const int> midfield;
};

void RenumberShirts(SquadController& squad, const std::vector<Player*>& firstString,
                    const std::vector<PlayingPosition>& roles)
{
    // Old numbers are wiped first. GetNewShirtNumber would otherwise treat them as taken, and the
    // lambda below passes over anyone who has a number.
    for (Player* player : squad.allPlayers)
        player->_shirtNumber = 0;

    int centreBacks = 0;
    // Only centre back slots that are filled count, as an empty one will wear no number.
    for (std::size_t slot = 0; slot < roles.size(); ++slot)
        centreBacks += firstString[slot] && roles[slot] == CB ? 1 : 0;
    ClassicNumbers numbers(centreBacks);
    for (std::size_t slot = 0; slot < roles.size(); ++slot)
        if (firstString[slot])
            firstString[slot]->_shirtNumber = numbers.Deal(roles[slot]);

    // Each number is stored before the next is sought, so two players in a row cannot get the same
    // one.
    const auto number = [&squad](const std::vector<Player*>& players, auto whose) {
        for (Player* player : players)
            if (player->_shirtNumber == 0 && whose(*player))
                player->_shirtNumber = squad.GetNewShirtNumber(*player);
    };
    // Sorts a copy, so the roster keeps its own order.
    std::vector<Player*> bestFirst = squad.allPlayers;
    SortBestFirst(bestFirst, &Player::GetRoundedOverallRating);
    // Reserves choose first, then those outside both groups. The last call catches whoever still
    // has 0, such as a first string man for whom the convention had no number.
    number(bestFirst, HasStatus(SquadStatus::Reserves));
    number(bestFirst, std::not_fn(IsFirstStringOrReserve));
    number(squad.allPlayers, AnyPlayer);
    SquadController::shirtNumberAssigned();
}

} // namespace

void SquadController::UpdateSquadStatuses(bool setSquadNumbers)
{
    const Staff& manager = *parentClub->GetManager();
    const FormationID formation = manager._preferredFormation;
    const std::vector<PlayingPosition> roles = FirstStringRoles(formation);
    // The picks take men out of this copy and leave the roster whole.
    std::vector<Player*> pool = allPlayers;
    std::vector<Player*> firstString;

    if (manager._staffID == ZEFUser::kYourselfAsManagerID) {
        // The user who manages the side has one plan for it, the one his squad report sets out: whoever it keeps as
        // cover is no surplus, and the men he sent out are his first team.
        const SquadNeeds plans(*parentClub);
        for (const SquadNeeds::Entry& place : plans.firstEleven)
            firstString.push_back(place.player);
        for (const SquadNeeds::Entry& place : plans.firstEleven)
            if (place.player)
                place.player->SetSquadStatus(SquadStatus::FirstString);
        for (const SquadNeeds::Entry& place : plans.reserves)
            if (place.player)
                place.player->SetSquadStatus(SquadStatus::Reserves);
        // Rebuilt from the plan's remaining entries, so the loop over the pool below treats both
        // kinds of manager alike.
        pool.clear();
        for (const SquadNeeds::Entry& other : plans.others)
            pool.push_back(other.player);
    } else {
        firstString = PickFirstString(pool, roles);
        for (Player* player : firstString)
            if (player)
                player->SetSquadStatus(SquadStatus::FirstString);

        for (const PlayingPosition role : ReserveRoles(formation)) {
            const auto suitable = [role](const Player& p) { return p.IsSuitableForRole(role, true); };
            if (Player* reserve = TakeBestPlayer(pool, &Player::_overall, suitable))
                reserve->SetSquadStatus(SquadStatus::Reserves);
        }
    }

    // A player of 22 is still a prospect; at 23 he is surplus.
    for (Player* player : pool)
        player->SetSquadStatus(player->GetAge() > kOldestProspect ? SquadStatus::Surplus : SquadStatus::Prospects);

    // One player with number 0 is enough to renumber everybody.
    if (setSquadNumbers || std::ranges::count(allPlayers, 0, &Player::_shirtNumber) > 0)
        RenumberShirts(*this, firstString, roles);
}

int SquadController::GetNewShirtNumber(const Player& player) const
{
    // The numbers that squads wear are small; any beyond the table are looked for among the players.
    std::bitset<kNumbersAtHand> taken;
    // A 0 means no number and reserves nothing. Numbers from 128 up are left out because the
    // bitset has no room for them.
    for (const Player* squadPlayer : allPlayers)
        if (squadPlayer->_shirtNumber > 0 && squadPlayer->_shirtNumber < kNumbersAtHand)
            taken.set(squadPlayer->_shirtNumber);
    const auto isTaken = [&](int number) {
        return number < kNumbersAtHand
                   ? taken.test(number)
                   : std::ranges::find(allPlayers, number, &Player::_shirtNumber) != allPlayers.end();
    };
    int number = 1;
    // The search ends because every number above 11 suits any position and the squad wears only
    // finitely many.
    while (!IsShirtNumberAppropriateForPosition(number, player._position) || isTaken(number))
        ++number;
    return number;
}

bool SquadController::IsShirtNumberAppropriateForPosition(int shirtNumber, PlayingPosition position)
{
    // Only goalkeepers are restricted: a second one, with 1 taken, skips 2 to 11 and starts at 12.
    return shirtNumber == 1 || shirtNumber > kLastClassicNumber || position != GK;
}

std::vector<int> SquadController::GetUsedShirtNumbers() const
{
    // One entry per player in roster order, so 0 and duplicates can occur.
    std::vector<int> numbers;
    for (const Player* player : allPlayers)
        numbers.push_back(player->_shirtNumber);
    return numbers;
}

void SquadController::ResetTransferStates()
{
    for (Player* player : allPlayers)
        player->ResetPlayerTransferState();
}

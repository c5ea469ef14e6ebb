#include "game/squad/SquadNeeds.h"
#include "game/messages/advisor/TickerTapeList.h"

#include "base/Lists.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/squad/FormationRoles.h"
#include "game/squad/PlayerPicks.h"
#include "game/squad/SquadController.h"
#include "text/ScriptLocalization.h"

#include <optional>
#include <ranges>

/// How the first eleven and the reserves differ in being judged.
struct SquadNeeds::Group {
    int hopelessGap; ///< This far below the club's rating, an upgrade is as urgent as it gets.
    AdvicePriority hole;
    AdvicePriority upgrade;
};

namespace {

constexpr std::size_t kMostPositions = 6;
constexpr float kUrgencyRange = 15; // Rating points from no need of an upgrade to the greatest.
constexpr int kStarMargin = 4;
constexpr int kSellMargin = 2;
constexpr int kWeakCoverMargin = 5;
constexpr int kManyProspects = 4;

// Empty until the first analysis and again after HardReset. Terms are stored rather than strings,
// so the text is produced when a getter asks for it.
std::optional<Term> managersThoughts1;
std::optional<Term> managersThoughts2;

Term FirstTeamThoughts(SquadNeeds::AdvicePriority mostUrgent, bool reservesAreFarWorse)
{
    using enum SquadNeeds::AdvicePriority;
    switch (mostUrgent) {
    case FirstStringHoles: return ScriptLocalization::ManagersAdvFirstStringHoles;
    case ReserveHoles: return ScriptLocalization::ManagersAdvReserveHoles;
    case FirstStringUpgrades:
        return reservesAreFarWorse ? ScriptLocalization::ManagersAdvFirstStringUpgrades1
                                   : ScriptLocalization::ManagersAdvFirstStringUpgrades2;
    default: return ScriptLocalization::ManagersAdvReserveUpgrades;
    }
}

// The first request for a role decides its rank, so callers add the most pressing ones first.
void AddTarget(std::vector<PlayingPosition>& targets, PlayingPosition role)
{
    if (targets.size() < kMostPositions && !Contains(targets, role))
        targets.push_back(role);
}

} // namespace

// With the 15-point range, first-team urgency fades to nothing 3 points below the club's rating
// and reserve urgency 4 below. At a club rated 80 that means 77 and 76, with full urgency at 62
// and 61.
const SquadNeeds::Group SquadNeeds::kFirstEleven{18, AdvicePriority::FirstStringHoles,
                                                 AdvicePriority::FirstStringUpgrades};
const SquadNeeds::Group SquadNeeds::kReserves{19, AdvicePriority::ReserveHoles, AdvicePriority::ReserveUpgrades};

SquadNeeds::SquadNeeds(Club& forClub)
    : club(&forClub), clubRating(forClub.GetClubRating()), pool(forClub.Squad().allPlayers)
{
    ListRequirements();

    PlaceHisStarters();
    FillFirstElevenByPosition();
    float firstElevenUrgency = 0;
    for (Entry& entry : firstEleven | std::views::reverse)
        firstElevenUrgency = std::max(firstElevenUrgency, TryStandIn(entry, kFirstEleven));

    FillReservesByPosition();
    float reserveUrgency = 0;
    // Only the base places are tested; the secondary formation's extras take natural players or
    // stay open.
    for (Entry& entry : reserves | std::views::take(baseReserveCount) | std::views::reverse)
        reserveUrgency = std::max(reserveUrgency, TryStandIn(entry, kReserves));

    AdvisePlacedPlayers();
    AdviseOthers();
    // SetManagersThoughts takes the front of the list as the most urgent, which holds only after
    // this sort.
    std::ranges::sort(priorities);
    SetManagersThoughts(firstElevenUrgency, reserveUrgency);
}

void SquadNeeds::ListRequirements()
{
    const Staff& manager = *club->GetManager();
    std::vector<PlayingPosition> extras = FirstStringRoles(manager.GetSecondaryFormation());
    formationRoles = FirstStringRoles(manager._preferredFormation);
    // The full secondary eleven has to be copied before the loop below strikes shared roles from
    // `extras`.
    formationRoles.insert(formationRoles.end(), extras.begin(), extras.end());

    for (const PlayingPosition role : FirstStringRoles(manager._preferredFormation)) {
        firstEleven.push_back({.role = role});
        // One occurrence is struck per match, so a role needed three times in the secondary
        // formation and twice in the preferred one leaves one extra reserve place.
        if (const auto shared = std::ranges::find(extras, role); shared != extras.end())
            extras.erase(shared);
    }
    for (const PlayingPosition role : ReserveRoles(manager._preferredFormation))
        reserves.push_back({.role = role});
    baseReserveCount = reserves.size();
    for (const PlayingPosition role : extras)
        reserves.push_back({.role = role});
}

void SquadNeeds::AddPriority(AdvicePriority newPrio, PlayingPosition pos)
{
    if (!Contains(priorities, newPrio))
        priorities.push_back(newPrio);
    const bool hasRoom = newPrio == AdvicePriority::FirstStringHoles || rolesNeedFilling.size() < kMostPositions;
    if (hasRoom && !Contains(rolesNeedFilling, pos))
        rolesNeedFilling.push_back(pos);
}

// Turns a rating into an urgency from 1, hopeless, down to 0, good enough. For a first-team man
// rated 71 at a club rated 80, (71 - 62) / 15 is 0.6, so the urgency is 0.4.
float SquadNeeds::UpgradePriority(float rating, const Group& group) const
{
    return 1 - std::clamp((rating - static_cast<float>(clubRating - group.hopelessGap)) / kUrgencyRange, 0.0f, 1.0f);
}

void SquadNeeds::Place(Entry& entry, Player& player, float priority)
{
    entry.player = &player;
    entry.upgradePriority = priority;
    wantedPlayers.push_back(&player);
}

std::vector<Player*> SquadNeeds::HisStarters(const Club& club)
{
    const Staff* manager = club.GetManager();
    if (!manager || manager->_staffID != ZEFUser::kYourselfAsManagerID)
        return {};
    const SquadController& squad = club.Squad();
    const auto atTheClub = [&squad](const Player& p) { return Contains(squad.GetPlayers(), &p); };
    // The eleven he sent out last; after a load, the men whose last match for the club began with them on.
    std::vector<Player*> starters = PlayersWhere(squad.GetLastStartingEleven(), atTheClub);
    // The fallback depends on the recorded eleven being empty, not the filtered list, so it stays
    // unused when the recorded men have all left the club.
    if (squad.GetLastStartingEleven().empty())
        starters = PlayersWhere(squad.GetPlayers(), [](const Player& p) { return p._lastClubMatchStartTime == 0; });
    // More men than places cannot be one line-up, so the whole list is dropped. This also
    // guarantees PlaceHisStarters a place for each man.
    if (starters.size() > FirstStringRoles(manager->_preferredFormation).size())
        starters.clear();
    return starters;
}

void SquadNeeds::PlaceHisStarters()
{
    _starters = HisStarters(*club);
    std::vector<Player*> left = _starters;
    // The men are drawn from `left`, so each must also leave the pool here, or a later step could
    // place him again.
    const auto place = [this](Entry& entry, Player& player, float rating) {
        std::erase(pool, &player);
        Place(entry, player, UpgradePriority(rating, kFirstEleven));
    };
    // First where they play by nature, as anyone is placed; then each man left where he serves the side best.
    for (Entry& entry : firstEleven) {
        Player* best = TakeBestPlayer(left, &Player::_overall, PlaysAt(entry.role));
        if (!best)
            best = TakeBestPlayer(left, &Player::_overall,
                                  [&entry](const Player& p) { return p._secondaryPosition == entry.role; });
        if (best)
            place(entry, *best, best->_overall);
    }
    for (Entry& entry : firstEleven) {
        if (entry.player || left.empty())
            continue;
        // A man used out of position is judged by his rating in that role, so his urgency reflects
        // how well he fits it.
        const auto there = [&entry](const Player& p) { return p.GetRatingForPosition(entry.role); };
        Player& best = *TakeBestPlayer(left, there, AnyPlayer);
        place(entry, best, there(best));
    }
}

void SquadNeeds::FillFirstElevenByPosition()
{
    for (Entry& entry : firstEleven) {
        if (entry.player)
            continue;
        Player* best = TakeBestPlayer(pool, &Player::_overall, PlaysAt(entry.role));
        if (!best)
            best = TakeBestPlayer(pool, &Player::_overall,
                                  [&entry](const Player& p) { return p._secondaryPosition == entry.role; });
        if (best)
            Place(entry, *best, UpgradePriority(best->_overall, kFirstEleven));
    }
}

void SquadNeeds::FillReservesByPosition()
{
    for (std::size_t i = 0; i < reserves.size(); ++i) {
        Entry& entry = reserves[i];
        // Secondary positions do not count here. A base place without a natural player is reported
        // as a hole at once, and the report stands even if TryStandIn finds cover afterwards.
        if (Player* best = TakeBestPlayer(pool, &Player::_overall, PlaysAt(entry.role)))
            Place(entry, *best, UpgradePriority(best->_overall, kReserves));
        else if (i < baseReserveCount)
            AddPriority(AdvicePriority::ReserveHoles, entry.role);
    }
}

/// Weighs the best player from a neighbouring position for the place; returns the urgency of the upgrade this raises.
float SquadNeeds::TryStandIn(Entry& entry, const Group& group)
{
    Player* standIn = BestPlayer(pool, &Player::_overall, CanCover(entry.role, outOfPositionAllowance));
    if (!standIn) {
        if (!entry.player)
            AddPriority(group.hole, entry.role);
        return 0;
    }
    Player* const holder = entry.player;
    // Nobody takes the place of a man whom the user sent out himself: he is in the user's plans.
    if (!Contains(_starters, holder) && ChallengeForPlace(pool, entry.player, standIn, entry.role)) {
        // The ousted man must leave `wantedPlayers`, or SwitchFormation would still set him out.
        // For an empty place this removes nothing.
        std::erase(wantedPlayers, holder);
        // Someone who ousts a holder is judged in this role; someone who fills an empty place, by
        // his overall rating.
        const float rating = holder ? standIn->GetRatingForPosition(entry.role) : standIn->_overall;
        Place(entry, *standIn, UpgradePriority(rating, group));
    }
    if (entry.upgradePriority > 0)
        AddPriority(group.upgrade, entry.role);
    return entry.upgradePriority;
}

void SquadNeeds::AdvisePlacedPlayers()
{
    for (auto* entries : {&firstEleven, &reserves})
        for (Entry& entry : *entries) {
            // Urgency outranks stardom: a man played out of his role can stand out overall and
            // still be marked for an upgrade. A star must be more than 4 points above the club, so
            // at 80 a rating of 84 is not enough.
            if (!entry.player)
                openPlaces.push_back(entry.role);
            else if (entry.upgradePriority > 0)
                entry.advice = ManagerAdvice::Upgrade;
            else if (entry.player->_overall > static_cast<float>(clubRating + kStarMargin))
                entry.advice = ManagerAdvice::Star;
        }
    // Empty places carry 2 and filled ones at most 1, so vacancies come first, and the stable sort
    // keeps them in formation order.
    std::ranges::stable_sort(reserves, std::greater{}, &Entry::upgradePriority);
    for (const Entry& entry : reserves)
        if (!entry.player)
            reserveVacancies.push_back(entry.role);
}

void SquadNeeds::AdviseOthers()
{
    for (Player* player : pool) {
        // A player on loan is never marked to watch, sell or release; Star is the only advice he
        // can get.
        const bool ours = !player->IsOnLoan();
        ManagerAdvice advice = ManagerAdvice::None;
        // Age is tested first, so the club's own under-21s are watched however low their rating.
        // At a club rated 80, its own 25-year-old rated 77 is marked for release with 40 weeks
        // left on his contract and for sale with 60.
        if (ours && player->GetAge() < 21)
            advice = ManagerAdvice::OneToWatch;
        else if (ours && player->_overall < static_cast<float>(clubRating - kSellMargin))
            advice = player->GetRemainingContractWeeks() < 52 ? ManagerAdvice::Release : ManagerAdvice::Sell;
        else if (player->_overall > static_cast<float>(clubRating + kStarMargin))
            advice = ManagerAdvice::Star;
        others.push_back({player, player->_position, 0, advice});
    }
    std::ranges::stable_sort(others, {}, &Entry::advice);
}

void SquadNeeds::SetManagersThoughts(float firstElevenUrgency, float reserveUrgency) const
{
    // The reserves count as far worse only above twice the first team's urgency: 0.9 against 0.4
    // qualifies, 0.7 against 0.4 does not.
    managersThoughts1 = priorities.empty()
                            ? ScriptLocalization::ManagersAdvHappy
                            : FirstTeamThoughts(priorities.front(), reserveUrgency > 2 * firstElevenUrgency);

    const auto advised = [this](ManagerAdvice advice) { return std::ranges::count(others, advice, &Entry::advice); };
    if (advised(ManagerAdvice::OneToWatch) >= kManyProspects)
        managersThoughts2 = club->GetStaffMember(StaffType::U23Manager) ? ScriptLocalization::ManagersAdvProspects4
                                                                        : ScriptLocalization::ManagersAdvProspects1;
    else if (advised(ManagerAdvice::Sell) + advised(ManagerAdvice::Release) > 0)
        managersThoughts2 = ScriptLocalization::ManagersAdvProspects2;
    else
        managersThoughts2 = ScriptLocalization::ManagersAdvProspects3;
}

std::vector<PlayingPosition> SquadNeeds::TransferTargets() const
{
    // After the empty places come the roles whose weakest stand-in is too weak, the weakest first.
    std::vector<std::pair<float, PlayingPosition>> weakSpots;
    for (const PlayingPosition role : formationRoles) {
        // The rating is negated so that BestPlayer returns the worst of those who can cover the
        // role, placed or not.
        const auto weakness = [role](const Player& p) { return -p.GetRatingForPosition(role); };
        const Player* weakest = BestPlayer(club->Squad().allPlayers, weakness, CanCover(role, outOfPositionAllowance));
        // At a club rated 80 the weakest cover must be below 75 to count. Roles repeated in
        // `formationRoles` are dropped later by AddTarget.
        if (weakest && weakest->GetRatingForPosition(role) < static_cast<float>(clubRating - kWeakCoverMargin))
            weakSpots.emplace_back(weakest->GetRatingForPosition(role), role);
    }
    std::ranges::stable_sort(weakSpots, {}, [](const auto& spot) { return spot.first; });

    std::vector<PlayingPosition> targets;
    for (const PlayingPosition role : openPlaces)
        AddTarget(targets, role);
    for (const auto& [rating, role] : weakSpots)
        AddTarget(targets, role);
    return targets;
}

// Runs a full analysis on each call when there is a club, and so renews the manager's thoughts
// too.
std::vector<PlayingPosition> SquadNeeds::InitialiseDisplay(bool getTransferTargets)
{
    if (!MyClub())
        return {};
    const SquadNeeds needs(*MyClub());
    return getTransferTargets ? needs.TransferTargets() : needs.rolesNeedFilling;
}

std::string SquadNeeds::GetManagersThoughts1()
{
    return managersThoughts1 ? (*managersThoughts1)() : std::string();
}

std::string SquadNeeds::GetManagersThoughts2()
{
    return managersThoughts2 ? (*managersThoughts2)() : std::string();
}

void SquadNeeds::HardReset()
{
    managersThoughts1.reset();
    managersThoughts2.reset();
}

SquadNeeds::LineUp SquadNeeds::SwitchFormation(FormationID formation) const
{
    // Works on a copy, so each switch starts from the same men. Players in `others` were not
    // wanted and do not appear.
    std::vector<Player*> left = wantedPlayers;
    LineUp lineUp;
    for (const PlayingPosition role : FirstStringRoles(formation)) {
        Player* best = TakeBestPlayer(left, &Player::_overall, PlaysAt(role));
        if (!best)
            best =
                TakeBestPlayer(left, &Player::_overall, [&](const Player& p) { return p._secondaryPosition == role; });
        lineUp.firstEleven.push_back(
            {best, role, best ? UpgradePriority(best->_overall, kFirstEleven) : kEmptyPlacePriority});
    }
    for (auto place = lineUp.firstEleven.rbegin(); place != lineUp.firstEleven.rend(); ++place) {
        // Noted before the challenge, which can fill the place; afterwards the two cases could not
        // be told apart.
        const bool wasEmpty = !place->player;
        Player* standIn = BestPlayer(left, &Player::_overall, CanCover(place->role, outOfPositionAllowance));
        if (ChallengeForPlace(left, place->player, standIn, place->role))
            place->upgradePriority = UpgradePriority(
                wasEmpty ? standIn->_overall : standIn->GetRatingForPosition(place->role), kFirstEleven);
    }

    for (const PlayingPosition role : reserveVacancies)
        lineUp.reserves.push_back({.role = role});
    for (Player* player : left)
        lineUp.reserves.push_back({player, player->_position, 0});
    // The other formation is a sketch of who would play where: the manager gives no advice on it.
    return lineUp;
}

SquadNeeds::ManagerAdvice SquadNeeds::StarOrNone(const Player& player)
{
    // A player without a club is measured against the user's; if there is none either, the answer
    // is `None`.
    const Club* home = player.GetClub() ? player.GetClub() : MyClub();
    const bool standsOut = home && player._overall > static_cast<float>(home->GetClubRating() + kStarMargin);
    return standsOut ? ManagerAdvice::Star : ManagerAdvice::None;
}

void SquadNeeds::OnManagersReport()
{
    if (!MyClub())
        return;
    using enum MessageType;
    for (const MessageType type : {ManagersThoughtsIntro, ManagersThoughts1, ManagersThoughts2, ManagersThoughts3})
        TickerTapeList::NewMessage(
            MyClub()->GetManager(), type,
            {.advanceBtnText = ScriptLocalization::Okay(), .delay = type == ManagersThoughtsIntro ? kFrontOfQueue : 0});
}

/*
 * Keeps a side's slots and bench in order during a match and boils them down to ratings for its
 * lines, style, fitness and staff. CloseRanks re-forms the men who are left, and SubstitutePlayer
 * swaps one with the bench. The best substitute comes from GetBestSub, or from BenchMemo, which
 * keeps the ratings it has asked for: See must list the bench before BestSub, and Forget must
 * follow once ratings may have changed. The staff modifier weighs the staff against the players
 * and is kept once worked out.
 */
#include "game/match/MatchSquad.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Rounding.h"
#include "game/calendar/DateManager.h"
#include "game/calendar/FixtureManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/match/BenchMemo.h"
#include "game/match/FormationManager.h"

#include <algorithm>

namespace {

constexpr float kLowestStaffMod = 0.94f;
constexpr float kHighestStaffMod = 1.03f;
constexpr float kStaffModPerPoint = 0.003f;

constexpr float kStaffInTune = 0.25f;
constexpr float kStaffOutOfTune = -0.3f;
constexpr float kPlayerInTune = 0.2f;

/// Each outfield slot counts by what its row means to the line, whether or not somebody stands there.
template <float (*rowWeight)(int), auto skill>
float LineRating(const MatchSquad& squad, int rowShift, bool withMods)
{
    if (!squad.initialised)
        return 0;
    const FormationManager::Cells& cells = FormationManager::GetCells(squad.formation);
    float weights = 0;
    float total = 0;
    // Starts at 1 because slot 0 is the keeper's. An empty slot adds its weight but no rating, so
    // being a man short lowers the line: two slots of weight 1, one rated 80 and one empty, give
    // 40.
    for (int slot = 1; slot < MatchSquad::kSlots; ++slot) {
        const float weight = rowWeight(cells[slot].y + rowShift);
        weights += weight;
        if (const Player* player = squad.activePlayers[slot])
            total += weight * (player->*skill)(withMods, 1.0f);
    }
    return weights > 0 ? total / weights : 0;
}

/// In the user's club the whole bench counts, and he does too; elsewhere the manager stands for them all.
float StaffQuality(const MatchSquad& squad, bool usersClub)
{
    if (!squad.manager || !squad.assManager || !squad.coach)
        return 0;
    float manager = static_cast<float>(squad.manager->GetRating());
    if (!usersClub)
        return manager * 1.02f + 2;
    if (User().ForceManagerToMatchYourPlayStyle)
        manager *= 0.97f;
    const auto assistants = static_cast<float>(squad.assManager->GetRating() * 4 + squad.coach->GetRating() * 3);
    // The weights 12, 4, 3 and 1 add up to 20. A manager of 70, an assistant of 60, a coach of 65
    // and a user of 50 give 1325 / 20 = 66.25; the same manager elsewhere would give 73.4.
    return (manager * 12 + assistants + User().GetRating()) / 20;
}

// The next four keep the user's career a contest: they help a beginner and rein in the famous, the rich and the
// unbeatable.

float BeginnersLuck()
{
    constexpr float kBeginnersReputation = 55;
    constexpr int kBeginnersMatches = 45;
    const ZEFUser& user = User();
    if (user.playingAnyClubMode || user.GetReputation(true) >= kBeginnersReputation ||
        Today().Year() != DateManager::startYear)
        return 0;
    // Worth 3.15 points before the first match and 2.1 after 15, fading to nothing at 45; the
    // floor of 0 keeps it from turning into a penalty later.
    return std::max(static_cast<float>(kBeginnersMatches - user.CareerTotal(&ClubRecord::_played)) * 0.07f, 0.0f);
}

float UnderdogsEdge()
{
    const float rating = User().GetRating();
    // Turns negative above 65: a rating of 53 gains a point, and one of 89 loses two. At 40 or
    // below there is no edge at all.
    return !User().playingAnyClubMode && rating > 40 ? (65 - rating) / 12 : 0;
}

float PriceOfWealth()
{
    const int coins = User().GetCoinBalance();
    return coins > 500'000 ? 6.0f : coins > 340'000 ? 2.0f : coins > 290'000 ? 1.0f : 0.0f;
}

float Complacency(const Club& club)
{
    constexpr int kMatchesRemembered = 10;
    constexpr int kHarmlessWins = 4;
    int wins = 0;
    for (const Fixture* fixture : FixtureManager::GetLastXFixturesForClub(club._clubID, kMatchesRemembered)) {
        // A draw ends the count as a defeat does, since the winner is then not this club. Seven
        // wins counted before that cost 7 - 4 = 3 points.
        if (fixture->GetWinner() != &club)
            break;
        ++wins;
    }
    return static_cast<float>(std::max(wins - kHarmlessWins, 0));
}

/// The best of those who play the position, or of them all when nobody does.
Player* BestFor(const std::vector<Player*>& players, PlayingPosition position, PitchCoord cell)
{
    const std::vector<Player*> naturals =
        Filter(players, [position](const Player* player) { return player->_position == position; });
    // The list must not be empty, which the loop in CloseRanks sees to. Between equals the earlier
    // player wins.
    return std::ranges::max(naturals.empty() ? players : naturals, {}, [cell](const Player* player) {
        return player->GetSelectionRating(cell, SelectionPreference::Default);
    });
}

} // namespace

void MatchSquad::CloseRanks()
{
    const FormationID sentOut = GetFormation(false);
    // The role each man was given: the one he had before, unless the re-forming had already moved him.
    std::vector<std::pair<Player*, PlayingPosition>> given;
    // This has to come before `reformed` is cleared and the slots are emptied, as it reads both.
    // An entry counts only while its player still stands in the slot it was made for; otherwise
    // the role comes from the formation sent out.
    for (int slot = 0; slot < kSlots; ++slot)
        if (Player* player = activePlayers[slot]) {
            const auto earlier = std::ranges::find_if(
                reformed, [&](const Reformed& entry) { return entry.player == player && entry.slot == slot; });
            given.emplace_back(player, earlier != reformed.end() ? earlier->given
                                                                 : FormationManager::GetRoleForPos(sentOut, slot));
        }
    reformed.clear();

    std::vector<Player*> remaining = Filter(activePlayers, std::identity{});
    const FormationID formation = GetFormation(true);
    const std::array before = activePlayers;
    activePlayers = {};
    // Each pass places one man, so the slots fill from 0 without gaps and the empty ones end up
    // last: ten men take slots 0 to 9. Earlier slots choose first, which gives the keeper's place
    // the first pick.
    for (int slot = 0; !remaining.empty(); ++slot) {
        Player* chosen = BestFor(remaining, FormationManager::GetRoleForPos(formation, slot),
                                 FormationManager::GetPositionOrigin(formation, slot));
        activePlayers[slot] = chosen;
        Remove(remaining, chosen);
        if (chosen != before[slot])
            placedByTheEngine[slot] = true;
        // The search cannot fail, because `given` was built from the same players that `remaining`
        // holds.
        const PlayingPosition role =
            std::ranges::find(given, chosen, &std::pair<Player*, PlayingPosition>::first)->second;
        // An entry is kept only where the sent-out formation would name another role for this
        // slot; GivenRole falls back on that formation for the rest.
        if (role != FormationManager::GetRoleForPos(sentOut, slot))
            reformed.push_back({chosen, slot, role});
    }
    UpdateActivePlayers();
}

PlayingPosition MatchSquad::GivenRole(int slot) const
{
    const auto entry = std::ranges::find_if(
        reformed, [&](const Reformed& e) { return e.player == activePlayers[slot] && e.slot == slot; });
    return entry != reformed.end() ? entry->given : FormationManager::GetRoleForPos(GetFormation(false), slot);
}

void MatchSquad::UpdateActivePlayers()
{
    for (int slot = 0; slot < kSlots; ++slot)
        if (Player* player = activePlayers[slot])
            player->SetActivePosition(slot, FormationManager::GetPositionOrigin(formation, slot));
}

int MatchSquad::PlayersOnPitch() const
{
    return CountIf(activePlayers, [](const Player* player) { return player != nullptr; });
}

Player* MatchSquad::GetBestSub(PitchCoord pos) const
{
    return GetBestSub(FormationManager::GetPosPlayedFrom(pos)).first;
}

std::pair<Player*, float> MatchSquad::GetBestSub(PlayingPosition pitchPosition) const
{
    Player* best = nullptr;
    float bestRating = 0;
    for (Player* reserve : reserves) {
        if (!reserve) {
            Log::Error("Null entry in reserves");
            continue;
        }
        if (!reserve->_hasLastMatchStats) {
            Log::Error("Reserve has null last match stats");
            reserve->ClearLastMatchStats();
        }
        // SubstitutePlayer puts the man who came off among the reserves, so being there is not
        // enough: whoever has an end time is passed over.
        if (reserve->_lastMatchStats._endTime >= 0)
            continue;
        // A rating must beat 0 to count, so the result is null and 0 when nobody qualifies.
        // Between equals the earlier reserve stays.
        if (const float rating = reserve->GetRatingForPitchPosition(pitchPosition, false, true); rating > bestRating) {
            best = reserve;
            bestRating = rating;
        }
    }
    return {best, bestRating};
}

void BenchMemo::Forget()
{
    // Both lists go together, since `available` holds indexes into `seen`.
    seen.clear();
    available.clear();
}

bool BenchMemo::See(const MatchSquad& squad)
{
    available.clear();
    for (Player* reserve : squad.reserves) {
        if (!reserve || !reserve->_hasLastMatchStats) {
            // A bench with a gap or a reserve without match stats is not taken on: the list is
            // left empty and false returned, and BestSub would then find nobody for the positions
            // it keeps.
            available.clear();
            return false;
        }
        if (reserve->_lastMatchStats._endTime >= 0)
            continue;
        const auto known = std::ranges::find(seen, reserve, &Reserve::player);
        // The index is taken before the new entry is added: for a newcomer it equals the old size,
        // which is where he lands. Indexes stay good when `seen` grows and moves, as pointers
        // would not.
        available.push_back(static_cast<int>(known - seen.begin()));
        if (known == seen.end())
            seen.push_back({.player = reserve});
    }
    return true;
}

std::pair<Player*, float> BenchMemo::BestSub(const MatchSquad& squad, PlayingPosition position)
{
    const int index = Index(position);
    if (index < 0 || index >= kPositions)
        return squad.GetBestSub(position);
    const uint32_t bit = uint32_t{1} << index;
    Player* best = nullptr;
    float bestRating = 0;
    for (const int at : available) {
        Reserve& reserve = seen[at];
        // One bit for each position marks which ratings have been asked for, so a rating of 0 is
        // remembered too. Each is fetched once and then stands until Forget, even if the player
        // changes meanwhile.
        if (!(reserve.rated & bit)) {
            reserve.rating[index] = reserve.player->GetRatingForPitchPosition(position, false, true);
            reserve.rated |= bit;
        }
        if (const float rating = reserve.rating[index]; rating > bestRating) {
            best = reserve.player;
            bestRating = rating;
        }
    }
    return {best, bestRating};
}

void MatchSquad::SubstitutePlayer(int index, Player& sub)
{
    Player*& slot = activePlayers.at(index);
    // Nothing changes unless the substitute is on the bench, so no player can end up in two
    // places. The newcomer is not told his position here; UpdateActivePlayers does that.
    if (!Remove(reserves, &sub))
        return;
    if (slot)
        reserves.push_back(slot);
    slot = &sub;
}

float MatchSquad::GetAttackRating(bool withMods, bool useMentality) const
{
    const int shift = useMentality ? FormationManager::RowShift(mentality) : 0;
    return LineRating<Player::GetAttackWeighting, &Player::GetAttacking>(*this, shift, withMods);
}

float MatchSquad::GetMidRating(bool withMods, bool useMentality) const
{
    const int shift = useMentality ? FormationManager::RowShift(mentality) : 0;
    return LineRating<Player::GetMidfieldWeighting, &Player::GetPossession>(*this, shift, withMods);
}

float MatchSquad::GetDefensiveRating(bool withMods, bool useDefTactic) const
{
    // The defence moves by its own tactic, where attack and midfield move by the mentality. The
    // shift changes only the rows by which slots are weighted, not the cells the players are rated
    // for.
    const int shift = useDefTactic ? FormationManager::RowShift(defenseTactic) : 0;
    return LineRating<Player::GetDefenseWeighting, &Player::GetDefense>(*this, shift, withMods);
}

float MatchSquad::GetStyleRating() const
{
    if (!manager)
        return 0;
    // The manager's style is the yardstick. With both assistants and eleven players in tune the
    // sum is 0.5 + 2.2 = 2.7; with all of them out of tune it is -0.6 - 2.2 = -2.8.
    const int style = manager->_preferredPlaystyle();
    float rating = 0;
    for (const Staff* staff : {assManager, coach})
        if (staff)
            rating += staff->_preferredPlaystyle() == style ? kStaffInTune : kStaffOutOfTune;
    for (const Player* player : activePlayers)
        if (player)
            rating += player->_preferredPlaystyle == style ? kPlayerInTune : -kPlayerInTune;
    return rating;
}

int MatchSquad::GetFitnessRating() const
{
    float total = 0;
    for (const Player* player : activePlayers)
        if (player)
            total += player->_fitness;
    // Divides by all the slots, so an empty one counts as no fitness: ten men at 88 give 880 / 11
    // = 80.
    return ToInt(total / kSlots);
}

float MatchSquad::GetStaffMod()
{
    // 0 stands for not yet worked out. The value is kept unclamped, and later changes to the
    // line-up or staff do not show until it is set back to 0.
    if (staffMod == 0)
        staffMod = WorkOutStaffMod();
    return Clamp(staffMod, kLowestStaffMod, kHighestStaffMod);
}

// Staff who are better than their players lift them.
float MatchSquad::WorkOutStaffMod() const
{
    float overalls = 0;
    for (const Player* player : activePlayers)
        if (player)
            overalls += player->_overall;

    const bool usersClub = manager && IsMyClub(manager->GetClub());
    // The floor of 1 avoids dividing by zero when nobody is on the pitch.
    float points = StaffQuality(*this, usersClub) - overalls / static_cast<float>(std::max(PlayersOnPitch(), 1));
    if (usersClub)
        points += BeginnersLuck() + UnderdogsEdge() - PriceOfWealth() - Complacency(*MyClub());
    // Each point is worth 0.003: staff at 73.4 over players averaging 70, with a style rating of
    // 1, give 1 + 0.003 * 4.4 = 1.0132. GetStaffMod's limits are reached at 20 points below and 10
    // above.
    return 1 + kStaffModPerPoint * (GetStyleRating() + points);
}

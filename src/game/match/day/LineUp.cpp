/*
 * Copies a squad into a sheet of fixed places, where Move exchanges players; the squad itself
 * changes only in WriteInto. At answers a bad index with null, while Put throws on one in the
 * eleven or on the bench.
 */
#include "game/match/day/LineUp.h"

#include "base/Lists.h"
#include "game/match/FormationManager.h"

namespace {

Player* ItemAt(const auto& players, int index)
{
    return index >= 0 && index < Count(players) ? players[index] : nullptr;
}

void Put(LineUp& lineUp, LineUpPlace place, Player* arriving, Player* leaving)
{
    if (place.state == SelectionState::StartingEleven) {
        lineUp.eleven.at(place.index) = arriving;
    } else if (place.state == SelectionState::Substitute) {
        lineUp.bench.at(place.index) = arriving;
    } else {
        // The leaver is found by pointer, not by place.index, and the newcomer goes to the end, so
        // later indices shift.
        Remove(lineUp.unpicked, leaving);
        if (arriving)
            lineUp.unpicked.push_back(arriving);
    }
}

} // namespace

LineUp LineUp::Of(const MatchSquad& squad, std::vector<Player*> unpicked)
{
    LineUp lineUp{.eleven = squad.activePlayers, .unpicked = std::move(unpicked)};
    // A short list of reserves leaves the later seats null.
    for (int seat = 0; seat < kBenchSeats; ++seat)
        lineUp.bench[seat] = ItemAt(squad.reserves, seat);
    return lineUp;
}

Player* LineUp::At(LineUpPlace place) const
{
    if (place.state == SelectionState::StartingEleven)
        return ItemAt(eleven, place.index);
    return place.state == SelectionState::Substitute ? ItemAt(bench, place.index) : ItemAt(unpicked, place.index);
}

void LineUp::Move(LineUpPlace from, LineUpPlace to)
{
    // Both are read before either place is written, since the first Put overwrites one of them.
    Player* moved = At(from);
    Player* displaced = At(to);
    if (!moved || (from.state == SelectionState::Unpicked && to.state == SelectionState::Unpicked))
        return;
    Put(*this, from, displaced, moved);
    Put(*this, to, moved, displaced);
}

void LineUp::WriteInto(MatchSquad& squad) const
{
    squad.activePlayers = eleven;
    // Empty seats close up: players in seats 0 and 2 become reserves 0 and 1.
    squad.reserves = Filter(bench, [](const Player* player) { return player != nullptr; });
    squad.UpdateActivePlayers();
}

PlayingPosition IdealRole(FormationID formation, int slot)
{
    if (slot == 0)
        return PlayingPosition::GK;
    return FormationManager::GetPosForPitchCoord(FormationManager::GetPositionOrigin(formation, slot));
}

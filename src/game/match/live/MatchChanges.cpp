/*
 * Moves are tried out in `_lineUp` and `_substitutions`, away from the squad, until `Confirm`
 * either writes them into it or drops them. Tactics are in the squad already by then, so `Open`
 * records them beforehand and `Cancel` puts that record back. A successful confirmation ends with
 * `Open`, so the next round of changes is measured against the side that this one left.
 */
#include "game/match/live/MatchChanges.h"

#include "base/DebugLog.h"
#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/match/MatchEngine.h"
#include "text/Localization.h"

namespace {

// The cost at which a manager's patience runs out, less his personality.
constexpr int kGladBelow = 8;
constexpr int kAgreesBelow = 11;
constexpr int kPutsUpBelow = 14;

/// In the order of `Verdict`.
constexpr const char* kThoughts[] = {"ManagerThoughtsNoChanges", "ManagerThoughtsChangesAcceptable",
                                     "ManagerThoughtsCanAgree", "ManagerThoughtsNotHappy", "ManagerThoughtsRefused"};

bool CanPlay(const Player* player)
{
    // An empty place fails, and so does a player whose end time is already set: whoever has left
    // the match cannot come back.
    return player && player->_lastMatchStats._endTime < 0;
}

} // namespace

bool MatchChanges::AreAllowed(const Fixture& fixture)
{
    const ZEFUser& user = User();
    const Club* club = MyClub();
    if (!club || !fixture.Involves(club->_clubID) || fixture._fixtureType == FixtureType::U23 || user.IsChairman())
        return false;
    // A director is shut out only when he has a manager and left him the team selection. While the
    // post is empty he picks the side himself.
    return !(user.IsDirector() && club->GetManager() && user._managerHireConditions == ManagerControl::TeamSelection);
}

// Any club that is not side 0 of the engine is taken for side 1, which is why the club must be
// playing in the match.
MatchChanges::MatchChanges(MatchEngine& engine, Club& club)
    : _engine(engine), _club(club), _matchSquad(engine.GetTeam(&engine.ClubOf(0) == &club ? 0 : 1))
{
    Open();
}

void MatchChanges::Open()
{
    // Read twice: without the game plan for `Cancel` to restore, and with it for `ApplyChanges` to
    // tell whether the user altered what is in force.
    _chosenTactics = ReadTactics(false);
    _tacticsInUse = ReadTactics(true);
    _gamePlan = _matchSquad.gamePlan;
    Reset();
}

void MatchChanges::Reset()
{
    _lineUp = LineUp::Of(_matchSquad);
    _substitutions.clear();
}

MatchChanges::Tactics MatchChanges::ReadTactics(bool withGamePlan) const
{
    return {_matchSquad.GetFormation(withGamePlan), _matchSquad.GetMentality(withGamePlan),
            _matchSquad.GetDefensiveTactic(withGamePlan)};
}

bool MatchChanges::SwitchMarkers(LineUpPlace from, LineUpPlace to)
{
    if (!CanPlay(_lineUp.At(from)) || to.state == SelectionState::Unpicked)
        return false;
    // Within one group the two simply swap, and the target may be empty. Between pitch and bench
    // both must be there and able to play, whichever of them was dragged.
    if (from.state != to.state) {
        if (!CanPlay(_lineUp.At(to)))
            return false;
        const bool fromPitch = from.state == SelectionState::StartingEleven;
        PairUp(*_lineUp.At(fromPitch ? from : to), *_lineUp.At(fromPitch ? to : from));
    }
    // Last, because `PairUp` has to be given the players as they stood before the move.
    _lineUp.Move(from, to);
    return true;
}

// A pair always joins a player who was on the pitch at the opening with one who was on the bench.
void MatchChanges::PairUp(Player& leaving, Player& entering)
{
    // Sending the same two back the other way cancels their pair, so no substitution is spent.
    if (Remove(_substitutions, Substitution{&entering, &leaving}))
        return;
    // Chains are folded into one pair. With A off for B pending, taking B off for C gives A off
    // for C. With A for B and C for D pending, taking B off for C gives A off for D, and the two
    // old pairs go.
    Substitution net{&leaving, &entering};
    if (const auto* earlier = FindRow(_substitutions, &Substitution::on, &leaving))
        net.off = earlier->off;
    if (const auto* earlier = FindRow(_substitutions, &Substitution::off, &entering))
        net.on = earlier->on;
    std::erase_if(_substitutions, [&](Substitution pair) { return pair.on == &leaving || pair.off == &entering; });
    _substitutions.push_back(net);
}

int MatchChanges::GetChangesRemaining() const
{
    return _engine.GetSubCount() - _matchSquad.stats._subsMade - Count(_substitutions);
}

int MatchChanges::GetCost() const
{
    // Only filled slots whose player differs count. Two starters who swap cost 2, and a plain
    // substitution costs 3: 1 for the new man in the slot and 2 for the pair.
    int inNewSlots = 0;
    for (int slot = 0; slot < MatchSquad::kSlots; ++slot)
        inNewSlots += _lineUp.eleven[slot] && _lineUp.eleven[slot] != _matchSquad.activePlayers[slot];
    return inNewSlots + 2 * Count(_substitutions);
}

bool MatchChanges::IsJudged() const
{
    // A side without a manager counts as judged too; `GetVerdict` then reckons with a personality
    // of 0.
    return !_matchSquad.manager || _matchSquad.manager->_staffID != ZEFUser::kYourselfAsManagerID;
}

MatchChanges::Verdict MatchChanges::GetVerdict() const
{
    if (GetCost() == 0)
        return Verdict::NoChanges;
    if (!IsJudged())
        return Verdict::Acceptable;
    // With personality 2, two plain substitutions cost 6 and give 8, so he can agree. The same
    // again after confirming gives 6 + 6 + 2 = 14, and he refuses.
    const int strain = GetCost() + _madeChangesCost + (_matchSquad.manager ? _matchSquad.manager->_personality : 0);
    if (strain < kGladBelow)
        return Verdict::Acceptable;
    if (strain < kAgreesBelow)
        return Verdict::CanAgree;
    return strain < kPutsUpBelow ? Verdict::NotHappy : Verdict::Refused;
}

std::string MatchChanges::GetManagersThoughts() const
{
    return Localization::Text(kThoughts[Index(GetVerdict())]);
}

bool MatchChanges::Confirm(std::optional<PlayStyle> style)
{
    if (GetChangesRemaining() < 0)
        return false;
    // A refusal still returns true: the request has been dealt with. It takes back the tactics as
    // well as the moves, and the style is not applied.
    if (GetVerdict() == Verdict::Refused)
        Cancel();
    else
        ApplyChanges(style);
    return true;
}

void MatchChanges::ApplyChanges(std::optional<PlayStyle> style)
{
    // Taken before the line-up is written, since the cost compares it with the active players and
    // the slots would match afterwards. It replaces the earlier figure and is not added to it.
    _madeChangesCost = GetCost();
    // Also before the write, while the changed slots can still be told apart.
    for (int slot = 0; slot < MatchSquad::kSlots; ++slot)
        if (_lineUp.eleven[slot] != _matchSquad.activePlayers[slot])
            _matchSquad.placedByTheEngine[slot] = false;
    _lineUp.WriteInto(_matchSquad);
    Log::Debug("Reserves: {0}", Count(_matchSquad.reserves));
    if (ReadTactics(true) != _tacticsInUse)
        _matchSquad.CancelGamePlan();
    if (style && _engine.CanAlterPlaystlye() && *style != _matchSquad.GetPlayStyle(true)) {
        _matchSquad.playStyle = *style;
        _matchSquad.CancelGamePlan();
    }
    // The engine takes the player coming on first, the reverse of the order in `Substitution`.
    for (const auto& [off, on] : _substitutions)
        _engine.ManualSubstitution(_club, *on, *off);
    _engine.AddMeddling(_madeChangesCost);
    // Clears the pairs, so that the next confirmation does not make them again.
    Open();
}

void MatchChanges::Cancel()
{
    // The plan goes back together with the tactics chosen beneath it. The play style needs no
    // undoing, as it is written only in `ApplyChanges`.
    _matchSquad.formation = _chosenTactics.formation;
    _matchSquad.mentality = _chosenTactics.mentality;
    _matchSquad.defenseTactic = _chosenTactics.defence;
    _matchSquad.gamePlan = _gamePlan;
    Reset();
}

/*
 * Lets the user rearrange the line-up, the tactics and the play style during a match, and shows
 * what the manager makes of it. The pending edits live in one MatchChanges object, which the
 * markers, the buttons and the tactics panel all work on. Edits to the line-up or the formation
 * end in ShowChanges, which redraws the pitch, bench, counter and verdict from that object.
 * Confirm hands it the chosen play style and Cancel tells it to drop out; both then lead back to
 * the live match panel.
 */
#include "screens/matchday/live/MatchChangesPanel.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/core/Utils.h"
#include "screens/matchday/PlayerInfoView.h"
#include "screens/matchday/TacticalSelectionPanel.h"
#include "screens/matchday/live/ActiveMatch_Panel.h"
#include "text/Localization.h"
#include "text/ScriptLocalization.h"
#include "ui/PanelManager.h"

namespace {

using Verdict = MatchChanges::Verdict;

// How full the patience meter is for one verdict, and its colour. The verdict's index picks the
// row, so a new verdict needs a row at the same position: index 2 gives 0.55 and Caution.
struct Patience {
    float left;
    Tone tone;
};

/// In the order of `Verdict`.
constexpr Patience kPatience[] = {
    {1, Tone::Good}, {0.8f, Tone::Good}, {0.55f, Tone::Caution}, {0.3f, Tone::Poor}, {0.05f, Tone::Bad}};

constexpr PlayStyle kStyles[] = {PlayStyle::Possession, PlayStyle::Direct, PlayStyle::LongBall, PlayStyle::Counter};

} // namespace

MatchChangesPanel::MatchChangesPanel() : BasePanel("matchday/live/Changes")
{
    OnClick("confirm", [this] { Confirm(); });
    OnClick("cancel", [this] { Cancel(); });
    OnClick("undo", [this] { Reset(); });
    OnClick("tactics", [this] { OnTactics(); });
}

void MatchChangesPanel::Refresh()
{
    MatchEngine* engine = Panel<ActiveMatch_Panel>().GetEngine();
    if (!engine || !MyClub())
        return;
    // Made on the first refresh that finds both an engine and a club. Later refreshes keep the
    // same object and open it again.
    if (!_changes)
        _changes.emplace(*engine, *MyClub());
    _changes->Open();

    const Fixture& fixture = *engine->GetFixture();
    const Scoreboard scoreboard = Find("scoreboard");
    scoreboard.SetFixture(fixture);
    scoreboard.SetScore(MatchReport::RunningScore(fixture, engine->GetHomeScore(), engine->GetAwayScore()));
    scoreboard.SetClock(engine->GetMatchTimeString(false));
    scoreboard.SetScorers(Panel<ActiveMatch_Panel>().GetScorers());
    Find("speech").SetVisible(_changes->IsJudged());
    if (const Staff* manager = _changes->GetSquad().manager) {
        Avatar(Find("speech/portrait")).SetStaff(*manager);
        Text(Find("speech/name")).SetText(manager->_name);
    }
    ShowPlayStyle(*engine);
    ShowChanges();
}

void MatchChangesPanel::ShowPlayStyle(const MatchEngine& engine) const
{
    std::vector<std::string> names;
    for (PlayStyle style : kStyles)
        names.push_back(Utils::GetPlayingStyleString(style));
    // A current style that is missing from kStyles selects option 0, Possession, since a negative
    // index is raised to 0. The options must keep the order of kStyles, because Confirm turns the
    // selected position back into a style.
    _playStyle.SetOptions(names, std::max(IndexOf(kStyles, _changes->GetSquad().GetPlayStyle(true)), 0));
    Root().Set("mayChangeStyle", engine.CanAlterPlaystlye());
}

void MatchChangesPanel::ShowChanges()
{
    const FormationID formation = _changes->GetSquad().GetFormation(true);
    Text(Find("tactics")).SetText(Utils::GetFormationString(formation));
    _pitchDisplay.ShowFormation(formation, [this](PlayerChangeMarker& marker, int slot, PlayingPosition role) {
        ShowMarker(marker, {SelectionState::StartingEleven, slot}, role);
    });
    _substitutes.Show(LineUp::kBenchSeats, [this](PlayerChangeMarker& marker, int seat) {
        ShowMarker(marker, {SelectionState::Substitute, seat});
    });

    // With 2 left the text shows 2 and Confirm is enabled. At -1 the text says 1 over, in the bad
    // tone, and Confirm is disabled until a change is taken back.
    const int remaining = _changes->GetChangesRemaining();
    // Past the limit the panel says by how much, rather than that a negative number of changes is left.
    _remaining.SetText(remaining >= 0 ? ScriptLocalization::RemainingSubstitutesAmount(remaining)
                                      : Localization::Format("Live.SubstitutionsOver", -remaining));
    _remaining.SetTone(remaining < 0 ? Tone::Bad : Tone::Normal);
    Find("confirm").SetEnabled(remaining >= 0);
    Find("undo").SetEnabled(_changes->GetCost() > 0);

    const Verdict verdict = _changes->GetVerdict();
    _thoughts.SetText(_changes->GetManagersThoughts());
    _thoughts.SetTone(verdict == Verdict::Refused ? Tone::Bad : Tone::Normal);
    _patience.SetValue(kPatience[Index(verdict)].left);
    _patience.SetTone(kPatience[Index(verdict)].tone);
}

void MatchChangesPanel::ShowMarker(PlayerChangeMarker& marker, LineUpPlace place, PlayingPosition idealRole)
{
    using Movement = PlayerChangeMarker::Movement;
    const Player* player = _changes->GetLineUp().At(place);
    marker.SetPlace(place);
    marker.SetPlayer(player, place.state, player && Contains(_changes->GetSquad().activePlayers, player), idealRole);
    // A player named in a substitution gets an arrow wherever his marker stands now: the one
    // coming on and the one going off are each matched by pointer.
    for (const auto& [off, on] : _changes->GetSubstitutions()) {
        if (player == on || player == off)
            marker.SetMovementState(player == on ? Movement::ComingOn : Movement::GoingOff);
    }
    // The handler keeps its own copy of the place, since the parameter is gone by the time of a
    // drop. A switch that is turned down redraws nothing.
    marker.OnMovedTo([this, place](LineUpPlace target) {
        if (_changes->SwitchMarkers(place, target))
            ShowChanges();
    });
    // The filled flag is read now, after SetPlayer has run, and not at the click. It is checked
    // before the player pointer is followed, because an empty place has no player.
    marker.OnClick([player, filled = marker.GetBool("filled")] {
        if (!filled)
            return;
        Panel<PlayerInfoView>().SetPlayer(*player);
        Panel<PlayerInfoView>().BringIn();
    });
}

void MatchChangesPanel::Confirm()
{
    // With no changes object there is nothing to confirm and the panel just closes. If Confirm
    // answers false, the panel stays open with the edits as they are.
    if (!_changes || _changes->Confirm(kStyles[_playStyle.GetSelected()]))
        Panel<ActiveMatch_Panel>().BringIn();
}

void MatchChangesPanel::Cancel()
{
    if (_changes)
        _changes->Cancel();
    Panel<ActiveMatch_Panel>().BringIn();
}

void MatchChangesPanel::Reset()
{
    if (!_changes)
        return;
    _changes->Reset();
    ShowChanges();
}

void MatchChangesPanel::OnTactics()
{
    if (!_changes)
        return;
    auto& tactics = Panel<TacticalSelectionPanel>();
    // The tactics panel receives the squad held by the pending changes, so its edits belong to the
    // same set. The callback lets it redraw this panel's markers and verdict.
    tactics.SetOwnerPanel(_changes->GetSquad(), false, [this] { ShowChanges(); });
    tactics.BringIn();
}

/*
 * Edits the formation, mentality and defensive tactic of a squad that belongs to another screen.
 * That screen calls SetOwnerPanel first; Refresh then shows the squad's present choices. Each
 * handler writes its choice straight into the squad and calls the owner back, so there is nothing
 * left to apply when the panel is dismissed.
 */
#include "screens/matchday/TacticalSelectionPanel.h"

#include "base/Enums.h"
#include "game/core/Player.h"
#include "game/core/Utils.h"
#include "text/ScriptLocalization.h"

TacticalSelectionPanel::TacticalSelectionPanel() : BasePanel("matchday/Tactics")
{
    inPossession.OnChanged([this](int index) { InPossessionChanged(index); });
    defending.OnChanged([this](int index) { DefendingChanges(index); });
    OnClick("done", [this] { Dismiss(); });
}

void TacticalSelectionPanel::SetOwnerPanel(MatchSquad& squad, bool preMatch, std::function<void()> changed)
{
    // The squad is held by address and not copied, so it must outlive the use of this panel.
    _squad = &squad;
    _preMatch = preMatch;
    _changed = std::move(changed);
}

void TacticalSelectionPanel::Refresh()
{
    namespace T = ScriptLocalization;
    if (!_squad)
        return;
    // The order of the options must follow the order of the enum. Index turns the value into a tab
    // here, and the handler casts the tab back: the third tab is stored as Mentality 2.
    inPossession.SetOptions({T::Cautious(), T::Balanced(), T::Attacking()}, Index(_squad->GetMentality(true)));
    defending.SetOptions({T::Low_Pressing(), T::Balanced(), T::High_Pressing()},
                         Index(_squad->GetDefensiveTactic(true)));
    formations.SetListData(EnumsBelow<FormationID::Count>(), [this](SelectFormationItem& item, FormationID formation) {
        item.name.SetText(Utils::GetFormationString(formation));
        item.Set("selected", formation == _squad->GetFormation(true));
        item.OnClick([this, formation] { OnFormationChanges(formation); });
        item.pitch.ShowFormation(
            formation, [](Text& spot, int, PlayingPosition role) { spot.SetText(Player::GetExactRoleString(role)); });
    });
}

void TacticalSelectionPanel::OnFormationChanges(FormationID formation)
{
    // A formation goes through the squad's own method, as the game plan has to follow it. Refresh
    // then moves the selected mark, and the owner is told last, when the squad is up to date.
    _squad->SetFormationAndUpdateGamePlan(formation, _preMatch);
    Refresh();
    _changed();
}

void TacticalSelectionPanel::InPossessionChanged(int index)
{
    // Written before the callback, which reads the squad. The formation list does not depend on
    // it, so no Refresh is needed.
    _squad->mentality = static_cast<Mentality>(index);
    _changed();
}

void TacticalSelectionPanel::DefendingChanges(int index)
{
    _squad->defenseTactic = static_cast<DefensiveTactic>(index);
    _changed();
}

#pragma once

#include "screens/matchday/LineUpMarkers.h"
#include "ui/BasePanel.h"

/// The pop-up for a side's formation, mentality and defensive tactic, before the match or during it. Every choice goes
/// into the squad at once.
class TacticalSelectionPanel : public BasePanel {
public:
    TacticalSelectionPanel();

    /// The squad to edit, and what its screen does after each choice. To be called before the panel is brought in.
    void SetOwnerPanel(MatchSquad& squad, bool preMatch, std::function<void()> changed);

private:
    struct SelectFormationItem : Button {
        Text name = Find("name");
        LineUpPitch<Text> pitch = Find("pitch");
    };

    void Refresh() override;
    void OnFormationChanges(FormationID formation);
    void InPossessionChanged(int index);
    void DefendingChanges(int index);

    TabBar inPossession = Find("inPossession");
    TabBar defending = Find("defending");
    ScrollList<SelectFormationItem> formations = Find("formations");
    MatchSquad* _squad = nullptr;
    bool _preMatch = true;
    std::function<void()> _changed;
};

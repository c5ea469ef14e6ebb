/*
 * Holds the report's line-up and typing state between frames, so that a change of formation or
 * shirt number can redraw the cards without a full Refresh.
 */
#pragma once

#include "game/squad/SquadNeeds.h"
#include "screens/squad/PlayerAdvice_Display.h"
#include "ui/BasePanel.h"

/// The manager's best eleven, the cover that he wants, the players he can do without, and his thoughts.
class ManagerAdvice_Panel : public BasePanel {
public:
    ManagerAdvice_Panel();

private:
    void Refresh() override;
    void ActivePanelUpdate() override;

    void SwitchFormation();
    void ShowLineUp(FormationID shape, SquadNeeds::LineUp lineUp);
    void DrawCards();
    void TypeThoughts();

    // Empty until the first Refresh that finds a club; DrawCards may only be called once it is
    // set.
    std::optional<SquadNeeds> _needs;
    FormationID _shape{};
    SquadNeeds::LineUp _lineUp;
    std::string _managersThoughts1, _managersThoughts2;
    float timeOnScreen = 0;
    // The count last drawn, or -1 to force the next drawing.
    int _lettersShown = -1;

    TabBar formation = Find("formation");
    ScrollList<PlayerAdvice_Display> _activeEleven = Find("pitch");
    ScrollList<PlayerAdvice_Display> _reserves = Find("reserves");
    ScrollList<PlayerAdvice_Display> _surplus = Find("surplus");
    Text _managersThoughts1Text = Find("thoughts1");
    Text _managersThoughts2Text = Find("thoughts2");
};

#pragma once

#include "screens/squad/PlayerLine.h"

// The lists of players on the cards of the user's staff.

/// `squad/InjuredRow`: a tap offers to get him back sooner.
struct InjuredPlayerBtn : PlayerLine {
    void SetPlayer(Player& player) const;
};

/// `squad/ProspectCard`
struct ProspectListEntry : PlayerLine {
    void SetPlayer(Player& player) const;
};

/// `squad/Prospects`: the under-23 squad.
struct U23ManagerPanel : Widget {
    ScrollList<ProspectListEntry> _scrollList = Find("prospects");

    void Setup();
};

/// `squad/AcademySection`: the formation that scholars are raised for and, in spring, the pick of them.
struct AcademyManager_Panel : Widget {
    Text formationText = Find("formationText");
    Dropdown formationDd = Find("formation");
    ScrollList<ProspectListEntry> _scrollList = Find("prospects");

    void SetUp();
};

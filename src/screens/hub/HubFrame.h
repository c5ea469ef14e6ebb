#pragma once

#include "ui/PanelManager.h"

/// What stands around the hub's pages: the title bar, the areas, and the tabs of the area in view.
/// A page gets its place here by being added to the scene with a `NavTab`.
class HubFrame {
public:
    explicit HubFrame(PanelManager& scene);
    ~HubFrame();
    /// Null outside the hub.
    static HubFrame* Instance();

    Node Find(std::string_view name) const { return _frame.Find(name); }
    /// The area that the rail or the bottom bar lights up.
    Area AreaInView() const { return _area; }
    /// The term of the tab that is lit up, or none.
    const char* TabInView() const { return _tabInView ? _tabInView->term : nullptr; }

private:
    struct Tab {
        PanelSlot* slot;
        const NavTab* tab;
    };

    Routine FollowTheCareer();
    void ShowTitleBar() const;
    void ShowNextStep() const;
    Routine SpeakUpAfterTheDay();
    void ShowAreas();
    void ShowTabs();
    void OpenArea(Area area);
    void OpenTab(Tab tab);
    std::vector<Tab> TabsOf(Area area) const;

    PanelManager& _scene;
    Node _frame;
    Image _crest = Find("crest");
    TabBar _tabs = Find("tabs");
    Button _advance = Find("advance");
    Area _area = Area::Home;
    const NavTab* _lastOpened = nullptr;
    const NavTab* _tabInView = nullptr;
    std::vector<Connection> _connections;
    RoutineOwner _routines;
};

void AddHubFrame(PanelManager& scene);

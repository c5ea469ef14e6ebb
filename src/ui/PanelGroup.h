#pragma once

#include "base/Event.h"
#include "game/Sfx.h"
#include "ui/PanelBackground.h"
#include "ui/Transitions.h"

#include <deque>
#include <optional>

class BasePanel;
struct PanelSlot;

struct PanelGroupSetup {
    std::string m_groupID;
    bool isPopupGroup = false;
    bool dimsBackground = false;
    SFX m_inSound = SFX::COUNT;
    SFX m_outSound = SFX::COUNT;
    /// The panel that a nested group lives in.
    BasePanel* m_parentPanel = nullptr;
};

/// Panels of which at most one is active, with a history to go back through.
class PanelGroup : public PanelGroupSetup {
public:
    PanelGroup(PanelGroupSetup setup, Node host);

    void ShowPanel(BasePanel& panel, bool storePrevious);
    void HidePanel(BasePanel& panel, bool storePrevious);
    void TogglePanel(BasePanel& panel);
    void PreviousPanel();
    void NextPanel();
    void AddToPreviousPanels(BasePanel& panel);
    /// Takes a panel out of the history.
    void Forget(const BasePanel& panel) { std::erase(m_panelHistory, &panel); }
    void ClearHistory() { m_panelHistory.clear(); }

    /// False while the panel that the group is nested in is closed.
    bool IsGroupActive() const;
    bool IsPanelActive() const { return _activePanel != nullptr; }
    BasePanel* ActivePanel() const { return _activePanel; }
    const Node& Host() const { return _host; }

    /// The active panel has changed.
    Event<> Changed;

private:
    friend class PanelManager;

    Node _host;
    std::vector<PanelSlot*> m_panels;
    BasePanel* _activePanel = nullptr;
    std::deque<BasePanel*> m_panelHistory;
    std::optional<PanelBackground> m_background;
};

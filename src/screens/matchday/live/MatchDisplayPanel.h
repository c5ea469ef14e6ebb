#pragma once

#include "engine/Widgets.h"
#include "game/match/MatchEngine.h"

/// One view of the live match. It follows the engine's events from `PanelBringIn` to `PanelDismiss`.
class MatchDisplayPanel {
public:
    explicit MatchDisplayPanel(Node root) : _root(std::move(root)) {}
    MatchDisplayPanel(const MatchDisplayPanel&) = delete;
    virtual ~MatchDisplayPanel() = default;

    void SetEngine(MatchEngine& matchEngine) { engine = &matchEngine; }
    MatchEngine* GetEngine() const { return engine; }
    /// A line-up or a formation may have changed.
    virtual void ChangesMade() {}
    /// Only once the engine is set.
    virtual void PanelBringIn() = 0;
    virtual void PanelDismiss() { _connections.clear(); }

protected:
    Node Find(std::string_view name) const { return _root.Find(name); }
    void Listen(auto& event, auto handler) { _connections.push_back(event.Connect(std::move(handler))); }

    Node _root;
    MatchEngine* engine = nullptr;

private:
    std::vector<Connection> _connections;
};

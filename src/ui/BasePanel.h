#pragma once

#include "base/Event.h"
#include "base/Routine.h"
#include "engine/Widgets.h"
#include "game/Presenter.h"
#include "ui/Transitions.h"

class PanelGroup;
struct PanelSlot;

/// A screen or a pop-up: one class and one layout. It is made when first needed and lives as long as its scene.
///
/// The layout is loaded before the derived class's members are, so handles can be bound where they are declared:
/// `Text _title = Find("title");`. A control named "back" does what the back key does.
class BasePanel {
public:
    /// How long a page that comes in on its own, or changes what it asks, takes no tap once it can be seen.
    static constexpr float kSecondsToReadBeforeTaps = 0.4f;

    /// Only a `PanelManager` makes panels. `layout` is a path under layouts/, without ".qml".
    explicit BasePanel(std::string_view layout);
    BasePanel(const BasePanel&) = delete;
    virtual ~BasePanel();

    Event<> BringInStarted, BringInComplete, DismissComplete;

    /// Opens the panel in place of its group's active one.
    void BringIn();
    void Dismiss();
    void Toggle();
    void GoToLastPanel();

    /// Does what game code asks of the screen. By default: `Prepare`, then open or, if it is open, refresh.
    virtual void Open(const ScreenRequest& request);

    /// From the start of the way in to the end of the way out.
    bool IsActive() const;
    /// Whether it is its group's active panel, which it stops being as it starts to leave.
    bool IsCurrent() const;
    bool IsTransitioning() const { return m_transitionManager.IsTransitioning(); }
    /// Fills the screen again, when it is its group's active panel.
    void RefreshIfOpen();

    PanelGroup& GetParentGroup() const;
    /// The class's name, or the name under which a second copy was added.
    const std::string& Name() const;
    const Node& Root() const { return _root; }

protected:
    /// Takes what the screen is to be about from a request.
    virtual void Prepare(const ScreenRequest&) {}
    /// Fills the screen from the game. Runs each time it is brought in, also by going back.
    virtual void Refresh() {}
    /// The panel starts to leave.
    virtual void OnDismissed() {}
    /// The way in has ended, or the way out.
    virtual void BringInCompleteEvent() {}
    virtual void DismissCompleteEvent() {}
    /// Each frame while active; `Scheduler::FrameTime()` is the frame's length.
    virtual void ActivePanelUpdate() {}
    /// The back key or the "back" control: a pop-up closes, a page goes back through its group's history.
    virtual void OnBack();

    Node Find(std::string_view name) const { return _root.Find(name); }
    Node FindOptional(std::string_view name) const { return _root.FindOptional(name); }
    void OnClick(std::string_view name, std::function<void()> handler) const
    {
        Button(Find(name)).OnClick(std::move(handler));
    }

    /// Listens to an event for the panel's whole life.
    template <class... Args>
    void Listen(Event<Args...>& event, auto handler)
    {
        _connections.push_back(event.Connect(std::move(handler)));
    }

    /// Refreshes the panel when the event is raised while it is open.
    template <class... Args>
    void RefreshOn(Event<Args...>& event)
    {
        Listen(event, [this](Args...) { RefreshIfOpen(); });
    }

    /// The routine dies with the panel, or at `StopRoutines`.
    void StartRoutine(Routine routine) { _routines.Start(std::move(routine)); }
    void StopRoutines() { _routines.StopAll(); }

    bool m_allowBackOnEsc = true;
    bool m_hideInactive = true;

private:
    friend class PanelGroup;
    friend class PanelManager;

    void Enter();
    void Leave();
    void EndTransitions();
    void Update(float seconds);
    void OfferBackKey();

    PanelSlot& _slot;
    Node _root;
    std::vector<Connection> _connections;
    RoutineOwner _routines;
    bool m_bActive = false;

protected:
    /// Set up by the kind of group; a panel may choose its own transitions in its constructor.
    TransitionManager m_transitionManager;
};

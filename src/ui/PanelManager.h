#pragma once

#include "ui/BasePanel.h"
#include "ui/PanelGroup.h"
#include "ui/UIManager.h"

#include <list>
#include <typeindex>

/// The groups of every scene, from the back to the front.
namespace Groups {
inline constexpr const char* Pages = "Pages";
inline constexpr const char* Overlays = "Overlays";   ///< The calendar strip and the busy screens.
inline constexpr const char* PopUps = "PopUps";       ///< What a page opens.
inline constexpr const char* Questions = "Questions"; ///< What a pop-up opens above itself.
inline constexpr const char* Messages = "Messages";   ///< What interrupts: advisors, calls, papers, rewards.
inline constexpr const char* Warnings = "Warnings";
inline constexpr const char* Notices = "Notices";
} // namespace Groups

/// The main areas of the hub's frame.
enum class Area { Home, Inbox, Squad, Staff, Transfers, Season, Finances, Club, Career };

/// A page's entry among the tabs of an area.
struct NavTab {
    Area area;
    const char* term;
    int order = 50;
    /// Whether the tab is offered at the moment. Left empty, it is offered whenever the player has a club.
    std::function<bool()> available;
    /// Left empty, the panel is simply brought in.
    std::function<void()> open;
    /// Whether a page of another tab is showing what this tab asks for, and so lights this tab up.
    std::function<bool(const BasePanel& page)> covers;
};

/// A scene's place for one panel, which is made when first asked for.
struct PanelSlot {
    std::string name;
    std::type_index type;
    PanelGroup& group;
    std::function<std::unique_ptr<BasePanel>()> make;
    std::vector<Screen> screens;
    std::vector<NavTab> tabs;
    /// The area that a page without a tab of its own belongs to; left empty, it stays in the area it was opened from.
    std::optional<Area> area;
    bool m_startActive = false;
    std::unique_ptr<BasePanel> panel;

    BasePanel& Panel();

    /// Game code that asks for that screen gets this panel.
    PanelSlot& Shows(Screen screen);
    PanelSlot& Tab(NavTab tab);
    /// The frame lights up this area while the page, which has no tab, is in view.
    PanelSlot& In(Area home);
    /// The panel is brought in when the scene starts.
    PanelSlot& StartsActive();
    /// Tells a second copy of a class from the first.
    PanelSlot& Named(std::string copyName);
};

/// One scene: its groups and panels, and the game's `Presenter` for as long as it stands.
class PanelManager : public Presenter {
public:
    PanelManager(SceneID scene, const Node& stage);
    ~PanelManager() override;
    static PanelManager& Instance();

    // Setting a scene up.

    /// Gives the scene a frame, whose item "pages" then holds the pages. To be called before any panel is added.
    Node LoadFrame(std::string_view layout);
    /// For a panel with pages of its own: they are shown in `host`.
    PanelGroup& AddGroup(PanelGroupSetup setup, Node host);

    template <class T, class... Args>
    PanelSlot& Add(std::string_view group, Args... args)
    {
        return AddSlot(typeid(T), group, [args...] { return std::make_unique<T>(args...); });
    }

    /// Makes something that is no panel live as long as the scene.
    template <class T, class... Args>
    T& Keep(Args&&... args)
    {
        auto kept = std::make_shared<T>(std::forward<Args>(args)...);
        _kept.push_back(kept);
        return *kept;
    }

    /// Once every panel has been added: brings in those that start active.
    void Start();

    /// The routine dies with the scene.
    void StartRoutine(Routine routine) { _routines.Start(std::move(routine)); }

    /// Whether the scene is one of these.
    bool Is(auto... scenes) const { return ((_scene == scenes) || ...); }
    /// Either of the two scenes with the hub's frame.
    bool IsHub() const { return Is(SceneID::Hub, SceneID::Unemployment); }

    // Finding panels.

    /// The first panel of that class, or the copy with that name; null when the scene has none.
    template <class T>
    T* Find(std::string_view name = {})
    {
        PanelSlot* slot = FindSlot(typeid(T), name);
        return slot ? static_cast<T*>(&slot->Panel()) : nullptr;
    }

    /// The first whose name contains the text.
    BasePanel* GetPanelByName(std::string_view panelName);
    PanelGroup* GetPanelGroup(std::string_view id);
    std::list<PanelSlot>& Slots() { return _slots; }
    /// The active panel that lies in front of all others, or null.
    BasePanel* FrontPanel();
    const Node& Root() const { return _root; }

    void MoveToLastPanel(std::string_view groupID);
    void MoveToNextPanel(std::string_view groupID);

    // The frame.

    void Update(float seconds);
    /// The scene that has been asked for, if any.
    std::optional<SceneID> NextScene() const { return _nextScene; }
    UIManager& InputLock() { return _inputLock; }
    PanelSlot& SlotBeingFilled();

    Event<bool> NavButtonsEnabled;

    // Presenter.

    SceneID CurrentScene() const override { return _scene; }
    bool Has(Screen screen) const override;
    bool IsShowing(Screen screen) const override;
    bool IsPopUpActive() const override;
    bool Open(const ScreenRequest& request) override;
    void Close(Screen screen) override;
    void LoadScene(SceneID scene) override { _nextScene = scene; }
    void ShowNotification(const std::string& title, const std::string& text, bool waitForDismiss) override;
    void DismissProcessingMessage() override;
    void DoNotifiedSave() override;
    bool WaitingForNotifiedSave() const override;
    bool ShowsSavedNotice() const override;
    void EndSavedNotice() override;
    void EnableNavButtons(bool enable) override { NavButtonsEnabled(enable); }
    void SetOrientation(bool landscape) override;
    void PlaySound(SFX sound) override;
    bool IsSoundPlaying(SFX sound) const override;
    void OpenLink(const std::string& address) override;

private:
    friend struct PanelSlot;

    PanelSlot& AddSlot(std::type_index type, std::string_view group, std::function<std::unique_ptr<BasePanel>()> make);
    PanelSlot* FindSlot(std::type_index type, std::string_view name);
    const PanelSlot* SlotShowing(Screen screen) const;
    std::vector<PanelGroup*> GroupsFromTheFront();

    SceneID _scene;
    std::optional<SceneID> _nextScene;
    Node _root;
    UIManager _inputLock;
    std::list<PanelGroup> m_panelGroups;
    std::list<PanelSlot> _slots;
    PanelSlot* _slotBeingFilled = nullptr;
    std::vector<std::shared_ptr<void>> _kept;
    RoutineOwner _routines;
};

/// The scene's panel of that class, which must be there.
template <class T>
T& Panel(std::string_view name = {})
{
    T* panel = PanelManager::Instance().Find<T>(name);
    if (!panel)
        throw LayoutError(std::string("The scene has no ") + typeid(T).name());
    return *panel;
}

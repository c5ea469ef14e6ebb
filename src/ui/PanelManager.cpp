/*
 * Builds one scene from ordered groups and slots, and makes a panel when its slot is first asked
 * for it. Setup adds groups, then slots, and Start brings in the chosen panels; after that, Update
 * offers the back key from the front and advances panels and backdrops. Screen requests find a
 * slot by its screens, other lookups by class or slot name. The scene registers itself in
 * s_instance, through which the notice calls find their panel.
 */
#include "ui/PanelManager.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/Window.h"
#include "game/core/DataManager.h"
#include "ui/NotificationPopUp.h"
#include "ui/SoundManager.h"

#include <cxxabi.h>

namespace {

PanelManager* s_instance = nullptr;

// Gives the part after the last colon, so ui::Foo becomes Foo; without a colon, npos + 1 is 0 and
// the whole name stays. __cxa_demangle allocates with malloc, hence std::free.
std::string ClassName(std::type_index type)
{
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string_view full = name.get();
    return std::string(full.substr(full.find_last_of(':') + 1));
}

} // namespace

BasePanel& PanelSlot::Panel()
{
    if (!panel) {
        // Must be set before make() runs, because SlotBeingFilled() hands this slot over once and
        // then clears it.
        PanelManager::Instance()._slotBeingFilled = this;
        panel = make();
    }
    return *panel;
}

PanelSlot& PanelSlot::Shows(Screen screen)
{
    screens.push_back(screen);
    return *this;
}

PanelSlot& PanelSlot::Tab(NavTab tab)
{
    tabs.push_back(std::move(tab));
    return *this;
}

PanelSlot& PanelSlot::In(Area home)
{
    area = home;
    return *this;
}

PanelSlot& PanelSlot::StartsActive()
{
    m_startActive = true;
    return *this;
}

// Turns Foo into, say, Foo-left; FindSlot compares that ending when it is asked for left.
PanelSlot& PanelSlot::Named(std::string copyName)
{
    name += "-" + copyName;
    return *this;
}

UIManager& UIManager::Instance()
{
    return PanelManager::Instance().InputLock();
}

PanelManager::PanelManager(SceneID scene, const Node& stage)
    : _scene(scene), _root(stage.Load("kit/Layer")), _inputLock(_root)
{
    s_instance = this;
    Install();
    const auto addLayer = [this](PanelGroupSetup setup) { AddGroup(std::move(setup), _root.Load("kit/Layer")); };
    addLayer({Groups::Pages});
    addLayer({Groups::Overlays, true, true});
    // The order of adding is the depth: GroupsFromTheFront puts later groups first, so these ids
    // must run from back to front.
    for (const char* id : {Groups::PopUps, Groups::Questions, Groups::Messages, Groups::Warnings})
        addLayer({id, true, true, SFX::panelin, SFX::panelout});
    addLayer({Groups::Notices, true});
    Add<NotificationPopUp>(Groups::Notices);
}

// Routines stop before the things they may use are gone, and panels added later go before earlier
// ones. s_instance is cleared last, so a panel can still reach its scene while it is being
// destroyed.
PanelManager::~PanelManager()
{
    _routines.StopAll();
    _kept.clear();
    while (!_slots.empty())
        _slots.pop_back();
    _root.Destroy();
    s_instance = nullptr;
}

PanelManager& PanelManager::Instance()
{
    if (!s_instance)
        throw std::logic_error("There is no scene");
    return *s_instance;
}

Node PanelManager::LoadFrame(std::string_view layout)
{
    PanelGroup& pages = *GetPanelGroup(Groups::Pages);
    const Node frame = pages._host.Load(layout);
    pages._host = frame.Find("pages");
    return frame;
}

PanelGroup& PanelManager::AddGroup(PanelGroupSetup setup, Node host)
{
    return m_panelGroups.emplace_back(std::move(setup), std::move(host));
}

PanelSlot& PanelManager::AddSlot(std::type_index type, std::string_view groupID,
                                 std::function<std::unique_ptr<BasePanel>()> make)
{
    PanelGroup* group = GetPanelGroup(groupID);
    if (!group)
        throw LayoutError("Panel has no parent group on " + ClassName(type));
    // Slots live in a std::list, so the addresses that groups and _slotBeingFilled keep stay valid
    // as more are added.
    PanelSlot& slot = _slots.emplace_back(PanelSlot{ClassName(type), type, *group, std::move(make)});
    group->m_panels.push_back(&slot);
    return slot;
}

void PanelManager::Start()
{
    std::vector<const PanelGroup*> started;
    for (PanelSlot& slot : _slots) {
        if (!slot.m_startActive)
            continue;
        // The first slot added wins: when two in one group start active, the second is logged and
        // left closed.
        if (Contains(started, &slot.group)) {
            Log::Warning("Multiple panels in same group set to start active, Group ID: {0}", slot.group.m_groupID);
            continue;
        }
        started.push_back(&slot.group);
        slot.Panel().BringIn();
    }
}

PanelSlot& PanelManager::SlotBeingFilled()
{
    if (!_slotBeingFilled)
        throw std::logic_error("A panel must be added to its scene, not made by hand");
    return *std::exchange(_slotBeingFilled, nullptr);
}

// Compares the exact class, not its bases. An empty name takes the first slot added; otherwise
// left matches Foo-left but not Foo-leftover.
PanelSlot* PanelManager::FindSlot(std::type_index type, std::string_view name)
{
    const auto found = std::ranges::find_if(_slots, [&](const PanelSlot& slot) {
        return slot.type == type && (name.empty() || slot.name.ends_with("-" + std::string(name)));
    });
    return found == _slots.end() ? nullptr : &*found;
}

const PanelSlot* PanelManager::SlotShowing(Screen screen) const
{
    const auto found =
        std::ranges::find_if(_slots, [&](const PanelSlot& slot) { return Contains(slot.screens, screen); });
    return found == _slots.end() ? nullptr : &*found;
}

BasePanel* PanelManager::GetPanelByName(std::string_view panelName)
{
    const auto found =
        std::ranges::find_if(_slots, [&](const PanelSlot& slot) { return HasText(slot.name, panelName); });
    // Makes the panel if need be, whereas SlotShowing leaves its slot as it is.
    return found == _slots.end() ? nullptr : &found->Panel();
}

PanelGroup* PanelManager::GetPanelGroup(std::string_view id)
{
    const auto found = std::ranges::find(m_panelGroups, id, &PanelGroup::m_groupID);
    return found == m_panelGroups.end() ? nullptr : &*found;
}

void PanelManager::MoveToLastPanel(std::string_view groupID)
{
    if (PanelGroup* group = GetPanelGroup(groupID))
        group->PreviousPanel();
}

void PanelManager::MoveToNextPanel(std::string_view groupID)
{
    if (PanelGroup* group = GetPanelGroup(groupID))
        group->NextPanel();
}

/// The groups that show a panel: pop-ups before pages, and later groups before earlier ones.
std::vector<PanelGroup*> PanelManager::GroupsFromTheFront()
{
    std::vector<PanelGroup*> groups;
    for (PanelGroup& group : m_panelGroups) {
        if (group.IsPanelActive() && group.IsGroupActive())
            groups.insert(groups.begin(), &group);
    }
    // The groups now run from last added to first, and the sort has to keep equals in that order:
    // Pages, PopUps and Notices, all active, come out as Notices, PopUps, Pages.
    SortByDescending(groups, &PanelGroup::isPopupGroup);
    return groups;
}

BasePanel* PanelManager::FrontPanel()
{
    const std::vector<PanelGroup*> groups = GroupsFromTheFront();
    return groups.empty() ? nullptr : groups.front()->ActivePanel();
}

void PanelManager::Update(float seconds)
{
    // The front pop-up keeps the back key from all that lies behind it, even when it does not take the key itself.
    for (PanelGroup* group : GroupsFromTheFront()) {
        // The list was taken before any key was offered, so a panel asked earlier may have closed
        // this one meanwhile.
        if (BasePanel* panel = group->ActivePanel())
            panel->OfferBackKey();
        if (group->isPopupGroup)
            break;
    }
    for (PanelSlot& slot : _slots) {
        if (slot.panel)
            slot.panel->Update(seconds);
    }
    for (PanelGroup& group : m_panelGroups) {
        if (group.m_background)
            group.m_background->Update(seconds);
    }
}

bool PanelManager::Has(Screen screen) const
{
    return SlotShowing(screen) != nullptr;
}

bool PanelManager::IsShowing(Screen screen) const
{
    const PanelSlot* slot = SlotShowing(screen);
    // A panel that has not been made cannot be showing, so the question makes none.
    return slot && slot->panel && slot->panel->IsActive();
}

bool PanelManager::IsPopUpActive() const
{
    // Notices is a pop-up group as well, so a notice on screen counts here.
    return std::ranges::any_of(m_panelGroups,
                               [](const PanelGroup& group) { return group.isPopupGroup && group.IsPanelActive(); });
}

bool PanelManager::Open(const ScreenRequest& request)
{
    const auto found =
        std::ranges::find_if(_slots, [&](PanelSlot& slot) { return Contains(slot.screens, request.screen); });
    if (found == _slots.end()) {
        Log::Info("Screen {0} does not exist in this scene", Index(request.screen));
        return false;
    }
    found->Panel().Open(request);
    // True means that the scene has the screen; what the panel made of the request is not
    // reported.
    return true;
}

void PanelManager::Close(Screen screen)
{
    if (const PanelSlot* slot = SlotShowing(screen); slot && slot->panel)
        slot->panel->Dismiss();
}

void PanelManager::ShowNotification(const std::string& title, const std::string& text, bool waitForDismiss)
{
    Panel<NotificationPopUp>().ShowNotification(title, text, waitForDismiss);
}

void PanelManager::DismissProcessingMessage()
{
    Panel<NotificationPopUp>().DismissProcessingMessage();
}

void PanelManager::DoNotifiedSave()
{
    Panel<NotificationPopUp>().DoNotificationSave();
}

bool PanelManager::WaitingForNotifiedSave() const
{
    // Panel() goes through Instance(), so even this const method can make the notice on first use.
    return Panel<NotificationPopUp>().IsAwaitingSave();
}

bool PanelManager::ShowsSavedNotice() const
{
    return Panel<NotificationPopUp>().ShowsSaved();
}

void PanelManager::EndSavedNotice()
{
    Panel<NotificationPopUp>().EndSaved();
}

void PanelManager::PlaySound(SFX sound)
{
    SoundManager::Get().PlaySoundEffect(sound);
}

bool PanelManager::IsSoundPlaying(SFX sound) const
{
    return SoundManager::Get().IsSoundEffectPlaying(sound);
}

/// Every scene is laid out both ways, so the window follows the player's choice whatever a scene would prefer.
void PanelManager::SetOrientation(bool)
{
    // Equal values mean a mismatch: a portrait window with Landscape true gives true == true and
    // is turned, while a landscape window gives false == true and is left alone.
    if (Window::Instance().IsPortrait() == DataManager::Landscape)
        Window::Instance().SetLandscape(DataManager::Landscape);
}

void PanelManager::OpenLink(const std::string& address)
{
    Window::OpenLink(address);
}

#include "ui/BasePanel.h"

#include "base/DebugLog.h"
#include "base/Log.h"
#include "engine/Window.h"
#include "ui/PanelManager.h"

namespace {
constexpr float kInSeconds = 0.2f;
constexpr float kOutSeconds = 0.15f;
constexpr float kPageOutSeconds = 0.05f;

/// What comes to the player unbidden or as the next step of a run: the game's messages and warnings, what a page or
/// pop-up opens above itself, and the pages of a match day. A finger still tapping at the last one's button lands on
/// nothing until the new one has been seen.
bool HoldsTapsAsItOpens(const PanelGroup& group)
{
    const std::string_view id = group.m_groupID;
    if (id == Groups::Messages || id == Groups::Warnings || id == Groups::PopUps || id == Groups::Questions)
        return true;
    return id == Groups::Pages && PanelManager::Instance().Is(SceneID::MatchDay, SceneID::PostMatch);
}

} // namespace

BasePanel::BasePanel(std::string_view layout)
    : _slot(PanelManager::Instance().SlotBeingFilled()), _root(_slot.group.Host().Load(layout)),
      m_transitionManager(_root)
{
    _root.Set("objectName", _slot.name);
    _root.SetVisible(false);
    Button(FindOptional("back")).OnClick([this] { OnBack(); });

    const Transition fadeIn = Transition::Fade(0, 1, kInSeconds);
    if (_slot.group.isPopupGroup)
        m_transitionManager.SetTransitions({fadeIn, Transition::Zoom(0.96f, 1, kInSeconds)},
                                           {Transition::Fade(1, 0, kOutSeconds)});
    else
        m_transitionManager.SetTransitions({fadeIn, Transition::Slide({0, 12}, {}, kInSeconds)},
                                           {Transition::Fade(1, 0, kPageOutSeconds)});
}

BasePanel::~BasePanel()
{
    _root.Destroy();
}

PanelGroup& BasePanel::GetParentGroup() const
{
    return _slot.group;
}

const std::string& BasePanel::Name() const
{
    return _slot.name;
}

void BasePanel::BringIn()
{
    _slot.group.ShowPanel(*this, true);
}

void BasePanel::Dismiss()
{
    _slot.group.HidePanel(*this, true);
}

void BasePanel::Toggle()
{
    _slot.group.TogglePanel(*this);
}

void BasePanel::GoToLastPanel()
{
    _slot.group.PreviousPanel();
}

void BasePanel::Open(const ScreenRequest& request)
{
    Prepare(request);
    if (IsCurrent())
        Refresh();
    else
        BringIn();
}

bool BasePanel::IsActive() const
{
    return m_bActive && _slot.group.IsGroupActive();
}

bool BasePanel::IsCurrent() const
{
    return _slot.group.ActivePanel() == this;
}

void BasePanel::RefreshIfOpen()
{
    if (IsCurrent())
        Refresh();
}

void BasePanel::OnBack()
{
    if (_slot.group.isPopupGroup)
        Dismiss();
    else
        GoToLastPanel();
}

/// A completion may start the next transition, and every one of them holds a lock until it has completed.
void BasePanel::EndTransitions()
{
    while (m_transitionManager.HasCompletionPending())
        m_transitionManager.ForceEndTransitions();
}

void BasePanel::Enter()
{
    m_bActive = true;
    _root.SetVisible(true);
    _root.SetEnabled(true);
    UIManager::Instance().LockInput();
    if (HoldsTapsAsItOpens(_slot.group))
        TapGuard::Hold(kInSeconds + kSecondsToReadBeforeTaps);
    TapGuard::KeepAnswersClear(_root);
    m_transitionManager.PlayTransition(TransitionPlacement::BringIn, [this] {
        UIManager::Instance().UnlockInput();
        BringInComplete();
        BringInCompleteEvent();
    });
    BringInStarted();
    Refresh();
}

void BasePanel::Leave()
{
    // Nothing can be pressed twice while the panel fades.
    _root.SetEnabled(false);
    UIManager::Instance().LockInput();
    m_transitionManager.PlayTransition(TransitionPlacement::Dismiss, [this] {
        UIManager::Instance().UnlockInput();
        m_bActive = false;
        _root.SetVisible(!m_hideInactive);
        DismissComplete();
        DismissCompleteEvent();
    });
    OnDismissed();
}

void BasePanel::Update(float seconds)
{
    m_transitionManager.Update(seconds);
    if (IsActive())
        ActivePanelUpdate();
}

void BasePanel::OfferBackKey()
{
    if (!m_allowBackOnEsc || !IsActive() || IsTransitioning() || !Window::Instance().TakeBackKey())
        return;
    Log::Debug(_slot.group.isPopupGroup ? "Dismiss" : "Go Back");
    OnBack();
}

/*
 * Switches the panels of one group so that at most one is active. Opening a panel first hides the
 * active one, which may go into a bounded history that PreviousPanel reads from its newest end.
 * Panels and Changed listeners may call back into the group, so _activePanel is settled before
 * they are told.
 */
#include "ui/PanelGroup.h"

#include "base/DebugLog.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "ui/PanelManager.h"
#include "ui/SoundManager.h"

namespace {

constexpr size_t kLongestHistory = 10;

void PlayUnlessPlaying(SFX sound)
{
    if (!SoundManager::Get().IsSoundEffectPlaying(sound))
        SoundManager::Get().PlaySoundEffect(sound);
}

} // namespace

PanelGroup::PanelGroup(PanelGroupSetup setup, Node host) : PanelGroupSetup(std::move(setup)), _host(std::move(host))
{
    if (dimsBackground)
        m_background.emplace(_host);
}

// Whatever a panel does as it comes or goes may open and close others, so the group's own state is settled first.
void PanelGroup::ShowPanel(BasePanel& panel, bool storePrevious)
{
    if (_activePanel == &panel)
        return;
    panel.EndTransitions();
    // Hiding a panel may bring in another through Leave or Changed, hence the loop; it may even
    // bring in this one, hence the check after it.
    while (_activePanel && _activePanel != &panel)
        HidePanel(*_activePanel, storePrevious);
    if (_activePanel)
        return;

    panel.EndTransitions();
    _activePanel = &panel;
    PlayUnlessPlaying(m_inSound);
    if (m_background)
        m_background->Show();
    panel.Enter();
    Changed();
}

void PanelGroup::HidePanel(BasePanel& panel, bool storePrevious)
{
    if (_activePanel == &panel && panel.IsTransitioning()) {
        Log::Debug("Panel already transitioning");
        // Ending a transition may itself change the active panel, so that is checked again below.
        panel.EndTransitions();
    }
    if (_activePanel != &panel)
        return;

    _activePanel = nullptr;
    PlayUnlessPlaying(m_outSound);
    if (storePrevious)
        AddToPreviousPanels(panel);
    if (m_background)
        m_background->Hide();
    panel.Leave();
    Changed();
}

void PanelGroup::TogglePanel(BasePanel& panel)
{
    if (&panel.GetParentGroup() != this)
        return;
    if (_activePanel == &panel)
        HidePanel(panel, true);
    else
        ShowPanel(panel, true);
}

void PanelGroup::PreviousPanel()
{
    if (m_panelHistory.empty())
        return;
    BasePanel& previous = *m_panelHistory.back();
    m_panelHistory.pop_back();
    ShowPanel(previous, false);
}

void PanelGroup::NextPanel()
{
    if (m_panels.empty())
        return;
    // With no active panel the index is -1, so -1 + 1 gives the first; from the last of 3, (2 + 1)
    // % 3 wraps to 0.
    const int active = _activePanel ? IndexOf(m_panels, &_activePanel->_slot) : -1;
    ShowPanel(m_panels[(active + 1) % Count(m_panels)]->Panel(), true);
}

void PanelGroup::AddToPreviousPanels(BasePanel& panel)
{
    m_panelHistory.push_back(&panel);
    if (m_panelHistory.size() > kLongestHistory)
        m_panelHistory.pop_front();
}

bool PanelGroup::IsGroupActive() const
{
    return !m_parentPanel || m_parentPanel->IsActive();
}

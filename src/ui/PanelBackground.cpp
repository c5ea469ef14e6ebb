/*
 * Counts its Show and Hide calls, so the backdrop fades in for the first user and out when the
 * last has gone; the node stays visible until the fade-out has ended.
 */
#include "ui/PanelBackground.h"

#include <utility>

PanelBackground::PanelBackground(const Node& host) : _node(host.Load("kit/Backdrop")), m_transMan(_node)
{
    _node.SetVisible(false);
    m_transMan.SetTransitions({Transition::Fade(0, 1, 0.2f)}, {Transition::Fade(1, 0, 0.15f)});
}

void PanelBackground::Show()
{
    ++m_showCount;
    if (std::exchange(m_active, true))
        return;
    _node.SetVisible(true);
    m_transMan.PlayTransition(TransitionPlacement::BringIn);
}

void PanelBackground::Hide()
{
    if (--m_showCount <= 0 && std::exchange(m_active, false))
        m_transMan.PlayTransition(TransitionPlacement::Dismiss, [this] { _node.SetVisible(false); });
}

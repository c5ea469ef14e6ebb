/*
 * Moves, scales or fades a node over time and tells the caller when that is done. `PlayTransition`
 * copies one of the two stored lists and applies it at time 0, then `Update` adds each frame's
 * seconds to one clock that the whole list shares, and drops transitions as they finish. Once the
 * copy is empty, or `ForceEndTransitions` has jumped to the end, `Complete` runs the callback.
 */
#include "ui/Transitions.h"

#include "base/Enums.h"
#include "base/Log.h"

#include <cmath>
#include <utility>

Transition Transition::Fade(float from, float to, float seconds)
{
    return {.m_type = TransitionType::Fade, .m_startValue = from, .m_endValue = to, .m_time = seconds};
}

Transition Transition::Slide(Vec2 from, Vec2 to, float seconds)
{
    return {.m_type = TransitionType::Translate, .m_startVec2 = from, .m_endVec2 = to, .m_time = seconds};
}

Transition Transition::Zoom(float from, float to, float seconds)
{
    return {.m_type = TransitionType::Scale, .m_startVec2 = {from, from}, .m_endVec2 = {to, to}, .m_time = seconds};
}

bool Transition::UpdateTransition(const Node& node, float time) const
{
    const float elapsed = time - m_delay;
    if (elapsed < 0)
        return false;
    const bool finished = m_type == TransitionType::Translate ? elapsed >= m_time : elapsed > m_time;
    // A transition of no length is at its end at once, rather than a division by its zero duration.
    const float eased = finished || m_time <= 0 ? 1 : Tweener::Tween(m_easing, elapsed, 0, 1, m_time);
    // With the default cubic ease-out, half the time covers 1 - 0.5 * 0.5 * 0.5 = 0.875 of the
    // way, so a slide from x 100 to 0 then stands at 12.5.
    const Vec2 between = {std::lerp(m_startVec2.x, m_endVec2.x, eased), std::lerp(m_startVec2.y, m_endVec2.y, eased)};
    switch (m_type) {
    case TransitionType::Translate: node.SetOffset(between); break;
    case TransitionType::Scale: node.SetScale(between.x); break;
    case TransitionType::Fade: node.SetOpacity(std::lerp(m_startValue, m_endValue, eased)); break;
    }
    return finished;
}

void TransitionManager::SetTransitions(TransitionCollection bringIn, TransitionCollection dismiss)
{
    m_transitions = {std::move(bringIn), std::move(dismiss)};
}

void TransitionManager::PlayTransition(TransitionPlacement placement, std::function<void()> transitionComplete)
{
    const TransitionCollection& transitions = m_transitions.at(Index(placement));
    if (transitions.empty()) {
        if (transitionComplete)
            transitionComplete();
        Log::Warning("No Transition exists on panel: {0} for placement: {1}", _node.Name(),
                     EnumName<TransitionPlacement::Count>(placement));
        return;
    }
    // A copy, since `Update` erases from it and the stored list must serve the next play.
    m_activeTransitions = transitions;
    m_activeTime = 0;
    m_bIsTransitioning = true;
    TransitionCompleteEvent = std::move(transitionComplete);

    // A frame may be drawn before the next step, and must not show the end state for a moment.
    for (const Transition& transition : transitions)
        transition.UpdateTransition(_node, 0);
}

void TransitionManager::Update(float seconds)
{
    if (!m_bIsTransitioning)
        return;
    m_activeTime += seconds;
    // The test also does the work: it sets the node, so a finished transition has applied its end
    // state before it is erased.
    std::erase_if(m_activeTransitions,
                  [&](const Transition& each) { return each.UpdateTransition(_node, m_activeTime); });
    if (m_activeTransitions.empty()) {
        // Cleared before the callback, which may start another list and set it again.
        m_bIsTransitioning = false;
        Complete();
    }
}

void TransitionManager::ForceEndTransitions()
{
    // One second past delay and length also meets the strict comparison that scales and fades
    // finish by.
    for (const Transition& transition : std::exchange(m_activeTransitions, {}))
        transition.UpdateTransition(_node, transition.m_time + transition.m_delay + 1);
    Complete();
}

void TransitionManager::Complete()
{
    // Taken out before the call, so that a callback which plays another list keeps the completion
    // it sets.
    if (const std::function<void()> completion = std::exchange(TransitionCompleteEvent, nullptr))
        completion();
}

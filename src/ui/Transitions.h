#pragma once

#include "engine/Node.h"
#include "ui/Tweener.h"

#include <array>

enum class TransitionPlacement { BringIn, Dismiss, Count };

/// One move, scale or fade of an item.
struct Transition {
    enum class TransitionType { Translate, Scale, Fade };

    TransitionType m_type = TransitionType::Fade;
    Tweener::Type m_easing = Tweener::Type::Cubic_EaseOut;
    Vec2 m_startVec2, m_endVec2;
    float m_startValue = 0, m_endValue = 1;
    float m_time = 0.2f;
    float m_delay = 0;

    static Transition Fade(float from, float to, float seconds);
    static Transition Slide(Vec2 from, Vec2 to, float seconds);
    static Transition Zoom(float from, float to, float seconds);

    /// Sets the item as it stands at that time of the list. True once the transition has finished.
    bool UpdateTransition(const Node& node, float time) const;
};

/// Plays an item's way in or way out: a list of transitions side by side.
class TransitionManager {
public:
    using TransitionCollection = std::vector<Transition>;

    explicit TransitionManager(Node node) : _node(std::move(node)) {}

    void SetTransitions(TransitionCollection bringIn, TransitionCollection dismiss);

    /// Replaces a running list, whose completion is dropped.
    void PlayTransition(TransitionPlacement placement, std::function<void()> transitionComplete = {});
    void ForceEndTransitions();
    bool IsTransitioning() const { return m_bIsTransitioning; }
    bool HasCompletionPending() const { return TransitionCompleteEvent != nullptr; }
    void Update(float seconds);

private:
    void Complete();

    Node _node;
    std::array<TransitionCollection, 2> m_transitions;
    TransitionCollection m_activeTransitions;
    std::function<void()> TransitionCompleteEvent;
    float m_activeTime = 0;
    bool m_bIsTransitioning = false;
};

#pragma once

#include "base/Event.h"
#include "engine/Node.h"
#include "ui/Tweener.h"

#include <array>

/// Items on a circle that the player turns, and that comes to rest with one of them in front.
/// Angles are in degrees, and 0 is the front. Whoever owns it passes on the pointer once a frame.
class CarouselList {
public:
    enum class CarouselControl { Drag, Press, Swipe };

    struct Setup {
        CarouselControl m_controlMethod = CarouselControl::Drag;
        Tweener::Type m_easing = Tweener::Type::Cubic_EaseOut;
        float m_radius = 10;
        float m_speed = 5; ///< Of a snap in degrees a second, and from the pointer's way to the turn.
        bool m_fakePerspective = false;
        float maxScale = 50, minScale = 10, hardMinScale = 10;
        float hideBeyondAngle = 180;
        float m_forcedSpacing = 0; ///< Between neighbours; with 0 the items share the whole circle.
        bool m_residualVelocity = false;
        bool m_rotateItems = false; ///< They face away from the centre, and so look narrower at the sides.
    };

    struct Pointer {
        bool down = false;
        Vec2 position;
    };

    explicit CarouselList(Setup setup) : _setup(setup), m_angleInc(setup.m_forcedSpacing) {}

    /// The item is placed about the origin of its parent.
    void AddItem(Node newItem);
    int GetItemCount() const { return static_cast<int>(m_listItems.size()); }
    Node GetItem(int index) const { return m_listItems.at(index).m_item; }
    Node GetFocusedItem() const { return GetItem(m_currentItemIndex); }
    float AngleOf(int index) const { return m_listItems.at(index).m_currentAngle; }
    void SetInteractable(bool state) { m_interactable = state; }

    void Update(float seconds, Pointer pointer);

    Event<> FocusChanged;

private:
    struct Item {
        Node m_item;
        float m_currentAngle = 0;
    };

    void FollowDrag(float seconds, Pointer pointer);
    void Release();
    void Coast();
    void Snap();
    /// True when a swipe has started a new rotation.
    bool FollowSwipe(Pointer pointer);
    void Rotate(float seconds);
    void Spread(float angle);
    void Place(const Item& item) const;

    Setup _setup;
    std::vector<Item> m_listItems;
    bool m_interactable = true;
    float m_angleInc = 0;
    float m_loopAngle = 0;
    int m_currentItemIndex = 0;

    float m_startAngle = 0, m_targetAngle = 0, tweenDur = 0;
    bool rotating = false;
    bool m_clockWise = true;

    bool _wasDown = false;
    Vec2 m_mouseStartLoc;
    float m_pressDuration = 0;
    std::array<float, 3> recentVelocity{};
    int velocityIterator = 0;
    float averageVelocity = 0;
};

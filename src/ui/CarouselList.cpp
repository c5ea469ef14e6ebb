/*
 * Turns a ring of items by drag or swipe and derives each item's place, depth and scale from its
 * angle. Update reads the pointer first and then advances a running turn through Rotate. Every
 * movement ends in Spread, which takes the angle of item 0 and lays out the others from it, so
 * that one angle stands for the whole ring. Drags come to rest through Snap, which sets the start
 * and target that Rotate eases between.
 */
#include "ui/CarouselList.h"

#include "base/Rounding.h"
#include "ui/UIManager.h"

#include <numbers>
#include <numeric>

namespace {

constexpr float kCircle = 360;
constexpr float kFriction = 0.95f;
constexpr float kLongestSwipeSeconds = 0.5f;
constexpr float kShortestSwipe = 40;
constexpr float kLeastSidewaysShare = 0.6f;
constexpr float kFrontShareOfSpacing = 0.45f;

// Wraps into 0 to 360 with both ends possible: 370 gives 10, -30 gives 330, but 360 stays 360.
float OnCircle(float angle)
{
    return angle > kCircle ? std::fmod(angle, kCircle) : angle < 0 ? kCircle - std::fmod(-angle, kCircle) : angle;
}

} // namespace

void CarouselList::AddItem(Node newItem)
{
    m_listItems.push_back({std::move(newItem)});
    const int count = GetItemCount();
    m_loopAngle = _setup.m_forcedSpacing * static_cast<float>(count) / 2;
    if (_setup.m_forcedSpacing <= 0)
        m_angleInc = kCircle / static_cast<float>(count);

    // Going backwards from the front, whatever lies beyond the loop's end is hung on in front of its neighbour.
    m_listItems[m_currentItemIndex].m_currentAngle = 0;
    // Runs downwards because a wrapped item needs its next neighbour's angle first. Five items 30
    // apart have a half loop of 75, so steps 4 and 3 land at 330 and 300, and step 2 at 60.
    for (int step = count - 1; step > 0; --step) {
        float angle = m_angleInc * static_cast<float>(step);
        if (count > 2 && m_loopAngle > 0 && angle > m_loopAngle)
            angle = AngleOf((m_currentItemIndex + step + 1) % count) - m_angleInc;
        m_listItems[(m_currentItemIndex + step) % count].m_currentAngle = OnCircle(angle);
    }
    for (const Item& item : m_listItems)
        Place(item);
}

void CarouselList::Update(float seconds, Pointer pointer)
{
    if (!m_interactable || m_listItems.empty())
        return;
    m_pressDuration += seconds;
    bool justStarted = false;
    if (!UIManager::Instance().InputLocked()) {
        if (pointer.down && !_wasDown) {
            m_mouseStartLoc = pointer.position;
            m_pressDuration = 0;
        }
        if (_setup.m_controlMethod == CarouselControl::Drag)
            FollowDrag(seconds, pointer);
        if (_setup.m_controlMethod == CarouselControl::Swipe && _wasDown && !pointer.down)
            justStarted = FollowSwipe(pointer);
        _wasDown = pointer.down;
    }
    if (rotating && !justStarted)
        Rotate(seconds);
}

void CarouselList::FollowDrag(float seconds, Pointer pointer)
{
    if (!pointer.down)
        return _wasDown ? Release() : Coast();
    if (!_wasDown) {
        recentVelocity = {};
        velocityIterator = 0;
        averageVelocity = 0;
        rotating = false;
        return;
    }
    const float step = (pointer.position.x - m_mouseStartLoc.x) * _setup.m_speed * seconds;
    recentVelocity[velocityIterator] = step;
    velocityIterator = (velocityIterator + 1) % 3;
    m_mouseStartLoc = pointer.position;
    Spread(AngleOf(0) - step);
}

void CarouselList::Release()
{
    const float mean = std::accumulate(recentVelocity.begin(), recentVelocity.end(), 0.0f) / 3;
    averageVelocity = _setup.m_residualVelocity ? std::abs(mean) : 0;
    m_clockWise = mean > 0;
    if (averageVelocity == 0)
        Snap();
}

void CarouselList::Coast()
{
    if (averageVelocity <= 0)
        return;
    // The velocity is in degrees a frame. From 2 it falls below 1 after 14 frames, and Snap then
    // takes over.
    Spread(AngleOf(0) + (m_clockWise ? -averageVelocity : averageVelocity));
    averageVelocity *= kFriction;
    if (averageVelocity < 1)
        Snap();
}

void CarouselList::Snap()
{
    averageVelocity = tweenDur = 0;
    m_startAngle = AngleOf(0);
    // With five items 72 apart and item 0 at 100, 1.39 spacings round to 1, so the ring turns back
    // to 72.
    m_targetAngle = m_angleInc * RoundHalfEven(m_startAngle / m_angleInc);
    m_clockWise = m_startAngle > m_targetAngle;
    rotating = true;
}

bool CarouselList::FollowSwipe(Pointer pointer)
{
    const float across = pointer.position.x - m_mouseStartLoc.x;
    const float length = std::hypot(across, pointer.position.y - m_mouseStartLoc.y);
    if (m_pressDuration > kLongestSwipeSeconds || std::abs(across) <= kShortestSwipe ||
        std::abs(across) < kLeastSidewaysShare * length)
        return false;
    m_clockWise = across > 0;
    tweenDur = 0;
    m_startAngle = AngleOf(0);
    // A swipe during a turn adds to the pending target: at 40 on the way to 72, the new target is
    // 144, not 112.
    m_targetAngle = (rotating ? m_targetAngle : m_startAngle) + (m_clockWise ? m_angleInc : -m_angleInc);
    return !std::exchange(rotating, true);
}

void CarouselList::Rotate(float seconds)
{
    float change = m_targetAngle - m_startAngle;
    change = change >= kCircle ? std::fmod(change, kCircle) : change;
    const float duration = std::abs(change) / _setup.m_speed;
    tweenDur += seconds;
    rotating = tweenDur <= duration && duration > 0;
    Spread(rotating ? Tweener::Tween(_setup.m_easing, tweenDur, m_startAngle, change, duration) : m_targetAngle);
}

void CarouselList::Spread(float angle)
{
    const float wholeLoop = m_angleInc * static_cast<float>(GetItemCount());
    for (int index = 0; index < GetItemCount(); ++index, angle += m_angleInc) {
        angle = OnCircle(angle);
        // An item after the first that falls in the gap is moved back one loop: with five items 30
        // apart, 90 lies beyond 75 and becomes -60, so 300.
        if (m_loopAngle > 0 && GetItemCount() > 2 && angle > m_loopAngle && angle < kCircle - m_loopAngle)
            angle = OnCircle(angle + (index > 0 || m_clockWise ? -wholeLoop : wholeLoop));
        m_listItems[index].m_currentAngle = angle;
        Place(m_listItems[index]);
        // Less than half a spacing, so two neighbours never both count as in front; between them
        // the last focus stays. The event is raised on each call that finds an item in front, even
        // the same one.
        if (std::min(angle, kCircle - angle) < kFrontShareOfSpacing * m_angleInc) {
            m_currentItemIndex = index;
            FocusChanged();
        }
    }
}

void CarouselList::Place(const Item& item) const
{
    const float fromFront = std::min(item.m_currentAngle, kCircle - item.m_currentAngle);
    // Falls with the distance from the front: between 50 and 10, an item at 90 degrees gets 30.
    const float scale = std::max(Lerp(_setup.maxScale, _setup.minScale, fromFront / 180), _setup.hardMinScale);
    const float radians = item.m_currentAngle * std::numbers::pi_v<float> / 180;
    item.m_item.SetVisible(fromFront <= _setup.hideBeyondAngle && !(_setup.m_fakePerspective && scale <= 0));
    item.m_item.SetPosition({-std::sin(radians) * _setup.m_radius, 0});
    item.m_item.Set("z", std::cos(radians));
    item.m_item.SetScale((_setup.m_fakePerspective ? scale : 1) *
                         (_setup.m_rotateItems ? std::abs(std::cos(radians)) : 1));
}

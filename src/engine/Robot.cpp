/*
 * Plays a finger and a keyboard by building Qt mouse and key events and sending them straight to
 * the window, which handles each before the call returns. Gestures on an item turn it and a share
 * of its size into a window point, then send a press, moves and a release. Points have to be
 * measured after any scrolling, since scrolling shifts them. Mouse events share one made-up clock
 * that runs on from gesture to gesture, while drags also step the window so that frames pass under
 * the finger. The remaining functions sort out which items can be seen, worked or read.
 */
#include "engine/Robot.h"

#include "engine/QtBridge.h"
#include "engine/Window.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

// An overhang up to this much, in item units, counts as rounding: it neither makes an area scroll
// nor an item unreachable.
constexpr qreal kTolerance = 1.5;

/// Far enough apart that two taps never make a double click.
constexpr quint64 kMillisecondsBetweenTaps = 1000;
// In milliseconds and only ever raised, so taps made by separate calls still stand apart.
quint64 s_timestamp = 0;

void SendPointer(QEvent::Type type, QPointF at, quint64 after = 0)
{
    // An `after` of 0 means the usual gap: 1000 before a press, 16 before anything else. From 0,
    // two taps fall at 1000, 1016, 2016 and 2032.
    s_timestamp += after ? after : type == QEvent::MouseButtonPress ? kMillisecondsBetweenTaps : 16;
    // Qt expects a move to name no button as its cause, and a release to list no button as still
    // down.
    QMouseEvent event(type, at, at, QuickWindow().mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    event.setTimestamp(s_timestamp);
    QCoreApplication::sendEvent(&QuickWindow(), &event);
}

void SendKey(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {})
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        QCoreApplication::sendEvent(&QuickWindow(), &event);
    }
}

QPointF PointOf(const Node& node, Vec2 share = {0.5f, 0.5f})
{
    const QQuickItem* item = node.Item();
    if (!item)
        throw LayoutError("There is nothing to point at");
    // In window coordinates: an unscaled item of 200 by 40 at (10, 100) gives (110, 120) for its
    // middle.
    return item->mapToScene({item->width() * share.x, item->height() * share.y});
}

void Move(QPointF from, QPointF to)
{
    constexpr int kMoves = 12;
    for (int move = 1; move <= kMoves; ++move) {
        // The first move is already one step past `from`, where the press was, and the last falls
        // on `to`. With both the same, the finger rests for twelve frames.
        SendPointer(QEvent::MouseMove, from + (to - from) * move / kMoves);
        Window::Instance().Step(1 / 60.0f);
    }
}

void Stroke(QPointF from, QPointF to)
{
    SendPointer(QEvent::MouseButtonPress, from);
    Move(from, to);
    SendPointer(QEvent::MouseButtonRelease, to);
}

QRectF BoundsIn(const QQuickItem& item, const QQuickItem* other)
{
    return item.mapRectToItem(other, {0, 0, item.width(), item.height()});
}

/// Scrolls along one axis, by as little as will do.
bool Reveal(QQuickItem& view, const char* position, qreal start, qreal end, qreal extent)
{
    // The smaller shift wins, so that an item larger than the view keeps its start in sight. In an
    // extent of 400, an item from 450 to 500 shifts by 100; one from 100 to 700 also shifts by
    // 100, as 300 would push its start out.
    const qreal shift = start < 0 ? start : end > extent ? std::min(start, end - extent) : 0;
    if (std::abs(shift) > kTolerance)
        view.setProperty(position, view.property(position).toReal() + shift);
    return std::abs(shift) > kTolerance;
}

bool ScrollsAcross(const QQuickItem& item)
{
    return item.inherits("QQuickFlickable") && item.property("contentWidth").toReal() > item.width() + kTolerance;
}

bool ScrollsDown(const QQuickItem& item)
{
    return item.inherits("QQuickFlickable") && item.property("contentHeight").toReal() > item.height() + kTolerance;
}

} // namespace

void Robot::ScrollIntoView(const Node& node)
{
    bool moved = false;
    for (QQuickItem* view = node.Item(); view && node; view = view->parentItem()) {
        // Measured afresh for each view, from the innermost outwards, because scrolling an inner
        // one has moved the item within the outer ones.
        const QRectF bounds = BoundsIn(*node.Item(), view);
        if (ScrollsAcross(*view))
            moved |= Reveal(*view, "contentX", bounds.left(), bounds.right(), view->width());
        if (ScrollsDown(*view))
            moved |= Reveal(*view, "contentY", bounds.top(), bounds.bottom(), view->height());
    }
    if (moved)
        Window::Instance().Capture({});
}

void Robot::Tap(const Node& node)
{
    TapAt(node, {0.5f, 0.5f});
}

void Robot::TapAt(const Node& node, Vec2 share)
{
    ScrollIntoView(node);
    const QPointF point = PointOf(node, share);
    TapInWindow({static_cast<float>(point.x()), static_cast<float>(point.y())});
}

void Robot::TapInWindow(Vec2 at)
{
    const QPointF point(at.x, at.y);
    SendPointer(QEvent::MouseButtonPress, point);
    SendPointer(QEvent::MouseButtonRelease, point);
    QEvent leave(QEvent::Leave); // A finger does not hover.
    QCoreApplication::sendEvent(&QuickWindow(), &leave);
}

void Robot::TapTwice(const Node& node, float secondsApart)
{
    ScrollIntoView(node);
    const QPointF point = PointOf(node);
    const auto apart = static_cast<quint64>(secondsApart * 1000);
    SendPointer(QEvent::MouseButtonPress, point);
    SendPointer(QEvent::MouseButtonRelease, point);
    // The gap counts from the release, 16 after the first press: for 0.25 seconds, 234 after the
    // release makes 250 between the presses. The least is 1, because 0 would ask for the usual
    // 1000.
    SendPointer(QEvent::MouseButtonPress, point, apart > 16 ? apart - 16 : 1);
    SendPointer(QEvent::MouseButtonDblClick, point, 1);
    SendPointer(QEvent::MouseButtonRelease, point);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&QuickWindow(), &leave);
}

void Robot::Drag(const Node& from, const Node& to)
{
    // The source comes last, as it is where the finger goes down. Bringing it in may move the
    // target again, so both points are taken only afterwards.
    ScrollIntoView(to);
    ScrollIntoView(from);
    Stroke(PointOf(from), PointOf(to));
}

void Robot::DragTo(const Node& from, const Node& to, Vec2 share, bool upFirst)
{
    ScrollIntoView(to);
    ScrollIntoView(from);
    const QPointF start = PointOf(from);
    const QPointF end = PointOf(to, share);
    SendPointer(QEvent::MouseButtonPress, start);
    // From (100, 500) to (300, 200), going up first turns at (100, 200). Otherwise the turn is the
    // start, and the first Move holds the finger still for twelve frames before it sets off.
    const QPointF turn = upFirst ? QPointF(start.x(), end.y()) : start;
    Move(start, turn);
    Move(turn, end);
    SendPointer(QEvent::MouseButtonRelease, end);
}

void Robot::DragBetween(const Node& from, Vec2 fromShare, const Node& to, Vec2 toShare, bool upFirst)
{
    const QPointF start = PointOf(from, fromShare);
    const QPointF end = PointOf(to, toShare);
    SendPointer(QEvent::MouseButtonPress, start);
    const QPointF turn = upFirst ? QPointF(start.x(), end.y()) : start;
    Move(start, turn);
    // A quick finger: the last move and the lift come between two frames.
    const QPointF last = end + (turn - end) / 12;
    // With 240 to go after the turn, this stops 20 short; the final move covers those 20 with no
    // Step before the release, unlike in DragTo.
    Move(turn, last);
    SendPointer(QEvent::MouseMove, end);
    SendPointer(QEvent::MouseButtonRelease, end);
}

void Robot::Swipe(const Node& node, Vec2 distance)
{
    // A negative y sends the finger up. The item is not scrolled into view first, and the stroke
    // may end outside it.
    Stroke(PointOf(node), PointOf(node) + QPointF(distance.x, distance.y));
}

void Robot::Type(std::string_view text)
{
    // Selects everything and deletes it, so an empty text just clears the field.
    SendKey(Qt::Key_A, {}, Qt::ControlModifier);
    SendKey(Qt::Key_Backspace);
    // The letter travels as the event's text, so no key code has to be found for it.
    for (const QChar letter : ToQt(text))
        SendKey(Qt::Key_unknown, letter);
}

void Robot::PressBack()
{
    SendKey(Qt::Key_Escape);
}

std::vector<Node> Robot::VisibleItems(const Node& root)
{
    std::vector<Node> items;
    // An item comes before those below it, the root itself is left out, and a hidden or spare
    // child takes its whole branch with it.
    for (const Node& child : root.Children()) {
        // A list keeps rows that it is not using, and marks them as spare.
        if (!child.IsVisible() || child.Item()->property("spare").toBool())
            continue;
        items.push_back(child);
        const std::vector<Node> below = VisibleItems(child);
        items.insert(items.end(), below.begin(), below.end());
    }
    return items;
}

bool Robot::IsControl(const Node& node)
{
    const QQuickItem* item = node.Item();
    // Asked by class name, since Qt keeps these classes out of its public headers.
    return item && (item->inherits("QQuickAbstractButton") || item->inherits("QQuickSlider") ||
                    item->inherits("QQuickTextInput") || node.Has("dropTarget"));
}

bool Robot::IsText(const Node& node)
{
    return node && node.Item()->inherits("QQuickText");
}

bool Robot::IsReachable(const Node& node)
{
    const QQuickItem* across = node.Item();
    const QQuickItem* down = node.Item();
    // Needs a node with an item. The walk goes on to the top, so the outermost area that scrolls
    // each way stands in for the item on that axis: a row far below the foot of a list passes the
    // vertical test if the list itself fits the window's height.
    for (const QQuickItem* view = node.Item()->parentItem(); view; view = view->parentItem()) {
        across = ScrollsAcross(*view) ? view : across;
        down = ScrollsDown(*view) ? view : down;
    }
    const QRectF wide = BoundsIn(*across, nullptr);
    const QRectF tall = BoundsIn(*down, nullptr);
    return wide.left() > -kTolerance && wide.right() < QuickWindow().width() + kTolerance && tall.top() > -kTolerance &&
           tall.bottom() < QuickWindow().height() + kTolerance;
}

#pragma once

#include "engine/Node.h"

/// Works the window with real pointer and key events, for the tour and the tests.
namespace Robot {

/// Scrolls the item into view and taps its middle.
void Tap(const Node& node);
/// Taps at a share of the item's width and height.
void TapAt(const Node& node, Vec2 share);
/// Taps that point of the window, whatever lies there.
void TapInWindow(Vec2 at);
/// Taps the item's middle twice, the second press that long after the first, as a quick finger does. The window is
/// told of the double click with the second press, as the platform tells it.
void TapTwice(const Node& node, float secondsApart);
void Drag(const Node& from, const Node& to);
/// Drags from the item's middle to that share of the other's width and height; with `upFirst` the finger goes
/// straight up to the other's height before it goes across.
void DragTo(const Node& from, const Node& to, Vec2 share, bool upFirst = false);
/// Drags from that share of one item to that share of the other, scrolling neither: the finger sets off wherever the
/// item stands, seen whole or not. With `upFirst` it goes straight up before it goes across.
void DragBetween(const Node& from, Vec2 fromShare, const Node& to, Vec2 toShare, bool upFirst = false);
void Swipe(const Node& node, Vec2 distance);
/// Replaces what the field with the focus holds.
void Type(std::string_view text);
void PressBack();

/// Moves every list and scrolling area around the item until it can be seen.
void ScrollIntoView(const Node& node);

/// The visible items below the node, in the order of the layout.
std::vector<Node> VisibleItems(const Node& root);
bool IsControl(const Node& node);
/// Whether the item draws its own `text`.
bool IsText(const Node& node);

/// Whether the item lies inside the window, or inside something that scrolls its way and does.
bool IsReachable(const Node& node);

} // namespace Robot

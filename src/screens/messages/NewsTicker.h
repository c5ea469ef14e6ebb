#pragma once

#include "base/Routine.h"
#include "engine/Widgets.h"
#include "game/messages/news/NewsBar.h"

/// The kit's `NewsTicker`: the lines of a `NewsBar`, which move up by one every few seconds.
///
///     NewsTicker _news{Find("news"), NewsBar::NewsType::results};
class NewsTicker : public Widget {
public:
    NewsTicker(Node node, NewsBar::NewsType type) : Widget(std::move(node)), _bar(type) {}

    /// Gathers today's lines and starts from the first; for the owner's `Refresh`.
    void Startup();

private:
    Routine Scroll();

    NewsBar _bar;
    RoutineOwner _routines;
};

#pragma once

#include "game/messages/news/NewsPaperHeadline.h"

#include <string>

class RecordIo;

/// A headline waiting in the queue. What its parameters mean depends on its kind; unused ones are -1.
struct NewspaperData {
    NewsPaperHeadline PendingNewsPaperHeadline = NewsPaperHeadline::None;
    int PendingNewsIntPaperParam1 = -1;
    int PendingNewsIntPaperParam2 = -1;
    int PendingNewsIntPaperParam3 = -1;
    std::string PendingNewsStringPaperParam1;
    int PendingNewsDayIdx = 0; ///< Days still to wait.

    void Fields(RecordIo& io);
};

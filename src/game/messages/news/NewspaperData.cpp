/*
 * Passes a queued headline's six fields to a RecordIo in one fixed sequence, the kind together
 * with its last enumerator.
 */
#include "game/messages/news/NewspaperData.h"

#include "base/RecordIo.h"

void NewspaperData::Fields(RecordIo& io)
{
    io.Enum<int32_t>(PendingNewsPaperHeadline, static_cast<NewsPaperHeadline>(kNewsPaperHeadlineCount - 1));
    io.I32(PendingNewsIntPaperParam1);
    io.I32(PendingNewsIntPaperParam2);
    io.I32(PendingNewsIntPaperParam3);
    io.Text(PendingNewsStringPaperParam1);
    io.I32(PendingNewsDayIdx);
}

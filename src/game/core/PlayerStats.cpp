/*
 * Runs the season figures through one shared field list, whichever stream type is given.
 */
#include "game/core/PlayerStats.h"

#include "base/RecordIo.h"

void PlayerSeasonStats::Fields(RecordIo& io)
{
    FieldsOf(io);
}

void PlayerSeasonStats::Fields(RecordWriter& io)
{
    FieldsOf(io);
}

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

template <class Io>
void PlayerSeasonStats::FieldsOf(Io& io)
{
    io.U8(_matchesPlayed);
    io.U16(_assists);
    io.U16(_successfulPasses);
    io.U16(_failedPasses);
    io.U16(_shots);
    io.U16(_leagueGoals);
    io.U16(_nlGoals);
    io.U16(_yellowCards);
    io.U16(_redCards);
    io.U8(_matchesAvailableForSelection);
    io.I16(_subbedOn);
    io.U16(_fouls);
    io.U8(_starPlayer);
}

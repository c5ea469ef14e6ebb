#pragma once

class RecordIo;
class RecordWriter;

/// What a player has done this season.
struct PlayerSeasonStats {
    int _matchesPlayed = 0;
    int _assists = 0;
    int _successfulPasses = 0;
    int _failedPasses = 0;
    int _shots = 0;
    int _leagueGoals = 0;
    int _nlGoals = 0; ///< Goals outside the league.
    int _yellowCards = 0;
    int _redCards = 0;
    int _matchesAvailableForSelection = 0;
    int _subbedOn = 0;
    int _fouls = 0;
    int _starPlayer = 0;

    int Goals() const { return _leagueGoals + _nlGoals; }
    void Fields(RecordIo& io);
    void Fields(RecordWriter& io);
    /// The list of fields for any reader or writer, here so that a player's record can be written in one piece.
    template <class Io>
    void FieldsOf(Io& io)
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
    bool operator==(const PlayerSeasonStats&) const = default;
};

/// What a player did in his last match. Not saved.
struct PlayerMatchStats {
    int _shots = 0;
    int _assists = 0;
    int _successfulPasses = 0;
    int _failedPasses = 0;
    bool _tookPenalty = false;
    int _goals = 0;
    int _yellowCards = 0;
    int _redCards = 0;
    int _endTime = -1; ///< Match clock in seconds when he left the pitch; -1 when he stayed on.
    int _fouls = 0;
};

#pragma once

#include "base/Date.h"
#include "game/core/MatchStats.h"

#include <optional>
#include <string>

class Club;
class Player;
class RecordIo;
class RecordWriter;

enum class FixtureType { Friendly, DomCup, League, Playoffs, Euro, Champs, Copa, WinnersCup, SuperCup, U23 };

/// One match, scheduled or played.
class Fixture {
public:
    struct Score {
        int home = 0;
        int away = 0;
        bool operator==(const Score&) const = default;
    };

    static constexpr int kNoOtherLeg = -1;

    // Saved.
    std::string _compID;
    int _gameID = 0;
    Date _matchDate;
    int _round = 1;
    int _replay = kNoOtherLeg; ///< The game id of the other leg of a tie.
    bool _played = false;
    int _homeScore = 0;
    int _awayScore = 0;
    int _homePenalties = 0;
    int _awayPenalties = 0;
    int _homeTeamID = 0;
    int _awayTeamID = 0;
    FixtureType _fixtureType = FixtureType::Friendly;

    // In memory only.
    Club* _homeTeam = nullptr; ///< Null until `Initialise`, and when no club has the id.
    Club* _awayTeam = nullptr;
    std::optional<MatchStats> homeTeamStats; ///< Set when the match ends.
    std::optional<MatchStats> awayTeamStats;

    void Fields(RecordIo& io);
    void Fields(RecordWriter& io);
    /// A file keeps the text of its day, which seldom changes from one save to the next.
    static constexpr size_t kKeptDates = 1;
    /// Finds the two clubs by their ids.
    void Initialise();

    bool Involves(int clubID) const { return _homeTeamID == clubID || _awayTeamID == clubID; }
    /// By this match alone, where a shoot-out outweighs the score. Null before it is played and after a draw.
    Club* GetWinner() const;
    Club* GetLoser() const;
    bool WentToPenalties() const { return _homePenalties != 0 || _awayPenalties != 0; }
    bool IsSecondLegMatch() const;
    /// The given goals, plus those of the first leg when this is the second.
    Score GetAggregateScore(int homeGoals, int awayGoals) const;

    void SetMatchStats(const MatchStats& home, const MatchStats& away);
    /// Null when the match has none.
    const MatchStats* GetTeamStats(bool homeTeam) const;
    Player* GetStarPlayer() const;

    /// With `onMatchCompletion` the crowd also counts for the user's records, achievements and standing with the fans.
    int GetAttendance(bool onMatchCompletion = false) const;

private:
    template <class Io>
    void FieldsOf(Io& io);
    int GetNeutralVenueAttendance() const;
    int GetTicketDemand() const;
};

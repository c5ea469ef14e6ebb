#pragma once

#include <vector>

class Club;
class Fixture;

// A club's latest results, most recent first. A shoot-out decides a level match.
class RecentForm {
public:
    enum class Result { Defeat, Draw, Win };

    static constexpr int kWholeSeason = -1;

    // At most `games` matches of any competition.
    RecentForm(const Club& club, int games);
    // At most `games` matches of the club's league; none if it has no league.
    static RecentForm InLeague(const Club& club, int games);

    int Games() const { return static_cast<int>(_fixtures.size()); }
    // These two need `gamesAgo < Games()`.
    const Fixture& Match(int gamesAgo) const { return *_fixtures[gamesAgo]; }
    Result ResultOf(int gamesAgo) const;
    // False after a friendly, and before the first match.
    bool LastWasCompetitive() const;

    int Points() const { return PointsInLast(Games()); }
    int PointsInLast(int games) const;
    // 0 without a match.
    float PointsPerGame() const;
    int GoalsScored() const;

    int WinningRun() const;
    int LosingRun() const;
    int UnbeatenRun() const;
    int WinlessRun() const;

private:
    RecentForm(const Club& club, std::vector<Fixture*> fixtures);
    int RunBetween(Result worst, Result best) const;

    const Club& _club;
    std::vector<Fixture*> _fixtures;
};

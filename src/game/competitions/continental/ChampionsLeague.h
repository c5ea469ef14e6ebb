#pragma once

#include "game/competitions/continental/ContinentalCup.h"

/// Europe's top competition: two qualifying rounds, the groups (round 3), three knockout rounds and the final.
class ChampionsLeague : public ContinentalCup {
public:
    static constexpr int kLastQualifyingRound = 2;
    static constexpr int kGroupRound = 3;

    ChampionsLeague();

    /// Opens a season with the draw of the first qualifying round.
    void Initialise();

    /// The club that holds a league place once the two European holders are passed over; may be null.
    static Club* GetQualifyingTeam(Country country, int intendedRank);
    /// Who enters at the first qualifying round, at the second, and at the group stage.
    static std::vector<Club*> GetThisSeasonsChampionsLeagueQ1QualifiersFromMajorLeagues();
    static std::vector<Club*> GetThisSeasonsChampionsLeagueQ2QualifiersFromMajorLeagues();
    static std::vector<Club*> GetThisSeasonsChampionsLeagueR1QualifiersFromMajorLeagues();

    /// Every club drawn so far into the qualifying rounds and the groups.
    std::vector<Club*> Participants() const;

private:
    void ReportQualifier(const Fixture& fixture) override;
    void PunishGroupExit(Club& club, int place) const override;
    void RecordHolder(const Club& winner) const override;

    void DrawSecondQualifyingRound();
    void DrawGroupStage();
};

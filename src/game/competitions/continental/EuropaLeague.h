#pragma once

#include "game/competitions/continental/ContinentalCup.h"

/// Europe's second competition: a qualifying round, the groups (round 2), a play-off between the runners-up and the
/// clubs placed third in the top competition's groups, three more knockout rounds and the final.
class EuropaLeague : public ContinentalCup {
public:
    EuropaLeague();

    void Clear();
    /// Opens a season with the draw of the qualifying round.
    void InitialiseQualifiers();
    /// Draws the groups if both European competitions have just finished qualifying; either may be the last to.
    void DrawGroupsWhenReady();
    void Load() override;
    int GetRevenueType(const Fixture& fixture) const override;

    /// The club that holds a qualifying place once the holders and the cup winner are passed over; may be null.
    static Club* GetQualifyingTeam(Country country, int intendedRank);
    /// A forecast for the boards and their budgets; the draw has its own, finer rules.
    static std::vector<Club*>
    GetThisSeasonsEuropaLeagueQualifiersFromMajorLeagues(const std::vector<Club*>& championsLeagueParticipants);

private:
    void InitialiseGroupStage(const std::vector<Club*>& inTopCompetition);

    void ReportQualifier(const Fixture& fixture) override;
    void EndGroupStage() override;
    void DrawNextRound(int round, const std::vector<Club*>& winners) override;
    void RecordHolder(const Club& winner) const override;
    void RewardUser() const override;
};

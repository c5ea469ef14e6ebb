#pragma once

#include "game/competitions/continental/ContinentalCup.h"

/// The competition of the Americas: the groups (round 1), three knockout rounds and the final.
class CopaLibertadores : public ContinentalCup {
public:
    CopaLibertadores();

    /// Opens a season with the group draw.
    void Initialise();
    void Load() override;

    /// A forecast for the boards and their budgets; the draw has its own places.
    static std::vector<Club*> GetThisSeasonsCopaLibertadoresQualifiersFromMajorLeagues();

private:
    void PayGroupMatch(const Fixture& fixture) const override;
    void RecordHolder(const Club& winner) const override;
    bool CanStandIn(const Club& club) const override;
};

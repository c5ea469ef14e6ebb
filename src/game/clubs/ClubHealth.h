#pragma once

#include <string>

/// Rates twelve sides of the user's club, so that he can see where it needs work.
namespace ClubHealth {

enum class Health { Poor, Okay, Good };

enum class HintType {
    ManagerRating,
    ManagerMorale,
    StaffRating,
    SquadRating,
    SquadMorale,
    SquadFitness,
    Injuries,
    AverageAge,
    Playstyle,
    Atrractiveness,
    ProfitLoss,
    SquadDynamic,
    Max,
};

/// Everything is `Okay` for a user without a club.
Health GetHealth(HintType hintType);
/// The side's name. A user who manages the club himself reads of his own ability and morale, not of a manager's.
std::string GetHintName(HintType hintType);
std::string GetHealthText(HintType hintType, Health health);

/// A general piece of advice. Drawing it never changes a career.
std::string RandomHint();

} // namespace ClubHealth

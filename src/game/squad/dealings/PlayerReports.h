#pragma once

#include "game/core/PlayerTypes.h"
#include "text/Term.h"

#include <array>
#include <optional>
#include <vector>

class Club;
class Player;
class Staff;
struct PlayerScoutReport;

/// What the scouts make of a player for a club. A statement may have no text.
struct ScoutReport {
    ScoutReport(const Player& player, Club& club);

    Term quality, style, standing, interest;
    ClubApproachResponse response;
};

/// The player he could become.
struct PotentialReport {
    explicit PotentialReport(const Player& player);

    int overall;
    std::array<int, 7> skills; ///< As `PlayerReports::SkillsOf`.
    Term verdict, behaviour;
};

/// What the user can find out about a player, and how he asks for more.
namespace PlayerReports {

/// Goalkeeping, defending, midfielding, attacking, finishing, crossing and pace.
std::array<int, 7> SkillsOf(const Player& player);

enum class Aptitude { None, Fair, Good, Best };
Aptitude AptitudeFor(const Player& player, PlayingPosition position);

enum class Growth { ToCome, Achieved, Decline };
Growth GrowthOf(const Player& player);

/// In per cent; nothing before his first pass.
std::optional<float> PassSuccess(const Player& player);

/// Null without a club.
Staff* GetScoutForReport(const Player& player);
/// The scout names his price, unless there is a report already or one on its way.
void OnScoutPlayer(const Player& player, bool withPotential);
void OnPotentialReport(const Player& player);
/// Those that have days left to run, on players who are still in the world.
std::vector<PlayerScoutReport> ReportsInProgress();

} // namespace PlayerReports

#pragma once

#include "game/clubs/stadium/ConstructionJob.h"

#include <memory>
#include <optional>
#include <string>

class Club;

/// What the user's club may build next, and what stands in the way.
namespace BuildingPlans {

/// The stadium tier, the seating tier or a facility's level.
int Level(const Club& club, ConstructionType type);
int TopLevel(ConstructionType type);
/// In the club's money. A facility rises one level at a time, whatever `newLevel` says.
int Cost(const Club& club, ConstructionType type, int newLevel);
int Days(const Club& club, ConstructionType type, int newLevel);

/// Null when there is none. Of two jobs of one kind, the later.
std::shared_ptr<ConstructionJob> RunningJob(const Club& club, ConstructionType type);
/// The job on a new stadium, or else that on the seating.
std::shared_ptr<ConstructionJob> RunningStadiumJob(const Club& club);

/// Why it cannot go up a level, however rich the club is and whether or not the builders are in.
std::optional<std::string> Obstacle(const Club& club, ConstructionType type);
/// Nothing stands in the way, and the builders are not at it already.
bool CanStart(const Club& club, ConstructionType type);
/// Why the calendar or the bank stops work of that price. `ConstructionType::max` stands for any work.
std::optional<std::string> SpendingBlock(ConstructionType type, int cost);

/// The highest stadium tier that the architects will draw for the club.
int HighestTierOnOffer(const Club& club);
/// The growth of the fanbase that they promise for it, in per cent.
int PromisedFanbaseIncrease(const Club& club, int tier);

/// In coins; nothing for a job that is already expedited.
std::optional<int> ExpeditePrice(const ConstructionJob& job);

} // namespace BuildingPlans

#pragma once

#include "screens/stadium/models/ModelKit.h"

/// The club's grounds as low-polygon models. Each is built round the kit's spot; tiers and levels count from 1.
namespace GroundsModels {

/// The highest tier whose stands are seen to grow with the seating.
inline constexpr int kLastTierWithSeatingSteps = 5;

void Stadium(const ModelKit& kit, int tier, int seating, const Livery& livery);
void StadiumFences(const ModelKit& kit, int tier);
/// Round the stand that is rebuilt on the way from that seating tier to the next.
void SeatingFences(const ModelKit& kit, int tier, int seating);

void Facilities(const ModelKit& kit, int level, const Livery& livery);
void YouthGround(const ModelKit& kit, int level, const Livery& livery);
void TrainingGround(const ModelKit& kit, int level, const Livery& livery);
void FitnessCentre(const ModelKit& kit, int level, const Livery& livery);
void MedicalCentre(const ModelKit& kit, int level, const Livery& livery);

/// Bare grass, as far as the eye can see.
void Meadow(const ModelKit& kit);
/// The roads between the club's plots, and the town beyond them.
void Town(const ModelKit& kit, const Livery& livery);

} // namespace GroundsModels

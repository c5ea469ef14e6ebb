/*
 * Lists the buildings of the grounds in one constant table and works out from a building's level
 * where the camera looks and from how far. The rows must stand in the order of FocusTarget,
 * because Of uses the enum value as the row number.
 */
#pragma once

#include "game/clubs/stadium/ConstructionJob.h"
#include "screens/stadium/CameraController.h"
#include "screens/stadium/models/GroundsModels.h"

/// One building's place in the grounds.
struct Site {
    FocusTarget target;
    ConstructionType type;
    const char* term;
    Vec3 centre;
    Vec2 plot;
    float viewingDistance; ///< It grows with the level.
    // Null for the stadium, which is drawn by calls that also take its seating.
    void (*model)(const ModelKit&, int level, const Livery&);

    static const Site& Of(FocusTarget target);
    Vec3 Focus(int level) const;
    CameraSettings Settings(int level) const;
};

// clang-format off
inline constexpr Site kSites[] = {
    {FocusTarget::Stadium,        ConstructionType::stadium,        "Grounds.Stadium", {},              {},         185, nullptr},
    {FocusTarget::Facilities,     ConstructionType::facilities,     "Facilities",      {200, 0, 70},    {100, 80},  130, GroundsModels::Facilities},
    {FocusTarget::YouthGround,    ConstructionType::academy,        "Youth Academy",   {-215, 0, 66},   {130, 90},  160, GroundsModels::YouthGround},
    {FocusTarget::TrainingGround, ConstructionType::trainingGround, "Training Ground", {-230, 0, -55},  {160, 104}, 195, GroundsModels::TrainingGround},
    {FocusTarget::FitnessCenter,  ConstructionType::fitness,        "Grounds.Fitness", {-62, 0, 166},   {96, 72},   120, GroundsModels::FitnessCentre},
    {FocusTarget::MedicalCenter,  ConstructionType::medical,        "Grounds.Medical", {62, 0, 166},    {96, 72},   120, GroundsModels::MedicalCentre},
};
// clang-format on

inline const Site& Site::Of(FocusTarget target)
{
    // The target must be a real building: Count lies one past the last row.
    return kSites[static_cast<size_t>(target)];
}

inline Vec3 Site::Focus(int level) const
{
    // The first pitch lies in the west of its plot, and the rest is built as the level rises.
    const bool hasPitches = target == FocusTarget::YouthGround || target == FocusTarget::TrainingGround;
    // At level 1 the youth ground is looked at 130 / 7, about 18.6, west of its centre and 0.7 up.
    // From level 3 the shift west is gone.
    return centre +
           Vec3{hasPitches && level < 3 ? -plot.x / 7 : 0, level * (target == FocusTarget::Stadium ? 1.5f : 0.7f), 0};
}

inline CameraSettings Site::Settings(int level) const
{
    // For the facilities at level 2 this gives 130 * 0.8 = 104. The angles and limits keep their
    // defaults.
    if (target != FocusTarget::Stadium)
        return {.defaultDistance = viewingDistance * (0.7f + 0.05f * level)};
    // At level 3 the stadium is seen from 254 at a pitch of 35, and no closer than 135.
    return {.defaultDistance = viewingDistance + 23 * level,
            .defaultYAngle = 32.0f + level,
            .minDistance = 90.0f + 15 * level};
}

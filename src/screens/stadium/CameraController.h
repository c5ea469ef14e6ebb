#pragma once

#include "engine/Node.h"
#include "engine/Solid.h"

#include <array>

/// The buildings of the grounds, in the order in which the camera visits them.
enum class FocusTarget { Stadium, Facilities, YouthGround, TrainingGround, FitnessCenter, MedicalCenter, Count };

/// How one building may be looked at, in metres and degrees. X is the yaw and Y the pitch.
struct CameraSettings {
    float defaultDistance = 150;
    float defaultXAngle = -24, defaultYAngle = 36;
    float minDistance = 70, maxDistance = 620;
    int yMinLimit = 22, yMaxLimit = 80;
};

/// Orbits the building in focus as the player drags and zooms, and flies from one building to the next.
class CameraController {
public:
    /// What the player has done since the last frame, in design units with y up.
    struct Input {
        Vec2 drag;
        float pinch = 0; ///< How much farther apart the two fingers are.
        float wheel = 0;
    };

    void UpdateFocusTarget(FocusTarget building, Vec3 focus, const CameraSettings& settings);
    /// Starts high above the stadium, and flies down to it.
    void Init();
    /// The flight cannot be interrupted by input.
    void SetFocus(FocusTarget newTarget);
    void Update(float seconds, const Input& input);
    void LogAngles() const;

    FocusTarget CurrentFocusTarget() const { return _activeTarget; }
    bool IsFlying() const { return targetTweening; }
    const SolidCamera& View() const { return _view; }

    static CameraSettings AlterSettingsForOrientation(CameraSettings cameraSettings);
    static float ClampAngle(float angle, float min, float max);
    static SolidCamera LookingAt(Vec3 focus, float pitch, float yaw, float distance);

private:
    struct Viewpoint {
        Vec3 focus;
        CameraSettings settings;
    };

    void Fly(float seconds);
    void Orbit(float seconds, const Input& input);
    /// Answers the angle that is left to turn.
    float Turn(float share);

    std::array<Viewpoint, static_cast<size_t>(FocusTarget::Count)> _viewpoints;
    FocusTarget _activeTarget = FocusTarget::Stadium;
    CameraSettings _activeSettings;
    SolidCamera _view;
    Vec3 target, desiredPosition;
    float xDeg = 0, yDeg = 0;
    float currentDistance = 0, desiredDistance = 0;
    bool targetTweening = false;
};

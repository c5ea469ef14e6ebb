/*
 * Moves the camera in two modes, a flight to a new building and an orbit around the one in focus.
 * SetFocus copies the stored viewpoint and starts the flight, and Fly hands over to Orbit once it
 * is close enough. The viewpoints must therefore be filled through UpdateFocusTarget before Init
 * or SetFocus is called. xDeg, yDeg and desiredDistance are where the camera is heading, while
 * _view and currentDistance trail behind them.
 */
#include "screens/stadium/CameraController.h"

#include "base/DebugLog.h"
#include "base/Enums.h"
#include "base/Log.h"
#include "base/Rounding.h"
#include "game/core/DataManager.h"

namespace {

// This comes to 0.3 degrees a unit, so a drag of 100 units turns the view by 30 degrees.
constexpr float kDegreesPerDrag = 150 * 0.002f;
constexpr float kZoomRate = 40 * 0.0025f;
constexpr float kPanSpeed = 6; // This and the next are rates of approach, per second.
constexpr float kZoomDampening = 9;
constexpr float kPanEndThreshold = 0.3f;
constexpr float kRotEndThreshold = 0.1f;
constexpr float kDefaultOrbitAngle = 60;
constexpr float kLandscapeDistance = 1.2f;

} // namespace

CameraSettings CameraController::AlterSettingsForOrientation(CameraSettings cameraSettings)
{
    if (DataManager::Landscape)
        cameraSettings.defaultDistance *= kLandscapeDistance;
    return cameraSettings;
}

float CameraController::ClampAngle(float angle, float min, float max)
{
    // At most one full turn is taken off or added before the limits apply. With limits of 22 and
    // 80, 370 becomes 10 and then 22.
    return Clamp(angle < -360 ? angle + 360 : angle > 360 ? angle - 360 : angle, min, max);
}

SolidCamera CameraController::LookingAt(Vec3 focus, float pitch, float yaw, float distance)
{
    SolidCamera view{.pitch = pitch, .yaw = yaw};
    // Steps back from the focus against the line of sight, so the focus lies straight ahead at the
    // given distance.
    view.position = focus - view.Forward() * distance;
    return view;
}

void CameraController::UpdateFocusTarget(FocusTarget building, Vec3 focus, const CameraSettings& settings)
{
    // Only stored here: the camera goes on with its copied target and settings until the next
    // SetFocus.
    _viewpoints.at(Index(building)) = {focus, settings};
}

void CameraController::Init()
{
    const Viewpoint& stadium = _viewpoints.front();
    _view = LookingAt(stadium.focus, kDefaultOrbitAngle, 0, stadium.settings.maxDistance);
    SetFocus(FocusTarget::Stadium);
}

void CameraController::SetFocus(FocusTarget newTarget)
{
    const Viewpoint& viewpoint = _viewpoints.at(Index(newTarget));
    _activeTarget = newTarget;
    _activeSettings = AlterSettingsForOrientation(viewpoint.settings);
    target = viewpoint.focus;
    xDeg = _activeSettings.defaultXAngle;
    yDeg = _activeSettings.defaultYAngle;
    desiredPosition = LookingAt(target, yDeg, xDeg, _activeSettings.defaultDistance).position;
    // With the view at 350 and a goal of -24, the difference of 374 shrinks to 14, so the flight
    // starts from -10 and turns 14 degrees.
    _view.yaw = xDeg + std::remainder(_view.yaw - xDeg, 360.0f); // The short way round.
    targetTweening = true;
}

void CameraController::Update(float seconds, const Input& input)
{
    if (targetTweening)
        Fly(seconds);
    else
        Orbit(seconds, input);
}

float CameraController::Turn(float share)
{
    _view.pitch = Lerp(_view.pitch, yDeg, share);
    _view.yaw = Lerp(_view.yaw, xDeg, share);
    return std::hypot(yDeg - _view.pitch, xDeg - _view.yaw);
}

void CameraController::Fly(float seconds)
{
    // The cap keeps a long frame from overshooting: 0.1 seconds covers 0.6 of the way, and 0.5
    // seconds covers all of it.
    const float share = std::min(seconds * kPanSpeed, 1.0f);
    _view.position = _view.position + (desiredPosition - _view.position) * share;
    // Turn also moves the view, so it stands first, where the short circuit cannot skip it.
    if (Turn(share) >= kRotEndThreshold || (desiredPosition - _view.position).Length() >= kPanEndThreshold)
        return;
    currentDistance = desiredDistance = _activeSettings.defaultDistance;
    // Settles exactly on the goal, so that Orbit starts without a leftover offset.
    _view = LookingAt(target, yDeg, xDeg, currentDistance);
    targetTweening = false;
}

void CameraController::Orbit(float seconds, const Input& input)
{
    // The step grows with the distance: at 200, a pinch of 10 over 0.02 seconds brings the camera
    // 4 closer.
    desiredDistance -= (input.pinch + input.wheel) * seconds * kZoomRate * desiredDistance;
    desiredDistance = Clamp(desiredDistance, _activeSettings.minDistance, _activeSettings.maxDistance);
    xDeg += input.drag.x * kDegreesPerDrag;
    yDeg = ClampAngle(yDeg - input.drag.y * kDegreesPerDrag, _activeSettings.yMinLimit, _activeSettings.yMaxLimit);

    Turn(seconds * kZoomDampening);
    currentDistance = Lerp(currentDistance, desiredDistance, seconds * kZoomDampening);
    _view = LookingAt(target, _view.pitch, _view.yaw, currentDistance);
}

void CameraController::LogAngles() const
{
    Log::Debug("x angle = {0} y Angle = {1} Distance = {2}", xDeg, yDeg, currentDistance);
}

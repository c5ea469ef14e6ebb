/*
 * Drives the stadium camera at 60 frames a second around one focus target and checks its flight
 * and its limits. SetFocus starts a flight, and only once that is over does input take effect, so
 * a test of the controls must let it finish first.
 */
#include "screens/stadium/CameraController.h"

#include "game/core/DataManager.h"

#include <gtest/gtest.h>

namespace {

class GroundsCamera : public testing::Test {
protected:
    static constexpr Vec3 kClinic = {60, 0, 160};

    GroundsCamera()
    {
        camera.UpdateFocusTarget(FocusTarget::MedicalCenter, kClinic,
                                 {.defaultDistance = 100, .minDistance = 50, .maxDistance = 300, .yMaxLimit = 70});
        camera.Init();
    }
    // The orientation is shared by the whole program, so the value saved when the fixture was
    // built is put back for later tests.
    ~GroundsCamera() override { DataManager::Landscape = _wasLandscape; }

    void Run(int frames, const CameraController::Input& input = {})
    {
        for (int frame = 0; frame < frames; ++frame)
            camera.Update(1 / 60.0f, input);
    }
    float Distance() const { return (camera.View().position - kClinic).Length(); }

    CameraController camera;

private:
    bool _wasLandscape = DataManager::Landscape;
};

} // namespace

TEST_F(GroundsCamera, AFlightIgnoresInputAndEndsFartherAwayInLandscape)
{
    for (const bool landscape : {false, true}) {
        DataManager::Landscape = landscape;
        camera.SetFocus(FocusTarget::MedicalCenter);
        // Input falls within the first 10 of 90 frames. Had it counted, the distance or the yaw
        // would miss the defaults below.
        Run(10, {.drag = {50, 50}, .wheel = 60});
        Run(80);
        EXPECT_FALSE(camera.IsFlying());
        EXPECT_NEAR(Distance(), landscape ? 120 : 100, 0.01);
        EXPECT_NEAR(camera.View().yaw, CameraSettings().defaultXAngle, 0.01);
    }
}

TEST_F(GroundsCamera, ZoomAndPitchStopAtTheirLimitsWhileTheYawTurnsOn)
{
    camera.SetFocus(FocusTarget::MedicalCenter);
    Run(90);
    Run(200, {.drag = {10, -10}, .pinch = 20});
    EXPECT_NEAR(Distance(), 50, 0.1);
    EXPECT_NEAR(camera.View().pitch, 70, 0.1);
    // The yaw is not wrapped at a full turn, so it can pass 360.
    EXPECT_GT(camera.View().yaw, 360);
    Run(200, {.wheel = -60});
    EXPECT_NEAR(Distance(), 300, 0.1);
}

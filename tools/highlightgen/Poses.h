#pragma once

/// How the jointed figure holds itself. Angles are in degrees, and all zeros stand to attention.
struct Pose {
    struct Limb {
        float swing = 0;  ///< Forwards.
        float spread = 0; ///< Away from the body.
        float bend = 0;   ///< At the knee or the elbow.
        float fold = 0;   ///< Further sideways at that joint.
    };

    Limb leftLeg, rightLeg, leftArm, rightArm;
    float lean = 0;  ///< The trunk, forwards.
    float twist = 0; ///< The shoulders, clockwise from above.
    float pitch = 0; ///< The whole body, forwards.
    float roll = 0;  ///< The whole body, to its right.
    float lift = 0;  ///< The gap under its lowest point, in metres.
    bool keeper = false;
};

/// The pose of one of a sheet's frames.
Pose PoseOf(int frame);

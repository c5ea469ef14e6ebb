#pragma once

#include "highlightgen/Geometry.h"
#include "highlightgen/Poses.h"

#include <cstdint>
#include <vector>

enum class Material : uint8_t { None, Outline, Skin, Hair, Trunk, Sleeve, Trim, Shorts, Stripe, Socks, Boots, Gloves };
enum class Haircut { None, Short, Long };

/// A footballer made of rounded limbs, as the camera sees him from above the stand. Lengths are in metres.
class Figure {
public:
    /// What is seen at one point of the picture.
    struct Sample {
        Material material = Material::None;
        float light = 0; ///< From 0 in the shade to 1.
        float nearness = -100;
        /// Where on the shirt, from the middle of the waist.
        float across = 0, up = 0;
    };

    /// The picture is this many samples square, with four to one of the scene's pixels and the feet at the anchor.
    static constexpr int kSize = 420;
    static constexpr int kSamplesAPixel = 4;
    static constexpr int kAnchorX = 204, kAnchorY = 324;

    /// `turns` is the way he faces, clockwise from up the screen.
    Figure(const Pose& pose, float turns);

    /// Grows hair on the bare head, or more hair.
    void Grow(Haircut haircut);
    const Sample& At(int x, int y) const { return _samples[y * kSize + x]; }

    /// What has been drawn lies within these, the right and the bottom one excluded.
    int left = kSize, top = kSize, right = 0, bottom = 0;

private:
    struct Axes {
        Vec3 right = {1, 0, 0}, up = {0, 1, 0}, forward = {0, 0, 1};

        Axes Turned(float degrees) const;
        Axes Pitched(float degrees) const;
        Axes Rolled(float degrees) const;
        Vec3 Point(float x, float y, float z) const { return right * x + up * y + forward * z; }
    };
    struct Bone {
        Vec3 from, to;
        float fromRadius, toRadius;
        Material material;
    };

    void AddTrunk();
    void AddLeg(const Pose::Limb& limb, float side);
    void AddArm(const Pose::Limb& limb, float side, bool keeper);
    void Draw(const Bone& bone);
    void DrawBall(Vec3 centre, float radius, Material material);
    void Paint(Sample& sample, Vec3 point, Vec3 normal) const;
    bool HairCovers(Vec3 point) const;
    void Outline();

    Axes _hips, _chest;
    Vec3 _head;
    /// From the pelvis, which the bones are measured from, to the grass.
    float _height = 0;
    Haircut _haircut = Haircut::None;
    std::vector<Bone> _bones;
    std::vector<Sample> _samples = std::vector<Sample>(kSize * kSize);
};

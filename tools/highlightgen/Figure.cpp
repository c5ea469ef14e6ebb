/*
 * Builds a footballer out of balls and draws him by depth into a square of samples. The
 * constructor turns a pose into axes for hips and chest, hangs tapered bones on them, finds how
 * high the pelvis must stand, and only then draws, because the place of each ball depends on that
 * height. The outline goes round the finished body. Hair comes later through Grow, over the same
 * samples, so a caller can read him bald first.
 */
#include "highlightgen/Figure.h"

#include "base/Rounding.h"

namespace {

// He is stockier than life, with a large head, so that he reads at forty pixels.
constexpr float kThigh = 0.40f, kShin = 0.39f, kUpperArm = 0.27f, kForearm = 0.26f;
constexpr float kShoulderHeight = 0.48f, kHeadHeight = 0.75f, kHeadRadius = 0.168f;

// The scene draws a pixel 0.75 units wide and 0.8 high.
constexpr float kSamplesAcross = 35.2f * Figure::kSamplesAPixel, kSamplesUp = 33 * Figure::kSamplesAPixel;
constexpr int kOutlineSamples = 4;

/// The camera looks down by 30 degrees.
constexpr Vec3 kScreenUp = {0, 0.866f, 0.5f}, kToCamera = {0, 0.5f, -0.866f};
const Vec3 kToSun = Vec3{-0.55f, 0.7f, -0.55f}.Unit();

// Turns the pair by the angle in their own plane: at 90 degrees `moving` arrives where `towards`
// was, and `towards` at the opposite of where `moving` was. Unit axes at right angles stay so.
void Rotate(Vec3& towards, Vec3& moving, float degrees)
{
    const float c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
    const Vec3 moved = moving * c + towards * s;
    towards = towards * c - moving * s;
    moving = moved;
}

} // namespace

Figure::Axes Figure::Axes::Turned(float degrees) const
{
    Axes axes = *this;
    Rotate(axes.right, axes.forward, degrees);
    return axes;
}

// Tips the up axis forwards. A limb hangs along minus up, so a positive angle sends its far end
// backwards; that is why a swing is passed in negated and a knee's bend is not.
Figure::Axes Figure::Axes::Pitched(float degrees) const
{
    Axes axes = *this;
    Rotate(axes.forward, axes.up, degrees);
    return axes;
}

Figure::Axes Figure::Axes::Rolled(float degrees) const
{
    Axes axes = *this;
    Rotate(axes.right, axes.up, degrees);
    return axes;
}

Figure::Figure(const Pose& pose, float turns)
{
    // Each turn is about axes that the earlier ones have moved, so the order counts: he faces his
    // way first, then rolls and pitches relative to that.
    _hips = Axes().Turned(360 * turns).Rolled(pose.roll).Pitched(pose.pitch);
    _chest = _hips.Pitched(pose.lean).Turned(pose.twist);
    _head = _chest.Point(0, kHeadHeight, 0.02f);
    AddTrunk();
    AddLeg(pose.leftLeg, -1);
    AddLeg(pose.rightLeg, 1);
    AddArm(pose.leftArm, -1, pose.keeper);
    AddArm(pose.rightArm, 1, pose.keeper);

    // The lowest point of the bones decides how far the pelvis is above the grass. With every
    // angle zero, the toe is at -0.02 - 0.40 - 0.39 - 0.06 = -0.87, and its radius of 0.054 makes
    // the height 0.924.
    for (const Bone& bone : _bones)
        _height = std::max({_height, bone.fromRadius - bone.from.y, bone.toRadius - bone.to.y});
    _height += pose.lift;
    for (const Bone& bone : _bones)
        Draw(bone);
    Outline();
}

void Figure::AddTrunk()
{
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        _bones.push_back({_chest.Point(0.055f * side, 0.15f, 0), _chest.Point(0.095f * side, 0.41f, 0), 0.132f, 0.142f,
                          Material::Trunk});
    }
    _bones.push_back({_hips.Point(-0.06f, 0.01f, 0), _hips.Point(0.06f, 0.01f, 0), 0.135f, 0.135f, Material::Shorts});
    _bones.push_back({_chest.Point(0, 0.5f, 0), _chest.Point(0, 0.5f, 0), 0.095f, 0.095f, Material::Trim});
    _bones.push_back({_chest.Point(0, 0.55f, 0), _head, 0.062f, 0.062f, Material::Skin});
    _bones.push_back({_head, _head + _chest.Point(0, -0.05f, 0.03f), kHeadRadius, 0.135f, Material::Skin});
}

void Figure::AddLeg(const Pose::Limb& limb, float side)
{
    const Axes thigh = _hips.Rolled(-side * limb.spread).Pitched(-limb.swing);
    const Axes shin = thigh.Pitched(limb.bend);
    const Vec3 hip = _hips.Point(0.095f * side, -0.02f, 0);
    const Vec3 knee = hip - thigh.up * kThigh, ankle = knee - shin.up * kShin;
    _bones.push_back({hip, Mix(hip, knee, 0.42f), 0.118f, 0.116f, Material::Shorts});
    _bones.push_back({Mix(hip, knee, 0.5f), knee, 0.096f, 0.076f, Material::Skin});
    _bones.push_back({Mix(knee, ankle, 0.3f), ankle, 0.084f, 0.058f, Material::Socks});
    _bones.push_back(
        {ankle + shin.Point(0, -0.035f, 0), ankle + shin.Point(0, -0.06f, 0.15f), 0.066f, 0.054f, Material::Boots});
}

void Figure::AddArm(const Pose::Limb& limb, float side, bool keeper)
{
    const Axes upper = _chest.Pitched(-limb.swing).Rolled(-side * limb.spread);
    const Axes lower = upper.Rolled(-side * limb.fold).Pitched(-limb.bend);
    const Vec3 shoulder = _chest.Point(0.215f * side, kShoulderHeight - 0.03f, 0);
    const Vec3 elbow = shoulder - upper.up * kUpperArm, hand = elbow - lower.up * kForearm;
    const Material arm = keeper ? Material::Sleeve : Material::Skin;
    const float handRadius = keeper ? 0.088f : 0.062f;
    _bones.push_back({shoulder, Mix(shoulder, elbow, 0.5f), 0.09f, 0.082f, Material::Sleeve});
    _bones.push_back({Mix(shoulder, elbow, 0.5f), elbow, 0.066f, 0.06f, arm});
    _bones.push_back({elbow, hand, 0.06f, 0.05f, arm});
    _bones.push_back({hand, hand, handRadius, handRadius, keeper ? Material::Gloves : Material::Skin});
}

void Figure::Grow(Haircut haircut)
{
    _haircut = haircut;
    // This ball is 0.022 larger than the skull, so its surface lies outside it. _haircut has to be
    // set before, as HairCovers reads it.
    DrawBall(_head + _chest.Point(0, 0.012f, -0.008f), kHeadRadius + 0.022f, Material::Hair);
    if (haircut == Haircut::Long)
        Draw({_head + _chest.Point(0, -0.02f, -0.03f), _head + _chest.Point(0, -0.15f, -0.08f), 0.19f, 0.155f,
              Material::Hair});
}

bool Figure::HairCovers(Vec3 point) const
{
    const float up = (point - _head).Dot(_chest.up), forward = (point - _head).Dot(_chest.forward);
    // The hairline falls from 0.085 above the middle of the head at the forehead to 0.085 below it
    // at the nape; 0.05 behind the middle it is at -0.03.
    const float hairline = forward > 0.06f ? 0.085f : forward + 0.02f;
    return up > std::max(hairline, -0.085f) || (_haircut == Haircut::Long && forward < 0.045f);
}

void Figure::Draw(const Bone& bone)
{
    constexpr float kSpacing = 0.025f;
    // A bone without length, such as a hand, gets no steps and is drawn as one ball, with a share
    // of 0 / 1. A forearm of 0.26 gets 11 steps, thus 12 balls.
    const int steps = CeilToInt((bone.to - bone.from).Length() / kSpacing);
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / std::max(steps, 1);
        DrawBall(Mix(bone.from, bone.to, share), Lerp(bone.fromRadius, bone.toRadius, share), bone.material);
    }
}

void Figure::DrawBall(Vec3 centre, float radius, Material material)
{
    // Only the place in the picture takes the height. Depth, shirt position and hair are measured
    // from the pelvis, like _head and the axes they are compared with.
    const Vec3 placed = centre + Vec3{0, _height, 0};
    const float middleX = kAnchorX + placed.x * kSamplesAcross, middleY = kAnchorY - placed.Dot(kScreenUp) * kSamplesUp;
    const int reach = CeilToInt(radius * kSamplesAcross) + 1;
    const int x0 = ToInt(middleX) - reach, x1 = ToInt(middleX) + reach, y0 = ToInt(middleY) - reach,
              y1 = ToInt(middleY) + reach;
    // The margin leaves room for Outline, which paints beyond the edge of the body.
    left = std::min(left, x0 - kOutlineSamples);
    right = std::max(right, x1 + kOutlineSamples);
    top = std::min(top, y0 - kOutlineSamples);
    bottom = std::max(bottom, y1 + kOutlineSamples);

    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float across = (x - middleX) / kSamplesAcross, up = (middleY - y) / kSamplesUp;
            const float squared = radius * radius - across * across - up * up;
            if (squared <= 0)
                continue;
            const Vec3 out = Vec3{across, 0, 0} + kScreenUp * up + kToCamera * std::sqrt(squared);
            const Vec3 point = centre + out;
            Sample& sample = _samples[y * kSize + x];
            // Equal nearness keeps the old sample, so when Grow draws the same ball for a second
            // haircut, only samples where hair was not allowed before can change.
            if (point.Dot(kToCamera) <= sample.nearness || (material == Material::Hair && !HairCovers(point)))
                continue;
            sample = {material, 0, point.Dot(kToCamera)};
            Paint(sample, point, out * (1 / radius));
        }
    }
}

void Figure::Paint(Sample& sample, Vec3 point, Vec3 normal) const
{
    sample.light = Clamp(0.4f + 0.68f * normal.Dot(kToSun), 0.0f, 1.0f);
    sample.across = point.Dot(_chest.right);
    sample.up = point.Dot(_chest.up);
    if (sample.material == Material::Shorts && Sign(point.Dot(_hips.right)) * normal.Dot(_hips.right) > 0.95f)
        sample.material = Material::Stripe;
    if (sample.material != Material::Skin)
        return;
    // The eye's centre is 0.167 from the head's, just under the skull's radius of 0.168, so a
    // sphere of 0.03 about it marks a round patch on the face.
    const Vec3 eye = _head + _chest.Point(Sign(sample.across) * 0.066f, 0.005f, 0.153f);
    if ((point - eye).Length() < 0.03f)
        sample.material = Material::Outline;
}

void Figure::Outline()
{
    // Outline samples are not solid, so the line does not thicken itself as the scan goes on. An
    // eye counts as a gap too, but stays as it is, because only empty samples are painted.
    const auto solid = [this](int x, int y) { return At(x, y).material > Material::Outline; };
    for (int y = top + 1; y < bottom - 1; ++y) {
        for (int x = left + 1; x < right - 1; ++x) {
            if (!solid(x, y) || (solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1)))
                continue;
            for (int down = -kOutlineSamples; down <= kOutlineSamples; ++down) {
                for (int along = -kOutlineSamples; along <= kOutlineSamples; ++along) {
                    Material& material = _samples[(y + down) * kSize + x + along].material;
                    if (material == Material::None && down * down + along * along < kOutlineSamples * kOutlineSamples)
                        material = Material::Outline;
                }
            }
        }
    }
}

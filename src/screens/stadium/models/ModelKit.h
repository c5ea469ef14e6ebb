#pragma once

#include "engine/Solid.h"

#include <initializer_list>

/// The colours of the grounds.
namespace Paint {
inline constexpr Colour kMeadow = Colour::Rgb(0x86B465), kLawn = Colour::Rgb(0x97C470);
inline constexpr Colour kTurf = Colour::Rgb(0x3F9A47), kMownTurf = Colour::Rgb(0x4FAB52);
inline constexpr Colour kRoad = Colour::Rgb(0x656C78), kPaving = Colour::Rgb(0xDAD5C8), kEarth = Colour::Rgb(0xBE9F72);
inline constexpr Colour kWhite = Colour::Rgb(0xF6F7F8), kConcrete = Colour::Rgb(0xC5C8CC);
inline constexpr Colour kSteel = Colour::Rgb(0x9AA5B1), kSlate = Colour::Rgb(0x525D6E), kDark = Colour::Rgb(0x2B3340);
inline constexpr Colour kBrick = Colour::Rgb(0xB9674C), kTile = Colour::Rgb(0xA8553F), kTimber = Colour::Rgb(0xC99A63);
inline constexpr Colour kCream = Colour::Rgb(0xF0E4CC), kGlass = Colour::Rgb(0x5C9FCB), kWater = Colour::Rgb(0x54BFE3);
inline constexpr Colour kAmber = Colour::Rgb(0xFBBF24), kOrange = Colour::Rgb(0xF07A2B), kGreen = Colour::Rgb(0x19A974);

constexpr Colour Mix(Colour from, Colour to, float share)
{
    return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share};
}
} // namespace Paint

/// A club's two colours.
struct Livery {
    Colour main, trim;

    bool operator==(const Livery&) const = default;
};

/// Adds simple shapes to a solid, each standing on the kit's own spot. Widths run along x and depths along z.
class ModelKit {
public:
    explicit ModelKit(Solid& solid) : _solid(&solid) {}

    /// A kit for a spot that is measured from this one, and turned clockwise by so many degrees.
    ModelKit At(float x, float z, float turn = 0) const;
    ModelKit Up(float height) const;

    /// Flat and convex.
    void Polygon(std::initializer_list<Vec3> corners, Colour colour) const;
    /// Paint on the ground. A higher layer, up to 7, covers a lower one.
    void Patch(float width, float depth, int layer, Colour colour) const;
    void Disc(float radius, int layer, Colour colour) const { Ring(0, radius, layer, colour); }
    void Ring(float inner, float outer, int layer, Colour colour) const;
    void Outline(float width, float depth, float line, int layer, Colour colour) const;

    void Box(float width, float height, float depth, Colour colour) const;
    /// A cylinder, a cone or anything between.
    void Drum(float footRadius, float topRadius, float height, int sides, Colour colour) const;
    void Beam(Vec3 from, Vec3 to, float thickness, Colour colour) const;
    /// An arched roof that runs along x, in panels of two colours. With two facets it is a gable.
    void Vault(float width, float height, float depth, int facets, Colour colour, Colour stripe, Colour ends) const;

private:
    Vec3 Place(Vec3 point) const;

    Solid* _solid;
    Vec3 _origin;
    float _turn = 0, _cos = 1, _sin = 0;
};

/// A point on the ground, so many degrees clockwise from east.
Vec3 OnCircle(float degrees, float radius);

#pragma once

#include "base/Bitmap.h"

#include <array>
#include <cstdint>

/// What the highlight renderer and the generator of its content agree on.
///
/// The scene is measured in render units, 22.5 to the yard, with x to the right and y up the screen. Figures that run
/// free are measured in feet, and recordings in twelfths of a yard.
namespace KytData {

constexpr float kYardSize = 22.5f;
constexpr float kFootSize = kYardSize / 3;
constexpr float kRecordedUnitSize = kYardSize / 12;
/// A height is drawn as this much of a shift up the screen.
constexpr float kHeightScale = 0.8f;
constexpr Rgba kShadowColour = {0, 0, 0, 128};

/// How far from the centre spot the view may reach, in yards.
constexpr float MaxCameraExtentX = 54;
inline float MaxCameraExtentY = 74;

constexpr int kTeamSize = 11;
constexpr int kFigures = 2 * kTeamSize;
constexpr int iPlayerFrameCount = 240;
constexpr int kBallFrames = 11;
constexpr int kDirections = 8;
/// Angles count 4096ths of a turn, clockwise from up the screen.
constexpr int kTurn = 4096;
constexpr float fCelebrationLength = 4;

enum ETeam { HOME, AWAY };
enum EEnd { NORTH, SOUTH };
enum EHair { SHORT, LONG };
enum EKit {
    KYTKIT_PLAIN,
    KYTKIT_STRIPES,
    KYTKIT_HOOPS,
    KYTKIT_VILLA,
    KYTKIT_HLINE,
    KYTKIT_VLINE,
    KYTKIT_QUADS,
    KYTKIT_DIAG
};
enum class EKitColours { Primary, Secondary, Shorts, ShortsStripe, Socks, Count };
enum class EPitch { Squares, Lines, Circles, Count };
enum class EWeather { Fine, Rain, Snow };

inline constexpr std::array sKitNames = {"KYT/KITS/PLAIN", "KYT/KITS/STRIPES", "KYT/KITS/HOOPS", "KYT/KITS/VILLA",
                                         "KYT/KITS/HLINE", "KYT/KITS/VLINE",   "KYT/KITS/QUADS", "KYT/KITS/DIAG"};
inline constexpr std::array sPitchNames = {"KYT/SQUARES", "KYT/HORIZ", "KYT/CIRCLES"};

/// The hue, of 255, in which the kit sheets paint each of the `EKitColours`.
inline constexpr std::array kKitKeyHues = {0, 85, 169, 127, 182};
constexpr int kKeyHueVariance = 3;

/// A sheet that is pasted into the in-game page, and the row at which its top edge goes.
struct Sheet {
    const char* name;
    int row;
};
constexpr Sheet kShortHairSheet = {"KYT/KITS/HAIR", 70};
constexpr Sheet kLongHairSheet = {"KYT/KITS/HAIRLONG", 130};
constexpr Sheet kSkinSheet = {"KYT/KITS/SKIN", 190};
inline constexpr std::array kKitRows = {440, 730};

/// What happens on a frame of a recording.
enum HighlightEvents : uint16_t {
    CROWD_CHEER = 1,
    CROWD_OOH = 2,
    GOAL_ANIM = 4,
    RESET_BALLTRAIL = 8,
    SFX_BALL = 16,
    SFX_NET = 32,
    SFX_POST = 64,
    CROWD_ANGRY = 128,
    FLAG_UP = 256,
    INTENTPASS = 512, ///< The pass that an offside decision is about.
    WHISTLE = 1024,
    SFX_BALLQUIET = 2048,
    CELEBRATION = 4096,
};

/// The in-game page's own elements.
enum IGTPAGE {
    GOALB,
    GOALBS,
    GOALT,
    GOALTS,
    BALLFRAME000,
    CURSOR = BALLFRAME000 + kBallFrames,
    MARKER,
    CONE,
    IG_NOTEXTURE,
    IG_SPLASH0,
    IG_SPLASH5 = IG_SPLASH0 + 5,
    IG_SNOW,
    IG_CLOUD,
    IG_CORNERFLAG,
};

enum AnimID {
    ANIM_STAND,
    ANIM_GK_STAND,
    ANIM_RUN,
    ANIM_GK_RUN,
    ANIM_SLIDE,
    ANIM_FALL,
    ANIM_HEADER,
    ANIM_DIVEHEADER,
    ANIM_THROW,
    ANIM_GD_DIVE_LS,
    ANIM_GD_DIVE_LM,
    ANIM_GD_DIVE_LF,
    ANIM_GD_DIVE_C,
    ANIM_GD_DIVE_RS,
    ANIM_GD_DIVE_RM,
    ANIM_GD_DIVE_RF,
    ANIM_NUM,
};

/// A figure's 240 frames are numbered group by group, and within a group direction by direction.
namespace Frame {

struct Group {
    int first;
    int length;
    /// Dives are drawn facing up and down the screen only.
    int directions = kDirections;

    /// Direction 0 faces up the screen, and the others follow clockwise.
    constexpr int operator()(int direction, int step = 0) const
    {
        return first + direction * directions / kDirections * length + step;
    }
    constexpr bool Holds(int frame) const { return frame >= first && frame < first + length * directions; }
    constexpr int DirectionOf(int frame) const { return (frame - first) / length * kDirections / directions; }
    constexpr int StepOf(int frame) const { return (frame - first) % length; }
    constexpr bool operator==(const Group&) const = default;
};

constexpr Group DIVEHEAD{0, 1}, FALL{8, 2}, G_DIVEL{24, 4, 2}, G_DIVER{32, 4, 2}, G_RUN{40, 8}, G_STAND{104, 1},
    JUMPHEAD{112, 3}, RUN{136, 8}, SLIDE{200, 1}, STAND{208, 1}, THROW{216, 2}, SHIELD{232, 1};
inline constexpr std::array kGroups = {DIVEHEAD, FALL, G_DIVEL, G_DIVER, G_RUN, G_STAND,
                                       JUMPHEAD, RUN,  SLIDE,   STAND,   THROW, SHIELD};

constexpr Group GroupOf(int frame)
{
    for (const Group& group : kGroups) {
        if (group.Holds(frame))
            return group;
    }
    return STAND;
}

constexpr std::array<uint8_t, iPlayerFrameCount> Mirrors(bool leftToRight)
{
    std::array<uint8_t, iPlayerFrameCount> mirrors{};
    for (int frame = 0; frame < iPlayerFrameCount; ++frame) {
        const Group group = GroupOf(frame);
        const Group otherSide = group == G_DIVEL ? G_DIVER : group == G_DIVER ? G_DIVEL : group;
        const int direction = ((leftToRight ? 8 : 12) - group.DirectionOf(frame)) % kDirections;
        mirrors[frame] = static_cast<uint8_t>((leftToRight ? otherSide : group)(direction, group.StepOf(frame)));
    }
    return mirrors;
}

} // namespace Frame

/// Each frame as it is seen in a left-right mirror, and in an up-down one.
inline constexpr auto iFlipX = Frame::Mirrors(true);
inline constexpr auto iFlipY = Frame::Mirrors(false);

} // namespace KytData

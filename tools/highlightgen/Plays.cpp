/*
 * Holds the fixed table of plays from which the recordings are made. Each row gives the kind of
 * shot, the build-up, the way the ball is struck, and its path as places joined by moves. The
 * first step says how the play begins, and the last is the place of the shot. WriteRecordings
 * picks out the rows of one shot type and takes them in turn, so the order of rows within a type
 * decides which play goes into which numbered file.
 */
#include "highlightgen/Plays.h"

#include "screens/matchday/highlights/HighlightsDB.h"

// The table is built on the first call and lives until the program ends, so the span stays good.
// Every shot type needs at least one row, as WriteRecordings divides by the number it finds.
// Penalties have one and the others eight, as many as kVariants, so each of those is used once for
// an ending. A `Return` comes straight after a `Pass`, and a rebound ends in `Parried` or
// `OffThePost`. The first row is struck from z = 46, 12 yards short of the goal. Corners all come
// from x = 37.3, and mirroring gives the other side.
std::span<const Play> AllPlays()
{
    using enum Play::Kind;
    using enum Play::Strike;
    using Shot = ShotType;
    using Via = HighlightsDB::BuildUp;

    // clang-format off
    static const Play plays[] = {
        {Shot::ShortShot, Via::Open, Foot, {{Start, 10, 24}, {Carry, 8, 30}, {Pass, 1, 38}, {Return, 8, 42}, {Carry, 7, 46}}},
        {Shot::ShortShot, Via::Open, Foot, {{Start, -14, 27}, {Pass, -1, 30}, {Pass, 15, 39}, {Carry, 13, 44}, {Carry, 8, 45}}},
        {Shot::ShortShot, Via::Open, Foot, {{Start, 20, 32}, {Pass, 9, 36}, {Carry, 5, 39}, {Pass, -7, 46}}},
        {Shot::ShortShot, Via::Through, Foot, {{Start, -8, 14}, {Pass, 3, 20}, {Carry, 3, 25}, {Through, -5, 42}, {Carry, -4, 46}}},
        {Shot::ShortShot, Via::Through, Foot, {{Start, 22, 21}, {Carry, 18, 26}, {Pass, 4, 29}, {Through, 10, 46}}},
        {Shot::ShortShot, Via::LongBall, Foot, {{Start, -12, 3}, {Carry, -10, 8}, {Loft, 7, 40}, {Carry, 6, 46}}},
        {Shot::ShortShot, Via::LongBall, Head, {{Start, 5, 15}, {Pass, 17, 19}, {Carry, 17, 23}, {Loft, -3, 49}}},
        {Shot::ShortShot, Via::Tackle, Foot, {{Tackle, 12, 30}, {Pass, 4, 34}, {Carry, 2, 38}, {Pass, -8, 46}}},

        {Shot::LongShot, Via::Open, Foot, {{Start, -17, 20}, {Pass, -5, 21}, {Pass, 7, 26}, {Carry, 5, 33}}},
        {Shot::LongShot, Via::Open, Foot, {{Start, 9, 19}, {Pass, 23, 30}, {Carry, 20, 34}, {Carry, 12, 35}}},
        {Shot::LongShot, Via::Open, Foot, {{Start, 16, 24}, {Carry, 13, 28}, {Pass, 4, 39}, {Pass, -3, 33}}},
        {Shot::LongShot, Via::Open, Foot, {{Start, -3, 16}, {Carry, -2, 21}, {Pass, 7, 27}, {Return, 0, 31}}},
        {Shot::LongShot, Via::Through, Foot, {{Start, 6, 4}, {Pass, -4, 10}, {Carry, -4, 14}, {Through, 4, 32}, {Carry, 4, 36}}},
        {Shot::LongShot, Via::LongBall, Foot, {{Start, 24, 8}, {Carry, 23, 13}, {Loft, -11, 31}, {Carry, -7, 35}}},
        {Shot::LongShot, Via::Tackle, Foot, {{Tackle, -7, 19}, {Pass, 1, 24}, {Carry, 3, 33}}},
        {Shot::LongShot, Via::Tackle, Foot, {{Tackle, 22, 27}, {Pass, 13, 28}, {Pass, 1, 34}}},

        {Shot::Cross, Via::Cross, Head, {{Start, 13, 28}, {Pass, 27, 40}, {Carry, 28, 49}, {Loft, 2, 50}}},
        {Shot::Cross, Via::Cross, Head, {{Start, 29, 29}, {Pass, 19, 35}, {Return, 29, 41}, {Loft, -5, 51}}},
        {Shot::Cross, Via::Cross, DivingHead, {{Start, 9, 27}, {Pass, 24, 37}, {Carry, 24, 44}, {Loft, 0, 51}}},
        {Shot::Cross, Via::Cross, Foot, {{Start, 14, 31}, {Through, 21, 48}, {Carry, 17, 55}, {Pass, 2, 48}}},
        {Shot::Cross, Via::Cross, Foot, {{Start, 16, 27}, {Pass, 29, 33}, {Carry, 28, 39}, {Loft, -6, 48}}},
        {Shot::Cross, Via::Cross, Head, {{Start, -6, 22}, {Loft, 26, 41}, {Carry, 25, 47}, {Loft, 4, 52}}},
        {Shot::Cross, Via::Cross, DivingHead, {{Start, 30, 35}, {Carry, 29, 44}, {Carry, 25, 50}, {Loft, -3, 51}}},
        {Shot::Cross, Via::Cross, Foot, {{Start, 5, 29}, {Pass, 18, 35}, {Pass, 25, 45}, {Pass, 1, 51}}},

        {Shot::Corner, Via::Corner, Head, {{Corner, 37.3f, 57.3f}, {Loft, 5, 52}}},
        {Shot::Corner, Via::Corner, Head, {{Corner, 37.3f, 57.3f}, {Loft, -5, 51}}},
        {Shot::Corner, Via::Corner, Head, {{Corner, 37.3f, 57.3f}, {Loft, 0, 48}}},
        {Shot::Corner, Via::Corner, DivingHead, {{Corner, 37.3f, 57.3f}, {Loft, 2, 50}}},
        {Shot::Corner, Via::Corner, Foot, {{Corner, 37.3f, 57.3f}, {Loft, -3, 44}}},
        {Shot::Corner, Via::Corner, Head, {{Corner, 37.3f, 57.3f}, {Pass, 29, 50}, {Carry, 26, 46}, {Loft, -3, 51}}},
        {Shot::Corner, Via::Corner, Foot, {{Corner, 37.3f, 57.3f}, {Loft, -9, 47}, {Pass, 0, 45}}},
        {Shot::Corner, Via::Corner, Foot, {{Corner, 37.3f, 57.3f}, {Pass, 28, 51}, {Pass, 10, 44}}},

        {Shot::Freekick, Via::FreeKick, Foot, {{FreeKick, 2, 35}}},
        {Shot::Freekick, Via::FreeKick, Foot, {{FreeKick, 13, 37}}},
        {Shot::Freekick, Via::FreeKick, Foot, {{FreeKick, -7, 30}}},
        {Shot::Freekick, Via::FreeKick, Foot, {{FreeKick, 18, 33}}},
        {Shot::Freekick, Via::FreeKick, Foot, {{FreeKick, 9, 34}, {Pass, 2, 35}}},
        {Shot::Freekick, Via::FreeKick, Head, {{FreeKick, 27, 35}, {Loft, -2, 50}}},
        {Shot::Freekick, Via::FreeKick, DivingHead, {{FreeKick, 31, 36}, {Loft, 2, 51}}},
        {Shot::Freekick, Via::FreeKick, Foot, {{FreeKick, 17, 25}, {Loft, -7, 48}}},

        {Shot::Penalty, Via::Penalty, Foot, {{Penalty, 0, 46}}},

        {Shot::Rebound, Via::Open, Foot, {{Start, -10, 25}, {Pass, 3, 30}, {Carry, 4, 35}, {Parried, 6, 50}}},
        {Shot::Rebound, Via::Open, Foot, {{Start, 3, 29}, {Pass, 14, 39}, {Carry, 13, 44}, {Parried, -4, 50}}},
        {Shot::Rebound, Via::Open, Foot, {{Start, 16, 27}, {Pass, 5, 33}, {Carry, 1, 38}, {OffThePost, -6, 49}}},
        {Shot::Rebound, Via::Open, Head, {{Start, -17, 29}, {Carry, -13, 35}, {Pass, -3, 39}, {Parried, 3, 51}}},
        {Shot::Rebound, Via::Through, Foot, {{Start, 0, 21}, {Carry, 1, 26}, {Through, 9, 44}, {Parried, 0, 47}}},
        {Shot::Rebound, Via::Cross, Foot, {{Start, 25, 38}, {Carry, 23, 47}, {Pass, 7, 45}, {OffThePost, -2, 50}}},
        {Shot::Rebound, Via::Tackle, DivingHead, {{Tackle, -9, 27}, {Pass, 0, 32}, {Carry, 1, 37}, {Parried, -4, 51}}},
        {Shot::Rebound, Via::LongBall, Foot, {{Start, 15, 12}, {Loft, -6, 38}, {Carry, -6, 42}, {Parried, 7, 49}}},
    };
    // clang-format on
    return plays;
}

/*
 * Checks the names of pictures chosen for competitions and countries, the numbering of club
 * crests, and the drawing of mirrored outlines. PictureOf answers with a path-like name, or an
 * empty string where there is no picture.
 */
#include "game/core/World.h"
#include "ui/art/AvatarManager.h"
#include "ui/art/Drawing.h"
#include "ui/art/PictureOf.h"

#include <numeric>

using testing::HasSubstr;

TEST(Art, ACompetitionsIdDecidesItsBadgeAndColours)
{
    // An id that begins like a known one is not enough: E_C3 has a badge, E_C9 has none.
    const std::pair<const char*, const char*> cases[] = {
        {"F", "competition/0/FFFFFF/FF0000"},
        {"F_1", "competition/0/446482/FFFFFF"},
        {"U23", "competition/0/00005A/FFFFFF"},
        {"SC1_P", "competition/0/01009A/FFFFFF"},
        {"S_2", "competition/0/FFFF48/CC2C2B"},
        {"E_1C", "competition/1/E60031/FFFFFF"},
        {"E_C3", "competition/3/E60031/FFFFFF"},
        {"SS", "competition/1/FFFF48/CC2C2B"},
        {"E_C9", ""},
        {"NOSUCH", ""},
        {"", ""},
    };
    for (const auto& [id, picture] : cases)
        EXPECT_EQ(PictureOf::Competition(id), picture) << id;
    EXPECT_THAT(PictureOf::Competition("COPA_1"), HasSubstr("competition/7/"));
}

TEST(Art, OnlyTheLeagueCountriesHaveFlagsTrophiesAndKitsOfTheirOwn)
{
    EXPECT_EQ(PictureOf::Flag(Country::Scotland), "flag/10");
    EXPECT_EQ(PictureOf::Flag(Country::Wales), "");
    EXPECT_EQ(PictureOf::Trophy(Country::Wales, true, 1), "");
    EXPECT_EQ(PictureOf::Trophy(Country::England, false, 6), "");
    // With Country::Max the second argument makes no difference to the trophy.
    EXPECT_EQ(PictureOf::Trophy(Country::Max, true, 3), PictureOf::Trophy(Country::Max, false, 3));
    EXPECT_EQ(AvatarManager::GetInternationalKit(Country::France).style, 4);
    EXPECT_EQ(AvatarManager::GetInternationalKit(Country::Wales).color2, Colour::Rgb(0));
}

TEST(Art, NoTwoCrestDesignsAreAlikeAndNoClubHasTheNeutralOne)
{
    // Parts that each repeat in their own cycle come round together after the least common
    // multiple of their counts: 4, 6 and 9 would give 36 different crests, not 216.
    const int combinations =
        std::lcm(std::lcm(Sketchbook::CountOf("outline"), Sketchbook::CountOf("field")), Sketchbook::CountOf("charge"));
    EXPECT_GE(combinations, AvatarManager::kAllCrestDesigns);
    // The game tells crests apart by their charge, and so must count them as the library does.
    EXPECT_EQ(Sketchbook::CountOf("charge"), Crests::kCharges);
    EXPECT_EQ(AvatarManager::GetClubBadge(kFreeAgentClub), 0);
    // Clubs are numbered from design 1, and the club id equal to kAllCrestDesigns starts again at
    // 1. Design 0 belongs to the free agents.
    EXPECT_EQ(AvatarManager::GetClubBadge(0), 1);
    EXPECT_EQ(AvatarManager::GetClubBadge(AvatarManager::kAllCrestDesigns), 1);
}

TEST(Art, HalfAPathIsCompletedByItsMirrorImage)
{
    // The way back has each x negated and the points in reverse order: the curve "C40,26 22,40
    // 0,48" returns as "C-22,40 -40,26 -40,4".
    EXPECT_THAT(Drawing().Let("ink", Colour{}).Svg("outline.0", 100, 100),
                HasSubstr("M0,-45 L40,-45 L40,4 C40,26 22,40 0,48 L-0,48 C-22,40 -40,26 -40,4 L -40,-45 L -0,-45Z"));
}

/*
 * Draws portraits for people and packs the parts of each into a single int, the seed.
 * GetRandomSeed picks a family of looks by country, then draws parts from it by age and job;
 * Randomize draws without regard to country. GetSeed and FromSeed walk the same packing table, so
 * each undoes the other. Board members and finance directors aren't drawn at all: their portraits
 * come from a fixed list by club id, so a club keeps the same faces without storing them.
 */
#include "game/core/AvatarSeed.h"

#include "base/Lists.h"
#include "base/Random.h"
#include "game/career/UserMessageData.h"
#include "game/clubs/Club.h"
#include "game/core/Utils.h"
#include "game/core/World.h"

#include <span>

namespace {

// One part of the portrait and the width of its slot. The widths add up to 29 bits, so a seed fits
// in an int and stays positive. Changing a width or the order gives every existing seed another
// face, the fixed ones below included.
struct PackedField {
    int AvatarSeed::*part;
    int bits;
};

/// From the lowest bit up.
constexpr PackedField kPacking[] = {
    {&AvatarSeed::_genderID, 1},    {&AvatarSeed::_ageID, 1},       {&AvatarSeed::_faceID, 4},
    {&AvatarSeed::_skinColorID, 4}, {&AvatarSeed::_hairStyleID, 6}, {&AvatarSeed::_facialHairID, 3},
    {&AvatarSeed::_hairColorID, 4}, {&AvatarSeed::_accessoryID, 3}, {&AvatarSeed::_clothesID, 3},
};

// The last age in the young band: 39 is young, 40 is older.
constexpr int kLastYoungAge = 39;
// Numbers 0 to 7, which just fill the three bits for clothes.
constexpr int kClothesCount = 8;

// Finished seeds in the packing above. A club finds its entry by the remainder of its id, so
// adding or removing one changes the faces of most clubs.
constexpr int kBoardSeeds[] = {
    377'519'338, 529'456'314, 262'608'113, 403'616'902, 328'088'606, 453'957'854, 373'055'798, 529'402'978,
    465'976'662, 331'771'158, 461'954'246, 331'461'790, 503'963'730, 473'406'710, 70'741'165,
};
constexpr int kFirstFinanceSeed = 361'679'994; // The other finance directors look like chairmen of other clubs.
// Keeps a club's finance director five entries away from its chairman, so the two never share a
// portrait.
constexpr int kFinanceOffset = 5;

// The parts that suit a look. A part listed twice is twice as likely.
using Parts = std::span<const int>;

// Entries in these lists have to fit their slots: up to 63 for hair, 15 for faces and 7 for facial
// hair.
constexpr int kCoiledHair[] = {8,  13, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 29,
                               30, 33, 37, 38, 39, 40, 41, 48, 49, 59, 61, 63};
constexpr int kMiddleAgedHair[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  12, 14, 16, 17, 22, 25, 27, 28, 30, 31, 32, 34,
                                   35, 36, 37, 38, 39, 40, 41, 42, 43, 49, 50, 51, 52, 53, 54, 56, 58, 59, 61, 63};
constexpr int kOldHair[] = {14, 22, 25, 31, 32, 34, 45, 47, 51, 53, 54, 55, 56, 57, 58, 60, 62};
constexpr int kYoungHair[] = {2,  6,  8,  12, 16, 17, 18, 19, 20, 21, 25, 26, 27, 28,
                              29, 30, 31, 33, 34, 36, 39, 40, 45, 51, 52, 53, 59, 61};
constexpr int kStraightHair[] = {2, 4, 9, 10, 11, 12, 14, 15, 17, 31, 35, 36, 46, 47, 52, 53, 59};

constexpr int kLightStubble[] = {5, 6, 7};
constexpr int kMediumFacialHair[] = {0, 1, 2, 3, 5, 6};
constexpr int kBeards[] = {0, 1, 2, 3, 4};
constexpr int kMixedFacialHair[] = {2, 3, 5, 6, 7};

constexpr int kAnyFace[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr int kDarkYoungFaces[] = {0, 2, 3, 4, 6, 8, 9, 11, 12, 13, 14, 15};
constexpr int kDarkOlderFaces[] = {0, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13, 14, 15};
// Face 15 comes up two times in three.
constexpr int kEastAsianFaces[] = {2, 15, 15};
constexpr int kFairFaces[] = {1, 3, 5, 7, 10};

// A range with both ends included. Random::Range leaves out its upper end, hence the + 1.
struct Between {
    int first, last;
    int Draw() const { return Random::Range(first, last + 1); }
};

constexpr Between kGreyHair{0, 1};
constexpr Between kLightHair{2, 4};
constexpr Between kYoungHairColours{2, 8};
constexpr Between kDarkHair{5, 8};

/// The looks common in one part of the world. Pairs are for the young and for the older band.
struct Family {
    Between skin;
    // Index 0 is the young band and 1 the older, the same number that is stored as _ageID.
    Parts hair[2];
    Between hairColour;
    // The last age with hairColour. With 60, a man of 60 keeps it and one of 61 draws from
    // kGreyHair.
    int greyOver;
    Parts facialHair[2];
    Parts faces[2];
};

// clang-format off
constexpr Family kBlack          {{6, 8}, {kCoiledHair, kCoiledHair},         {6, 7},            60,
                                  {kLightStubble, kMediumFacialHair},     {kDarkYoungFaces, kDarkOlderFaces}};
constexpr Family kMediterranean  {{3, 6}, {kMiddleAgedHair, kMiddleAgedHair}, kDarkHair,         60,
                                  {kMediumFacialHair, kMediumFacialHair}, {kDarkYoungFaces, kDarkOlderFaces}};
constexpr Family kMiddleEastern  {{3, 6}, {kMiddleAgedHair, kOldHair},        kDarkHair,         60,
                                  {kBeards, kBeards},                     {kDarkYoungFaces, kDarkOlderFaces}};
constexpr Family kWhite          {{0, 2}, {kYoungHair, kOldHair},             kYoungHairColours, 60,
                                  {kMixedFacialHair, kMixedFacialHair},   {kAnyFace, kAnyFace}};
constexpr Family kEastAsian      {{0, 2}, {kStraightHair, kStraightHair},     kDarkHair,         64,
                                  {kLightStubble, kLightStubble},         {kEastAsianFaces, kEastAsianFaces}};
constexpr Family kSouthAsian     {{5, 7}, {kMiddleAgedHair, kOldHair},        kDarkHair,         64,
                                  {kBeards, kBeards},                     {kDarkYoungFaces, kDarkOlderFaces}};
constexpr Family kEasternEuropean{{0, 2}, {kMiddleAgedHair, kOldHair},        kYoungHairColours, 60,
                                  {kLightStubble, kLightStubble},         {kAnyFace, kAnyFace}};
constexpr Family kNordic         {{0, 2}, {kYoungHair, kOldHair},             kLightHair,        60,
                                  {kMixedFacialHair, kMixedFacialHair},   {kFairFaces, kAnyFace}};
// clang-format on

struct Share {
    // The shares of a row have to add up to 100, or the first family gets the remainder.
    int percent;
    const Family& family;
};

/// Countries, or whole regions, with the looks of their people.
struct Population {
    std::initializer_list<Country> places;
    std::initializer_list<Share> shares;
};

using enum Country;

// The first row that fits counts.
const Population kPopulations[] = {
    {{ACP}, {{90, kBlack}, {10, kMediterranean}}},
    {{MiddleEast}, {{90, kMiddleEastern}, {10, kMediterranean}}},
    {{Australasia}, {{70, kWhite}, {5, kBlack}, {25, kMediterranean}}},
    {{Africa}, {{95, kBlack}, {5, kMediterranean}}},
    {{China, EastTimor, Indonesia, Japan, KoreaDPR, KoreaRepublic, SouthKorea, TimorLeste, Vietnam},
     {{98, kEastAsian}, {2, kSouthAsian}}},
    {{Asia}, {{70, kSouthAsian}, {15, kMediterranean}, {5, kBlack}, {5, kWhite}, {5, kEastAsian}}},
    {{SouthAmerica}, {{85, kMediterranean}, {5, kWhite}, {10, kBlack}}},
    {{NorthAmerica}, {{20, kMediterranean}, {55, kWhite}, {25, kBlack}}},
    {{Iceland, Norway, Denmark, Finland, Sweden},
     {{20, kWhite}, {3, kBlack}, {69, kNordic}, {5, kEasternEuropean}, {3, kMediterranean}}},
    {{Belgium, England}, {{70, kWhite}, {10, kBlack}, {10, kNordic}, {5, kEasternEuropean}, {5, kMediterranean}}},
    {{Bulgaria, Croatia, Czech_Republic, Estonia, Hungary, Poland, Romania, Serbia, Slovakia, Slovenia},
     {{10, kWhite}, {2, kBlack}, {83, kEasternEuropean}, {5, kMediterranean}}},
    {{Cyprus, Gibraltar, Greece, Italy, Malta, Mayotte, Portugal, Spain},
     {{20, kWhite}, {10, kBlack}, {70, kMediterranean}}},
    {{France, Netherlands}, {{60, kWhite}, {20, kBlack}, {20, kMediterranean}}},
    {{FrenchGuiana, Guadeloupe}, {{5, kWhite}, {90, kBlack}, {5, kMediterranean}}},
    {{Germany}, {{35, kWhite}, {10, kBlack}, {30, kNordic}, {15, kEasternEuropean}, {10, kMediterranean}}},
    {{EuropeNonEU, EuropeEU, Other},
     {{75, kWhite},
      {5, kBlack},
      {5, kNordic},
      {5, kEasternEuropean},
      {2, kSouthAsian},
      {3, kEastAsian},
      {5, kMediterranean}}},
};

// Every country, or its region, has to appear in some row, since the row found is read at once.
// Countries with looks of their own need a row above their region's, as China has above Asia.
const Family& DrawFamily(Country country)
{
    const Population& population = *std::ranges::find_if(kPopulations, [country](const Population& row) {
        return Contains(row.places, country) || Contains(row.places, Utils::GetRegionFromCountry(country));
    });
    int draw = Random::Range(0, 100);
    for (const Share& share : population.shares) {
        // The draw is 0 to 99 and each share is taken off until it falls below zero. With shares
        // of 90 and 10, a draw of 89 gives the first family; 90 leaves 0, then -10, and gives the
        // second.
        if ((draw -= share.percent) < 0)
            return share.family;
    }
    // Reached only if a row's shares add up to less than 100.
    return population.shares.begin()->family;
}

/// A member of staff dresses for his role in place of his looks' clothes, which are then not drawn at all.
int DrawClothes(StaffType role)
{
    using enum StaffType;
    switch (role) {
    case Manager: return Random::Pick(std::array{1, 4, 5, 6});
    case AssistantManager1:
    case AssistantManager2: return Random::Pick(std::array{0, 1});
    case Physiotherapist:
    case SportsScientist: return Random::Pick(std::array{0, 3});
    case AcademyManager: return Random::Pick(std::array{0, 3, 6});
    case HeadScout:
    case OverseasScout:
    case YouthScout: return Random::Pick(std::array{0, 1, 2, 3});
    case CommercialManager: return Random::Pick(std::array{4, 7});
    // Max stands for no particular role here, so all the clothes are open.
    case StaffType::Max: return Random::Range(0, kClothesCount);
    default: return Random::Pick(std::array{1, 2});
    }
}

bool OneIn(int chances)
{
    return Random::Range(0, chances) == 0;
}

} // namespace

// Reads each part from the low end, then shifts its bits away. Seed 22 gives gender 0, leaving 11;
// age 1, leaving 5; and face 5, with every other part 0.
AvatarSeed AvatarSeed::FromSeed(int seed)
{
    AvatarSeed parts;
    for (const auto& [part, bits] : kPacking) {
        parts.*part = seed & ((1 << bits) - 1);
        seed >>= bits;
    }
    return parts;
}

int AvatarSeed::GetSeed() const
{
    int seed = 0, shift = 0;
    for (const auto& [part, bits] : kPacking) {
        // The value isn't masked, so a part too large for its slot would spill into the next one.
        // Age 1 and face 5 give 1 << 1 | 5 << 2 = 22.
        seed |= this->*part << shift;
        shift += bits;
    }
    return seed;
}

// A gender or age of 0 or 1 is kept, and any other value asks for a random one. The age here is
// the band, not years.
AvatarSeed AvatarSeed::Randomize(int gender, int age)
{
    AvatarSeed parts;
    parts._genderID = IsOneOf(gender, 0, 1) ? gender : Random::Range(0, 2);
    parts._ageID = IsOneOf(age, 0, 1) ? age : Random::Range(0, 2);
    const bool older = parts._ageID == 1;
    parts._faceID = Random::Pick(kAnyFace);
    parts._skinColorID = Between{0, 8}.Draw();
    // Styles 60 to 63 are for the older band only.
    parts._hairStyleID = Between{0, older ? 63 : 59}.Draw();
    parts._hairColorID = (older ? Between{0, 8} : kYoungHairColours).Draw();
    // The young never wear one, and half of the older go without. The range ends before
    // kNoAccessory, so the other half are sure to get one.
    parts._accessoryID = !older || OneIn(2) ? kNoAccessory : Random::Range(0, kNoAccessory);
    // One in three draws from the beards, the rest from light stubble.
    parts._facialHairID = OneIn(3) ? Random::Pick(kBeards) : Random::Pick(kLightStubble);
    parts._clothesID = Random::Range(0, kClothesCount);
    return parts;
}

// Takes the age in years, unlike Randomize, and returns the packed seed. Gender isn't drawn but
// keeps its default.
int AvatarSeed::GetRandomSeed(Country country, int age, StaffType staffType)
{
    const Family& family = DrawFamily(country);
    // The comparison gives 0 or 1, which serves both as the index into the family's pairs and as
    // the stored age.
    const int band = age > kLastYoungAge;
    const AvatarSeed parts{
        ._ageID = band,
        ._faceID = Random::Pick(family.faces[band]),
        ._skinColorID = family.skin.Draw(),
        ._hairStyleID = Random::Pick(family.hair[band]),
        ._facialHairID = Random::Pick(family.facialHair[band]),
        ._hairColorID = (age > family.greyOver ? kGreyHair : family.hairColour).Draw(),
        ._accessoryID = band == 0 || OneIn(2) ? kNoAccessory : Random::Range(0, kNoAccessory + 1),
        ._clothesID = DrawClothes(staffType),
    };
    return parts.GetSeed();
}

int AvatarSeed::GetSeedForBoard(int clubID)
{
    // The remainder takes the sign of the id: with 15 entries, 18 leads to entry 3, while -3 stays
    // -3 and gets no portrait.
    const int entry = clubID % Count(kBoardSeeds);
    return entry < 0 ? kNoPortrait : kBoardSeeds[entry];
}

int AvatarSeed::GetSeedForBoard(const Club* club)
{
    if (!club)
        return kBoardSeeds[0];
    // The bool counts as 1, so after a takeover the user's club moves on to the next entry and
    // shows a new chairman.
    return GetSeedForBoard(club->_clubID + (IsMyClub(club) && UserMsgData().BoardTakenOver));
}

int AvatarSeed::GetSeedForFinance(const Club& club)
{
    const int seed = GetSeedForBoard(club._clubID + kFinanceOffset);
    // The first board portrait is also the one used without a club, and no finance director gets
    // it. Club 10 would: 10 + 5 = 15 leads to entry 0, so it takes the separate seed.
    return seed == kBoardSeeds[0] ? kFirstFinanceSeed : seed;
}

#pragma once

#include "game/core/Country.h"
#include "game/core/StaffType.h"

class Club;

/// The parts of a portrait. People carry them packed into one number, the seed.
struct AvatarSeed {
    static constexpr int kNoPortrait = -1;
    static constexpr int kNoAccessory = 7;

    int _genderID = 0;     ///< 0 man, 1 woman.
    int _ageID = 0;        ///< 0 young, 1 older.
    int _faceID = 0;       ///< 0..15.
    int _skinColorID = 0;  ///< 0..15; there are nine colours.
    int _hairStyleID = 0;  ///< 0..63.
    int _facialHairID = 0; ///< 0..7.
    int _hairColorID = 0;  ///< 0..15; there are nine colours.
    int _accessoryID = 0;  ///< 0..7.
    int _clothesID = 0;    ///< 0..7.

    static AvatarSeed FromSeed(int seed);
    int GetSeed() const;
    bool operator==(const AvatarSeed&) const = default;

    /// Any face, for the portrait editor. A gender or an age band that is not 0 or 1 is drawn too.
    static AvatarSeed Randomize(int gender, int age);
    /// A man of that nationality and age, dressed for his role. Players pass `StaffType::Max`.
    static int GetRandomSeed(Country country, int age, StaffType staffType);

    /// The chairman of a club. The user's club has another one after a takeover.
    static int GetSeedForBoard(const Club* club);
    static int GetSeedForBoard(int clubID);
    static int GetSeedForFinance(const Club& club);
};

#pragma once

#include "engine/Widgets.h"
#include "game/core/AvatarSeed.h"

class Player;
class Staff;

/// `Portrait`: somebody's face, drawn from a seed.
struct Avatar : Image {
    using Image::Image;

    /// In the seed's own clothes. `AvatarSeed::kNoPortrait` gives the silhouette.
    void SetFromSeed(int seed) const;
    /// A silhouette.
    void SetNullAvatar() const { SetFromSeed(AvatarSeed::kNoPortrait); }
    /// Puts whoever is shown into a football shirt. The style is a `Kit`'s plus one, as `Player::GetKitStyle` gives
    /// it; 0 is plain white.
    void SetPlayerClothes(int style, Colour color1, Colour color2) const;
    /// Moves the mouth until told to stop.
    void Speak(bool speak) const;

    /// In his club's shirt.
    void SetPlayer(const Player& player) const;
    void SetStaff(const Staff& staff) const;
    /// The club's chairman.
    void SetBoard(const Club* club) const { SetFromSeed(AvatarSeed::GetSeedForBoard(club)); }
    void SetUser() const;

    // For the portrait editor; `AvatarManager` counts the choices. A football shirt stays on.

    int GetSeed() const { return GetParts().GetSeed(); }
    AvatarSeed GetParts() const;
    void SetParts(const AvatarSeed& parts) const;
    void Randomize(int gender, int age) const { SetParts(AvatarSeed::Randomize(gender, age)); }
};

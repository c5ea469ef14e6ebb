#pragma once

#include "base/Bitmap.h"

#include <array>
#include <memory>

/// One sprite of a page.
struct SpritePageElement {
    /// The corners of its rectangle about its anchor, in pixels to the right and down.
    int16_t iTLX = 0, iTLY = 0, iBRX = 0, iBRY = 0;
    /// Left, right, top and bottom in the texture, whose V counts from the bottom.
    float fU0 = 0, fU1 = 0, fV0 = 0, fV1 = 0;
    std::array<uint8_t, 16> reserved{};
    uint32_t uNameHash = 0;
};
static_assert(sizeof(SpritePageElement) == 44, "It lies in memory as it does in the file");

/// A texture and the table of the sprites in it. In the package it is a folder with one file for each.
class TSpritePage {
public:
    static constexpr const char* kImageFile = "/Image";
    static constexpr const char* kTableFile = "/test";
    /// In a table's file, V is the row from the top divided by this.
    static constexpr float kTableRows = 1024;

    static TSpritePage Load(const std::string& name);
    static Bitmap LoadImage(const std::string& path);

    /// Pastes another page's image in with its top edge at that row, and appends that page's sprites. Answers how
    /// many they are.
    int LoadTo(const std::string& name, int row, const Bitmap& image);

    int ElementCount() const { return static_cast<int>(pEles.size()); }
    const SpritePageElement& GetElement(int index) const { return pEles.at(index); }

    /// The page's own copy, free to be changed.
    std::shared_ptr<Bitmap> tex;

private:
    int AppendTable(const std::string& name, int row);

    std::vector<SpritePageElement> pEles;
};

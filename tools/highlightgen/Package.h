#pragma once

#include "screens/matchday/highlights/SpritePage.h"

/// A picture, and its rectangle about its anchor in the pixels that the scene counts.
struct Sprite {
    Bitmap picture;
    int left = 0, top = 0, right = 0, bottom = 0;
    /// Its edge must not fade into the gap around it, as it is stretched or laid beside others.
    bool seamless = false;
};

/// Writes the files of the highlights into the game's package folder.
class Package {
public:
    explicit Package(std::string folder) : _folder(std::move(folder)) {}

    void Write(const std::string& name, ByteSpan bytes) const;
    void Write(const std::string& name, const Bitmap& picture) const { Write(name, picture.ToTga()); }
    /// Packs the sprites into the first `rows` rows of a page, and throws if they do not fit.
    void WritePage(const std::string& name, std::span<const Sprite> sprites, int width, int height, int rows) const;

private:
    std::string _folder;
};

/// All sheets that are pasted into the in-game page have its width.
constexpr int kPageWidth = 4096;
constexpr int kPageHeight = 1024;

void WriteFigureSheets(const Package& package);
void WriteInGamePage(const Package& package);
void WriteTurf(const Package& package);
void WriteStadium(const Package& package);
void WriteRecordings(const Package& package);

#pragma once

#include "base/Bytes.h"
#include "base/Colour.h"

/// A colour of eight bits a channel, not multiplied by its alpha.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    /// Each channel is held between 0 and 1, and rounded.
    static Rgba From(Colour colour);

    bool operator==(const Rgba&) const = default;
};

/// A picture in memory. Its rows lie bottom first, as texture coordinates count them.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows, Rgba fill = {})
        : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows, fill)
    {}

    /// Run-length encoded TGA of 32 bits a pixel, bottom row first. Anything else throws `ReadError`.
    static Bitmap FromTga(ByteSpan data);
    Bytes ToTga() const;

    /// With the row counted from the top.
    Rgba& At(int x, int row) { return pixels[static_cast<size_t>(height - 1 - row) * width + x]; }
    const Rgba& At(int x, int row) const { return pixels[static_cast<size_t>(height - 1 - row) * width + x]; }

    /// Copies a picture in with its top left corner there. What does not fit is dropped.
    void Paste(const Bitmap& picture, int x, int row);

    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
};

/*
 * Converts pictures to and from run-length encoded TGA, and pastes one picture into another. Both
 * directions treat the pixels as one unbroken sequence, bottom row first, so a run may go on from
 * one row into the next. Each run starts with a byte whose low seven bits hold its length less one
 * and whose top bit says that a single pixel follows, to be repeated: 0x83 is one pixel four
 * times, 0x03 is four separate pixels.
 */
#include "base/Bitmap.h"

#include "base/Rounding.h"

#include <algorithm>

namespace {

constexpr uint8_t kSignature[12] = {0, 0, 10}; // No name and no palette; true colour in runs; no offset.
constexpr uint8_t kPixelFormat[2] = {32, 8};   // Bits of a pixel, and of its alpha.
constexpr uint8_t kRepeats = 0x80;
constexpr size_t kLongestRun = 128;

Rgba ReadPixel(const uint8_t* bytes)
{
    return {bytes[2], bytes[1], bytes[0], bytes[3]};
}

} // namespace

Rgba Rgba::From(Colour colour)
{
    // Clamping comes before the cast, which would otherwise wrap: a channel of 2.0 gives 255, not
    // 254.
    const auto channel = [](float value) { return static_cast<uint8_t>(RoundToInt(Clamp(value, 0.0f, 1.0f) * 255)); };
    return {channel(colour.r), channel(colour.g), channel(colour.b), channel(colour.a)};
}

Bitmap Bitmap::FromTga(ByteSpan data)
{
    ByteReader reader(data);
    const bool isTga = std::ranges::equal(reader.Take(sizeof kSignature), kSignature);
    const int columns = reader.Read<uint16_t>();
    const int rows = reader.Read<uint16_t>();
    // A byte of data yields at most 128 pixels, so a header that claims more is rejected before
    // memory is set aside for it. A picture of 300 by 300 needs at least 704 bytes.
    if (!isTga || !std::ranges::equal(reader.Take(sizeof kPixelFormat), kPixelFormat) ||
        static_cast<size_t>(columns) * rows > reader.Remaining() * kLongestRun)
        throw ReadError("Not a picture");

    Bitmap bitmap(columns, rows);
    Rgba* next = bitmap.pixels.data();
    for (Rgba* const end = next + bitmap.pixels.size(); next != end;) {
        const auto run = reader.Read<uint8_t>();
        const int length = run % kRepeats + 1;
        if (length > end - next)
            throw ReadError("A picture runs over its edge");
        // With a stride of 0 the loop below reads the same pixel each time.
        const int stride = run & kRepeats ? 0 : sizeof(Rgba);
        const uint8_t* bytes = reader.Take(stride ? length * stride : sizeof(Rgba)).data();
        for (int i = 0; i < length; ++i)
            *next++ = ReadPixel(bytes + i * stride);
    }
    return bitmap;
}

Bytes Bitmap::ToTga() const
{
    ByteWriter header;
    header.Append(kSignature);
    header.Write<uint16_t>(static_cast<uint16_t>(width));
    header.Write<uint16_t>(static_cast<uint16_t>(height));
    header.Append(kPixelFormat);

    Bytes bytes = header.Release();
    const Rgba* next = pixels.data();
    const Rgba* const end = next + pixels.size();
    // The last pixel has no successor and so never counts as repeating, which also keeps the
    // comparison inside the array.
    const auto repeatsAt = [end](const Rgba* at) { return at + 1 != end && std::memcmp(at, at + 1, sizeof *at) == 0; };
    while (next != end) {
        const bool repeats = repeatsAt(next);
        size_t length = 1;
        // A repeating run grows while its last pixel equals the next one; any other stops just
        // before a pair of equal pixels. A A A B C C becomes three times A, a single B, and twice
        // C.
        while (length < kLongestRun && next + length != end &&
               (repeats ? repeatsAt(next + length - 1) : !repeatsAt(next + length)))
            ++length;
        bytes.push_back(static_cast<uint8_t>((length - 1) | (repeats ? kRepeats : 0)));
        for (size_t i = 0; i < (repeats ? 1 : length); ++i)
            bytes.insert(bytes.end(), {next[i].b, next[i].g, next[i].r, next[i].a});
        next += length;
    }
    return bytes;
}

void Bitmap::Paste(const Bitmap& picture, int x, int row)
{
    // Columns that fall off the left edge are skipped in the source. With x = -3, a picture 10
    // wide and a target 5 wide, left is 3 and columns is min(10, 8) - 3 = 5. A picture wholly
    // outside gives no positive count, and nothing is copied.
    const int left = std::max(0, -x);
    const int columns = std::min(picture.width, width - x) - left;
    for (int y = std::max(0, -row); columns > 0 && y < std::min(picture.height, height - row); ++y)
        std::copy_n(&picture.At(left, y), columns, &At(x + left, row + y));
}

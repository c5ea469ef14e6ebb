/*
 * Packs sprites on to a page and writes the page's picture and its table under the package's
 * folder. WritePage places the tallest sprites first with Skyline, which remembers how far down
 * each column is taken, and then hands both results to Write. Table entries keep the order of the
 * sprites given, whatever order they were placed in, so a sprite is found by its index.
 */
#include "highlightgen/Package.h"

#include "platform/FileSystem.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>

namespace {

/// Keeps neighbours out of a sprite's smaller mipmaps.
constexpr int kGutter = 3;
constexpr float kSeamInset = 1;

/// Fills a page from the top, putting each rectangle as high as it will go.
class Skyline {
public:
    explicit Skyline(int width) : _firstFreeRow(width, 1) {}

    /// Answers the column and the row of its top left corner.
    std::pair<int, int> Place(int width, int height)
    {
        const auto columns = [&](int x) { return std::span(_firstFreeRow).subspan(x, width); };
        int bestX = 0, bestRow = std::numeric_limits<int>::max();
        for (int x = 1; x + width <= std::ssize(_firstFreeRow); ++x) {
            // This column has the same free row as the one before, so starting a column earlier
            // can be no worse and has been considered.
            if (x > 1 && _firstFreeRow[x] == _firstFreeRow[x - 1])
                continue;
            if (const int row = std::ranges::max(columns(x)); row < bestRow) {
                bestX = x;
                bestRow = row;
            }
        }
        std::ranges::fill(columns(bestX), bestRow + height);
        return {bestX, bestRow};
    }

private:
    std::vector<int> _firstFreeRow;
};

} // namespace

void Package::Write(const std::string& name, ByteSpan bytes) const
{
    const std::filesystem::path path = _folder + "/" + name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushed before the test, so that a failed write shows here and not unseen when the file
    // closes.
    if (!(file << AsText(bytes) << std::flush))
        throw FileError("Cannot write " + path.string());
}

void Package::WritePage(const std::string& name, std::span<const Sprite> sprites, int width, int height, int rows) const
{
    std::vector<size_t> tallestFirst(sprites.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    // Stable, so sprites of equal height keep their order and the same input gives the same page.
    std::ranges::stable_sort(tallestFirst, std::greater(), [&](size_t i) { return sprites[i].picture.height; });

    Bitmap page(width, height);
    std::vector<SpritePageElement> elements(sprites.size());
    Skyline skyline(width);
    for (const size_t i : tallestFirst) {
        const auto& [picture, left, top, right, bottom, seamless] = sprites[i];
        const auto [x, row] = skyline.Place(picture.width + kGutter, picture.height + kGutter);
        // The gutter may hang over the end, but one row below the picture stays free: with 100
        // rows, a picture at row 1 may be 98 high.
        if (row + picture.height >= rows)
            throw std::length_error("The sprites of " + name + " do not fit their page");
        page.Paste(picture, x, row);
        // A picture 24 wide at column 1 spans 1 to 25, or 2 to 24 when seamless.
        const float inset = seamless ? kSeamInset : 0;
        elements[i] = {static_cast<int16_t>(left),
                       static_cast<int16_t>(top),
                       static_cast<int16_t>(right),
                       static_cast<int16_t>(bottom),
                       (x + inset) / width,
                       (x + picture.width - inset) / width,
                       (row + inset) / TSpritePage::kTableRows,
                       (row + picture.height - inset) / TSpritePage::kTableRows};
    }

    ByteWriter table;
    table.Write<int32_t>(0);
    table.Write<int32_t>(static_cast<int32_t>(elements.size()));
    for (const SpritePageElement& element : elements)
        table.Write<SpritePageElement>(element);
    Write(name + TSpritePage::kTableFile, table.Data());
    Write(name + TSpritePage::kImageFile, page);
}

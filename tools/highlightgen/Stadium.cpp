// Boards, photographers and four full stands. Whatever is pure red takes the home side's colour.

#include "base/Random.h"
#include "highlightgen/Field.h"
#include "highlightgen/Package.h"
#include "highlightgen/Painter.h"
#include "screens/matchday/highlights/KytData.h"
#include "screens/matchday/highlights/MeshCreate.h"

#include <map>

using namespace Field;
using KytData::kYardSize;
using Point = Painter::Point;

namespace {

// The values index the sprite table in WriteStadium, so both must keep the same order. Each A must
// come right before its B, because BuildEnd adds 0 or 1 to pick between them.
enum Element { kPlain, kBoards, kPhotographer, kNorthA, kNorthB, kSouthA, kSouthB, kWest, kEast, kElements };

/// A block of seats is square, and so many yards wide.
constexpr float kBlockYards = 12, kBlock = kBlockYards * kYardSize;
constexpr float kBoardYards = 10, kBoardHeight = 1.05f;

constexpr Colour kHome = {1, 0, 0};
constexpr Colour kConcrete = Colour::Rgb(0x414A59);
// No coat, skin or hair here is pure red, or it would change with the home side's colours.
constexpr uint32_t kCoats[] = {0xE9EDF2, 0xDDE2EA, 0x27324A, 0x1C2230, 0x566175, 0x3C5A86, 0xB7A382, 0x44604E};
constexpr uint32_t kSkins[] = {0xF1C8A4, 0xE8B890, 0xF1C8A4, 0xD29C6C, 0xA26F45, 0x70492A};
constexpr uint32_t kHairs[] = {0x1E1A16, 0x3B2A1A, 0x3B2A1A, 0x6A4522, 0xC9A25A, 0xB4B4B4};

/// `facing` is where his face is on his head: down the picture for somebody who faces the camera.
void Spectator(Painter& painter, Point seat, Point facing, RandomSource& random)
{
    // Crowd seeds the source with a fixed number, so the same people come out on each run. One
    // more draw, or a draw in another place, changes everybody painted after it.
    const bool inColours = random.Value() < 0.5f, cheering = random.Value() < 0.22f;
    const Colour coat = inColours ? Shaded(kHome, random.Range(0.78f, 1.0f)) : Colour::Rgb(random.Pick(kCoats));
    const Colour skin = Colour::Rgb(random.Pick(kSkins));
    const Colour hair = random.Value() < 0.15f ? kHome : Colour::Rgb(random.Pick(kHairs));
    // Somebody who cheers can rise up to 16 units above his seat, the others no more than 13.
    const Point head = {seat.x + random.Range(-1.3f, 1.3f), seat.y - random.Range(11.0f, cheering ? 16.0f : 13.0f)};
    const float shoulders = facing.x == 0 ? 2.6f : 1.2f;

    // The shadow goes first, so that the body covers all but its rim.
    painter.Line({head.x + 1, head.y + 7}, {head.x + 1, seat.y}, 14, {0, 0, 0, 0.35f});
    for (const float side : {-1.0f, 1.0f}) {
        // Two thick strokes side by side make the body, the right one darker to round it. Seen
        // from the side they lie closer together, which makes him slimmer.
        painter.Line({head.x + side * shoulders, head.y + 7}, {head.x + side * shoulders, seat.y}, 7.5f,
                     Shaded(coat, side < 0 ? 1 : 0.86f));
        if (!cheering)
            continue;
        const Point hand = {head.x + side * 7 + 3 * facing.x, head.y - 6};
        painter.Line({head.x + side * 4.5f, head.y + 6}, hand, 3, coat);
        painter.Disc(hand, 1.7f, skin);
    }
    painter.Disc(head, 4.1f, hair);
    // The face is a smaller disc on top of the hair and shifted, which leaves a rim of hair.
    // Whoever looks up the picture has his back to us and shows hair alone.
    if (facing.y >= 0)
        painter.Disc({head.x + 1.3f * facing.x, head.y + 1.3f}, 3.3f, skin);
    // A scarf of five bars, 18 units wide and centred on the head, just above the raised hands.
    // About one spectator in nine of those not seen from the side holds one: 0.22 times 0.5.
    if (cheering && facing.x == 0 && random.Value() < 0.5f) {
        for (int bar = 0; bar < 5; ++bar)
            painter.Rectangle({head.x - 9 + 3.6f * bar, head.y - 10}, {head.x - 5.4f + 3.6f * bar, head.y - 6},
                              bar % 2 ? Colour{} : kHome);
    }
}

/// Rows of seats that face one way, with a flight of steps at one edge.
Sprite Crowd(Point facing, uint64_t seed)
{
    constexpr int kTexels = 400, kSeats = 18;
    constexpr float kSeat = kBlock / kSeats;
    const bool sideOn = facing.x != 0;
    RandomSource random(seed);
    Painter painter(kBlock, kBlock, kTexels, kTexels);
    painter.Rectangle({0, 0}, {kBlock, kBlock}, Shaded(kConcrete, 0.55f));
    // The steps take two rows at the top of a side-on block, or one column at the left of the
    // others. The loops below start at 2 and 1 to leave them free, so these numbers must change
    // together.
    const float aisle = sideOn ? 2 * kSeat : kSeat;
    // Two steps to a seat's depth, each with a darker edge 2 units wide.
    painter.Fill({0, 0}, sideOn ? Point{kBlock, aisle} : Point{aisle, kBlock}, [sideOn](Point at) {
        return Shaded(kConcrete, std::fmod(sideOn ? at.x : at.y, kSeat / 2) < 2 ? 1.3f : 1.9f);
    });

    // Wrapping is on for the seats and people alone. Blocks lie edge to edge in the stands, while
    // the ground and steps above stop at the edge by themselves.
    painter.wraps = true;
    // Rows are painted from the top down, so that a head overlaps the row above it and not the
    // other way round.
    for (int row = sideOn ? 2 : 0; row < kSeats; ++row) {
        for (int column = sideOn ? 0 : 1; column < kSeats; ++column) {
            // Seen from the side, every other column sits 3 units lower, which breaks up the
            // straight lines.
            const Point seat = {(column + 0.5f) * kSeat, (row + 0.8f) * kSeat + (sideOn ? column % 2 * 3 : 0)};
            painter.Line({seat.x - 2, seat.y - 3}, {seat.x + 2, seat.y - 3}, 9, Shaded(kHome, 0.62f));
            // About one seat in seventeen stays empty, and its back then shows.
            if (random.Value() < 0.94f)
                Spectator(painter, seat, facing, random);
        }
    }
    return {painter.Finish(true), 0, 0, kTexels + 1, kTexels + 1, true};
}

// Joins the points of a letter with straight strokes, each point being a digit for x and one for
// y. A letter missing from the table makes `at` throw, so a new advert may need new strokes here.
void Letter(Painter& painter, char letter, Point corner, Colour ink)
{
    // Strokes through a grid of 3 by 5, as pairs of digits.
    static const std::map<char, std::string_view> kStrokes = {
        {'T', "0020 1014"},    {'O', "10212314030110"}, {'U', "0003142320"},
        {'C', "201001031424"}, {'H', "0004 2024 0222"}, {'L', "000424"},
        {'I', "1014"},         {'N', "04002420"},       {'E', "20000424 0212"}};
    std::optional<Point> pen;
    const std::string_view strokes = kStrokes.at(letter);
    for (size_t i = 0; i < strokes.size(); i += 2) {
        // A space lifts the pen. It is a single character, so the index moves on by one to keep
        // the pairs after it aligned.
        if (strokes[i] == ' ') {
            pen.reset();
            ++i;
        }
        const float y = (strokes[i + 1] - '0') * 2.9f;
        // The further down, the further left, which slants the letters: the bottom row, at y =
        // 11.6, is shifted by about 2 units.
        const Point next = {corner.x + (strokes[i] - '0') * 4.6f - 0.18f * y, corner.y + y};
        if (pen)
            painter.Line(*pen, next, 2.7f, ink);
        pen = next;
    }
}

constexpr struct {
    std::string_view word;
    uint32_t ground, ink;
} kAdverts[] = {{"TOUCHLINE", 0x101929, 0x34D399},
                {"TONIC", 0xFBBF24, 0x1B2233},
                {"HOTEL", 0x2563C9, 0xFFFFFF},
                {"LUNCH", 0xF2F4F7, 0xE8590C}};
constexpr float kBoardsYards = kBoardYards * std::size(kAdverts);

Sprite Boards()
{
    constexpr float kWidth = kBoardYards * kYardSize, kHeight = kBoardHeight * kYardSize, kAdvance = 16, kNarrowing = 4;
    Painter painter(kBoardsYards * kYardSize, kHeight, 1500, 40);
    float left = 0;
    for (const auto& advert : kAdverts) {
        const Colour ink = Colour::Rgb(advert.ink);
        painter.Rectangle({left, 0}, {left + kWidth, kHeight}, Colour::Rgb(advert.ground));
        const float length = kAdvance * advert.word.size() - 2 * kNarrowing * std::ranges::count(advert.word, 'I');
        float x = left + (kWidth - length) / 2 + 4;
        // One dot before the word and one after it, the second found by mirroring the start of the
        // word within its board.
        for (const float dot : {x - 18, left + kWidth - (x - left) + 20})
            painter.Disc({dot, kHeight / 2}, 4, ink);
        for (const char letter : advert.word) {
            const float narrowing = letter == 'I' ? kNarrowing : 0;
            Letter(painter, letter, {x - narrowing, 6.5f}, ink);
            x += kAdvance - 2 * narrowing;
        }
        left += kWidth;
    }
    // By now `left` has reached the far end, so the light upper edge runs over all the adverts at
    // once.
    painter.Rectangle({0, 0}, {left, 1.6f}, {1, 1, 1, 0.35f});
    return {painter.Finish()};
}

Sprite Photographer()
{
    Painter painter(30, 30, 48, 48);
    // Painted from the ground up: shadow, legs, body, head, and last the arm and camera, which
    // point to the right. BuildEnd relies on that side when it mirrors him.
    painter.Line({12, 25}, {23, 24}, 8, {0, 0, 0, 0.3f});
    painter.Line({10, 24}, {18, 24}, 7, Colour::Rgb(0x1C2230));
    painter.Line({14, 15}, {14, 18}, 13, Colour::Rgb(0xF59E2B));
    painter.Disc({14, 6.5f}, 4.4f, Colour::Rgb(kHairs[1]));
    painter.Disc({14, 8}, 3.5f, Colour::Rgb(kSkins[1]));
    painter.Line({15, 10}, {21, 14}, 5.5f, Colour::Rgb(0xD9DEE5));
    painter.Disc({22, 14.6f}, 3.2f, Colour::Rgb(0x12161E));
    return {painter.Finish()};
}

/// The quads of the stadium, from the back to the front, in yards.
class Plan {
public:
    /// From its top left to its bottom right corner; `turned` stands the sprite on its side.
    void Add(Element element, Point from, Point to, Colour colour = {}, bool turned = false)
    {
        // Quads are added in yards and stored in feet.
        constexpr float kFeet = 3;
        const Point corners[] = {from, {to.x, from.y}, to, {from.x, to.y}};
        MeshCreate::SpriteQuad& quad = _quads.emplace_back();
        quad.element = element;
        for (size_t i = 0; i < std::size(corners); ++i) {
            // Turning moves each corner of the sprite one place on, so its top left lands on the
            // plan's second corner and its upper edge runs along the `to.x` side.
            const Point at = corners[(i + turned) % std::size(corners)];
            quad.corners[i] = {at.x * kFeet, 0, at.y * kFeet, Rgba::From(colour)};
        }
    }

    /// Lets the quad that was added last fade out towards its `to` edge, across or along.
    void Fade(bool across) { _quads.back().corners[2].colour.a = _quads.back().corners[across ? 1 : 3].colour.a = 0; }

    Bytes File() const
    {
        ByteWriter file;
        // The count goes first, then the quads in the order they were added, which is also the
        // order from back to front.
        file.Write<int32_t>(static_cast<int32_t>(_quads.size()));
        for (const MeshCreate::SpriteQuad& quad : _quads)
            file.Write<MeshCreate::SpriteQuad>(quad);
        return file.Release();
    }

private:
    std::vector<MeshCreate::SpriteQuad> _quads;
};

constexpr float kFar = 120;
constexpr float kEndStand = kEndBoards + 1.5f, kSideStand = kSideBoards + 2;
constexpr Colour kShade = {0.01f, 0.02f, 0.05f, 0.4f};

void BuildSide(Plan& plan, float side)
{
    const float inner = side * kSideBoards;
    plan.Add(kPlain, {inner, kFar}, {side * kFar, -kFar}, kConcrete);
    plan.Add(kPlain, {inner, kEndBoards}, {inner - side * 1.2f, -kEndBoards}, kShade);
    // Clears the two corners at `to.x`, so the shade runs out 1.2 yards into the pitch.
    plan.Fade(true);
    for (int tier = 0; tier < 3; ++tier) {
        // Only the distance is mirrored: `left` is the smaller x on both sides. The crowd sprites
        // are thus never flipped, and west and east need one each.
        const float left = side * (kSideStand + (tier + 0.5f) * kBlockYards) - kBlockYards / 2;
        // Fourteen blocks, from 84 yards down to -84.
        for (float top = 7 * kBlockYards; top > -7 * kBlockYards; top -= kBlockYards)
            plan.Add(side < 0 ? kWest : kEast, {left, top}, {left + kBlockYards, top - kBlockYards});
    }
    // The pale front edge of the stand comes after the blocks, to lie on top of them.
    plan.Add(kPlain, {side * (kSideStand - 0.35f), kFar}, {side * kSideStand, -kFar}, Shaded(kConcrete, 2.2f));
    const float length = 2 * kEndBoards / 3;
    for (int i = 0; i < 3; ++i) {
        // The two sides start from opposite ends. Together with the turn, this puts the foot of
        // the letters towards the pitch on both sides, without mirror writing.
        const float start = side * (kEndBoards - i * length);
        plan.Add(kBoards, {inner, start}, {inner + side * 0.85f, start - side * length}, {}, true);
    }
}

void BuildEnd(Plan& plan, float end)
{
    constexpr int kBlocks = 7;
    constexpr float kHalfWidth = kBlocks * kBlockYards / 2;
    plan.Add(kPlain, {-kSideStand, end * kEndBoards}, {kSideStand, end * kFar}, kConcrete);
    // Blocks are laid downwards from their top edge. At the far end that edge is the back of the
    // stand, at the near end its front.
    const float top = end > 0 ? kEndStand + kBlockYards : -kEndStand;
    for (int block = 0; block < kBlocks; ++block) {
        const float left = block * kBlockYards - kHalfWidth;
        // Neighbours alternate between two crowds from different seeds, so that the same faces
        // don't sit side by side.
        plan.Add(static_cast<Element>((end > 0 ? kNorthA : kSouthA) + block % 2), {left, top},
                 {left + kBlockYards, top - kBlockYards});
    }
    plan.Add(kPlain, {-kHalfWidth, end * (kEndStand - 0.25f)}, {kHalfWidth, end * (kEndStand + 0.05f)},
             Shaded(kConcrete, 2.2f));
    plan.Add(kPlain, {-kSideBoards, end * kEndBoards}, {kSideBoards, end * (kEndBoards - 0.8f)}, kShade);
    plan.Fade(false);
    // As with the blocks, the top edge is picked for each end, so the words read upright at both.
    const float boardsTop = end > 0 ? kEndBoards + kBoardHeight : -kEndBoards;
    for (const float left : {-kSideBoards, 0.0f})
        plan.Add(kBoards, {left, boardsTop}, {left + kSideBoards, boardsTop - kBoardHeight});
    for (const float x : {-27.0f, -17.5f, -15.8f, -13.0f, 14.0f, 16.2f, 21.0f, 22.6f}) {
        const float y = end * (kEndBoards - 0.7f) + 0.8f;
        // On the right `from` lies right of `to`, which flips the picture: cameras on both sides
        // point towards the middle.
        plan.Add(kPhotographer, {x + Sign(x) * 0.7f, y}, {x - Sign(x) * 0.7f, y - 1.4f});
    }
}

} // namespace

void WriteStadium(const Package& package)
{
    constexpr int kWidth = 2048, kHeight = 1024;
    // The plain sprite is white, so that the colour of a quad's corners shows as it is.
    const Sprite sprites[kElements] = {{.picture = Bitmap(3, 3, {255, 255, 255, 255}), .seamless = true},
                                       Boards(),
                                       Photographer(),
                                       Crowd({0, 1}, 1),
                                       Crowd({0, 1}, 2),
                                       Crowd({0, -1}, 3),
                                       Crowd({0, -1}, 4),
                                       Crowd({1, 0}, 5),
                                       Crowd({-1, 0}, 6)};
    package.WritePage("KYT/STAD", sprites, kWidth, kHeight, kHeight);

    // The sides must come before the ends. Their concrete and front edges run the whole length,
    // and the ground of the ends then covers the strip beyond the end boards.
    Plan plan;
    for (const float side : {-1.0f, 1.0f})
        BuildSide(plan, side);
    for (const float end : {-1.0f, 1.0f})
        BuildEnd(plan, end);
    package.Write("KYT/STAD/Stad", plan.File());
}

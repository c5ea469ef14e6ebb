/*
 * Converts between UTF-8 and code points, and builds the other text operations on that.
 * TakeCodePoint is the single decoder: Decode and Length call it until the text is used up, and
 * casing, cutting and sorting work on what Decode returns. Malformed input does not fail but turns
 * into replacement characters.
 */
#include "base/Utf8.h"

#include <algorithm>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Capitals from `first` to `last`, every `stride` code points, whose small letters lie `offset` further on.
struct CaseRange {
    char32_t first, last;
    int offset, stride;
};

// Split where the pattern breaks: 0xD7 is the multiplication sign, and 0x178 has its small letter
// at 0xFF, 121 lower. With stride 2, capitals and small letters alternate, as in 0x100 and 0x101.
constexpr CaseRange kCapitals[] = {
    {U'A', U'Z', 32, 1},   {0xC0, 0xD6, 32, 1},   {0xD8, 0xDE, 32, 1},     {0x100, 0x12E, 1, 2}, {0x132, 0x136, 1, 2},
    {0x139, 0x147, 1, 2},  {0x14A, 0x176, 1, 2},  {0x178, 0x178, -121, 1}, {0x179, 0x17D, 1, 2}, {0x218, 0x21A, 1, 2},
    {0x391, 0x3A9, 32, 1}, {0x400, 0x40F, 80, 1}, {0x410, 0x42F, 32, 1},
};
constexpr char32_t kDottedCapitalI = 0x130;
constexpr char32_t kDotlessSmallI = 0x131;

bool Holds(const CaseRange& range, char32_t capital)
{
    return capital >= range.first && capital <= range.last && (capital - range.first) % range.stride == 0;
}

char32_t Lower(char32_t letter)
{
    for (const CaseRange& range : kCapitals) {
        if (Holds(range, letter))
            return letter + range.offset;
    }
    // One way only: the dotted capital becomes a plain i, whose capital is the plain I.
    return letter == kDottedCapitalI ? U'i' : letter;
}

char32_t Upper(char32_t letter)
{
    for (const CaseRange& range : kCapitals) {
        // For letters smaller than the offset the unsigned subtraction wraps to a huge value,
        // which lies in no range.
        if (Holds(range, letter - range.offset))
            return letter - range.offset;
    }
    return letter == kDotlessSmallI ? U'I' : letter;
}

// Takes one code point off the front of a text that must not be empty. On malformed input only the
// lead byte is gone, so the bytes after it are tried again as leads and the caller's loop still
// advances.
char32_t TakeCodePoint(std::string_view& text)
{
    constexpr char32_t kSmallestOfLength[] = {0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    const size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead > 0xF4 || text.size() < following)
        return kReplacement;
    // The mask keeps the lead's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. For C3 A9
    // that is 3, and 3 << 6 | 0x29 gives 0xE9.
    char32_t point = lead & (0x3F >> following);
    for (size_t i = 0; i < following; ++i) {
        if ((text[i] & 0xC0) != 0x80)
            return kReplacement;
        point = point << 6 | (text[i] & 0x3F);
    }
    // Refuses values written with more bytes than they need, such as C0 80 for 0, and surrogates,
    // which UTF-8 does not allow.
    if (point < kSmallestOfLength[following] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return kReplacement;
    text.remove_prefix(following);
    return point;
}

// Goes through code points because a letter's length in bytes can change: the dotless small i
// takes two bytes, its capital one.
std::string MapLetters(std::string_view text, char32_t (*map)(char32_t))
{
    std::u32string points = Utf8::Decode(text);
    std::ranges::transform(points, points.begin(), map);
    return Utf8::Encode(points);
}

} // namespace

std::u32string Utf8::Decode(std::string_view text)
{
    std::u32string points;
    while (!text.empty())
        points += TakeCodePoint(text);
    return points;
}

std::string Utf8::Encode(std::u32string_view codePoints)
{
    constexpr unsigned kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t point : codePoints) {
        int following = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
        // The reverse of decoding: 0xE9 has one following byte, so the lead is 0xC0 | 3, and the
        // loop then writes 0x80 | 0x29.
        text += static_cast<char>(kLeadMarks[following] | point >> 6 * following);
        while (following-- > 0)
            text += static_cast<char>(0x80 | (point >> 6 * following & 0x3F));
    }
    return text;
}

std::string Utf8::Repair(std::string_view text)
{
    // ASCII is already valid, so it is copied without the detour through code points.
    const bool plain = std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
    return plain ? std::string(text) : Encode(Decode(text));
}

int Utf8::Length(std::string_view text)
{
    int length = 0;
    for (; !text.empty(); ++length)
        TakeCodePoint(text);
    return length;
}

std::string Utf8::Substring(std::string_view text, int first, int count)
{
    const std::u32string points = Decode(text);
    // `substr` throws when the start lies beyond the end, hence the upper bound. A negative
    // `first` counts as 0 and does not shorten `count`.
    const size_t start = std::min<size_t>(std::max(first, 0), points.size());
    return Encode(std::u32string_view(points).substr(start, std::max(count, 0)));
}

std::string Utf8::ToUpper(std::string_view text)
{
    return MapLetters(text, Upper);
}

std::string Utf8::ToLower(std::string_view text)
{
    return MapLetters(text, Lower);
}

std::u32string Utf8::AlphabeticalKey(std::string_view text)
{
    constexpr char32_t kFirstAccented = U'à';
    // One entry for each code point from 0xE0 to 0xFF, in order: 0xE9 is entry 9, an e. Signs and
    // letters without a plain form stand for themselves.
    constexpr std::u32string_view kPlain = U"aaaaaaaceeeeiiiidnooooo÷ouuuuyþy";
    std::u32string letters = Decode(ToLower(text));
    for (char32_t& letter : letters)
        if (letter >= kFirstAccented && letter - kFirstAccented < kPlain.size())
            letter = kPlain[letter - kFirstAccented];
    return letters;
}

bool Utf8::AlphabeticalLess(std::string_view a, std::string_view b)
{
    const auto order = AlphabeticalKey(a) <=> AlphabeticalKey(b);
    // Equal keys fall back to the bytes, so only identical texts tie and a sort has one possible
    // result.
    return order != 0 ? order < 0 : a < b;
}

#pragma once

#include <string>
#include <string_view>

/// Text is measured, cut and cased by code point. A malformed byte counts as one replacement character.
namespace Utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);

/// The text with every malformed byte replaced.
std::string Repair(std::string_view text);

int Length(std::string_view text);

/// At most `count` code points from position `first` on.
std::string Substring(std::string_view text, int first, int count = 1 << 30);

/// Latin, Greek and Cyrillic letters change case; all else stays.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Dictionary order: case and the accents of Western letters count only between texts that are otherwise the same.
bool AlphabeticalLess(std::string_view a, std::string_view b);
/// The letters that dictionary order compares first: lower case, without accents. For texts compared again and
/// again, `AlphabeticalLess(a, b)` is `AlphabeticalKey(a) < AlphabeticalKey(b)`, or `a < b` when the keys are equal.
std::u32string AlphabeticalKey(std::string_view text);

} // namespace Utf8

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The whole text as a decimal number, or nothing.
std::optional<int> ParseInt(std::string_view text);

/// Keeps empty pieces; an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);

inline bool HasText(std::string_view text, std::string_view piece)
{
    return text.find(piece) != text.npos;
}

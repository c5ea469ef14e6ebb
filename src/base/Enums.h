#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

template <class T>
concept Enumeration = std::is_enum_v<T>;

/// A member's number.
constexpr int Index(Enumeration auto member)
{
    return static_cast<int>(member);
}

namespace EnumDetail {

/// The compiler spells the member out in the function's signature, so an enumeration is its own list of names.
template <auto Member>
constexpr auto Spelling()
{
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_suffix(1);
    name.remove_prefix(name.find_last_of(":) ") + 1);
    return name.front() <= '9' ? std::string_view() : name;
}

template <auto Last>
constexpr auto kNames = []<int... Numbers>(std::integer_sequence<int, Numbers...>)
{
    return std::array{Spelling<static_cast<decltype(Last)>(Numbers)>()...};
}
(std::make_integer_sequence<int, Index(Last) + 1>());

} // namespace EnumDetail

/// The name of a member numbered from 0 to `Last`, or the empty text: `EnumName<Country::Max>(country)`.
template <auto Last>
constexpr std::string_view EnumName(decltype(Last) member)
{
    return Index(member) < 0 || member > Last ? std::string_view() : EnumDetail::kNames<Last>[Index(member)];
}

template <auto Last>
constexpr std::optional<decltype(Last)> EnumFromName(std::string_view name)
{
    for (int number = 0; number <= Index(Last) && !name.empty(); ++number) {
        if (EnumDetail::kNames<Last>[number] == name)
            return static_cast<decltype(Last)>(number);
    }
    return std::nullopt;
}

/// Every number from 0 up to but excluding `End`: `for (StaffType role : EnumsBelow<StaffType::Max>())`.
template <auto End>
constexpr auto EnumsBelow()
{
    std::array<decltype(End), Index(End)> members{};
    for (int number = 0; number < Index(End); ++number)
        members[number] = static_cast<decltype(End)>(number);
    return members;
}

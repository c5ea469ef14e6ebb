#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

/// The length as an `int`, which is what rules count in.
constexpr int Count(const auto& list)
{
    return static_cast<int>(std::size(list));
}

constexpr int CountIf(const auto& list, auto test)
{
    return static_cast<int>(std::ranges::count_if(list, test));
}

constexpr bool Contains(const auto& list, const auto& item)
{
    return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

/// Whether the value is one of the others: `IsOneOf(tier, 1, 2)`.
constexpr bool IsOneOf(const auto& value, const auto&... others)
{
    return ((value == others) || ...);
}

/// The position of the first equal item, or -1.
constexpr int IndexOf(const auto& list, const auto& item)
{
    const auto found = std::find(std::begin(list), std::end(list), item);
    return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

/// Removes the first equal item, and says whether there was one.
template <class T>
bool Remove(std::vector<T>& list, const auto& item)
{
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

template <class T>
void Append(std::vector<T>& list, const auto& more)
{
    list.insert(list.end(), std::begin(more), std::end(more));
}

template <class List>
auto Filter(const List& list, auto test)
{
    std::vector<std::ranges::range_value_t<List>> kept;
    std::ranges::copy_if(list, std::back_inserter(kept), test);
    return kept;
}

/// The first pointer of a list of pointers that passes the test, or null.
template <class List>
auto FirstWhere(const List& list, auto test) -> std::ranges::range_value_t<List>
{
    const auto found = std::ranges::find_if(list, test);
    return found == std::end(list) ? nullptr : *found;
}

/// The row of a table whose `column` holds the value, or null: `FindRow(kPrizes, &PrizeRow::round, round)`.
constexpr auto* FindRow(const auto& table, auto column, const auto& value)
{
    const auto found = std::ranges::find_if(table, [&](const auto& row) { return std::invoke(column, row) == value; });
    return found == std::end(table) ? nullptr : &*found;
}

/// Stable, smallest key first.
void SortBy(auto& list, auto key)
{
    std::ranges::stable_sort(list, std::less{}, key);
}

/// Stable, largest key first.
void SortByDescending(auto& list, auto key)
{
    std::ranges::stable_sort(list, std::greater{}, key);
}

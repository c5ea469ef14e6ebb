#pragma once

#include "game/competitions/domestic/CupData.h"

#include <array>
#include <span>
#include <string_view>

struct CupRules {
    std::string_view id;
    std::string_view name;
    std::string_view shortName;
    Country country;
    int tier;
    /// The leagues whose clubs enter, lowest first.
    std::array<std::string_view, 7> leagues;
};

/// The fixed table of domestic cups.
std::span<const CupRules> AllCupRules();
/// Gives a new cup the rounds of the table.
void AddRoundsFromTable(CupData& cup);
/// Empty for an id that is no super cup's.
std::string_view SuperCupName(std::string_view compID);

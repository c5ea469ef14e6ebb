#pragma once

#include <optional>
#include <string>
#include <vector>

class Club;

/// The continental competition that a club's board expects it to play in this season, and the field it will meet.
struct ContinentalEntry {
    std::string compID;
    std::vector<Club*> qualifiers;

    static std::optional<ContinentalEntry> Of(const Club& club);
};

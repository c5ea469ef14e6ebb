#pragma once

#include "game/core/Country.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

/// Invents names from the lists in data/names/.
class NameBook {
public:
    struct ClubNames {
        std::string club;
        std::string ground;
    };

    explicit NameBook(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// "T.Marsh", with a surname that is not yet in `taken` if the list allows.
    std::string PersonName(Country nationality, std::set<std::string>& taken);

    /// No two clubs share a town.
    ClubNames NewClubNames(Country country);

private:
    using Lists = std::map<std::string, std::vector<std::string>>;

    std::string Pick(std::string_view area, const std::string& list);

    std::filesystem::path _folder;
    std::map<std::string_view, Lists> _areas;
    std::set<std::string> _towns;
};

#pragma once

#include "engine/Widgets.h"
#include "game/core/Country.h"

#include <optional>

/// A `Dropdown` of competitions with their badges. The empty id stands for all of them.
class CompetitionDropDown : public Dropdown {
public:
    using Dropdown::Dropdown;

    static std::string NameOf(const std::string& compID);

    void SetCompetitions(std::vector<std::string> ids, int selected = 0);
    /// Plain texts in place of competitions.
    void SetStages(const std::vector<std::string>& stages, int selected);
    std::string Chosen() const;

private:
    std::vector<std::string> _ids;
};

/// A `Dropdown` of countries with their flags, which the user's club may precede and the continental cups follow.
class CountryDropDown : public Dropdown {
public:
    using Dropdown::Dropdown;

    struct Entry {
        Country country = Country::Max;
        std::string continentalID{};

        bool IsUsersClub() const { return country == Country::Max && continentalID.empty(); }
        bool operator==(const Entry&) const = default;
    };

    struct Extras {
        bool myClub = false;
        bool continental = false;
    };

    /// Chooses the first entry when the wanted one is not among them.
    void SetCountries(const std::vector<Country>& countries, Extras extras, const Entry& wanted);
    Entry Chosen() const;

private:
    std::vector<Entry> _entries;
};

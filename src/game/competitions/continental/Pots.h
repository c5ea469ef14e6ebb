#pragma once

#include "game/core/Country.h"

#include <array>
#include <string_view>
#include <vector>

class Club;

/// The four seeding pots of a group draw; each group takes one club from each.
class Pots {
public:
    static constexpr int kCount = 4;
    static constexpr std::size_t kSize = 8;

    void Add(Club& club, int pot) { _pots.at(pot).push_back(&club); }
    /// Adds the club to the first pot with room from `pot` on, going round, and returns the pot after that one.
    /// Throws `fullMessage` when there is no room anywhere.
    int AddFrom(Club& club, int pot, std::string_view fullMessage);
    /// Adds the club to the first pot with room, if possible one without a compatriot. Full pots turn it away.
    void AddApartFromCompatriots(Club& club);
    bool AreFull() const;
    void Shuffle();
    /// Takes out the pot's first club that comes from none of the countries, or else its last. Throws when it is empty.
    Club& Draw(int pot, const std::vector<Country>& countriesToAvoid);

private:
    std::array<std::vector<Club*>, kCount> _pots;
};

#pragma once

#include "base/Date.h"
#include "game/core/Fixture.h"

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// Owns a list of fixtures and files each under its id, date, clubs and competition. Every shelf keeps list order.
class FixtureIndex {
public:
    using List = std::vector<Fixture*>;

    void Add(Fixture fixture);
    /// The record stays alive until `Clear`, for whoever still points at it.
    void Remove(const Fixture& fixture);
    /// Files a fixture again after its date or clubs have changed. One that is not listed is ignored.
    void Refile(Fixture& fixture);
    void Clear();

    const List& All() const { return _all; }
    Fixture* WithID(int gameID) const;
    const List& OfClub(int clubID) const;
    const List& OfCompetition(std::string_view compID) const;
    List Between(Date first, Date last) const;

private:
    /// A fixture's place in the list, and the keys that it was last filed under.
    struct Card {
        std::size_t order = 0;
        Date date;
        int homeID = 0;
        int awayID = 0;
    };

    void Shelve(List& shelf, Fixture& fixture) const;
    void File(Fixture& fixture, Card& card);
    void Unfile(const Fixture& fixture, const Card& card);
    std::size_t OrderOf(const Fixture* fixture) const { return _cards.at(fixture).order; }

    std::deque<Fixture> _records;
    List _all;
    std::unordered_map<const Fixture*, Card> _cards;
    std::unordered_map<int, Fixture*> _byID;
    std::unordered_map<int, List> _byClub;
    std::map<Date, List> _byDate;
    std::map<std::string, List, std::less<>> _byCompetition;
};

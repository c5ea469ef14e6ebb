/*
 * Keeps the fixture records and files pointers to them by game ID, competition, date and club.
 * Each record has a card noting its order of arrival and the date and clubs it was filed under,
 * which lets it be found on its old shelves after those fields change. _records must therefore
 * never move an element while pointers to it are in use.
 */
#include "game/calendar/FixtureIndex.h"

#include "base/Lists.h"

namespace {

const FixtureIndex::List& ShelfOf(const auto& shelves, const auto& key)
{
    // An unknown key gets this shared empty list, so a lookup adds no shelf and the returned
    // reference stays valid.
    static const FixtureIndex::List kEmpty;
    const auto found = shelves.find(key);
    return found == shelves.end() ? kEmpty : found->second;
}

} // namespace

void FixtureIndex::Add(Fixture fixture)
{
    Fixture& record = _records.emplace_back(std::move(fixture));
    Card& card = _cards[&record];
    card.order = _records.size();
    _all.push_back(&record);
    // Should two records share an ID, the first keeps it.
    _byID.try_emplace(record._gameID, &record);
    _byCompetition[record._compID].push_back(&record);
    // The newest record comes after every other on its shelves, so it goes at their ends without looking.
    card.date = record._matchDate;
    card.homeID = record._homeTeamID;
    card.awayID = record._awayTeamID;
    _byDate[card.date].push_back(&record);
    _byClub[card.homeID].push_back(&record);
    if (card.awayID != card.homeID)
        _byClub[card.awayID].push_back(&record);
}

// The record itself stays in _records, so the size that supplies the order numbers does not shrink
// and no number is given out twice before Clear.
void FixtureIndex::Remove(const Fixture& fixture)
{
    const auto card = _cards.find(&fixture);
    if (card == _cards.end())
        return;
    Unfile(fixture, card->second);
    _cards.erase(card);
    std::erase(_all, &fixture);
    std::erase(_byCompetition[fixture._compID], &fixture);
    // The ID may belong to another record, whose entry must stay.
    if (WithID(fixture._gameID) == &fixture)
        _byID.erase(fixture._gameID);
}

// To be called after a fixture's date or teams change. Its ID and competition are not filed again,
// so those must stay as they were when it was added.
void FixtureIndex::Refile(Fixture& fixture)
{
    const auto card = _cards.find(&fixture);
    if (card == _cards.end())
        return;
    Unfile(fixture, card->second);
    File(fixture, card->second);
}

void FixtureIndex::Clear()
{
    *this = {};
}

Fixture* FixtureIndex::WithID(int gameID) const
{
    const auto found = _byID.find(gameID);
    return found == _byID.end() ? nullptr : found->second;
}

const FixtureIndex::List& FixtureIndex::OfClub(int clubID) const
{
    return ShelfOf(_byClub, clubID);
}

const FixtureIndex::List& FixtureIndex::OfCompetition(std::string_view compID) const
{
    return ShelfOf(_byCompetition, compID);
}

FixtureIndex::List FixtureIndex::Between(Date first, Date last) const
{
    // A single day's shelf is already in order. A longer span joins shelves day by day and must be
    // sorted back into order of arrival, not date. If first is after last, the result is empty.
    if (first == last)
        return ShelfOf(_byDate, first);
    List found;
    for (auto day = _byDate.lower_bound(first); day != _byDate.end() && day->first <= last; ++day)
        Append(found, day->second);
    SortBy(found, [this](const Fixture* fixture) { return OrderOf(fixture); });
    return found;
}

// Searches from the end: order 5 going onto a shelf of 3, 8 and 12 passes 12 and 8 and lands after
// 3.
void FixtureIndex::Shelve(List& shelf, Fixture& fixture) const
{
    const std::size_t order = OrderOf(&fixture);
    auto place = shelf.end();
    while (place != shelf.begin() && OrderOf(*(place - 1)) > order)
        --place;
    shelf.insert(place, &fixture);
}

void FixtureIndex::File(Fixture& fixture, Card& card)
{
    card.date = fixture._matchDate;
    card.homeID = fixture._homeTeamID;
    card.awayID = fixture._awayTeamID;
    Shelve(_byDate[card.date], fixture);
    Shelve(_byClub[card.homeID], fixture);
    if (card.awayID != card.homeID)
        Shelve(_byClub[card.awayID], fixture);
}

// Goes by the card, because the fixture may already hold its new date and teams.
void FixtureIndex::Unfile(const Fixture& fixture, const Card& card)
{
    std::erase(_byDate[card.date], &fixture);
    std::erase(_byClub[card.homeID], &fixture);
    std::erase(_byClub[card.awayID], &fixture);
}

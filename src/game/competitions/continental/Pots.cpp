/*
 * Fills the pots with pointers to clubs it does not own and deals the clubs out again. Draw
 * searches from the front and uses no chance of its own, so the draw is random only if Shuffle
 * runs after the filling.
 */
#include "game/competitions/continental/Pots.h"

#include "base/Lists.h"
#include "base/Random.h"
#include "game/clubs/Club.h"

#include <algorithm>
#include <stdexcept>

int Pots::AddFrom(Club& club, int pot, std::string_view fullMessage)
{
    // Tries each pot once. If pot 3 is full and pot 0 has room, a call for pot 3 adds to pot 0 and
    // returns 1.
    for (int tried = 0; tried < kCount; ++tried, pot = (pot + 1) % kCount) {
        if (_pots[pot].size() < kSize) {
            Add(club, pot);
            return (pot + 1) % kCount;
        }
    }
    throw std::runtime_error(std::string(fullMessage));
}

void Pots::AddApartFromCompatriots(Club& club)
{
    const auto hasRoom = [](const std::vector<Club*>& pot) { return pot.size() < kSize; };
    auto chosen = std::ranges::find_if(_pots, [&](const std::vector<Club*>& pot) {
        return hasRoom(pot) && std::ranges::count(pot, club.GetCountry(), &Club::GetCountry) == 0;
    });
    if (chosen == _pots.end())
        chosen = std::ranges::find_if(_pots, hasRoom);
    if (chosen != _pots.end())
        chosen->push_back(&club);
}

bool Pots::AreFull() const
{
    return std::ranges::all_of(_pots, [](const std::vector<Club*>& pot) { return pot.size() >= kSize; });
}

void Pots::Shuffle()
{
    for (std::vector<Club*>& pot : _pots)
        Random::source.Shuffle(pot);
}

Club& Pots::Draw(int pot, const std::vector<Country>& countriesToAvoid)
{
    std::vector<Club*>& clubs = _pots.at(pot);
    if (clubs.empty())
        throw std::runtime_error("Not enough clubs for a continental group draw");
    // The search leaves out the last club, so a miss yields that club instead of end().
    const auto drawn = std::find_if(clubs.begin(), clubs.end() - 1,
                                    [&](const Club* club) { return !Contains(countriesToAvoid, club->GetCountry()); });
    Club& club = **drawn;
    clubs.erase(drawn);
    return club;
}

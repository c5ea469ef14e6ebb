#pragma once

#include <string>
#include <string_view>
#include <vector>

class Fixture;

/// The day around the user's match.
namespace MatchDay {

/// Today's fixture; null when there is none or it lacks a club.
Fixture* TodaysMatch();

/// The day's fixtures in the same competition, the given one included. Of friendlies, only those with a club from the
/// country of the user's.
std::vector<Fixture*> FixturesAlongside(Fixture& fixture);

/// The competition's name, and for a cup the round's after the separator. The live match and the results after it
/// write " - "; the other match-day screens use the middle dot of every other list.
std::string OccasionOf(const Fixture& fixture, std::string_view separator = " - ");

/// The match is over and the user has stayed to its end: saves the career. False when that fails.
bool Close();

} // namespace MatchDay

#pragma once

#include <string>
#include <vector>

class Fixture;

/// The day around the user's match.
namespace MatchDay {

/// Today's fixture; null when there is none or it lacks a club.
Fixture* TodaysMatch();

/// The day's fixtures in the same competition, the given one included. Of friendlies, only those with a club from the
/// country of the user's.
std::vector<Fixture*> FixturesAlongside(Fixture& fixture);

/// The competition's name, and for a cup the round's.
std::string OccasionOf(const Fixture& fixture);

/// The match is over and the user has stayed to its end: saves the career. False when that fails.
bool Close();

} // namespace MatchDay

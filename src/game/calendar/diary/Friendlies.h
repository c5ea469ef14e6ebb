#pragma once

#include "base/Date.h"
#include "game/core/Country.h"

#include <vector>

class Club;
class Fixture;

/// The friendlies that the user arranges: who will play, for what fee, and the booking itself.
namespace Friendlies {

constexpr int kNewFixture = -1;

/// An opponent is willing to play either at the user's ground or at its own.
struct Offer {
    Club* opponent = nullptr;
    bool atHome = true;
};

/// In coins. A friendly that the club had already arranged is fixed, and free.
int GetFriendlyOpponentFee(const Club* myClub, const Club* opponent, bool atHome, bool isFixedFriendly);
bool CanPlayClubsFromRegion(Country ourRegion, Country opponentRegion);
/// Up to 24 clubs, drawn afresh at each call, the best supported first.
std::vector<Club*> GetPotentialFriendlyOpponentsForDate(const Club* club, Date date);
std::vector<Offer> DrawOffers(Date date);

/// Frees a club for the date by giving its place in a clashing fixture to another. False when nobody can stand in.
bool CheckForAndSwapOutOpponentFromFixture(const Club& opponent, Date date);
/// Adds the friendly to the fixture list, or changes the clubs of an existing one. Null when that one has gone.
Fixture* Book(const Offer& offer, Date date, int existingFixtureID);

} // namespace Friendlies

#pragma once

#include "game/clubs/finance/SponsorshipType.h"

class Club;
class Fixture;

/// The two sponsors on the board behind a press conference: the user's kit and shirt sponsors at home, and away two
/// strangers, none of whom has a deal with his club.
struct AdBoard {
    int shirtSponsor = kNoSponsor;
    int kitSponsor = kNoSponsor;

    /// Remembers the strangers.
    static AdBoard BeforeMatch(const Fixture& fixture, const Club& myClub);
    /// Shows the strangers remembered, or else others.
    static AdBoard AfterMatch(const Fixture& fixture, const Club& myClub);
};

#pragma once

#include "game/clubs/Club.h"

/// One sitting at a club's home kit, or at the away kit of the user's club.
class KitChange {
public:
    KitChange(Club& club, bool homeKit);

    const Kit& StartKit() const { return _start; }

    /// The shirt's two colours change at once, and with them every crest. The style and the shorts wait for `Apply`.
    void Try(const Kit& kit) const;
    void Apply(const Kit& kit) const;
    /// Puts the colours back as they were.
    void Back() const;

private:
    std::string& Shorts() const;

    Club* editClub;
    bool _homeKit;
    Kit _start;
};

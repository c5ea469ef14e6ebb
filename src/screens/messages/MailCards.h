/*
 * Binds the parts of each mail card to typed members, so that the setters can fill them without
 * looking up names again. The members are found while the card is constructed, and a setter then
 * supplies the content. PersonCard and SquadComparerEntry each serve both players and staff
 * through a pair of setters.
 */
#pragma once

#include "ui/Avatar.h"
#include "ui/ClubBadge.h"
#include "ui/Indicators.h"

// The cards that stand beside a mail's text.

/// layouts/messages/PersonCard.qml, for a player or a member of staff.
struct PersonCard : Button {
    void SetPlayer(const Player& player) const;
    void SetStaff(const Staff& staff) const;

    // The lookups run after the Button base is built, which Find relies on. The strings must match
    // the names in the layout.
    Avatar _avatar = Find("portrait");
    Text _name = Find("name");
    Text _role = Find("role");
    PositionChip _position = Find("position");
    Text _Club = Find("club");
    ClubBadge _badge = Find("badge");
    RatingColour _rating = Find("rating");
    Text _age = Find("age");
    Text _nationality = Find("nationality");
    // The foot, value, fitness and sharpness are filled only for players, and the style only for
    // staff.
    Text _dominantFoot = Find("foot");
    Text _style = Find("style");
    Text _estimatedValue = Find("value");
    Text _wage = Find("wage");
    ContractStatusColour _contractStatus = Find("status");
    Text _contractExpiry = Find("expiry");
    Text _shirtNumber = Find("shirt");
    Node captain = Find("captain");
    Text suspensionInfo = Find("suspension");
    Text injuredText = Find("injury");
    Meter _fitness = Find("fitness");
    Meter _sharpness = Find("sharpness");
};

/// One of a list of players or of applicants.
struct SquadComparerEntry : Button {
    // Takes a non-const reference because the click handler passes the same object on to the link.
    void SetPlayer(Player& player) const;
    void SetStaff(Staff& staff) const;

    Avatar _avatar = Find("portrait");
    Text _name = Find("name");
    Text _detail = Find("detail");
    PositionChip _position = Find("position");
    RatingColour _rating = Find("rating");
};

struct ClubCard : Button {
    void SetClub(const Club& club) const;

    ClubBadge clubBadge = Find("badge");
    Text clubName = Find("name");
    Text stadiumName = Find("ground");
    RatingColour clubRating = Find("rating");
};

struct SponsorMailDataCard : Widget {
    void SetSponsor(int sponsor) const;

    Image sponsorImage = Find("logo");
    Text _name = Find("name");
};

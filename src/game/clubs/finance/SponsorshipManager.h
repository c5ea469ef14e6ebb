#pragma once

#include "game/clubs/finance/SponsorshipType.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Club;

/// A company that sponsors clubs and advertises in their grounds.
struct Sponsor {
    std::string_view name;
    std::string_view agentName;
    int agentAvatar;       ///< Portrait seed.
    std::string_view logo; ///< The name of its logo picture.
    std::uint32_t colour;  ///< The brand's colour, 0xRRGGBB.
};

/// The sponsor catalogue. Saves know a sponsor by its index, so new ones go at the end.
/// Every query answers an empty text or 0 for an index that is not in the catalogue.
class SponsorshipManager {
public:
    static std::span<const Sponsor> Sponsors();

    static std::string GetSponsorName(int sponsor);
    static std::string GetSponsorAgentName(int sponsor);
    static int GetSponsorAgentAvatar(int sponsor);
    /// The name of the sponsor's logo picture.
    static std::string GetSponsorImage(int sponsor);

    static std::string GetSponsorShipTypeString(SponsorshipType type);
    static std::string GetSponsorShipTypeString(int type);
    static std::string GetPremiumAdTypeString(PremiumAdvertisingType type);

    /// Any sponsor that is not in the list; `kNoSponsor` when none is left.
    static int GenerateRandomSponsor(std::span<const int> excludeList);
    /// Every sponsor with a deal or a board at the club, `kNoSponsor` for each free slot.
    static std::vector<int> SponsorsOf(const Club& club);
    /// Any sponsor that has no deal with the club.
    static int GenerateRandomSponsor(const Club& club);
    /// One of the next three sponsors after `lastSponsor` that have no deal with the club.
    static int GetNextRandomSponsor(const Club& club, int lastSponsor);
};

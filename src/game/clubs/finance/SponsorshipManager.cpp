/*
 * Holds the table of sponsors and answers questions about it by index, with a blank entry standing
 * in for an index outside it. The other half picks sponsors for a club: SponsorsOf gathers the ids
 * in its sponsorship and advertising slots, and the random pickers leave those out. No state is
 * kept between calls, so a pick counts as taken once the caller has stored it with the club.
 */
#include "game/clubs/finance/SponsorshipManager.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Random.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "text/ScriptLocalization.h"

namespace {

// A row's position is its id, so moving or removing a row would hand existing deals to another
// company.
constexpr Sponsor kSponsors[] = {
    {"Aldervane Bank", "H.Marwick", 0x0388541B, "aldervane", 0x14366B},
    {"Brightkettle Tea", "O.Pell", 0x03A14400, "brightkettle", 0xB5482A},
    {"Corvanta Air", "I.Carvalhal", 0x03C00C99, "corvanta", 0x0B7FAB},
    {"Dunmarrow Ales", "F.Tolland", 0x0B902044, "dunmarrow", 0x6B3E1E},
    {"Elmquist Optics", "S.Rydell", 0x0B88080F, "elmquist", 0x2E8B74},
    {"Fizzwick Cola", "D.Menetti", 0x0BC01498, "fizzwick", 0xD0213C},
    {"Glenhollow Water", "M.Strachey", 0x0B884C07, "glenhollow", 0x3AA7DC},
    {"Hexalume Energy", "T.Wendt", 0x0B904C44, "hexalume", 0xF0A81C},
    {"Ironquay Shipping", "K.Adjetey", 0x0BC32E18, "ironquay", 0x33414F},
    {"Jumbleberry Foods", "P.Nandakar", 0x03C02153, "jumbleberry", 0x8A2B8F},
    {"Kestrava Motors", "L.Ferrier", 0x07B34410, "kestrava", 0xB3121B},
    {"Lanternfold Hotels", "A.Okonjo", 0x0BC011C7, "lanternfold", 0xB88A2E},
    {"Mossgate Insurance", "N.Thorpe", 0x078B1416, "mossgate", 0x3D6B35},
    {"Nimbrel Mobile", "Y.Hasegawa", 0x0BC02C55, "nimbrel", 0xE5397F},
    {"Orrowby Homes", "C.Devaney", 0x07880C5E, "orrowby", 0xC9622B},
    {"Pixelmarten Games", "Z.Kalinar", 0x07885C03, "pixelmarten", 0x5B3FD1},
    {"Quillstone Press", "E.Varley", 0x038A585A, "quillstone", 0x27303A},
    {"Ravelstitch Sport", "M.Quiroga", 0x07C050CA, "ravelstitch", 0x11A05A},
    {"Sunmarl Holidays", "L.Haddani", 0x0BC01511, "sunmarl", 0xF47B20},
    {"Tarnwheel Cycles", "J.Veldkamp", 0x07A90C5C, "tarnwheel", 0x00918F},
    {"Umberlane Coffee", "R.Bellandi", 0x0B88384B, "umberlane", 0x54331F},
    {"Voltherra Batteries", "A.Myhre", 0x038B5856, "voltherra", 0x79B51D},
    {"Wrenfeather Post", "G.Pritchett", 0x0B982009, "wrenfeather", 0xC62F2F},
    {"Xanthir Watches", "R.Ducasse", 0x03AA2408, "xanthir", 0x9A7B35},
    {"Yarrowmead Dairy", "B.Coyle", 0x0BB05055, "yarrowmead", 0x4C8FD6},
    {"Zephrane Tyres", "I.Balogun", 0x07C33E02, "zephrane", 0x1D1F24},
    {"Copperlark Radio", "M.Teixido", 0x0BC040C7, "copperlark", 0xD96C3F},
    {"Northspindle Rail", "H.Solberg", 0x07890C0E, "northspindle", 0x1F4FA3},
};
// GetNextRandomSponsor relies on this too: it walks the table until it has met enough free
// sponsors, and would loop for ever if there were none.
static_assert(Count(kSponsors) > Ledger::kSponsorshipSlots + Ledger::kAdvertisingSlots,
              "A club with every slot filled must still find a new sponsor");

// In the order of SponsorshipType, one name per slot. `max` falls just past the end and gets a
// blank term.
constexpr Term kSponsorshipNames[] = {
    ScriptLocalization::KitSponsor,       ScriptLocalization::Shirt_Sponsor,   ScriptLocalization::PrimaryPartner,
    ScriptLocalization::SecondaryPartner, ScriptLocalization::RegionalPartner, ScriptLocalization::StadiumNamingRights,
};
constexpr Term kPremiumNames[] = {ScriptLocalization::scoreboardPartner,
                                  ScriptLocalization::Digital_Sponsorship_Partner};

/// A blank entry for an index outside the table.
template <class Entry, size_t Size>
Entry EntryAt(const Entry (&table)[Size], int index)
{
    // kNoSponsor is -1 and so ends up with the blank entry as well, which lets callers ask about a
    // free slot without checking first.
    return index >= 0 && index < Count(table) ? table[index] : Entry{};
}

} // namespace

std::vector<int> SponsorshipManager::SponsorsOf(const Club& club)
{
    // Free slots stay in the list as kNoSponsor. That does not disturb the pickers, whose
    // candidates start at 0.
    std::vector<int> held;
    Append(held, club.Finances()._sponsorshipIds);
    Append(held, club.Finances()._stadiumAdvertisingIds);
    return held;
}

std::span<const Sponsor> SponsorshipManager::Sponsors()
{
    return kSponsors;
}

std::string SponsorshipManager::GetSponsorName(int sponsor)
{
    return std::string(EntryAt(kSponsors, sponsor).name);
}

std::string SponsorshipManager::GetSponsorAgentName(int sponsor)
{
    return std::string(EntryAt(kSponsors, sponsor).agentName);
}

int SponsorshipManager::GetSponsorAgentAvatar(int sponsor)
{
    return EntryAt(kSponsors, sponsor).agentAvatar;
}

std::string SponsorshipManager::GetSponsorImage(int sponsor)
{
    return std::string(EntryAt(kSponsors, sponsor).logo);
}

std::string SponsorshipManager::GetSponsorShipTypeString(SponsorshipType type)
{
    return GetSponsorShipTypeString(Index(type));
}

std::string SponsorshipManager::GetSponsorShipTypeString(int type)
{
    return EntryAt(kSponsorshipNames, type).Formatted();
}

std::string SponsorshipManager::GetPremiumAdTypeString(PremiumAdvertisingType type)
{
    // The scoreboard's name is a text that goes through the formatter; the digital partner's is shown as written.
    const Term name = EntryAt(kPremiumNames, Index(type));
    return name == ScriptLocalization::scoreboardPartner ? name.Formatted() : name();
}

int SponsorshipManager::GenerateRandomSponsor(std::span<const int> excludeList)
{
    // Collecting the free sponsors first takes one pass however long the exclusion list is, where
    // drawing until one fits might never end.
    std::vector<int> available;
    for (int sponsor = 0; sponsor < Count(kSponsors); ++sponsor) {
        if (!Contains(excludeList, sponsor))
            available.push_back(sponsor);
    }
    return available.empty() ? kNoSponsor : Random::Pick(available);
}

int SponsorshipManager::GenerateRandomSponsor(const Club& club)
{
    // The temporary list lives until the call returns, so the span over it stays valid throughout.
    return GenerateRandomSponsor(SponsorsOf(club));
}

int SponsorshipManager::GetNextRandomSponsor(const Club& club, int lastSponsor)
{
    const std::vector<int> held = SponsorsOf(club);
    // Starting from kNoSponsor, the first step lands on sponsor 0. An id past the end is pulled
    // back to the last row, from which the next step wraps round to 0.
    int sponsor = std::clamp(lastSponsor, kNoSponsor, Count(kSponsors) - 1);
    for (int steps = Random::Range(1, 4); steps > 0;) {
        sponsor = (sponsor + 1) % Count(kSponsors);
        // Sponsors the club already holds are passed over without using up a step. With 28 rows,
        // starting from 26 with 27 held and two steps to go, the walk skips 27, counts 0 and
        // returns 1.
        if (!Contains(held, sponsor))
            --steps;
    }
    return sponsor;
}

/*
 * Turns competition ids into the names shown to the player, lets the user replace the full ones,
 * and packs the replacements into bytes and back. A lookup asks for the user's name first and
 * falls back on constant tables. RenamableIDs ties the two sides together: a competition's
 * position in that list is its slot in User().competitionNames, for reading, writing and packing
 * alike. The last functions name a country, pick one at random and find its best club.
 */
#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Random.h"
#include "base/RecordIo.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/competitions/Cups.h"
#include "game/core/World.h"
#include "text/ScriptLocalization.h"

#include <algorithm>

namespace {

// The name is a term that is called when the text is wanted, which lets the table be constexpr;
// the short name is plain text and is used as it stands.
struct BuiltInName {
    std::string_view id;
    Term name;
    std::string_view shortName;
};

constexpr BuiltInName kContinentalNames[] = {
    {CompID::kChampionsLeague, ScriptLocalization::ChampionsLeague, "LCha"},
    {CompID::kEuropaLeague, ScriptLocalization::EuropaLeague, "Euro"},
    {CompID::kCopa, ScriptLocalization::CopaLibatores, "LCop"},
};

// The order of the rows matters as well as their content: RenamableIDs walks them to number the
// slots, while GetCountryName only searches them.
struct CountryName {
    Country country;
    Term name;
};

/// The countries that have competitions, in the order of their numbers.
constexpr CountryName kCountries[] = {
    {Country::Argentina, ScriptLocalization::Argentina},     {Country::Brazil, ScriptLocalization::Brazil},
    {Country::Mexico, ScriptLocalization::Mexico},           {Country::US, ScriptLocalization::USA},
    {Country::Russia, ScriptLocalization::Russia},           {Country::Turkey, ScriptLocalization::Turkey},
    {Country::England, ScriptLocalization::England},         {Country::France, ScriptLocalization::France},
    {Country::Germany, ScriptLocalization::Germany},         {Country::Italy, ScriptLocalization::Italy},
    {Country::Netherlands, ScriptLocalization::Netherlands}, {Country::Portugal, ScriptLocalization::Portugal},
    {Country::Scotland, ScriptLocalization::Scotland},       {Country::Spain, ScriptLocalization::Spain},
};

/// One record of a name pack.
struct NameRecord {
    std::string compID;
    std::string name;

    void Fields(RecordIo& io)
    {
        // Id before name is the byte order of a record, so swapping the two calls would make
        // existing packs unreadable.
        io.Text(compID);
        io.Name(name);
    }
};

/// The competitions that the user can rename, in the order in which the career record keeps the names.
const std::vector<std::string_view>& RenamableIDs()
{
    static const std::vector<std::string_view> all = [] {
        std::vector<std::string_view> ids;
        for (const BuiltInName& continental : kContinentalNames)
            ids.push_back(continental.id);
        // Leagues come before cups within a country. After the continental slots 0 to 2, Argentina
        // takes 3 (A_1) and 4 (A_1C), and Brazil 5 to 7 (B_1, B_2, B_1C). A row inserted in one of
        // the tables moves the competitions behind it to other slots, so names already stored by
        // position would turn up on the wrong ones.
        for (const CountryName& row : kCountries) {
            for (const League::Rules& league : CompetitionManager::LeagueRules())
                if (league.country == row.country)
                    ids.push_back(league.id);
            for (const CupRules& cup : AllCupRules())
                if (cup.country == row.country)
                    ids.push_back(cup.id);
        }
        return ids;
    }();
    return all;
}

/// A play-off goes by the names of its league.
const League::Rules* LeagueNamedBy(std::string_view compID)
{
    // Remembered before the suffix is cut off, because the loop accepts a play-off id only for a
    // league that has play-offs. A_1 has None, so A_1 with the suffix finds nothing, while E_2
    // with the suffix finds E_2.
    const bool isPlayoff = compID.ends_with(League::kPlayoffSuffix);
    if (isPlayoff)
        compID.remove_suffix(League::kPlayoffSuffix.size());
    for (const League::Rules& league : CompetitionManager::LeagueRules())
        if (league.id == compID && (!isPlayoff || league.playoffs != League::PlayoffType::None))
            return &league;
    return nullptr;
}

struct Names {
    std::string full;
    std::string brief;
};

Names BuiltInNames(std::string_view compID)
{
    for (const BuiltInName& continental : kContinentalNames)
        if (continental.id == compID)
            return {continental.name(), std::string(continental.shortName)};
    if (compID == CompID::kFriendly || compID == CompID::kU23)
        return {ScriptLocalization::Friendly(), ScriptLocalization::FriendlyShort()};
    if (CompetitionManager::IsWinnersCup(compID))
        return {std::string(SuperCupName(compID)), "SCup"};
    if (const League::Rules* league = LeagueNamedBy(compID))
        return {std::string(league->name), std::string(league->shortName)};
    for (const CupRules& cup : AllCupRules())
        if (cup.id == compID)
            return {std::string(cup.name), std::string(cup.shortName)};
    return {};
}

} // namespace

std::string CompetitionManager::GetCompetitionName(std::string_view compID)
{
    // An empty stored name counts as not renamed, so setting an empty name brings the built-in one
    // back.
    const std::string usersName = GetUserSetCompetitionName(compID);
    return usersName.empty() ? BuiltInNames(compID).full : usersName;
}

std::string CompetitionManager::GetShortCompetitionName(std::string_view compID)
{
    // Renaming affects the full name only; the short one stays built-in.
    return BuiltInNames(compID).brief;
}

std::string CompetitionManager::GetRoundName(std::string_view compID, int round)
{
    const CupData* cup = GetCupByID(compID);
    return cup ? cup->GetRoundName(round) : std::string();
}

int CompetitionManager::GetCompetitionIndex(std::string_view compID)
{
    // A play-off shares its league's slot, so renaming either renames both.
    if (const League::Rules* league = LeagueNamedBy(compID))
        compID = league->id;
    const std::vector<std::string_view>& ids = RenamableIDs();
    const auto found = std::ranges::find(ids, compID);
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

std::string CompetitionManager::GetUserSetCompetitionName(std::string_view compID)
{
    const int index = GetCompetitionIndex(compID);
    return index >= 0 && HasUser() ? User().competitionNames.at(index) : std::string();
}

void CompetitionManager::SetCompetitionName(std::string_view compID, std::string_view newName)
{
    const int index = GetCompetitionIndex(compID);
    if (index >= 0 && HasUser())
        User().competitionNames.at(index) = newName;
}

std::vector<std::uint8_t> CompetitionManager::SerialiseCompetitionName(std::string_view compID, int idx)
{
    // The index must be the position of compID in RenamableIDs. The record carries the id beside
    // the name, so reading it back does not depend on the order of that list.
    NameRecord record{std::string(compID), User().competitionNames.at(idx)};
    return Serialize(record);
}

std::vector<std::uint8_t> CompetitionManager::SerialiseCompetitionNames()
{
    std::vector<std::uint8_t> bytes;
    int index = 0;
    // Competitions that were not renamed are written too, with an empty name, so loading such a
    // pack clears the user's own names for them.
    for (std::string_view id : RenamableIDs())
        Append(bytes, SerialiseCompetitionName(id, index++));
    return bytes;
}

std::size_t CompetitionManager::DeserializeCompetitionName(std::span<const std::uint8_t> data, std::size_t index)
{
    NameRecord record;
    // The minimum keeps subspan within its bounds when index lies past the end; the record is then
    // read from an empty span.
    const std::size_t length = Deserialize(record, data.subspan(std::min(index, data.size())));
    SetCompetitionName(record.compID, record.name);
    // The position just behind this record, ready to be passed in as index for the next one.
    return index + length;
}

std::string CompetitionManager::GetCountryName(Country country)
{
    for (const CountryName& row : kCountries)
        if (row.country == country)
            return row.name();
    return std::string(EnumName(country));
}

Country CompetitionManager::GetRandomCountry()
{
    // Filtered once and kept. Numbers without an enumerator name drop out, and so do values that
    // are their own region, since they stand for a region and not a country.
    static const std::vector<Country> countries = Filter(EnumsBelow<Country::Max>(), [](Country country) {
        return !EnumName(country).empty() && country != Utils::GetRegionFromCountry(country);
    });
    return Random::Pick(countries);
}

Club* CompetitionManager::GetTopRatedClubFromCountry(Country country)
{
    Club* best = nullptr;
    // The strict comparison keeps the first of equally rated clubs. A country without clubs gives
    // null.
    for (Club* club : AllClubs())
        if (club->GetCountry() == country && (!best || club->GetClubRating() > best->GetClubRating()))
            best = club;
    return best;
}

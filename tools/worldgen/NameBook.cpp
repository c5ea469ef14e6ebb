/*
 * Reads each area's name lists from disk when first needed, keeps them, and puts random entries
 * together. Surnames are kept apart by the caller's set, towns by the book's own, so one book must
 * serve the whole world.
 */
#include "worldgen/NameBook.h"

#include "base/Format.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "platform/FileSystem.h"
#include "worldgen/Nations.h"

namespace {

/// Common initials stand more than once.
constexpr std::string_view kInitials = "AAAABBCCCDDDEEFFGGHIJJJJKKLLLMMMMNNOPPRRRSSSTTTVWY";
constexpr int kMostAttempts = 200;

// A line with a colon starts a new list; lines without one continue the list before them.
std::map<std::string, std::vector<std::string>> ReadLists(const std::filesystem::path& file)
{
    std::map<std::string, std::vector<std::string>> lists;
    std::string name;
    for (std::string line : Split(DiskFileSystem().ReadText(file), '\n')) {
        if (const size_t colon = line.find(':'); colon != line.npos) {
            name = line.substr(0, colon);
            line.erase(0, colon + 1);
        }
        for (const std::string& entry : Split(line, ',')) {
            // Trimming comes before the underscores are replaced, so an underscore at either end
            // of an entry survives as a space.
            if (!Trim(entry).empty())
                lists[name].push_back(ReplaceAll(Trim(entry), "_", " "));
        }
    }
    return lists;
}

} // namespace

std::string NameBook::Pick(std::string_view area, const std::string& list)
{
    // The key is a view, so its text must outlive the book, as the names in the table of nations
    // do.
    if (!_areas.contains(area))
        _areas[area] = ReadLists(_folder / (std::string(area) + ".txt"));
    return Random::Pick(_areas[area][list]);
}

std::string NameBook::PersonName(Country nationality, std::set<std::string>& taken)
{
    std::string surname;
    // When the attempts run out, the last surname is used although it is already taken.
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        surname = Pick(NationOf(nationality).names, "surnames");
        if (taken.insert(surname).second)
            break;
    }
    return std::string{Random::Pick(kInitials), '.'} + surname;
}

NameBook::ClubNames NameBook::NewClubNames(Country country)
{
    const std::string_view area = NationOf(country).names;
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        std::string town = Pick(area, "town starts");
        town += Pick(area, "town ends");
        if (!_towns.insert(town).second)
            continue;
        const std::string founder = Pick(area, "surnames");
        return {Utils::StringFormat(Pick(area, "clubs"), town, founder),
                Utils::StringFormat(Pick(area, "grounds"), town, founder)};
    }
    throw std::runtime_error("Too few towns can be made from " + std::string(area) + ".txt");
}

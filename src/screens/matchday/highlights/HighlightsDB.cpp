/*
 * Reads the packaged catalogue into one list per outcome and filters those lists by bit masks.
 * Load hands the file to Read; Search then copies out the entries that fit, and MatchAllQuality
 * can narrow such a copy.
 */
#include "screens/matchday/highlights/HighlightsDB.h"

#include "platform/Platform.h"

namespace {

bool HasBit(int mask, int bit)
{
    // Mask 5 holds bit numbers 0 and 2, so 2 matches and 1 does not. The % 32 keeps the shift
    // defined for any byte.
    return (static_cast<uint32_t>(mask) & 0xFF) >> bit % 32 & 1;
}

} // namespace

HighlightsDB HighlightsDB::Load()
{
    return Read(Platform::ReadPackagedFile(std::string(kFolder) + "HDB"));
}

HighlightsDB HighlightsDB::Read(ByteSpan data)
{
    ByteReader reader(data);
    HighlightsDB catalogue;
    for (HightLightOutcome& outcome : catalogue.outcomes)
        outcome = ReadOutcomeData(reader);
    return catalogue;
}

HighlightsDB::HightLightOutcome HighlightsDB::ReadOutcomeData(ByteReader& reader)
{
    HightLightOutcome outcome;
    const int count = reader.AtEnd() ? 0 : reader.Read<int32_t>();
    for (int i = 0; i < count; ++i) {
        // The braces matter: they guarantee left-to-right reading, name first and then three
        // bytes.
        outcome.entries.push_back({std::string(AsText(reader.Take(kNameLength))), reader.Read<uint8_t>(),
                                   reader.Read<uint8_t>(), reader.Read<uint8_t>()});
    }
    return outcome;
}

std::vector<HighlightsDB::THDBEntry> HighlightsDB::Search(Outcome outcome, int action, int buildUp, int quality) const
{
    std::vector<THDBEntry> found;
    // Throws std::out_of_range for Invalid and Count.
    for (const THDBEntry& entry : outcomes.at(static_cast<size_t>(outcome)).entries) {
        // One shared quality bit is enough here, unlike in MatchAllQuality.
        if ((entry.iQuality & quality) && HasBit(action, entry.iAction) && HasBit(buildUp, entry.iBuildUp))
            found.push_back(entry);
    }
    return found;
}

void HighlightsDB::MatchAllQuality(std::vector<THDBEntry>& list, int quality)
{
    std::erase_if(list, [quality](const THDBEntry& entry) { return (quality & Quality::Any & ~entry.iQuality) != 0; });
}

/*
 * Overwrites names, pictures and kits in the loaded world with those from up to four files in the
 * data folder. `ImportNames` walks `kNameFiles` and gives the bytes of each file that exists to
 * its `apply` function, which matches records to the world by id. The same functions can be called
 * with bytes from elsewhere.
 */
#include "game/core/NameImport.h"

#include "base/Colour.h"
#include "base/Log.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/DataManager.h"
#include "game/core/Player.h"
#include "game/core/RecordFile.h"
#include "game/core/Staff.h"
#include "platform/Platform.h"

namespace {

// The colour is parsed and written out again, so an accepted text is stored in the form of
// `ColorToHex`, however the record spelt it.
void TakeIfColour(std::string& colour, const std::string& text)
{
    if (const std::optional<Colour> parsed = Colour::Parse(text))
        colour = Utils::ColorToHex(*parsed);
}

struct NameFile {
    const char* name;
    void (*apply)(ByteSpan records);

    std::string Path() const { return Platform::DataFolder() + "/" + name; }
};

// `ApplyClubNames` needs the lambda because a function pointer does not carry its default
// argument; files therefore rename custom clubs too.
constexpr NameFile kNameFiles[] = {
    {"PlayerNamesBinary.txt", NameImport::ApplyPlayerNames},
    {"StaffNamesBinary.txt", NameImport::ApplyStaffNames},
    {"ClubNamesBinary.txt", [](ByteSpan records) { NameImport::ApplyClubNames(records); }},
    {"CompetitionNamesBinary.txt", NameImport::ApplyCompetitionNames},
};

} // namespace

PersonName PersonName::Of(const Player& player)
{
    return {player._pID, player._playerName, player._avatarID};
}

PersonName PersonName::Of(const Staff& staff)
{
    return {staff._staffID, staff._name, staff._avatarID};
}

// The order and widths are the record's layout, for players and staff alike. An id has to fit in
// 16 bits.
void PersonName::Fields(RecordIo& io)
{
    io.I16(id);
    io.Name(name);
    io.I32(avatarID);
}

void NameImport::ApplyPlayerNames(ByteSpan records)
{
    // That a damaged sequence changes nothing rests on `ReadRecords` decoding all of it before
    // this loop starts.
    for (const auto& record : ReadRecords<PersonName>(records)) {
        if (Player* player = FindPlayer(record->id)) {
            player->_playerName = record->name;
            player->_avatarID = record->avatarID;
        }
    }
}

void NameImport::ApplyStaffNames(ByteSpan records)
{
    for (const auto& record : ReadRecords<PersonName>(records)) {
        if (Staff* staff = FindStaff(record->id)) {
            staff->_name = record->name;
            staff->_avatarID = record->avatarID;
        }
    }
}

void NameImport::ApplyClubNames(ByteSpan records, bool skipCustomClub)
{
    for (const auto& record : ReadRecords<Club::EditorExportData>(records)) {
        Club* club = FindClub(record->clubID);
        // A custom club is left alone only when the caller asks for that.
        if (!club || (skipCustomClub && club->IsCustomClub()))
            continue;
        club->_clubName = record->name;
        club->_ground = record->groundName;
        // Style 0 or one above `kLastStyle` leaves the club's own, while the record's names and
        // valid colours are still taken.
        if (record->kit.style >= 1 && record->kit.style <= Kit::kLastStyle)
            club->_kitStyle = record->kit.style;
        TakeIfColour(club->_color1, record->kit.color1);
        TakeIfColour(club->_color2, record->kit.color2);
        TakeIfColour(club->_color3, record->kit.color3);
    }
}

void NameImport::ApplyCompetitionNames(ByteSpan records)
{
    // A copy, not a reference: names are taken one by one as they are read, so damage halfway
    // through has to be undone from here.
    const auto namesBefore = User().competitionNames;
    try {
        for (std::size_t index = 0; index < records.size();)
            index = CompetitionManager::DeserializeCompetitionName(records, index);
    } catch (const ReadError&) {
        User().competitionNames = namesBefore;
        throw;
    }
}

bool DataManager::HasNameFiles()
{
    return std::ranges::any_of(kNameFiles, [](const NameFile& file) { return Platform::Files().Exists(file.Path()); });
}

void DataManager::ImportNames()
{
    for (const NameFile& file : kNameFiles) {
        // The `try` stands inside the loop, so one bad file is logged and the next is still
        // applied.
        try {
            if (Platform::Files().Exists(file.Path()))
                file.apply(Platform::Files().Read(file.Path()));
        } catch (const std::runtime_error& error) {
            Log::Error("Skipped the name file {0}: {1}", file.name, error.what());
        }
    }
}

/*
 * Turns the names of the loaded world into one string of bytes and back, and moves such strings to
 * and from the online service. A pack is five blocks, each a 32-bit length and then its bytes, in
 * the order description, players, staff, clubs, competitions. PackExportData writes that order and
 * UnPackExportData reads it, so the two must change together. Unpacking checks the records before
 * a NamePack is returned, so DoImport can pass the blocks straight on to NameImport.
 */
#include "game/online/NamePack.h"

#include "base/Colour.h"
#include "base/RecordIo.h"
#include "game/career/UserMessageData.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/NameImport.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/online/CloudDataManager.h"
#include "game/squad/staff/StaffController.h"

namespace {

struct CompetitionName {
    std::string compID, name;

    void Fields(RecordIo& io)
    {
        io.Text(compID);
        io.Name(name);
    }
};

void Append(Bytes& block, auto record)
{
    // Records follow each other without a count or separator, so a block can only be read from its
    // start, record by record.
    const Bytes bytes = Serialize(record);
    block.insert(block.end(), bytes.begin(), bytes.end());
}

Bytes ReadBlock(ByteReader& reader)
{
    // A negative length counts as zero and gives an empty block: -4 takes no bytes, and reading
    // goes on with the next length.
    const ByteSpan block = reader.Take(std::max(0, reader.Read<int32_t>()));
    return {block.begin(), block.end()};
}

template <class Record>
void CheckRecords(ByteSpan block, auto isSound)
{
    ByteReader reader(block);
    RecordIo io(reader);
    while (!reader.AtEnd()) {
        Record record;
        record.Fields(io);
        io.Require(isSound(record), "name record");
    }
}

bool HasSoundKit(const Club::EditorExportData& club)
{
    const Kit& kit = club.kit;
    return kit.style >= 1 && kit.style <= Kit::kLastStyle && Colour::Parse(kit.color1) && Colour::Parse(kit.color2) &&
           Colour::Parse(kit.color3);
}

} // namespace

NamePack NamePack::OfThisWorld(std::string description)
{
    NamePack pack{.description = std::move(description),
                  .competitions = CompetitionManager::SerialiseCompetitionNames()};
    for (const Player* player : AllPlayers())
        Append(pack.players, PersonName::Of(*player));
    for (const Staff* member : AllStaff()) {
        // Staff outside the key roles are left out of the pack.
        if (StaffController::IsKeyRole(member->GetStaffRole(true)))
            Append(pack.staff, PersonName::Of(*member));
    }
    for (const Club* club : AllClubs())
        Append(pack.clubs, club->GetEditorExportData());
    return pack;
}

Bytes NamePack::PackExportData() const
{
    ByteWriter text, pack;
    text.WriteText(description);
    for (const ByteSpan block :
         {text.Data(), ByteSpan(players), ByteSpan(staff), ByteSpan(clubs), ByteSpan(competitions)}) {
        pack.Write<int32_t>(static_cast<int32_t>(block.size()));
        pack.Append(block);
    }
    return pack.Release();
}

NamePack NamePack::UnPackExportData(ByteSpan bytes)
{
    ByteReader reader(bytes);
    const Bytes text = ReadBlock(reader);
    // Braced initialisers run from left to right, so these four reads fill players, staff, clubs
    // and competitions in that order. Reordering the fields of NamePack would mix up the blocks.
    // ReadText runs only when the description block has bytes.
    NamePack pack{text.empty() ? "" : ByteReader(text).ReadText(), ReadBlock(reader), ReadBlock(reader),
                  ReadBlock(reader), ReadBlock(reader)};

    const auto any = [](const auto&) { return true; };
    CheckRecords<PersonName>(pack.players, any);
    CheckRecords<PersonName>(pack.staff, any);
    CheckRecords<Club::EditorExportData>(pack.clubs, HasSoundKit);
    CheckRecords<CompetitionName>(pack.competitions, any);
    return pack;
}

void NamePack::DoImport() const
{
    ++UserMsgData().NamePacksDownloaded;
    NameImport::ApplyPlayerNames(players);
    NameImport::ApplyStaffNames(staff);
    NameImport::ApplyClubNames(clubs, true);
    NameImport::ApplyCompetitionNames(competitions);
}

Routine NamePack::ExportNames(std::string description)
{
    // The description is copied here, not moved, because the upload below needs it again.
    const Bytes pack = OfThisWorld(description).PackExportData();
    return CloudDataManager::Instance().UploadFiles({{"EditorExport.txt", std::string(AsText(pack))}}, {},
                                                    {{"EditorExport", description}});
}

Routine NamePack::PopulateDataSetList(std::function<void(ByteSpan)> found)
{
    OnlineService& service = CloudDataManager::Instance().Service();
    // Packs are numbered from 1 without gaps. With 1, 2 and 4 published, the missing 3 ends the
    // routine and 4 is not fetched.
    for (int number = 1;; ++number) {
        const std::string key = "Exports/EditorExport" + std::to_string(number) + ".txt";
        OnlineService::RemoteFile file;
        try {
            co_await service.GetContentDownloadUrl(key, &file);
        } catch (const ServiceError& error) {
            if (error.code == ServiceError::Code::NotFound)
                co_return;
            throw;
        }
        std::string bytes;
        co_await service.Get(file, &bytes);
        // The bytes belong to this turn of the loop, so the callback must copy whatever it wants
        // to keep.
        found(AsBytes(bytes));
    }
}

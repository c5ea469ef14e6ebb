/*
 * Takes edited club and player names on a round trip through the cloud: exported, fetched back as
 * raw bytes, laid out as numbered content files, then listed, unpacked and imported. The steps
 * depend on that order, since the later ones read what the earlier ones stored. A second test
 * hands the unpacker cut and altered bytes, which it must refuse with ReadError.
 */
#include "game/online/NamePack.h"
#include "base/RecordIo.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "online/OnlineTest.h"

using NamePacks = OnlineTest;

TEST_F(NamePacks, AnExportedPackThatIsPublishedRenamesAnotherWorld)
{
    StartCareer();
    Do(Cloud().DoDeviceLogin());
    const std::string original = std::exchange(FindClub(24)->_clubName, "Atlético Prueba");
    FindPlayer(7)->_playerName = "Z.Ødegård";
    Do(NamePack::ExportNames("My names"));
    // Both names move away from the exported ones, so that the import below has something to
    // change.
    FindClub(24)->_clubName = original;
    FindPlayer(7)->_playerName = "A.Other";

    std::map<std::string, OnlineService::RemoteFile> stored;
    std::string bytes;
    Do(Cloud().Service().GetFiles(Cloud().GetEntityKey(CloudDataManager::FileType::SaveGame), &stored));
    Do(Cloud().Service().Get(stored.at("EditorExport.txt"), &bytes));
    DiskFileSystem().CreateFolder(folder / "content/Exports");
    // With number 3 absent, the listing must give two packs, though three files are there.
    for (const char* name : {"EditorExport1.txt", "EditorExport2.txt", "EditorExport4.txt"})
        DiskFileSystem().WriteText(folder / "content/Exports" / name, bytes);

    std::vector<NamePack> packs;
    Do(NamePack::PopulateDataSetList([&](ByteSpan pack) { packs.push_back(NamePack::UnPackExportData(pack)); }));
    ASSERT_EQ(packs.size(), 2u) << "the listing ends at the first gap";
    EXPECT_EQ(packs[0].description, "My names");
    packs[0].DoImport();
    EXPECT_EQ(FindClub(24)->_clubName, "Atlético Prueba");
    EXPECT_EQ(FindPlayer(7)->_playerName, "Z.Ødegård");
}

TEST_F(NamePacks, APackThatIsCutShortOrHasAnImpossibleKitIsRefusedWhole)
{
    const auto packWith = [](Kit kit) {
        Club::EditorExportData club{24, "Name", "Ground", std::move(kit)};
        return NamePack{.description = "x", .clubs = Serialize(club)}.PackExportData();
    };
    const Bytes sound = packWith({1, "FF0000", "FFFFFF", "000000"});
    EXPECT_NO_THROW(NamePack::UnPackExportData(sound));
    EXPECT_NO_THROW(NamePack::UnPackExportData(Bytes(20)));
    // A cut at each length is tried, from no bytes to one short of the whole.
    for (size_t length = 0; length < sound.size(); ++length)
        EXPECT_THROW(NamePack::UnPackExportData(ByteSpan(sound).first(length)), ReadError) << length;
    EXPECT_THROW(NamePack::UnPackExportData(packWith({99, "FF0000", "FFFFFF", "000000"})), ReadError);
    EXPECT_THROW(NamePack::UnPackExportData(packWith({1, "FF0000", "white", "000000"})), ReadError);
}

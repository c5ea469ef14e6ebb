#include "support/DeviceTest.h"

#include <filesystem>
#include <sys/stat.h>

using Settings = DeviceTest;

TEST_F(Settings, KeepOnlyWhatWasSavedAndKeepItsKind)
{
    Platform::Settings().SetInt("LastSave1", 2);
    Platform::Settings().SetFloat("musicVolume", 1);
    Platform::Settings().Save();
    Platform::Settings().SetString("prefLanguage", "ko");
    RestartDevice();
    EXPECT_EQ(Platform::Settings().GetInt("LastSave1"), 2);
    EXPECT_EQ(Platform::Settings().GetFloat("musicVolume"), 1);
    EXPECT_EQ(Platform::Settings().GetString("LastSave1", "none"), "none");
    EXPECT_FALSE(Platform::Settings().HasKey("prefLanguage"));
}

TEST_F(Settings, ADamagedFileIsSetAsideAndReportedAndItsSpareStillNamesTheSaves)
{
    for (const char* damage : {"", "{\"LastSave1\": ", "[1]", "{\"a\": {}}"}) {
        Platform::Settings().SetInt("LastSave1", 2);
        Platform::Settings().Save();
        files->WriteText("/data/settings.json", damage);
        logged.clear();
        RestartDevice();
        EXPECT_TRUE(Platform::Settings().WasDamaged());
        EXPECT_EQ(Platform::Settings().GetInt("LastSave1"), 2);
        EXPECT_EQ(files->ReadText("/data/settings.json.damaged"), damage);
        EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr("is damaged")));
    }
}

TEST(Disk, ReplacesAFileWholeAndReportsFailures)
{
    const std::string folder = testing::TempDir() + "touchline-disk-" + std::to_string(getpid());
    DiskFileSystem disk;
    EXPECT_THROW(disk.WriteText(folder + "/a/file", "x"), FileError);
    disk.CreateFolder(folder + "/a/");
    disk.WriteText(folder + "/a/file", "a long first text");
    disk.WriteText(folder + "/a/file", "second");
    EXPECT_EQ(disk.ReadText(folder + "/a/file"), "second");

    EXPECT_THROW(disk.WriteText(folder + "/a", "over a folder"), FileError);
    EXPECT_FALSE(disk.Exists(folder + "/a.part"));
    disk.Remove(folder);
    EXPECT_THROW(disk.Read(folder + "/a/file"), FileError);
}

TEST(Disk, RefusesToReadAFolderOrAPipeInPlaceOfAFile)
{
    const std::string folder = testing::TempDir() + "touchline-pipe-" + std::to_string(getpid());
    DiskFileSystem disk;
    disk.CreateFolder(folder + "/a/");
    ASSERT_EQ(mkfifo((folder + "/pipe").c_str(), 0600), 0);
    // A pipe with no writer would hold the read up for ever.
    EXPECT_THROW(disk.Read(folder + "/pipe"), FileError);
    EXPECT_THROW(disk.Read(folder + "/a"), FileError);
    disk.Remove(folder);
}

TEST(Memory, EveryFileReadsBackAsWrittenThoughItsMemoryServedFilesThatWentBefore)
{
    MemoryFileSystem memory;
    const auto text = [](char letter, size_t length) { return std::string(length, letter); };
    // Each round empties the folder and fills it again, as a save does, with files larger, smaller and the same.
    const std::vector<std::vector<size_t>> rounds = {{1000, 10, 300}, {10, 1000, 300}, {1100, 1, 0}, {5000, 5, 300}};
    char letter = 'a';
    for (const std::vector<size_t>& lengths : rounds) {
        memory.Remove("/save");
        memory.CreateFolder("/save/");
        for (size_t file = 0; file < lengths.size(); ++file)
            memory.WriteText("/save/" + std::to_string(file), text(letter + file, lengths[file]));
        for (size_t file = 0; file < lengths.size(); ++file)
            EXPECT_EQ(memory.ReadText("/save/" + std::to_string(file)), text(letter + file, lengths[file]));
        letter += 3;
    }
    memory.WriteText("/save/0", "short");
    EXPECT_EQ(memory.ReadText("/save/0"), "short");

    // A write that fails leaves the file as it was.
    memory.FailAfter(0);
    EXPECT_THROW(memory.WriteText("/save/0", text('z', 9000)), FileError);
    memory.StopFailing();
    EXPECT_EQ(memory.ReadText("/save/0"), "short");
}

/*
 * Tests storage from settings down to raw files, on disk and in memory. Settings are saved,
 * restarted and damaged to see what survives. The file systems are checked for whole replacement,
 * clear failures and limited views. The memory tests also follow buffers as they pass between a
 * ByteWriter and the files: writing hands the writer's memory to the file, and lending can give it
 * back for the next save.
 */
#include "support/DeviceTest.h"

#include <filesystem>
#include <sys/stat.h>

using Settings = DeviceTest;

TEST_F(Settings, KeepOnlyWhatWasSavedAndKeepItsKind)
{
    Platform::Settings().SetInt("LastSave1", 2);
    Platform::Settings().SetFloat("musicVolume", 1);
    Platform::Settings().Save();
    // Set after the save, so the restart must lose it.
    Platform::Settings().SetString("prefLanguage", "ko");
    RestartDevice();
    EXPECT_EQ(Platform::Settings().GetInt("LastSave1"), 2);
    EXPECT_EQ(Platform::Settings().GetFloat("musicVolume"), 1);
    // The key holds an integer; asking for a string gives the fallback rather than "2".
    EXPECT_EQ(Platform::Settings().GetString("LastSave1", "none"), "none");
    EXPECT_FALSE(Platform::Settings().HasKey("prefLanguage"));
}

TEST_F(Settings, ADamagedFileIsSetAsideAndReportedAndItsSpareStillNamesTheSaves)
{
    // The damage ranges from an empty file and a cut one to valid JSON of the wrong shape: a list
    // at the top, and an object as a value.
    for (const char* damage : {"", "{\"LastSave1\": ", "[1]", "{\"a\": {}}"}) {
        Platform::Settings().SetInt("LastSave1", 2);
        Platform::Settings().Save();
        // Written past the settings object, so its spare copy is untouched and can still supply
        // the 2.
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
    // The folder does not exist yet, and a write must not create it.
    EXPECT_THROW(disk.WriteText(folder + "/a/file", "x"), FileError);
    disk.CreateFolder(folder + "/a/");
    disk.WriteText(folder + "/a/file", "a long first text");
    // The second text is shorter on purpose: written over the first in place, it would read
    // "second first text".
    disk.WriteText(folder + "/a/file", "second");
    EXPECT_EQ(disk.ReadText(folder + "/a/file"), "second");

    EXPECT_THROW(disk.WriteText(folder + "/a", "over a folder"), FileError);
    // The failed write must leave no partial file beside its target.
    EXPECT_FALSE(disk.Exists(folder + "/a.part"));
    disk.Remove(folder);
    EXPECT_THROW(disk.Read(folder + "/a/file"), FileError);
}

TEST(Disk, RefusesToReadAFolderOrAPipeInPlaceOfAFile)
{
    const std::string folder = testing::TempDir() + "touchline-pipe-" + std::to_string(getpid());
    DiskFileSystem disk;
    disk.CreateFolder(folder + "/a/");
    // Must succeed before going on, since a missing pipe would throw FileError too and the test
    // would pass for the wrong reason.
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
        // Each file gets its own letter, and the letter moves on by three after each round, so
        // bytes left from another file or an earlier round would show.
        for (size_t file = 0; file < lengths.size(); ++file)
            memory.WriteText("/save/" + std::to_string(file), text(letter + file, lengths[file]));
        // Reads begin only after the whole round is written, which catches two files sharing one
        // piece of memory.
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

// Follows one writer through repeated saves. WriteFrom strips it of its memory, Lend supplies
// memory again before the next fill, and copied files are mixed in to see that neither kind
// disturbs the other.
TEST(Memory, AFileWrittenFromAWriterTakesItsMemoryAndTheNextSaveIsLentTheMemoryOfTheFileItReplaces)
{
    MemoryFileSystem memory;
    ByteWriter writer;
    const auto fill = [&writer](char letter, size_t length) {
        writer.Clear();
        writer.Append(AsBytes(std::string(length, letter)));
    };
    // Rounds of a save: the folder is emptied, the writer lent memory for the file's last length, and the files
    // written again, from the writer and copied.
    const std::vector<size_t> lengths = {3000, 10, 2900, 0, 3100, 3100, 40'000};
    // The length lent for is always the previous round's, so the guess is often wrong: 3000 is
    // lent for when 10 bytes follow, and 10 when 2900 follow. Content must be right either way.
    size_t lastLength = 0;
    for (size_t round = 0; round < lengths.size(); ++round) {
        const char letter = static_cast<char>('a' + round);
        // Taken before the folder is emptied and later only compared, never read through, since
        // the file it pointed into is gone by then.
        const uint8_t* const replaced = round > 0 ? memory.View("/save/records", 1 << 20).bytes.data() : nullptr;
        memory.Remove("/save");
        memory.CreateFolder("/save/");
        memory.Lend(writer, lastLength);
        fill(letter, lengths[round]);
        // A file of the same length goes into the memory of the one it replaces.
        if (lengths[round] == lastLength && lastLength > 0) {
            // Reached in one round, the second of the two with 3100 bytes.
            EXPECT_EQ(writer.Data().data(), replaced) << "round " << round;
        }
        memory.WriteFrom("/save/records", writer);
        // The file now owns the memory, so the writer must hold neither bytes nor room; otherwise
        // the next fill could write into the stored file.
        EXPECT_TRUE(writer.Data().empty());
        EXPECT_EQ(writer.Capacity(), 0u);
        lastLength = lengths[round];
        fill(letter, 7);
        memory.WriteFrom("/save/more", writer);
        memory.WriteText("/save/side", std::string(lengths[round] / 2, letter));
        EXPECT_EQ(memory.ReadText("/save/records"), std::string(lengths[round], letter));
        EXPECT_EQ(memory.ReadText("/save/more"), std::string(7, letter));
        EXPECT_EQ(memory.ReadText("/save/side"), std::string(lengths[round] / 2, letter));
    }
    // A writer with room enough keeps its own memory.
    writer.Reserve(100);
    const uint8_t* const own = writer.Data().data();
    memory.Lend(writer, 50);
    EXPECT_EQ(writer.Data().data(), own);

    // Over a file, and copied over one that came from a writer.
    fill('x', 5000);
    // The two files trade origins: this one was copied before and now takes the writer's memory,
    // while the other came from the writer and is now copied over.
    memory.WriteFrom("/save/side", writer);
    memory.WriteText("/save/records", "copied");
    EXPECT_EQ(memory.ReadText("/save/side"), std::string(5000, 'x'));
    EXPECT_EQ(memory.ReadText("/save/records"), "copied");

    // A write that fails leaves the file and the writer as they were.
    fill('y', 20);
    memory.FailAfter(0);
    EXPECT_THROW(memory.WriteFrom("/save/side", writer), FileError);
    // Failing is switched off first, so the next write fails for its missing folder and nothing
    // else. The writer keeps its 20 bytes through both failures, so a caller could try again.
    memory.StopFailing();
    EXPECT_THROW(memory.WriteFrom("/elsewhere/file", writer), FileError);
    EXPECT_EQ(memory.ReadText("/save/side"), std::string(5000, 'x'));
    EXPECT_EQ(AsText(writer.Data()), std::string(20, 'y'));
}

TEST(Storage, AViewHoldsTheFilesBytesAndRefusesAFileLongerThanItsLimit)
{
    const std::string folder = testing::TempDir() + "touchline-view-" + std::to_string(getpid());
    MemoryFileSystem memory;
    DiskFileSystem disk;
    for (FileSystem* files : std::initializer_list<FileSystem*>{&memory, &disk}) {
        files->CreateFolder(folder + "/");
        files->WriteText(folder + "/file", "record bytes");
        // The text is 12 bytes long: a limit of 12 admits it and 11 does not, so the limit is
        // inclusive.
        const FileBytes file = files->View(folder + "/file", 12);
        EXPECT_EQ(AsText(file.bytes), "record bytes");
        EXPECT_THROW(files->View(folder + "/file", 11), FileTooLarge);
        EXPECT_THROW(files->View(folder + "/none", 100), FileError);
        files->Remove(folder);
    }
    // In memory the bytes are the file's own, not a copy.
    memory.CreateFolder("/save/");
    memory.WriteText("/save/file", "kept");
    EXPECT_TRUE(memory.View("/save/file", 4).owned.empty());
    // Two separate views give the same address, which a fresh copy for each could not.
    EXPECT_EQ(memory.View("/save/file", 4).bytes.data(), memory.View("/save/file", 4).bytes.data());
}

// Unlike the file system in memory, the disk copies the bytes out, so the writer stays full. Code
// that works with both must clear the writer before filling it again.
TEST(Disk, AFileWrittenFromAWriterLeavesTheWriterItsBytes)
{
    const std::string folder = testing::TempDir() + "touchline-from-" + std::to_string(getpid());
    DiskFileSystem disk;
    disk.CreateFolder(folder + "/");
    ByteWriter writer;
    writer.Append(AsBytes("record bytes"));
    disk.WriteFrom(folder + "/file", writer);
    EXPECT_EQ(disk.ReadText(folder + "/file"), "record bytes");
    EXPECT_EQ(AsText(writer.Data()), "record bytes");
    disk.Remove(folder);
}

/*
 * Stores small sets of files through SaveWriter in a real temporary folder, then checks the files
 * and the manifest that lists their digests. Each file goes in with Add, and Finish either fills
 * the manifest or throws when a file could not be stored. The manifest is then held against the
 * folder, which shows that what was digested is what was stored. Two further tests pin the digests
 * themselves: one against xxHash, the other against fixed texts and a manifest carrying the
 * earlier kind.
 */
#include "game/core/SaveWriter.h"
#include "base/Checksum.h"
#include "base/Secrets.h"
#include "game/core/SaveManifest.h"
#include "support/DeviceTest.h"

#include <nlohmann/json.hpp>

#include <xxhash.h>

#include <filesystem>
#include <unistd.h>

namespace {

/// On a disk the files are stored and digested on threads of their own.
class SaveWriterTest : public DeviceTest {
protected:
    SaveWriterTest() { Platform::Install({disk, clock, root, {"en", "GB"}}); }
    ~SaveWriterTest() override { std::filesystem::remove_all(root); }

    void Add(SaveWriter& writer, std::string_view name, std::string text, bool sideFile = false)
    {
        // The bytes handed over are a view into this string, so shared ownership goes along with
        // them: a thread may still be reading after this call has returned.
        const auto kept = std::make_shared<const std::string>(std::move(text));
        writer.Add(name, AsBytes(*kept), kept, sideFile);
    }

    // The process id keeps test processes that run at the same time out of each other's folders.
    // Declared before `folder`, which is built from it.
    const std::string root = testing::TempDir() + "touchline-save-" + std::to_string(getpid());
    const std::string folder = root + "/1/";
    std::shared_ptr<DiskFileSystem> disk = std::make_shared<DiskFileSystem>();
};

TEST_F(SaveWriterTest, StoresEachFileInAnEmptiedFolderAndListsItsDigest)
{
    disk->CreateFolder(folder);
    disk->WriteText(folder + "left over", "from the save before");
    SaveManifest manifest(7);
    {
        SaveWriter writer(folder);
        const std::string large(3'000'000, 'p');
        Add(writer, "PlayerBinary.zef", large);
        Add(writer, "Mailbox.txt", "{}", true);
        writer.Finish(manifest);
    }
    EXPECT_FALSE(disk->Exists(folder + "left over"));
    EXPECT_EQ(disk->ReadText(folder + "Mailbox.txt"), "{}");
    EXPECT_EQ(disk->Read(folder + "PlayerBinary.zef").size(), 3'000'000u);
    manifest.Write(folder);
    EXPECT_TRUE(SaveManifest::Read(folder)->MatchesFolder(folder));
}

TEST_F(SaveWriterTest, AFileThatCannotBeStoredFailsTheSaveAndNoLaterFileIsWritten)
{
    SaveManifest manifest(1);
    SaveWriter writer(folder);
    Add(writer, "StaffBinary.zef", "staff");
    // This name leads into a subfolder that was not created, so storing it fails while the files
    // around it are sound.
    Add(writer, "no such folder/Mailbox.txt", "{}", true);
    Add(writer, "TickerMessage.txt", "{}", true);
    EXPECT_THROW(writer.Finish(manifest), FileError);
    EXPECT_TRUE(disk->Exists(folder + "StaffBinary.zef"));
    EXPECT_FALSE(disk->Exists(folder + "TickerMessage.txt"));
    // The first file did reach the disk, yet a failed save lists nothing, so its manifest cannot
    // vouch for half a save.
    EXPECT_FALSE(manifest.Lists("StaffBinary.zef"));
    EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr("no such folder/Mailbox.txt")));
}

TEST(ChecksumTest, EveryLengthHashesAsThePortableFormOfTheHash)
{
    // The checksum is worked out by the widest vectors that the processor has; the stored digests are those of the
    // portable form, for the short inputs, the middling ones, the long ones and every leftover of a stripe.
    std::string bytes(3 * 1024 * 1024 + 77, '\0');
    uint32_t state = 12345;
    for (char& byte : bytes) {
        state = state * 1'103'515'245u + 12'345u;
        // The top byte is taken because the low bits of such a generator repeat after very few
        // steps.
        byte = static_cast<char>(state >> 24);
    }
    std::vector<size_t> lengths;
    for (size_t length = 0; length <= 300; ++length)
        lengths.push_back(length);
    for (const size_t length : {1023, 1024, 1025, 4095, 4096, 65'537, 1'000'003})
        lengths.push_back(length);
    lengths.push_back(bytes.size());
    for (const size_t length : lengths) {
        XXH128_canonical_t canonical;
        // The canonical form has a fixed byte order, so the expected text is the same on every
        // processor.
        XXH128_canonicalFromHash(&canonical, XXH3_128bits(bytes.data(), length));
        std::string expected;
        for (const unsigned char byte : canonical.digest) {
            // High half first: a byte of 0x9A becomes "9a".
            expected += "0123456789abcdef"[byte >> 4];
            expected += "0123456789abcdef"[byte & 15];
        }
        ASSERT_EQ(Checksum::Of(std::string_view(bytes).substr(0, length)), expected) << length << " bytes";
    }
}

TEST_F(SaveWriterTest, AFolderSavedWithTheOlderDigestsStillChecksAndAChangedFileIsSeenByEitherKind)
{
    // The checksum of a save is stored in its manifest, so it may never change.
    EXPECT_EQ(Checksum::Of(""), "99aa06d3014798d86001c324468d497f");
    EXPECT_EQ(Checksum::Of("touchline"), "7b6e0935cf8db38f62901d145542f7cc");

    using Json = nlohmann::json;
    disk->CreateFolder(folder);
    disk->WriteText(folder + "Mailbox.txt", "{}");
    const Json files = {{"Mailbox.txt", {{"digest", Secrets::Digest("{}")}, {"length", 2}}}};
    const std::string listed = Json{{"files", files}, {"save", 3}}.dump();
    Json older = Json::parse(listed);
    // The check covers the text as it was before the check itself was added.
    older["check"] = Secrets::Digest(listed);
    disk->WriteText(folder + std::string(SaveManifest::kFileName), older.dump());

    const std::optional<SaveManifest> read = SaveManifest::Read(folder);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Number(), 3);
    EXPECT_TRUE(read->MatchesFolder(folder));
    // Two bytes as before, so the length still agrees and only the digest can tell.
    disk->WriteText(folder + "Mailbox.txt", "[]");
    EXPECT_FALSE(read->MatchesFolder(folder));

    SaveManifest newer(4);
    newer.Add("Mailbox.txt", AsBytes(std::string_view("[]")));
    EXPECT_TRUE(newer.MatchesFolder(folder));
    disk->WriteText(folder + "Mailbox.txt", "[[");
    EXPECT_FALSE(newer.MatchesFolder(folder));
}

} // namespace

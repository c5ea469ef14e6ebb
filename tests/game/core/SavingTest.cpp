/*
 * Saves, damages and reloads careers on a simulated device, and tells by the number of coins which
 * save was opened. Saves take turns between two folders of a slot: the first goes to /data/1_2/,
 * the second to /data/1/, and so on. Most tests fill both, spoil files, folders or settings, then
 * relaunch and expect the newest save that is still whole, or the damaged-save pop-up when neither
 * is. The fixtures build on each other: one makes single saves, the next sets up four, and the
 * last also keeps copies of settings and folders so that many kinds of damage can be tried in
 * turn.
 */
#include "game/calendar/DateManager.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/GameController.h"
#include "game/clubs/Club.h"
#include "game/core/DataManager.h"
#include "game/core/Fixture.h"
#include "game/core/LoadingScene.h"
#include "game/core/Player.h"
#include "game/core/RecordFile.h"
#include "game/core/SaveManifest.h"
#include "game/core/UserCreation.h"
#include "game/messages/news/SocialMediaNews.h"
#include "support/WorldTest.h"
#include "text/Localization.h"

#include <chrono>
#include <filesystem>
#include <sys/resource.h>

namespace {

// The manifest is not among these; FilesOfASave adds it where it is wanted.
constexpr const char* kSaveFiles[] = {
    "PlayerBinary.zef",   "ClubsBinary.zef",     "StaffBinary.zef", "FixturesBinary.zef", "UserBinary.zef",
    "StaffTransfers.txt", "PlayerTransfers.txt", "Mailbox.txt",     "Rewards.txt",        "TickerMessage.txt",
};

/// A career at a club. Its saves are told apart by the coins in them.
class SavingTest : public WorldTest {
protected:
    SavingTest()
    {
        TakeJob();
        presenter.screens = {Screen::DamagedSave, Screen::DataSetChoice, Screen::SaveFailed};
    }

    // Throws what SaveGame throws. The coins in memory are changed before that, so after a failed
    // save they no longer match the disk.
    void SaveWithCoins(int coins)
    {
        User()._coins = coins;
        data.SaveGame();
    }

    /// Switches the device off and on and loads slot 1; -1 when that fails.
    int CoinsAfterRelaunch()
    {
        // The career in memory is dropped before the device restarts, so the coins returned can
        // only have come from the disk.
        data.ResetDataForRestart();
        RestartDevice();
        data.Initialise();
        data.PostLogin(1);
        RunUntil([this] { return !data.IsLoading(); });
        // After a failed load there is no user to ask, hence the look at DataLoaded first.
        return data.DataLoaded ? User()._coins : -1;
    }

    DataManager& data = DataManager::Instance();
    const SaveSlot slot{1};
};

TEST_F(SavingTest, SavesAlternateBetweenTwoFoldersAndSurviveAReloadUnchanged)
{
    const std::string clubName = MyClub()->_clubName;
    User().PreferredPlaystyle = PlayStyle::Direct; // Reading fills in a style that was never chosen.
    EXPECT_FALSE(DataManager::DoesLocalSaveExist(1));
    SaveWithCoins(1);
    // The first save went to the second folder, /data/1_2/. The tests below count on this order:
    // odd saves there, even ones here.
    EXPECT_FALSE(files->Exists("/data/1/UserBinary.zef"));
    EXPECT_TRUE(DataManager::DoesLocalSaveExist(1));
    EXPECT_FALSE(DataManager::DoesLocalSaveExist(2));

    ASSERT_EQ(CoinsAfterRelaunch(), 1);
    EXPECT_EQ(presenter.scene, SceneID::Loading);
    EXPECT_EQ(Platform::Settings().GetString("LocalSaveClub"), clubName);
    EXPECT_EQ(Platform::Settings().GetString("LocalSaveGameDate"), "6/7/2022");
    // The slot's card shows the club's crest.
    EXPECT_EQ(Platform::Settings().GetString("LocalSaveCrest"), SaveSlot::CrestOf(*MyClub(), User()));
    EXPECT_NE(Platform::Settings().GetString("LocalSaveCrest"), "");
    // Nothing has changed since the reload, so this save, which goes to the first folder, must
    // match the one that was loaded byte for byte.
    data.SaveGame();

    EXPECT_EQ(Platform::Settings().GetInt("LastSave1"), 1);
    for (const std::string file : {"PlayerBinary.zef", "ClubsBinary.zef", "StaffBinary.zef", "UserBinary.zef"})
        EXPECT_TRUE(files->Read("/data/1/" + file) == files->Read("/data/1_2/" + file)) << file;
}

TEST_F(SavingTest, AFailureAtAnyStepIsReportedAndKeepsTheEarlierCareer)
{
    SaveWithCoins(1);
    SaveWithCoins(2);
    // Lets one more change to the files through on each round, so the save breaks off one step
    // later each time, until it has all the changes it needs and the loop ends.
    for (int changes = 0;; ++changes) {
        SCOPED_TRACE(changes);
        files->FailAfter(changes);
        try {
            SaveWithCoins(3);
            // A complete save makes at least eleven changes, the ten files and the manifest, so it
            // cannot have gone through with fewer.
            EXPECT_GE(changes, std::ssize(kSaveFiles) + 1);
            break;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::StartsWith("Game save failed due to: "));
        }
        files->StopFailing();
        // Once its manifest is written, the folder holds a whole save, and the newest: only the settings failed.
        const std::string written = slot.Folder(slot.OlderFolder());
        std::optional<SaveManifest> manifest;
        // A manifest that is missing or half written leaves the optional empty, which counts as a
        // save that is not whole.
        try {
            manifest = SaveManifest::Read(written);
        } catch (const ReadError&) {
        }
        // The number must be the last one given out. Otherwise the manifest could be that of the
        // earlier save in this folder, which a failure at the first step leaves untouched and
        // whole.
        const bool whole =
            manifest && manifest->Number() == slot.NextSaveNumber() - 1 && manifest->MatchesFolder(written);
        ASSERT_EQ(CoinsAfterRelaunch(), whole ? 3 : 2);
        // The failed attempt did count as the newest save, so one with 2 coins is put on top again
        // for the next round to start from.
        if (whole)
            SaveWithCoins(2);
    }
    // The round that succeeded left the loop before its own call to this.
    files->StopFailing();
    EXPECT_EQ(CoinsAfterRelaunch(), 3);
}

// A save that fails leaves the day of the last save that went through, which the options show as "Last saved".
TEST_F(SavingTest, AFailedSaveLeavesTheDayOfTheLastSaveThatWentThrough)
{
    SaveWithCoins(1);
    const std::string saved = User().lastSaveDate;
    ASSERT_FALSE(saved.empty());
    // Without a new day the failed save would write the same date, and the check below could not
    // tell whether it had.
    DateManager::SetDate(Today().AddDays(1));
    files->FailAfter(0);
    EXPECT_THROW(SaveWithCoins(2), std::runtime_error);
    files->StopFailing();
    EXPECT_EQ(User().lastSaveDate, saved);
    SaveWithCoins(3);
    EXPECT_EQ(User().lastSaveDate, Today().ToLongString());
    EXPECT_NE(User().lastSaveDate, saved);
}

// Runs once for each of the ten data files; damage to the manifest is left to the larger table
// below.
class DamagedFileTest : public SavingTest, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedFileTest, LeadsToTheOtherFolder)
{
    SaveWithCoins(1);
    SaveWithCoins(2);
    const std::string path = std::string("/data/1/") + GetParam();
    const Bytes whole = files->Read(path);
    Bytes garbage = whole;
    // Random bytes of the full length, so that the size of the file gives nothing away.
    std::ranges::generate(garbage, [] { return Random::Range(0, 256); });

    for (const Bytes& damaged : {Bytes(whole.begin(), whole.begin() + whole.size() / 2), Bytes(), garbage}) {
        files->Write(path, damaged);
        // The previous round ended with folder 2 named the newest. The choice is put back and
        // written out, as the relaunch reads the settings from their file.
        slot.SetNewestFolder(1);
        Platform::Settings().Save();
        EXPECT_EQ(CoinsAfterRelaunch(), 1) << damaged.size() << " bytes";
        EXPECT_EQ(slot.NewestFolder(), 2);
    }
    EXPECT_FALSE(presenter.WasAskedFor(Screen::DamagedSave));
}

INSTANTIATE_TEST_SUITE_P(EverySaveFile, DamagedFileTest, testing::ValuesIn(kSaveFiles));

/// Four saves: the newest folder holds the fourth, the other the third, and `older` keeps the second as it stood in the
/// newest folder. Whatever happens to one file of the newest folder, the load must end in the third save.
class DamageTableTest : public SavingTest, public testing::WithParamInterface<std::string> {
public:
    // Public and static because the list of parameters is made outside the class, before there is
    // any fixture.
    static std::vector<std::string> FilesOfASave()
    {
        std::vector<std::string> all(std::begin(kSaveFiles), std::end(kSaveFiles));
        all.emplace_back(SaveManifest::kFileName);
        return all;
    }

protected:
    static constexpr const char* kNewest = "/data/1/";
    static constexpr const char* kOther = "/data/1_2/";

    DamageTableTest()
    {
        SaveWithCoins(1);
        SaveWithCoins(2);
        // Has to be read before the fourth save, which goes to this same folder and replaces the
        // second.
        older = ReadFolder(kNewest);
        SaveWithCoins(3);
        // The world moves on, so that the players of the fourth save are not those of the third.
        for (Player* player : AllPlayers())
            player->_morale = player->_morale > 50 ? player->_morale - 1 : player->_morale + 1;
        SaveWithCoins(4);
        newest = ReadFolder(kNewest);
    }

    std::map<std::string, Bytes> ReadFolder(const std::string& folder)
    {
        std::map<std::string, Bytes> read;
        for (const std::string& file : FilesOfASave())
            read[file] = files->Read(folder + file);
        return read;
    }

    /// Puts the newest folder back as it was saved, and names it the newest again.
    void Mend()
    {
        // Overwrites or recreates the files of a save but removes nothing else, and leaves the
        // other folder as it is.
        for (const auto& [file, bytes] : newest)
            files->Write(kNewest + file, bytes);
        slot.SetNewestFolder(1);
        Platform::Settings().Save();
    }

    std::map<std::string, Bytes> older, newest;
};

TEST_P(DamageTableTest, EndsInTheOtherFolder)
{
    const std::string& file = GetParam();
    const Bytes& whole = newest.at(file);
    const auto changedAt = [&](size_t at) {
        Bytes bytes = whole;
        // Exclusive or with a mask that is not zero changes the byte whatever it was: 0x00 becomes
        // 0x5A, and 0x5A becomes 0x00.
        bytes.at(at) ^= 0x5A;
        return bytes;
    };
    // No value stands for a deleted file, an empty one for a file that is there with no bytes in
    // it; the loader has to cope with both.
    std::vector<std::pair<std::string, std::optional<Bytes>>> damages = {
        {"cut by one byte", Bytes(whole.begin(), whole.end() - 1)},
        {"cut in half", Bytes(whole.begin(), whole.begin() + whole.size() / 2)},
        {"extended",
         [&] {
             Bytes bytes = whole;
             // The original bytes stay intact in front, so a reader that stops once it has its
             // records would not notice the rest.
             bytes.insert(bytes.end(), {0, 0, 0, 1, 0, 0});
             return bytes;
         }()},
        {"the other folder's", files->Read(kOther + file)},
        {"an older save's", older.at(file)},
        {"emptied", Bytes()},
        {"deleted", std::nullopt},
    };
    // In a file of 100 bytes these are bytes 0, 25, 50, 75 and 99. The file must hold at least one
    // byte, or `at` would throw.
    for (const size_t at : {size_t{0}, whole.size() / 4, whole.size() / 2, whole.size() * 3 / 4, whole.size() - 1})
        damages.emplace_back("changed at byte " + std::to_string(at), changedAt(at));

    for (const auto& [damage, bytes] : damages) {
        SCOPED_TRACE(file + " " + damage);
        // A deletion has no value and so never equals the whole file; it is tried for each one.
        if (bytes == std::optional(whole))
            continue; // Another save that wrote the same bytes; taking them is no fault.
        // Undoes the damage of the round before and also the switch to folder 2 that its load
        // made.
        Mend();
        if (bytes)
            files->Write(kNewest + file, *bytes);
        else
            files->Remove(kNewest + file);
        EXPECT_EQ(CoinsAfterRelaunch(), 3);
        EXPECT_EQ(slot.NewestFolder(), 2);
    }
    EXPECT_FALSE(presenter.WasAskedFor(Screen::DamagedSave));
}

INSTANTIATE_TEST_SUITE_P(EveryFileOfASave, DamageTableTest, testing::ValuesIn(DamageTableTest::FilesOfASave()),
                         [](const auto& test) {
                             std::string name = test.param;
                             // GoogleTest allows no dots in the name of a test, so "Mailbox.txt"
                             // becomes "Mailboxtxt".
                             std::erase(name, '.');
                             return name;
                         });

TEST_F(DamageTableTest, LostSettingsAreRebuiltFromTheNewestWholeSave)
{
    const std::string clubName = MyClub()->_clubName;
    // The spare goes too, or the settings could be restored from it. The record of careers has
    // files of its own and stays.
    const auto loseSettings = [this] {
        files->Remove("/data/settings.json");
        files->Remove("/data/settings.json.spare");
    };
    loseSettings();
    EXPECT_EQ(CoinsAfterRelaunch(), 4);
    EXPECT_EQ(Platform::Settings().GetString("LocalSaveClub"), clubName);
    EXPECT_EQ(Platform::Settings().GetString("LocalSaveCrest"), SaveSlot::CrestOf(*MyClub(), User()));

    // A folder that is damaged, or has lost its manifest, loses to a whole one.
    for (const std::string file : {"ClubsBinary.zef", "SaveManifest.json"}) {
        // Mending comes before the loss, because it writes the settings file anew.
        Mend();
        files->Remove(kNewest + file);
        loseSettings();
        EXPECT_EQ(CoinsAfterRelaunch(), 3) << file;
    }

    // With both folders damaged the slot still shows its career, and loading it ends in the pop-up.
    Mend();
    files->Remove(kNewest + std::string("ClubsBinary.zef"));
    files->Remove(kOther + std::string("ClubsBinary.zef"));
    loseSettings();
    EXPECT_EQ(CoinsAfterRelaunch(), -1);
    EXPECT_TRUE(DataManager::DoesLocalSaveExist(1));
    EXPECT_TRUE(presenter.WasAskedFor(Screen::DamagedSave));
}

TEST_F(DamageTableTest, ASaveFromBeforeManifestsLoadsByItsLengthsAlone)
{
    // Takes away what numbers and names a save: the manifests, the record of careers and the keys
    // in the settings. The folder named the newest is still known.
    for (const std::string folder : {kNewest, kOther})
        files->Remove(folder + std::string(SaveManifest::kFileName));
    files->Remove("/data/careers.json");
    files->Remove("/data/careers.json.spare");
    for (const std::string key : {"SaveNumber1_1", "SaveNumber1_2", "Career1"})
        Platform::Settings().DeleteKey(key);
    Platform::Settings().Save();
    EXPECT_EQ(CoinsAfterRelaunch(), 4);

    const Bytes clubs = newest.at("ClubsBinary.zef");
    // One byte short is enough to have the newest folder refused, even with no digest to compare.
    files->Write(kNewest + std::string("ClubsBinary.zef"), Bytes(clubs.begin(), clubs.end() - 1));
    EXPECT_EQ(CoinsAfterRelaunch(), 3);
}

TEST_F(DamageTableTest, AFileThatTheSaveNeverWroteIsMissingAsItWasThen)
{
    // A slot saved before there were fixtures: its manifest does not list them, and a new season is drawn.
    SaveManifest manifest(slot.NextSaveNumber());
    for (const auto& [file, bytes] : newest) {
        // The manifest cannot list itself, and the fixtures are left out as if that save had not
        // known them.
        if (file != "FixturesBinary.zef" && file != SaveManifest::kFileName)
            manifest.Add(file, bytes);
    }
    manifest.Write(kNewest);
    files->Remove(kNewest + std::string("FixturesBinary.zef"));
    EXPECT_EQ(CoinsAfterRelaunch(), 4);
    EXPECT_FALSE(FixtureManager::GetAllFixtures().empty());

    // Such a file found there anyway belongs to another save.
    files->Write(kNewest + std::string("FixturesBinary.zef"), newest.at("FixturesBinary.zef"));
    // The added file is whole and would load, but the manifest does not list it, so the entire
    // folder is passed over for the third save.
    EXPECT_EQ(CoinsAfterRelaunch(), 3);
}

/// Whatever befalls the settings and the folders, the slot opens one of its career's two saves, and says so when that
/// is not the newest, or refuses: never another career, an empty slot or a new season.
class SlotRecoveryTest : public DamageTableTest {
protected:
    static constexpr const char* kSettings[] = {"/data/settings.json", "/data/settings.json.spare",
                                                "/data/careers.json", "/data/careers.json.spare"};

    SlotRecoveryTest()
    {
        // Runs after the base class has made its four saves, so the copies show the slot with the
        // fourth as the newest. Files that do not exist are skipped.
        for (const char* path : kSettings) {
            if (files->Exists(path))
                settingsFiles[path] = files->Read(path);
        }
        otherFolder = ReadFolder(kOther);
    }

    void PutBack()
    {
        for (const auto& [path, bytes] : settingsFiles)
            files->Write(path, bytes);
        // In the order of saving, which the times of the files tell.
        PutFolder(kOther, otherFolder);
        PutFolder(kNewest, newest);
    }

    void PutFolder(const std::string& folder, const std::map<std::string, Bytes>& content)
    {
        // The folder is removed first, so no file from an earlier case or from another career is
        // left among those put back.
        files->Remove(folder);
        files->CreateFolder(folder);
        for (const auto& [file, bytes] : content)
            files->Write(folder + file, bytes);
    }

    void LoseSettings()
    {
        // The record of careers is kept, so which career belongs to the slot can still be looked
        // up there.
        files->Remove("/data/settings.json");
        files->Remove("/data/settings.json.spare");
    }

    void FlipABit(const std::string& path)
    {
        Bytes bytes = files->Read(path);
        // Changes a single bit in the middle, byte 50 of 101, and leaves the length as it was.
        bytes.at(bytes.size() / 2) ^= 0x10;
        files->Write(path, bytes);
    }

    void SetSetting(const std::function<void(SettingsStore&)>& change)
    {
        // The restart makes the device read the files just put back. Without it the change would
        // be made to the settings of the case before, and saving would write those out again.
        RestartDevice();
        change(Platform::Settings());
        Platform::Settings().Save();
    }

    /// The folder of another career, saved in slot 2.
    std::map<std::string, Bytes> AnotherCareer()
    {
        data.ResetDataForRestart();
        Load(2);
        UserCreation::CreateUser("Sam", "Reid", Country::Scotland, "Scotland");
        GameController::Create();
        TakeJob();
        // No save of slot 1 has 99 coins, so this number gives the other career away wherever it
        // is opened.
        User()._coins = 99;
        data.SaveGame();
        // The first save of a slot goes to its second folder, here /data/2_2/.
        std::map<std::string, Bytes> folder = ReadFolder("/data/2_2/");
        data.ResetDataForRestart();
        Platform::Settings().DeleteKey("LastSave2");
        return folder;
    }

    std::map<std::string, Bytes> settingsFiles, otherFolder;
};

TEST_F(SlotRecoveryTest, EndsInOneOfTheTwoSavesAndSaysWhenItIsTheOlder)
{
    struct Case {
        const char* what;
        std::function<void()> damage;
        // When a career is opened after all in such a case, it must be the one with 3 coins.
        int coins; ///< -1: a refusal will do as well.
        bool told = false;
    };
    // Leaves neither digests nor settings to go by, with a changed bit in the newest players. The
    // record of careers is untouched.
    const auto noManifestsNorSettings = [this] {
        files->Remove(kNewest + std::string(SaveManifest::kFileName));
        files->Remove(kOther + std::string(SaveManifest::kFileName));
        LoseSettings();
        FlipABit(kNewest + std::string("PlayerBinary.zef"));
    };
    // Made once before the cases, as it uses the same device. The PutBack at the start of each
    // case then restores slot 1.
    const std::map<std::string, Bytes> another = AnotherCareer();
    const std::vector<Case> cases = {
        {"the settings of a fresh start",
         [&] { files->WriteText("/data/settings.json", R"({"Orientation": 0, "prefLanguage": "en-GB"})"); }, 4},
        {"the slot's date deleted", [&] { SetSetting([](SettingsStore& s) { s.DeleteKey("LocalSaveGameDate"); }); }, 4},
        {"the newest folder's name deleted", [&] { SetSetting([](SettingsStore& s) { s.DeleteKey("LastSave1"); }); },
         4},
        {"the older folder named the newest", [&] { SetSetting([](SettingsStore& s) { s.SetInt("LastSave1", 2); }); },
         4},
        {"no folder named the newest", [&] { SetSetting([](SettingsStore& s) { s.SetInt("LastSave1", 7); }); }, 4},
        {"a backup put back under newer settings",
         [&] {
             // The settings have to learn of saves 5 and 6 before the folders go back to 3 and 4.
             // Save 4 is then the newest on disk but not the newest ever made, so the player is
             // told although the coins are 4.
             ASSERT_EQ(CoinsAfterRelaunch(), 4);
             SaveWithCoins(5);
             SaveWithCoins(6);
             PutFolder(kOther, otherFolder);
             PutFolder(kNewest, newest);
         },
         4, true},
        {"no manifests nor settings, and a bit changed", noManifestsNorSettings, 3},
        {"no manifests nor settings, a bit changed and no fixtures",
         [&] {
             noManifestsNorSettings();
             files->Remove(kNewest + std::string("FixturesBinary.zef"));
         },
         3},
        {"no manifests nor settings, a bit changed and no mail",
         [&] {
             noManifestsNorSettings();
             files->Remove(kNewest + std::string("Mailbox.txt"));
         },
         3},
        {"no manifests nor settings, and no mail in the older folder",
         [&] {
             noManifestsNorSettings();
             files->Remove(kOther + std::string("Mailbox.txt"));
         },
         -1},
        {"another career in the newest folder", [&] { PutFolder(kNewest, another); }, 3},
        {"another career in the older folder", [&] { PutFolder(kOther, another); }, 4},
        {"another career in both folders",
         [&] {
             PutFolder(kOther, another);
             PutFolder(kNewest, another);
         },
         -1},
        {"a letter of the slot's career changed in the record of careers, and no settings",
         [&] {
             std::string record = files->ReadText("/data/careers.json");
             // The text searched for is twelve characters long, so this lands on the first letter
             // of the value.
             const size_t at = record.find("\"Career1\": \"") + 12;
             // An 'a' becomes 'b' and any other letter becomes 'a', so the record differs in each
             // case.
             record[at] = record[at] == 'a' ? 'b' : 'a';
             files->WriteText("/data/careers.json", record);
             LoseSettings();
         },
         4},
        {"another career in the newest folder, and no settings",
         [&] {
             PutFolder(kNewest, another);
             LoseSettings();
         },
         3},
        {"another career in the older folder, and no settings",
         [&] {
             PutFolder(kOther, another);
             LoseSettings();
         },
         4},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        PutBack();
        // Forgets the screens of the case before, whose pop-up would otherwise pass for one shown
        // in this case.
        presenter.requests.clear();
        test.damage();
        const int coins = CoinsAfterRelaunch();
        EXPECT_NE(coins, 99) << "another career is never opened under this slot's card";
        if (test.coins == -1 && coins == -1) {
            EXPECT_TRUE(presenter.WasAskedFor(Screen::DamagedSave));
            EXPECT_TRUE(DataManager::DoesLocalSaveExist(1) || slot.IsTaken()) << "the slot is not shown as empty";
            continue;
        }
        EXPECT_EQ(coins, test.coins == -1 ? 3 : test.coins);
        // With the wrong save, or none, the checks below would only add noise, and MyClub needs a
        // loaded career.
        if (coins != (test.coins == -1 ? 3 : test.coins))
            continue;
        EXPECT_EQ(data.openedOlderSave.has_value(), coins == 3 || test.told) << "the player is told of an older save";
        EXPECT_EQ(Platform::Settings().GetString("LocalSaveClub"), MyClub()->_clubName) << "the slot's card";
        EXPECT_EQ(slot.Folder(slot.NewestFolder()), coins == 4 ? kNewest : kOther);
    }
}

TEST_F(SlotRecoveryTest, AFileOfThreeGigabytesIsRefusedUnread)
{
    const std::string disk = testing::TempDir() + "touchline-huge-" + std::to_string(getpid());
    const auto peakMemory = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        // Linux counts this in units of 1024 bytes. It is a peak that does not fall again, so the
        // difference below shows only what the load added to it.
        return usage.ru_maxrss * int64_t{1024};
    };
    for (const bool listed : {true, false}) {
        SCOPED_TRACE(listed ? "listed by its manifest" : "in a folder without a manifest");
        std::filesystem::remove_all(disk);
        DiskFileSystem onDisk;
        // The older folder is written first, so the times of the files follow the order of saving.
        for (const auto& [folder, content] : {std::pair{"/1_2/", otherFolder}, std::pair{"/1/", newest}}) {
            std::filesystem::create_directories(disk + folder);
            for (const auto& [file, bytes] : content) {
                if (listed || file != SaveManifest::kFileName)
                    onDisk.Write(disk + folder + file, bytes);
            }
        }
        for (const auto& [path, bytes] : settingsFiles) {
            // Without manifests the record of careers is left out as well, to give a slot from
            // before either existed. The prefix "/data" is cut off, so "/data/settings.json" ends
            // up as "/settings.json" under the temporary folder.
            if (listed || !path.starts_with("/data/careers"))
                onDisk.Write(disk + path.substr(std::string("/data").size()), bytes);
        }
        // Growing a file this way writes no data, and on file systems that allow holes it takes up
        // hardly any space. The shift needs the wide type: 3 << 30 does not fit an int of 32 bits.
        std::filesystem::resize_file(disk + "/1/PlayerBinary.zef", uint64_t{3} << 30);
        data.ResetDataForRestart();
        Platform::Install({std::make_shared<DiskFileSystem>(), clock, disk, {"en", "GB"}});
        if (!listed) {
            for (const char* key : {"SaveNumber1_1", "SaveNumber1_2", "Career1"})
                Platform::Settings().DeleteKey(key);
            Platform::Settings().Save();
        }

        const int64_t before = peakMemory();
        const auto start = std::chrono::steady_clock::now();
        data.Initialise();
        data.PostLogin(1);
        RunUntil([this] { return !data.IsLoading(); });
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        // 256 MiB leaves room for an ordinary load, while reading the 3 GiB file into memory would
        // go far past it.
        EXPECT_LT(peakMemory() - before, int64_t{256} << 20);
        ASSERT_TRUE(data.DataLoaded);
        EXPECT_EQ(User()._coins, 3);
        EXPECT_TRUE(data.openedOlderSave);
    }
    // Goes back to the simulated device before the folder under the real one is removed.
    data.ResetDataForRestart();
    RestartDevice();
    std::filesystem::remove_all(disk);
}

TEST_F(SlotRecoveryTest, ANewCareerNeverWritesOverASlotThatTheSettingsForgot)
{
    // The settings of a fresh start, which know nothing of slot 1, while its folders and the
    // record of careers are still there.
    files->WriteText("/data/settings.json", R"({"Orientation": 0, "prefLanguage": "en-GB"})");
    files->Remove("/data/settings.json.spare");
    data.ResetDataForRestart();
    RestartDevice();
    data.Initialise();
    EXPECT_TRUE(slot.IsTaken()) << "the slot card shows the career";
    data.PostLogin(1);
    RunUntil([this] { return !data.IsLoading(); });
    EXPECT_EQ(User()._coins, 4);
    EXPECT_NE(presenter.scene, SceneID::UserCreation);
}

TEST_F(SavingTest, DamageThatNoSingleRecordShowsLeadsToTheOtherFolder)
{
    SaveWithCoins(1);
    // Each fault is saved the regular way, so the files are well formed and agree with their
    // manifest. Only comparing records shows it: two players with one id, a club that is not
    // there, or a fixture in the wrong competition.
    const std::function<void()> faults[] = {
        [] { AllPlayers()[1]->_pID = AllPlayers()[0]->_pID; },
        [] { AllPlayers()[1]->_clubID = 4'000; },
        [] { User()._club = 4'000; },
        [] { FixtureManager::GetAllFixtures().back()->_compID = "_2"; },
    };
    // Each relaunch ends in the sound save and names its folder the newest, so the next faulty
    // save replaces the previous faulty one and the sound save lasts through all the rounds.
    for (const auto& fault : faults) {
        fault();
        SaveWithCoins(2);
        ASSERT_EQ(CoinsAfterRelaunch(), 1);
    }

    SaveWithCoins(2);
    // A copy, so removing the last fixture leaves the list of the running game alone.
    auto fixtures = FixtureManager::GetAllFixtures();
    fixtures.pop_back();
    files->Write("/data/1/FixturesBinary.zef", WriteRecords(fixtures));
    EXPECT_EQ(CoinsAfterRelaunch(), 1);
}

TEST_F(SavingTest, TwoDamagedFoldersEndInThePopUpAndEveryLoadTriesBoth)
{
    SaveWithCoins(1);
    SaveWithCoins(2);
    const Bytes staff = files->Read("/data/1/StaffBinary.zef");
    files->Remove("/data/1/StaffBinary.zef");
    files->Remove("/data/1_2/ClubsBinary.zef");

    EXPECT_EQ(CoinsAfterRelaunch(), -1);
    EXPECT_TRUE(presenter.WasAskedFor(Screen::DamagedSave));
    EXPECT_FALSE(HasUser());
    // The user's own file in the newest folder is intact, and its coins are set aside although the
    // career cannot be opened.
    EXPECT_EQ(Platform::Settings().GetInt("BackedUpCoins"), 2);
    EXPECT_TRUE(DataManager::DoesLocalSaveExist(1));

    // One folder is whole again, and a plain load without a relaunch finds it: the earlier refusal
    // is not remembered.
    files->Write("/data/1/StaffBinary.zef", staff);
    Load();
    EXPECT_EQ(User()._coins, 2);
}

TEST_F(SavingTest, LostSettingsAreRebuiltFromTheFolders)
{
    const std::string clubName = MyClub()->_clubName;
    SaveWithCoins(1);
    SaveWithCoins(2);
    SaveWithCoins(3);
    // Not valid JSON, and the spare is gone. The third save lies in the second folder, so simply
    // falling back on the first would open the career with 2 coins.
    files->WriteText("/data/settings.json", "{");
    files->Remove("/data/settings.json.spare");

    EXPECT_EQ(CoinsAfterRelaunch(), 3);
    EXPECT_EQ(Platform::Settings().GetString("LocalSaveClub"), clubName);
}

TEST_F(SavingTest, ABrokenOutsideCopyLeavesTheSlotAlone)
{
    SaveWithCoins(1);
    SaveWithCoins(2);
    files->CreateFolder("/data/copy/");
    // Copies the first save, with 1 coin, while the newest of the slot has 2. The number of coins
    // thus shows whether the copy or the slot was opened.
    for (const std::string file : kSaveFiles)
        files->Write("/data/copy/" + file, files->Read("/data/1_2/" + file));
    const auto loadCopy = [this] {
        data.ResetDataForRestart();
        data.LoadCopy("/data/copy/", 1);
        RunUntil([this] { return !data.IsLoading(); });
    };
    loadCopy();
    EXPECT_EQ(User()._coins, 1);

    int failures = 0;
    const Connection counting = data.LoadFailed.Connect([&](const std::string&) { ++failures; });
    files->WriteText("/data/copy/Mailbox.txt", "{");
    loadCopy();
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(HasUser());
    // A copy that fails must change neither which folder is the newest nor the coins set aside for
    // the next career.
    EXPECT_EQ(slot.NewestFolder(), 1);
    EXPECT_FALSE(Platform::Settings().HasKey("BackedUpCoins"));

    // The device's own career still leaves its coins to the next when it turns out to be damaged too.
    files->Remove("/data/1/ClubsBinary.zef");
    files->Remove("/data/1_2/ClubsBinary.zef");
    data.PostLogin(1);
    RunUntil([this] { return !data.IsLoading(); });
    EXPECT_EQ(Platform::Settings().GetInt("BackedUpCoins"), 2);
}

TEST_F(SavingTest, EachRestartWipesTheSlotAndCarriesTheStandingOver)
{
    // Two saves, so that both folders hold a career for the restart to wipe.
    SaveWithCoins(1);
    SaveWithCoins(25'000);
    User()._directorsPoints = 3;
    User().reputation = 80;
    User().managerialRating = 67; // With the badge for 65, which is for life.
    SocialMediaNews::NewMessage({.club1 = MyClub(), .player = AllPlayers()[0]});

    // With true, reputation drops from 80 to 76 and the rating of 67 stays; coins and directors'
    // points carry over unchanged.
    data.RestartGame(true, 1);
    EXPECT_FALSE(slot.HoldsCareer(1) || slot.HoldsCareer(2));
    EXPECT_EQ(SocialMediaNews::GetNewsFeedItems(), 0);
    StartCareer();
    EXPECT_EQ(std::tie(User()._coins, User()._directorsPoints, User().reputation, User().managerialRating),
              std::tuple(25'000, 3, 76, 67));

    User()._directorsPoints = 30;
    // With false, reputation goes from 76 to 50 and the rating from 67 to 65, the badge held for
    // life. Coins rise from 25,000 to 40,000.
    data.RestartGame(false, 1);
    StartCareer();
    EXPECT_EQ(std::tie(User()._coins, User()._directorsPoints, User().reputation, User().managerialRating),
              std::tuple(40'000, 30, 50, 65));
    // What was set aside for the new career stays in the settings only until that career is saved,
    // or the next restart could hand it out again.
    data.SaveGame();
    EXPECT_FALSE(Platform::Settings().HasKey("BackedUpDPs"));
}

TEST_F(SavingTest, TheLoadingSceneSavesExceptOnTheWayToAMatchAndSurvivesAFullDisk)
{
    RoutineOwner scene;
    const auto setOffFor = [&](SceneID target) {
        LoadingScene::GoTo(target);
        scene.Start(LoadingScene::Run());
        // When the save fails, the routine does not end but waits for the player's answer, so the
        // wait has to stop at the pop-up too.
        RunUntil([&] { return !scene.IsRunning() || presenter.WasAskedFor(Screen::SaveFailed); });
        // An old request would end the next wait before its save had been tried.
        presenter.requests.clear();
    };
    setOffFor(SceneID::MatchDay);
    EXPECT_EQ(presenter.scene, SceneID::MatchDay);

    files->FailAfter(0);
    setOffFor(SceneID::Hub);
    EXPECT_EQ(presenter.scene, SceneID::Loading);
    LoadingScene::ContinueUnsaved();
    RunUntil([&] { return presenter.scene == SceneID::Hub; });
    // Covers the trip to the match as well: had it saved, there would be a save here, since files
    // could still be written then.
    EXPECT_FALSE(slot.HasSave());

    setOffFor(SceneID::Hub);
    // The second trip met the full disk too. Space comes back only while the pop-up is waiting, so
    // it is the retry that saves.
    files->StopFailing();
    LoadingScene::RetrySave();
    RunUntil([&] { return presenter.scene == SceneID::Hub; });
    EXPECT_TRUE(slot.HasSave());
}

TEST_F(SavingTest, FoldersWhoseNamesWereSwappedStillLoadTheNewestCareer)
{
    SaveWithCoins(100);
    SaveWithCoins(200);
    std::vector<std::string> names(std::begin(kSaveFiles), std::end(kSaveFiles));
    names.emplace_back(SaveManifest::kFileName);
    for (const std::string& file : names) {
        // Kept in memory, because the next line overwrites it.
        const Bytes first = files->Read(slot.Folder(1) + file);
        files->Write(slot.Folder(1) + file, files->Read(slot.Folder(2) + file));
        files->Write(slot.Folder(2) + file, first);
    }

    // The settings still name folder 1, which now holds the save with 100 coins; the numbers in
    // the manifests have to outweigh them.
    EXPECT_EQ(CoinsAfterRelaunch(), 200);
    // Must replace the career with 100 coins and not the one just loaded. The save after it shows
    // that the folders take turns again.
    SaveWithCoins(300);
    EXPECT_EQ(CoinsAfterRelaunch(), 300);
    SaveWithCoins(400);
    EXPECT_EQ(CoinsAfterRelaunch(), 400);
}

TEST_F(SavingTest, AFileWhereASaveFolderBelongsIsNamedAndLeftAlone)
{
    SaveWithCoins(100);
    const std::string folder = "/data/1";
    // The first save went to /data/1_2/, so the next one needs a folder at exactly this path.
    files->Write(folder, AsBytes("the player's own"));
    const std::string generalAdvice = Localization::Text("Notice.SaveFailedAdvice");

    EXPECT_THROW(SaveWithCoins(200), std::runtime_error);
    EXPECT_NE(data.SaveFailureAdvice(), generalAdvice);
    EXPECT_NE(data.SaveFailureAdvice().find(folder), std::string::npos) << data.SaveFailureAdvice();
    EXPECT_EQ(files->ReadText(folder), "the player's own");
    EXPECT_EQ(CoinsAfterRelaunch(), 100);

    // With the obstacle gone, a failure of another kind must bring back the general advice; the
    // path named before must not linger.
    files->Remove(folder);
    files->FailAfter(0);
    EXPECT_THROW(SaveWithCoins(300), std::runtime_error);
    EXPECT_EQ(data.SaveFailureAdvice(), generalAdvice) << "a full disk is not a file in the way";
    files->StopFailing();
    SaveWithCoins(400);
    EXPECT_EQ(CoinsAfterRelaunch(), 400);
}

} // namespace

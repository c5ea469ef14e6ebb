/*
 * Drives the game from its first frame to a new user and checks which screens are asked for, in
 * what order and how often. The tests call DataManager, let time pass with RunFrames() and then
 * read the requests that the presenter has recorded. Others cover what happens when game files are
 * damaged or cannot be copied, which language is picked, and which portrait a first name leads to.
 */
#include "game/core/DataManager.h"
#include "game/core/UserCreation.h"
#include "support/WorldTest.h"

namespace {

class StartupTest : public GameTest {
protected:
    // Each frame runs the startup step and then moves the scheduler on by a tenth of a second, so
    // 20 frames are about two seconds.
    void RunFrames(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            data.UpdateStartup();
            Scheduler::Step(0.1f);
        }
    }

    DataManager& data = DataManager::Instance();
};

TEST_F(StartupTest, OrientationComesFirstThenOneLoginAfterTheSplash)
{
    presenter.screens = {Screen::OrientationChoice, Screen::Login, Screen::SaveSlots, Screen::DataSetChoice};
    data.Initialise();
    RunFrames(10);
    EXPECT_TRUE(presenter.WasAskedFor(Screen::OrientationChoice));
    EXPECT_FALSE(presenter.WasAskedFor(Screen::Login));

    DataManager::SwitchOrientation(true);
    // Cleared here and not again, so the sizes checked below grow by one with each further screen.
    presenter.requests.clear();
    // Three frames, 0.3 seconds, are too short for the login to appear. After twenty more it has
    // been asked for once, although the startup step ran in every frame.
    RunFrames(3);
    EXPECT_TRUE(presenter.requests.empty());
    RunFrames(20);
    ASSERT_EQ(presenter.requests.size(), 1u);
    EXPECT_EQ(presenter.requests[0].screen, Screen::Login);

    data.RestartGame(true, 2);
    RunFrames(20);
    ASSERT_EQ(presenter.requests.size(), 2u);
    EXPECT_EQ(std::pair(presenter.requests[1].screen, presenter.requests[1].value),
              std::pair(Screen::DataSetChoice, 2));

    data.GoBackToTitleScreen();
    RunFrames(20);
    ASSERT_EQ(presenter.requests.size(), 3u);
    EXPECT_EQ(presenter.requests[2].screen, Screen::Login);
}

TEST_F(StartupTest, DamagedGameFilesAreNamedAndTheGameSaysSoBeforeAnythingElse)
{
    EXPECT_EQ(DataManager::DamagedGameFiles(), std::vector<std::string>());

    // The ways to spoil a file are a cut at the end, a byte too many, no content at all, a single
    // missing byte and the loss of nearly half.
    const std::pair<const char*, std::function<void(Bytes&)>> damages[] = {
        {"HonoursRoll.zef", [](Bytes& bytes) { bytes.resize(bytes.size() - 3); }},
        {"HonoursRoll.zef", [](Bytes& bytes) { bytes.push_back(7); }},
        {"HonoursRoll.zef", [](Bytes& bytes) { bytes.clear(); }},
        {"DataSet2/PlayerBinary.zef", [](Bytes& bytes) { bytes.resize(bytes.size() - 1); }},
        {"ClubsBinary.zef", [](Bytes& bytes) { bytes.resize(bytes.size() / 2 + 1); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // Every other file is passed on as packaged, so the answer must hold the spoilt file's
        // name and nothing else.
        const auto read = [&](const std::string& file) {
            Bytes bytes = Platform::ReadPackagedFile(file);
            if (file == name)
                damage(bytes);
            return bytes;
        };
        EXPECT_EQ(DataManager::DamagedGameFiles(read), std::vector<std::string>{name});
    }
    // A reader that throws FileError counts as damage to that one file, and the error does not
    // leave DamagedGameFiles().
    const auto missing = [](const std::string& file) {
        return file == "HonoursRoll.zef" ? throw FileError("gone") : Platform::ReadPackagedFile(file);
    };
    EXPECT_EQ(DataManager::DamagedGameFiles(missing), std::vector<std::string>{"HonoursRoll.zef"});

    presenter.screens = {Screen::CannotStart, Screen::OrientationChoice, Screen::Login, Screen::SaveSlots};
    data.Initialise();
    // The refusal is set by hand because the packaged files have no damage that could cause one.
    data.refusal = DataManager::Refusal{"Start.Reinstall", "Start.ReinstallAbout", "HonoursRoll.zef"};
    RunFrames(20);
    // Without this check the loop would also pass if no screen had been asked for.
    ASSERT_FALSE(presenter.requests.empty());
    for (const ScreenRequest& request : presenter.requests)
        EXPECT_EQ(request.screen, Screen::CannotStart);
    // DataManager is a shared instance, so a refusal left in it could reach beyond this test.
    data.refusal.reset();
}

TEST_F(StartupTest, TheDevicesLanguageCountsUntilOneIsChosen)
{
    const std::pair<Platform::Locale, const char*> cases[] = {
        {{"en", ""}, "en-GB"},   {{"en", "AU"}, "en-US"}, {{"pt", "BR"}, "pt"},
        {{"zh", "TW"}, "zh-CN"}, {{"sv", "SE"}, "en-US"},
    };
    // English without a region gives en-GB and with Australia en-US, which is also where Swedish
    // ends up.
    for (const auto& [locale, language] : cases) {
        Platform::Install({files, clock, "/data", locale});
        DataManager::SetupLanguage();
        EXPECT_EQ(Localization::CurrentLanguage(), language);
    }
    // The device is still set to Swedish from the last case, so de-DE can only come from the
    // stored choice.
    Platform::Settings().SetString("prefLanguage", "de-DE");
    DataManager::SetupLanguage();
    EXPECT_EQ(Localization::CurrentLanguage(), "de-DE");
}

TEST_F(StartupTest, AFailedCopyOfTheStartingDataStartsNoLoad)
{
    std::string failure;
    const Connection watching = data.LoadFailed.Connect([&](const std::string& cause) { failure = cause; });
    files->FailAfter(2);

    data.PostLogin(2, 2);

    EXPECT_NE(failure, "");
    EXPECT_FALSE(data.IsLoading());
    // With no mark that the files were copied, the next login copies them again; the load below
    // relies on that.
    EXPECT_FALSE(Platform::Settings().HasKey("Binaryfilescopied"));

    files->StopFailing();
    Load(2, 2);
    EXPECT_EQ(presenter.scene, SceneID::UserCreation);
    EXPECT_TRUE(files->Read("/data/StaffBinary.zef") == Platform::ReadPackagedFile("DataSet2/StaffBinary.zef"));

    UserCreation::CreateUser("Ada", "Field", Country::Spain, "Spain");
    EXPECT_EQ(std::tie(User()._coins, User()._directorsPoints, User()._club), std::tuple(40'000, 10, kNoUserClub));
    // The time of the log-on is kept under a key ending in 2, and the key without a number stays
    // unset.
    EXPECT_EQ(Platform::Settings().GetString("LastLogOn2"), "3/9/2024 12:00:00 PM");
    EXPECT_FALSE(Platform::Settings().HasKey("LastLogOn"));
}

// A new director's first portrait suits the first name he or she typed; a name that could be anyone's draws a man's.
TEST(PortraitGender, AWomansFirstNameDrawsAWomansFace)
{
    // Case, outer spaces, accents and script make no difference, and double names count with a
    // hyphen or a space. An empty name gives 0, like the names that both men and women bear.
    const std::pair<const char*, int> kCases[] = {
        {"Rosa", 1}, {"rosa", 1},   {"  Rosa ", 1}, {"Anna-Lena", 1}, {"Seo-yeon", 1}, {"Анна", 1},         {"Zoé", 1},
        {"Sam", 0},  {"Andrea", 0}, {"Thomas", 0},  {"Alex", 0},      {"", 0},         {"Marie Claire", 1},
    };
    for (const auto& [name, gender] : kCases)
        EXPECT_EQ(UserCreation::PortraitGenderFor(name), gender) << name;
}

} // namespace

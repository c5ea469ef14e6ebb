// Loading a slot: from its newest folder, from the other one if that is damaged, or from the starting data.

#include "game/core/DataManager.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "game/Presenter.h"
#include "game/calendar/DateManager.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/GameController.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/competitions/continental/ChampionsLeague.h"
#include "game/competitions/continental/CopaLibertadores.h"
#include "game/competitions/continental/EuropaLeague.h"
#include "game/core/LoadingScene.h"
#include "game/core/Player.h"
#include "game/core/RecordFile.h"
#include "game/core/Staff.h"
#include "game/core/WorldCheck.h"
#include "game/messages/WarningPopUpList.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/rewards/RewardsList.h"
#include "game/squad/SquadController.h"
#include "game/squad/YouthManager.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/market/TransferMarket.h"
#include "platform/Platform.h"
#include "text/Dates.h"
#include "text/Localization.h"
#include "text/ScriptLocalization.h"

#include <unordered_map>
#include <utility>

namespace {

constexpr int kLastAgeTooYoungToRetire = 44;

void LoadMarketsAndQueues()
{
    StaffTransferMarket::Load();
    TransferMarket::Load();
    MailManager::Load();
    RewardsList::Load();
    TickerTapeList::Load();
}

// Used when the folder has no fixtures file. The competitions are set up before the fixtures are
// generated, and the three continental ones are started after that.
void GenerateSeason()
{
    CompetitionManager::InitialiseLoadedGame(true);
    FixtureManager::GenerateFixtures(true);
    CompetitionManager::Copa.Initialise();
    CompetitionManager::ChampsLeague.Initialise();
    CompetitionManager::EuroLeague.InitialiseQualifiers();
}

/// The people of each club id, in the order of the world's list: one pass over the world rather than one a club.
template <class Person>
std::unordered_map<int, std::vector<Person*>> ByClub(const std::vector<Person*>& people)
{
    std::unordered_map<int, std::vector<Person*>> byClub;
    for (Person* person : people)
        byClub[person->_clubID].push_back(person);
    return byClub;
}

void SetUpClubs(bool newGame)
{
    // Setting a club up moves nobody to another club, so the lists made before the first hold for every club.
    const auto players = ByClub(AllPlayers());
    const auto staff = ByClub(AllStaff());
    const auto of = [](const auto& byClub, const Club& club) {
        // A club with nobody has no entry in the map and gets an empty list.
        const auto found = byClub.find(club._clubID);
        return found != byClub.end() ? found->second : typename std::decay_t<decltype(byClub)>::mapped_type();
    };
    for (Club* club : AllClubs())
        club->Initialise(newGame, of(players, *club), of(staff, *club));
    // A second pass, so that every club has been through `Initialise` before the first one
    // finishes its set-up.
    for (Club* club : AllClubs())
        club->PostInitialisation();
    if (newGame)
        DataManager::Instance().RandomisePlayerPotential();
    CompetitionManager::UpdateClubRanks();
    MailManager::ClearNullPlayerEmails();
}

// Takes back the retirement of staff aged 44 or under; from 45 on the flag stays as it was saved.
void PostLoadStaffCheck()
{
    for (Staff* staff : AllStaff()) {
        if (staff->IsRetiring() && staff->GetAge() <= kLastAgeTooYoungToRetire)
            staff->SetRetiring(false);
    }
}

void ResumeCareer()
{
    GameController::Create();
    const Club* myClub = MyClub();
    if (!myClub)
        return;
    // The user's side of each loan is rebuilt from the squad's list of loaned players, so this
    // needs the clubs to be set up already.
    for (const Player* player : myClub->Squad().GetLoanedPlayers())
        User().LoanOutPlayer(*player);
}

} // namespace

// Tries the slot's folders in the order `FoldersToTry` gives and stops at the first that loads; an
// empty slot gets the starting data instead. `TryFolder` reports through `DataLoaded` and the
// failure text, not by throwing. After a success the slot's records are brought up to date before
// the hand-over. When nothing loads, the text of the last failure goes to the damaged-save screen.
Routine DataManager::LoadSlot()
{
    const SaveSlot slot(currentSaveSlot);
    Log::Info("Load Started version {0}", slot.Version());
    // The folders say whether there is a career, whatever the settings say: one that they forgot is not written over.
    const SaveSlot::Candidates candidates = slot.FoldersToTry();
    // Both must agree that the slot is empty. A slot that is not marked as taken but holds
    // something is treated as a career to load.
    const bool newGame = !slot.IsTaken() && !slot.HoldsAnything();
    // Read before `RecordCareer` is called below, so the loaded save is compared with the number
    // that stood before this load.
    const int64_t lastSave = slot.LastSaveMade();

    std::string failure;
    if (newGame) {
        co_await TryFolder(Platform::DataFolder() + "/", true, &failure);
        if (DataLoaded)
            co_return HandOver(true);
    }
    for (size_t tried = 0; !newGame && tried < candidates.folders.size(); ++tried) {
        const int folder = candidates.folders[tried];
        co_await TryFolder(slot.Folder(folder), false, &failure);
        if (!DataLoaded)
            continue;
        // From now on this folder counts as the newest, so the next save replaces the one that could not be read.
        slot.SetNewestFolder(folder);
        slot.RecordCareer(_career, _loadedSaveNumber);
        slot.Describe(MyClub() ? MyClub()->_clubName : "", Today().ToShortString(),
                      MyClub() ? SaveSlot::CrestOf(*MyClub(), User()) : "");
        Platform::Settings().TrySave();
        // The save counts as older if an earlier candidate failed, if a folder was left out of the
        // candidates, or if its number is behind. Loading save 7 when the last was 9 is older; a
        // number of 0, as when the folder has no manifest, proves nothing by itself.
        const bool older = tried > 0 || candidates.leftOut || (_loadedSaveNumber > 0 && _loadedSaveNumber < lastSave);
        if (older)
            TellOfOlderSave();
        co_return HandOver(false);
    }
    // With no folder to try, the loop never ran and left no failure text, so one is made here.
    if (!newGame && candidates.folders.empty())
        failure = "Slot " + std::to_string(currentSaveSlot) +
                  (candidates.strangers ? " holds another career than its own" : " holds no save that can be trusted");

    LoadFailed(failure);
    // If the presenter cannot open the screen, the loading process is restarted instead, so the
    // player is not left with nothing to act on.
    if (!Presenter::Current().Open({.screen = Screen::DamagedSave, .value = currentSaveSlot, .text = failure}))
        RestartLoadProcess();
}

// `Today()` has to be the date of the save just opened, so call this only after a folder has
// loaded.
void DataManager::TellOfOlderSave()
{
    openedOlderSave = Today();
    Log::Warning("Slot {0} went back to an older save, of {1}", currentSaveSlot, Today().ToShortString());
    WarningPopUpList::NewWarning({Localization::Text("Notice.OlderSave"),
                                  Localization::Format("Notice.OlderSaveOpened", Dates::InWords(Today()))});
}

// Does nothing when a game is loaded or being loaded. The folder is taken by value and moved on,
// because the routine can outlast this call.
void DataManager::LoadCopy(std::string folder, int saveSlot)
{
    if (DataLoaded || IsLoading())
        return;
    currentSaveSlot = saveSlot;
    _loading.Start(LoadOutsideFolder(std::move(folder)));
}

Routine DataManager::LoadOutsideFolder(std::string folder)
{
    // A copy that fails to load has no claim on the standing kept for this device's next career.
    const bool backedUp = std::exchange(hasUserData, true);
    std::string failure;
    co_await TryFolder(std::move(folder), false, &failure);
    if (DataLoaded)
        co_return HandOver(false);
    // `LoadData1` clears the flag itself on success, so only a failure has to put the old value
    // back.
    hasUserData = backedUp;
    LoadFailed(failure);
}

// Makes one attempt at one folder, starting from an empty world. A standard exception ends up in
// `failure` and the log, and the caller goes by `DataLoaded`. `failure` must outlive the routine,
// which callers ensure by awaiting it with a local string.
Routine DataManager::TryFolder(std::string folder, bool newGame, std::string* failure)
{
    EmptyWorld();
    // Every read below builds its path from this, so it is set before the manifest is opened.
    GlobalFilePath = std::move(folder);
    _career.clear();
    _loadedSaveNumber = 0;
    _strictFolder = !newGame && IsSlotFolder(GlobalFilePath);
    try {
        if (!newGame)
            OpenManifest();
        co_await LoadData1(newGame);
    } catch (const std::exception& error) {
        *failure = error.what();
        Log::Error("Could not load {0}: {1}", GlobalFilePath, *failure);
        // The career values are backed up before the world is emptied, while whatever was read is
        // still there.
        BackUpCareerValues(true);
        EmptyWorld();
    }
    // Reached after success and failure alike. The manifest describes this folder only and must
    // not be used to check files of the next one.
    _manifest.reset();
    _strictFolder = false;
}

bool DataManager::IsSlotFolder(const std::string& folder) const
{
    const SaveSlot slot(currentSaveSlot);
    return folder == slot.Folder(1) || folder == slot.Folder(2);
}

// A folder without a manifest is an error only if the slot has a save number on record for it.
// Otherwise the load goes on without one, and `CheckFile` falls back to looking for files that
// were cut short.
void DataManager::OpenManifest()
{
    std::optional<SaveManifest> manifest = SaveManifest::Read(GlobalFilePath);
    const SaveSlot slot(currentSaveSlot);
    if (!manifest && slot.RecordedSaveNumber(GlobalFilePath))
        throw ReadError(GlobalFilePath + std::string(SaveManifest::kFileName) + " is missing");
    if (!manifest)
        return;
    // A save older than the last one made there is still whole: the player is told that it is older. Which career
    // the folder holds has been weighed already, in choosing it.
    _career = manifest->Career();
    // Career and number are copied out before the manifest is moved from. They also have to
    // outlast it, since `TryFolder` drops it and `LoadSlot` then records both.
    _loadedSaveNumber = manifest->Number();
    _manifest = std::make_unique<SaveManifest>(std::move(*manifest));
}

// Loads the world in order: user, staff, clubs, players, then fixtures and competitions, and last
// the links between them. The waits for the next frame spread the work and let the progress text
// change. An exception at any step leaves through `TryFolder`, which empties the world again.
Routine DataManager::LoadData1(bool newGame)
{
    LoadProgress(ScriptLocalization::LoadingUser());
    ReadUser(newGame);

    LoadProgress(ScriptLocalization::LoadingStaff());
    co_await NextFrame();
    for (auto& staff : ReadRecords<::Staff>(ReadRecordFile(SaveFile::kStaff).bytes))
        AddStaff(std::move(staff));

    LoadProgress(ScriptLocalization::LoadingClubs());
    co_await NextFrame();
    for (auto& club : ReadRecords<Club>(ReadRecordFile(SaveFile::kClubs).bytes))
        AddClub(std::move(club));

    LoadProgress(ScriptLocalization::LoadingPlayers());
    co_await NextFrame();
    ReadPlayers();
    WorldCheck::CheckRecords();

    LoadProgress(ScriptLocalization::LoadingFixtures());
    co_await NextFrame();
    // The date comes from the user's record, so the user is read first. A new user has no date set
    // and gets the start date of the game.
    DateManager::SetDate(CurrentUser->_gameDate.IsSet() ? CurrentUser->_gameDate : DateManager::GetGameStartDate());
    LoadMarketsAndQueues();
    // The file decides here, not `newGame`: any folder without fixtures gets a freshly generated
    // season.
    if (FileExists(SaveFile::kFixtures)) {
        FixtureManager::LoadFixtures(ReadRecordFile(SaveFile::kFixtures).bytes);
        WorldCheck::CheckFixtures();
        Log::Info("Fixtures Loaded");
        co_await NextFrame();
        CompetitionManager::InitialiseLoadedGame(false);
        WorldCheck::CheckCompetitions();
    } else {
        GenerateSeason();
    }
    SetUpClubs(newGame);
    YouthManager::Load();

    co_await NextFrame();
    RebuildStaffLists();
    PostLoadStaffCheck();
    if (!newGame)
        ResumeCareer();
    // Set last, so that a load which fails on the way is never taken for a finished one.
    DataLoaded = true;
    hasUserData = false;
}

FileBytes DataManager::ReadRecordFile(std::string_view fileName) const
{
    FileBytes file = ReadSaveFile(fileName);
    CheckFile(fileName, file.bytes);
    // Only the files listed in `kRecordFiles` have their length kept, and only once the check has
    // passed, since a failed check throws first.
    for (size_t index = 0; index < std::size(SaveFile::kRecordFiles); ++index) {
        if (SaveFile::kRecordFiles[index] == fileName)
            _recordLengths[index] = file.bytes.size();
    }
    return file;
}

FileBytes DataManager::ReadSaveFile(std::string_view fileName) const
{
    const std::string path = GlobalFilePath + std::string(fileName);
    // A file longer than the save wrote is refused before it takes any memory.
    const std::optional<size_t> length = _manifest ? _manifest->Length(fileName) : std::nullopt;
    try {
        return Platform::Files().View(path, length.value_or(SaveFile::kLargestFile));
    } catch (const FileTooLarge& error) {
        throw ReadError(path + " is longer than it was saved: " + error.what());
    }
}

// With a manifest the bytes are checked against it; without one the only test is whether the file
// was cut short.
void DataManager::CheckFile(std::string_view fileName, ByteSpan bytes) const
{
    const std::string path = GlobalFilePath + std::string(fileName);
    if (_manifest)
        _manifest->Check(GlobalFilePath, fileName, bytes);
    else if (SaveSlot::IsCutShort(path, bytes.size()))
        throw ReadError(path + " is cut short");
}

// A new game keeps the default user and reads no file. The user is installed only after the record
// has been read, so a failed read does not leave a half-filled one in place.
void DataManager::ReadUser(bool newGame)
{
    auto user = std::make_unique<ZEFUser>();
    if (!newGame)
        Deserialize(*user, ReadRecordFile(SaveFile::kUser).bytes);
    CurrentUser = std::move(user);
}

// `EmptyPlayers` is picked from `Players` once all are added, so it points to the same players and
// holds no copies.
void DataManager::ReadPlayers()
{
    for (auto& player : ReadRecords<Player>(ReadRecordFile(SaveFile::kPlayers).bytes))
        AddPlayer(std::move(player));
    // Those longest retired are reused first.
    EmptyPlayers = Filter(Players, [](const Player* player) { return player->IsInPool(); });
    SortByDescending(EmptyPlayers, &Player::_clubID);
}

void DataManager::HandOver(bool newGame)
{
    LoadFinished();
    if (newGame)
        return Presenter::Current().LoadScene(SceneID::UserCreation);
    Log::Info("Loaded slot {0}: {1}, {2}", currentSaveSlot, MyClub() ? MyClub()->_clubName : "no club",
              Today().ToLongString());
    // Club id 0 is a real club here and a negative id means none. A user without a club still goes
    // to the hub, but no career is reported as resumed.
    if (User()._club >= 0)
        CareerResumed(currentSaveSlot);
    LoadingScene::GoTo(SceneID::Hub);
}

// The restart cycle goes back to its default only if the choice screen did open.
void DataManager::RestartLoadProcess()
{
    if (Presenter::Current().Open({.screen = Screen::DataSetChoice, .value = currentSaveSlot}))
        restartCycle = RestartCycle::Default;
}

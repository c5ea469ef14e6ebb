#pragma once

#include "base/Bytes.h"
#include "base/Event.h"
#include "base/Routine.h"
#include "game/core/Registry.h"
#include "game/core/SaveManifest.h"
#include "game/core/SaveSlot.h"
#include "game/core/StaffType.h"
#include "game/core/World.h"
#include "platform/Platform.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SaveWriter;

/// Owns the world's clubs, players and staff and the career record, starts the game up, and loads and saves it.
class DataManager {
public:
    /// Why the first scene is showing again.
    enum class RestartCycle { Default, GameRestart, GameReload };

    static DataManager& Instance();

    static constexpr int minRestartCoins = 40'000;
    static constexpr int minRestartDPs = 10;
    static constexpr float percentageRepRestoredOnSoftRestart = 0.95f;
    static constexpr float softRestartReductionRep = 70;
    static constexpr int startingManagerialRating = 45;
    static constexpr int startingManagerialReputation = 50;

    static inline bool Landscape = true;

    bool DataLoaded = false;
    int currentSaveSlot = 1;
    /// The folder being loaded or saved, ending in "/".
    std::string GlobalFilePath;
    RestartCycle restartCycle = RestartCycle::Default;

    // The world (DataManager.cpp). Add to it only through AddClub, AddPlayer and AddStaff.
    std::unique_ptr<ZEFUser> CurrentUser;
    std::vector<Club*> Clubs;
    std::vector<Player*> Players;
    std::vector<::Staff*> Staff;
    /// The records of `Players` that are free for a new player.
    std::vector<Player*> EmptyPlayers;

    /// The record must have its id already.
    Club& AddClub(std::unique_ptr<Club> club);
    Player& AddPlayer(std::unique_ptr<Player> player);
    ::Staff& AddStaff(std::unique_ptr<::Staff> staff);
    Club* FindClub(int id) const { return _clubs.Find(id); }
    Player* FindPlayer(int id) const { return _players.Find(id); }
    ::Staff* FindStaff(int id) const { return _staff.Find(id); }
    /// The staff, employed or free, who could fill the role.
    std::vector<::Staff*> GetStaffListForRole(StaffType role) const;
    int GetCurrentSaveSlot() const { return currentSaveSlot; }
    static bool IsLandscape() { return Landscape; }

    // The player pool and the yearly recycling (Recycling.cpp).
    /// A record for a new player, to be filled by `Player::GenerateAsNewPlayer`.
    Player& GetEmptyPlayer(const Club* forClub);
    void PlayerRetired(Player& player);
    int GetNextFreePlayerID() const;
    int GetNextFreeStaffID() const { return _staff.NextFreeID(); }
    void CreateNewPlayers(int amount);
    void StaffAndPlayerRecycling();
    void RandomisePlayerPotential();

    // Start-up (Startup.cpp).
    /// Once, when the program starts: applies the device's stored choices.
    void Initialise();
    /// Once a frame in the first scene: asks for the orientation, then leads to the login or the data-set choice.
    void UpdateStartup();
    static void SetupLanguage();
    static void SwitchOrientation(bool landscape);
    /// Starts loading the slot, as a new game if it is empty. `dataSet` counts only when the starting data has yet to
    /// be copied out of the package. Does nothing while a career is loaded or loading.
    void PostLogin(int saveSlot, int dataSet = 1);
    /// Why the game cannot start: the terms of a title and of words that take `detail`.
    struct Refusal {
        std::string title, words, detail;
    };
    /// Once set, the first scene shows only this, and its one button leaves the game.
    std::optional<Refusal> refusal;
    /// The game's own files that the rules read, and that no save can replace. Names those that are damaged.
    static std::vector<std::string>
    DamagedGameFiles(const std::function<Bytes(const std::string&)>& readPackagedFile = Platform::ReadPackagedFile);
    /// Makes the next `PostLogin` copy its data set afresh.
    static void ForgetCopiedDataSet();
    static bool HasCopiedDataSet();

    // Loading (Loading.cpp). A load takes some frames, and ends in a change of scene or in `LoadFailed`.
    Event<const std::string&> LoadProgress; ///< With a line for the loading screen.
    Event<> LoadFinished;
    Event<const std::string&> LoadFailed; ///< With the cause. Nothing is loaded afterwards.
    Event<int> CareerResumed;             ///< With the slot, when a saved career at a club has been loaded.
    bool IsLoading() const { return _loading.IsRunning(); }
    /// Loads a save from outside the slot's folders, such as a download. The slot is untouched until the next save.
    void LoadCopy(std::string folder, int saveSlot);
    static int GetSaveVersion(int slot) { return SaveSlot(slot).Version(); }
    static bool DoesLocalSaveExist(int slot) { return SaveSlot(slot).HasSave(); }
    /// The answer to a save that cannot be loaded: offers a new game in its slot.
    void RestartLoadProcess();
    /// The game date of the save that the last load of a slot opened in place of a newer one, which could not be
    /// read; none when it opened the newest.
    std::optional<Date> openedOlderSave;

    // Saving (Saving.cpp).
    /// Writes the slot's older folder and then makes it the newest. Throws when anything fails.
    void SaveGame();
    /// What the player can do about the last save that failed.
    std::string SaveFailureAdvice() const;
    /// The side files of the markets and the queues, in `GlobalFilePath`. Reading and writing throw on failure.
    bool FileExists(std::string_view fileName) const;
    std::string ReadTextFile(std::string_view fileName) const;
    void WriteDataFile(std::string_view fileName, std::string text) const;

    // Leaving a career (Restart.cpp).
    Event<int> SlotWiped;
    /// Wipes the slot and empties the world. Coins and director points always go on to the next career, reputation
    /// and managerial rating only with `keepStanding`.
    static void Restart(bool keepStanding, int slot);
    /// `Restart`, and back to the first scene's data-set choice.
    void RestartGame(bool keepStanding, int slot);
    /// Wipes the slot and starts loading a new game in it, with a data set or on the one that was copied last. What
    /// an earlier restart left for the next career stays.
    void StartNewGame(int slot, std::optional<int> dataSet);
    /// Empties the world without saving, and goes back to the first scene's login.
    void GoBackToTitleScreen();
    /// Empties the world and every registry, and ends a running load.
    void ResetDataForRestart();

    /// Applies the name files in the data folder to the world (NameImport.cpp).
    static void ImportNames();
    static bool HasNameFiles();

private:
    /// The language that the player chose; empty until the device's is taken. A restart forgets it.
    static constexpr const char* kLanguageKey = "prefLanguage";
    /// The slot to open once a restart has started the game again.
    static constexpr const char* kResetSlotKey = "ResetSaveSlot";

    DataManager();
    ~DataManager();

    void RebuildStaffLists();

    void DropBadPlayerIDs();
    void RefillStaffMarket(StaffType role, int need);
    void TopUpStaff(StaffType role);

    Routine Login();
    /// A file that stood where the last failed save's folder belongs; empty when none did.
    std::string _fileInPlaceOfFolder;

    Routine LoadSlot();
    Routine LoadOutsideFolder(std::string folder);
    Routine TryFolder(std::string folder, bool newGame, std::string* failure);
    /// Takes up the manifest of `GlobalFilePath`. Throws `ReadError` when the folder cannot hold the save that the
    /// settings recorded there.
    void OpenManifest();
    bool IsSlotFolder(const std::string& folder) const;
    /// Tells the player that the career goes on from an older save than the one he left.
    void TellOfOlderSave();
    /// Reads a file of `GlobalFilePath`, refusing one longer than the save can have written.
    FileBytes ReadSaveFile(std::string_view fileName) const;
    /// A file that every save of a slot's folder has, so that it is missing only through damage.
    bool IsNeverLeftOut(std::string_view fileName) const;
    /// Made when a career is first saved, and written with every save of it.
    std::string MakeCareerId() const;
    Routine LoadData1(bool newGame);
    /// The file's bytes, which stay as they are until it is written again.
    FileBytes ReadRecordFile(std::string_view fileName) const;
    void ReadUser(bool newGame);
    void ReadPlayers();
    void HandOver(bool newGame);

    void WriteFolder(int64_t saveNumber);
    /// Hands the record file in `_recordFiles[file]` over to the writer.
    void WriteRecordFile(size_t file);
    /// Throws `ReadError` unless the bytes are those that the save in `GlobalFilePath` wrote under that name.
    void CheckFile(std::string_view fileName, ByteSpan bytes) const;

    void BackUpCareerValues(bool keepStanding);
    void EmptyWorld();

    Registry<Club> _clubs;
    Registry<Player> _players;
    Registry<::Staff> _staff;
    /// By the role that each held when he was loaded or created.
    std::array<std::vector<::Staff*>, kStaffRoleCount> _staffOrdered;

    bool awaitingLogin = true;
    /// The career's values have been backed up; a second reset must not overwrite them.
    bool hasUserData = false;
    RoutineOwner _login;
    RoutineOwner _loading;
    /// The manifest of `GlobalFilePath`: filled in while a save writes the folder, and checked while a load reads it.
    /// None outside those, and for a folder saved before there were manifests.
    std::unique_ptr<SaveManifest> _manifest;
    /// The career that is loaded; empty until a save names it, for a new one or one saved before careers were named.
    std::string _career;
    int64_t _loadedSaveNumber = 0;
    /// A slot's own folder is being loaded, whose files are missing only when they are lost.
    bool _strictFolder = false;
    /// Stores the files while a save writes the folder; none outside it.
    std::unique_ptr<SaveWriter> _saveWriter;
    /// The record files of the last save to a disk, in the order of `SaveFile::kRecordFiles`. The next save writes them
    /// again in memory that is already the game's: memory taken afresh at each save costs more to touch than to fill.
    /// Storage in memory keeps the writers' memory as its files', and lends it back for the next save.
    std::array<ByteWriter, std::size(SaveFile::kRecordFiles)> _recordFiles;
    /// The lengths of the record files last read or written, which the next save asks the storage for.
    mutable std::array<size_t, std::size(SaveFile::kRecordFiles)> _recordLengths{};
};

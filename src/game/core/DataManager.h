#pragma once

#include "base/Routine.h"
#include "game/core/StaffType.h"
#include "game/core/World.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Owns the world's clubs, players and staff and the career record, and loads and saves them.
class DataManager {
public:
    static DataManager& Instance();

    static constexpr int minRestartCoins = 40'000;
    static constexpr int minRestartDPs = 10;
    static constexpr int startingManagerialRating = 45;
    static constexpr int startingManagerialReputation = 50;

    static inline bool Landscape = true;

    bool DataLoaded = false;
    int currentSaveSlot = 1;
    /// The folder being loaded or saved, inside the data folder; empty or ending in "/".
    std::string GlobalFilePath;

    // The world. Add to it only through AddClub, AddPlayer and AddStaff.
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
    /// The staff, employed or free, who could fill the role.
    std::vector<::Staff*> GetStaffListForRole(StaffType role) const;
    int GetCurrentSaveSlot() const { return currentSaveSlot; }

    // The player pool and the yearly recycling (Recycling.cpp).
    /// A record for a new player, to be filled by `Player::GenerateAsNewPlayer`.
    Player& GetEmptyPlayer(const Club* forClub);
    void PlayerRetired(Player& player);
    int GetNextFreePlayerID() const;
    int GetNextFreeStaffID() const;
    void CreateNewPlayers(int amount);
    void StaffAndPlayerRecycling();
    void RandomisePlayerPotential();

    // Saving (Saving.cpp).
    /// Writes the slot's older folder and then makes it the newest. Throws when anything fails.
    void SaveGame();
    /// The side files of the markets and the queues, in `GlobalFilePath`. Reading and writing throw on failure.
    bool FileExists(std::string_view fileName) const;
    std::string ReadTextFile(std::string_view fileName) const;
    void WriteDataFile(std::string_view fileName, std::string_view text) const;

    // Restart (Restart.cpp).
    static void Restart(bool keepStanding, int slot);
    void ResetDataForRestart();

private:
    DataManager();
    ~DataManager();
};

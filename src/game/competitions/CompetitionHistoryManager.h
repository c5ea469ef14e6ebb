#pragma once

#include "game/core/Country.h"

#include <string_view>
#include <vector>

class RecordIo;

/// The honours roll: who won each league and cup, season by season.
class CompetitionHistoryManager {
public:
    /// Club ids, oldest season first; -1 for a winner that is no club of this world.
    using Winners = std::vector<int>;

    static constexpr int kLeagueLists = 34;
    static constexpr int kCupLists = 20;

    // By league and cup index. A flag says that the list's last entry is the running season's.
    std::vector<Winners> leagueWinners = std::vector<Winners>(kLeagueLists);
    std::vector<bool> leagueWonThisSeason = std::vector<bool>(kLeagueLists);
    std::vector<Winners> cupWinners = std::vector<Winners>(kCupLists);
    std::vector<bool> cupWonThisSeason = std::vector<bool>(kCupLists);

    void Fields(RecordIo& io);

    /// Starts from the past winners that come with the starting data.
    void SetupHistoryForNewGame();
    void StartNewSeason();

    /// Ignores an id that is no league's.
    void AddLeagueWinner(std::string_view leagueID, int clubID, bool currentSeason);
    void AddLeagueWinner(Country country, int tier, int clubID, bool currentSeason);
    void AddCupWinner(std::string_view cupID, int clubID, bool currentSeason);
    void AddCupWinner(Country country, int cupTier, int clubID, bool currentSeason);

    /// Null for an id that is no league's.
    const Winners* GetLeagueWinners(std::string_view leagueID) const;
    /// Null for a competition that keeps no list.
    const Winners* GetCupWinners(std::string_view cupID) const;
    bool LeagueWonThisSeason(std::string_view leagueID) const;
    bool CupWonThisSeason(std::string_view cupID) const;

    /// Leagues are listed by country, then tier; -1 for an id that is no league's.
    static int GetLeagueIdx(std::string_view leagueID);
    /// The three continental cups come first. Throws for an id that the registry does not know.
    static int GetCupIdx(std::string_view cupID);
    static int GetNumManageableLeagues();
    static int GetNumManageableCups();
};

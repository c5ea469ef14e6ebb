#pragma once

#include "game/squad/market/PlayerMarketRecords.h"
#include "screens/squad/PlayerLine.h"

/// `squad/SearchDisplay`: a scout and the search that he is on, or the way to start one, or the way to hire him.
struct SearchDisplay : Figures {
    enum class State { Active, Available, Unavailable };

    using Figures::Figures;

    /// For the user's head, overseas or youth scout.
    void SetSearch(StaffType scoutRole) const;

private:
    void Describe(const UserPlayerSearchRequest& search) const;
};

/// The same on a scout's own card, where it follows the searches that are started.
class ScoutPanel {
public:
    explicit ScoutPanel(Node searchDisplay);
    ScoutPanel(const ScoutPanel&) = delete;

    void Setup(StaffType role);

private:
    SearchDisplay _display;
    std::optional<StaffType> scoutRole;
    Connection _searchCreated;
};

/// `squad/ScoutedRow`: a player on whom a report is being prepared; see `PlayerReports::ReportsInProgress`.
struct ScoutedPlayerEntry : PlayerLine {
    void SetReport(const PlayerScoutReport& report) const;
};

/// How the choices of a scout's brief are worded.
namespace BriefTexts {

std::vector<std::string> Ages();
std::vector<std::string> Characters();
std::string Limit(int amount);
std::string Style(PlayStyle style);
std::string Tier(Country country, int tier);

} // namespace BriefTexts

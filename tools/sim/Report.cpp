#include "sim/Report.h"

#include "game/calendar/FixtureManager.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/World.h"

#include <fstream>
#include <nlohmann/json.hpp>

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LeagueReport, matches, goals, home_wins, draws, top_points, bottom_points)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SeasonReport, cpu_s, median_day_ms, slowest_day_ms, players, mean_rating, transfers,
                                   loans, manager_changes, leagues)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Report, save_ms, load_ms, peak_rss_mb, seasons)

namespace {

LeagueReport SurveyLeague(const League& league)
{
    LeagueReport report;
    for (const Fixture* fixture : FixtureManager::GetAllFixturesForCompetition(league._compID)) {
        ++report.matches;
        report.goals += fixture->_homeScore + fixture->_awayScore;
        report.home_wins += fixture->_homeScore > fixture->_awayScore;
        report.draws += fixture->_homeScore == fixture->_awayScore;
    }
    const auto points = [](const Club* club) { return club->GetLeagueInfo().points; };
    const auto [bottom, top] = std::ranges::minmax(league._teams, {}, points);
    report.top_points = points(top);
    report.bottom_points = points(bottom);
    return report;
}

} // namespace

void SeasonReport::Survey()
{
    double ratings = 0;
    players = 0;
    for (const Player* player : AllPlayers()) {
        if (!player->IsInPool()) {
            ++players;
            ratings += player->_overall;
        }
    }
    mean_rating = ratings / players;
    for (const League* league : CompetitionManager::Leagues)
        leagues[league->_compID] = SurveyLeague(*league);
}

void Report::Write(const std::string& path) const
{
    std::ofstream file(path);
    file << nlohmann::json(*this).dump(2) << std::endl;
    if (!file)
        throw std::runtime_error("The report cannot be written to " + path);
}

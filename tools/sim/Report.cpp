#include "sim/Report.h"

#include "game/calendar/FixtureManager.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/World.h"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_map>

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(MatchTally, matches, goals, home_wins, draws)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LeagueReport, matches, goals, home_wins, draws, top_points, bottom_points, ticked)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ManagerDepartures, contract_ran_out, sacked, poached, retired, other)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SeasonReport, cpu_s, median_day_ms, slowest_day_ms, players, mean_rating,
                                   club_players, club_mean_rating, free_agents, free_agents_mean_rating, transfers,
                                   deals, free_signings, loans, youth_promoted, new_players, released, retired,
                                   manager_changes, managers_left, clubs, league_clubs, mean_squad, positions,
                                   main_positions, with_a_winger, financial_health, ticked, drawn, leagues)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Report, save_ms, load_ms, peak_rss_mb, seasons)

namespace {

constexpr std::array<const char*, static_cast<size_t>(PlayingPosition::Count)> kPositionNames = {
    "GK", "CB", "LB", "RB", "LWB", "RWB", "CDM", "CM", "LM", "RM", "CAM", "LW", "RW", "CF"};

void SurveyLeague(const League& league, LeagueReport& report)
{
    report.matches = report.goals = report.home_wins = report.draws = 0;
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
}

double Share(double part, int whole)
{
    return whole > 0 ? static_cast<double>(part) / whole : 0;
}

} // namespace

void SeasonReport::Survey()
{
    struct Squad {
        int players = 0;
        std::array<bool, kPositionNames.size()> main{};    ///< Someone's position.
        std::array<bool, kPositionNames.size()> covered{}; ///< Someone's position or second position.
    };
    std::unordered_map<const Club*, Squad> squads;
    for (const League* league : CompetitionManager::Leagues) {
        for (const Club* club : league->_teams)
            squads.try_emplace(club);
        SurveyLeague(*league, leagues[league->_compID]);
    }

    double ratings = 0;
    double clubRatings = 0;
    double freeRatings = 0;
    players = club_players = free_agents = 0;
    for (const Player* player : AllPlayers()) {
        if (player->IsInPool())
            continue;
        ++players;
        ratings += player->_overall;
        if (player->GetClub()) {
            ++club_players;
            clubRatings += player->_overall;
            if (const auto squad = squads.find(player->GetClub()); squad != squads.end()) {
                ++squad->second.players;
                squad->second.main[static_cast<size_t>(player->_position)] = true;
                squad->second.covered[static_cast<size_t>(player->_position)] = true;
                if (player->_secondaryPosition != PlayingPosition::Count)
                    squad->second.covered[static_cast<size_t>(player->_secondaryPosition)] = true;
            }
        } else if (player->IsFreeAgent()) {
            ++free_agents;
            freeRatings += player->_overall;
        }
    }
    mean_rating = Share(ratings, players);
    club_mean_rating = Share(clubRatings, club_players);
    free_agents_mean_rating = Share(freeRatings, free_agents);

    clubs = static_cast<int>(AllClubs().size());
    league_clubs = static_cast<int>(squads.size());
    int squadPlayers = 0;
    int withAWinger = 0;
    std::array<int, kPositionNames.size()> main{};
    std::array<int, kPositionNames.size()> covered{};
    for (const auto& [club, squad] : squads) {
        squadPlayers += squad.players;
        for (size_t i = 0; i < covered.size(); ++i) {
            main[i] += squad.main[i];
            covered[i] += squad.covered[i];
        }
        withAWinger += squad.covered[static_cast<size_t>(PlayingPosition::LW)] ||
                       squad.covered[static_cast<size_t>(PlayingPosition::RW)];
    }
    mean_squad = Share(squadPlayers, league_clubs);
    for (size_t i = 0; i < covered.size(); ++i) {
        main_positions[kPositionNames[i]] = Share(main[i], league_clubs);
        positions[kPositionNames[i]] = Share(covered[i], league_clubs);
    }
    with_a_winger = Share(withAWinger, league_clubs);

    financial_health.clear();
    for (const Club* club : AllClubs())
        ++financial_health[std::to_string(club->Finances()._financialHealth)];
}

void Report::Write(const std::string& path) const
{
    std::ofstream file(path);
    file << nlohmann::json(*this).dump(2) << std::endl;
    if (!file)
        throw std::runtime_error("The report cannot be written to " + path);
}

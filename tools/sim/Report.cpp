/*
 * Surveys the game world at one moment and writes the figures as JSON. `SeasonReport::Survey` goes
 * through leagues, players, clubs and staff, takes a `SquadCensus` on the way, and overwrites its
 * earlier results, so it can be called again. It relies on the `ticked` tallies having been filled
 * beforehand, because they decide which group a league belongs to. The helpers work in two steps:
 * figures are first summed and afterwards divided by `Average` or `Share`. `Report::Write` then
 * stores everything through the conversions defined at the top.
 */
#include "sim/Report.h"

#include "game/calendar/FixtureManager.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/squad/staff/StaffController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>

// These lists decide what reaches the file: the member names become the JSON keys, and a member
// that is not listed is silently left out. The library sorts the keys of an object, so the order
// here does not show in the report.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(MatchTally, matches, goals, home_wins, draws)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LeagueStrength, leagues, rating_spread, rating_range, club_rating, keeping,
                                   defending, midfielding, attacking, finishing, defenders_pace, forwards_pace)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LeagueReport, matches, goals, home_wins, draws, top_points, bottom_points, ticked,
                                   strength)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PositionProfile, players, age, overall, potential, goalkeeping, defending,
                                   midfielding, attacking, finishing, crossing, pace)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ManagerDepartures, contract_ran_out, sacked, poached, retired, other)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SquadCensus, club_players, free_agents, mean_squad, positions, main_positions,
                                   with_a_winger)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(KeyPost, empty_at_end, longest_empty, empty_over_a_month, at_users_club,
                                   computer_run)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Balances, negative, tenth_percentile, median)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TierMoney, clubs, worst_grade, balance, income, wages, other_costs, net_fees)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ManagersWord, days, mails_read, messages_heard, red_cards, changes_confirmed,
                                   formations_chosen, reloads, signings, mails_from_himself, messages_from_himself,
                                   fines, changes_dropped, formations_not_offered, record_changed_by_reload,
                                   contract_wrong, unasked_praise_of_a_target, unfit_remark_about_injured,
                                   out_of_position_at_own_position, starters_not_in_plans,
                                   keepers_praised_though_beaten, outfinished_in_a_win, keeper_blamed_for_one,
                                   chances_blamed_in_a_clear_win, fit_and_outrun, running_praised_and_blamed, reviews,
                                   fit_praised, fit_praised_in_defeat, clear_wins, clear_wins_called_close,
                                   signed_as_surplus, words_not_said, kinds_from_himself)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SeasonReport, cpu_s, median_day_ms, slowest_day_ms, players, mean_rating,
                                   club_players, club_mean_rating, free_agents, free_agents_mean_rating, transfers,
                                   deals, free_signings, loans, youth_promoted, new_players, released, retired,
                                   manager_changes, managers_left, clubs, league_clubs, mean_squad, positions,
                                   main_positions, with_a_winger, financial_health, league_financial_health, balances,
                                   league_balances, money_by_tier, settled, lowest, key_posts, support_posts_empty,
                                   free_staff, ticked, ticked_home_share, drawn, ticked_by_gap, ticked_leagues,
                                   drawn_leagues, ticked_profiles, leagues, as_manager)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Report, save_ms, load_ms, peak_rss_mb, seasons)

namespace {

// Indexed by `PlayingPosition`, so the names must stand in the order of the enum. They are also
// the keys of the position maps in the report.
constexpr std::array<const char*, static_cast<size_t>(PlayingPosition::Count)> kPositionNames = {
    "GK", "CB", "LB", "RB", "LWB", "RWB", "CDM", "CM", "LM", "RM", "CAM", "LW", "RW", "CF"};

// Resets the fields it counts, but leaves `ticked` as it was, since `Survey` still needs that
// tally.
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
    // Only the points of the two clubs are used, so it does not matter which of several level
    // clubs is picked.
    const auto [bottom, top] = std::ranges::minmax(league._teams, {}, points);
    report.top_points = points(top);
    report.bottom_points = points(bottom);
}

// Gives 0 for an empty group. Dividing would yield a value that JSON cannot hold as a number.
double Share(double part, int whole)
{
    return whole > 0 ? static_cast<double>(part) / whole : 0;
}

/// The mean of `skill` over the best `count` players of a role, by overall rating.
template <typename Skill>
double BestOf(std::vector<const Player*> players, size_t count, Skill skill)
{
    // The players come by value, so sorting and cutting the list leaves the caller's untouched.
    // They are ranked by overall rating and not by the skill measured: a quick fifth defender does
    // not raise the pace of the best four.
    std::ranges::sort(players, std::greater{}, [](const Player* player) { return player->_overall; });
    players.resize(std::min(players.size(), count));
    double total = 0;
    for (const Player* player : players)
        total += skill(*player);
    // Divides by the players really found, so a club with two defenders gets the mean of two and
    // not half of it. A role without players counts as 0.
    return players.empty() ? 0 : total / static_cast<double>(players.size());
}

// Adds one league's figures to the running sums, which `Average` divides later by `leagues`. After
// a single call on an empty `strength` the sums are already the league's own figures, so a
// league's report needs no averaging.
void AddStrength(const League& league, const std::unordered_map<const Club*, std::vector<const Player*>>& squads,
                 LeagueStrength& strength)
{
    if (league._teams.empty())
        return;
    ++strength.leagues;
    double sum = 0;
    double squares = 0;
    int best = 0;
    // The two starting values presume ratings between 0 and 100.
    int worst = 100;
    for (const Club* club : league._teams) {
        const int rating = club->GetClubRating();
        sum += rating;
        squares += static_cast<double>(rating) * rating;
        best = std::max(best, rating);
        worst = std::min(worst, rating);
    }
    const auto clubs = static_cast<double>(league._teams.size());
    // The standard deviation, as the root of the mean square less the squared mean. Ratings of 60
    // and 80 give 5000 - 4900 = 100, hence a spread of 10. When all clubs are equal, rounding can
    // push the difference just below zero, and the root of that would not be a number.
    strength.rating_spread += std::sqrt(std::max(squares / clubs - sum * sum / clubs / clubs, 0.0));
    strength.rating_range += best - worst;
    strength.club_rating += sum / clubs;

    double keeping = 0, defending = 0, midfielding = 0, attacking = 0, finishing = 0, defendersPace = 0,
           forwardsPace = 0;
    for (const Club* club : league._teams) {
        std::array<std::vector<const Player*>, 4> byRole;
        // A club without a roster adds 0 to each skill but still counts in the division by
        // `clubs`.
        if (const auto squad = squads.find(club); squad != squads.end()) {
            for (const Player* player : squad->second)
                byRole[static_cast<size_t>(player->GetRole())].push_back(player);
        }
        // Unpacks the lists by position, so the names must follow the order of the values in
        // `PlayerRole`.
        const auto& [keepers, defenders, midfielders, forwards] = byRole;
        keeping += BestOf(keepers, 1, [](const Player& p) { return p._goalkeeping; });
        defending += BestOf(defenders, 4, [](const Player& p) { return p._defending; });
        defendersPace += BestOf(defenders, 4, [](const Player& p) { return p._pace; });
        midfielding += BestOf(midfielders, 4, [](const Player& p) { return p._midfielding; });
        attacking += BestOf(forwards, 2, [](const Player& p) { return p._attacking; });
        finishing += BestOf(forwards, 2, [](const Player& p) { return p._finishing; });
        forwardsPace += BestOf(forwards, 2, [](const Player& p) { return p._pace; });
    }
    // Dividing by the clubs first gives each league the same weight, whether it has 10 clubs or
    // 24.
    strength.keeping += keeping / clubs;
    strength.defending += defending / clubs;
    strength.midfielding += midfielding / clubs;
    strength.attacking += attacking / clubs;
    strength.finishing += finishing / clubs;
    strength.defenders_pace += defendersPace / clubs;
    strength.forwards_pace += forwardsPace / clubs;
}

void Average(LeagueStrength& strength)
{
    // With no league in the group the figures stay 0 instead of becoming 0 / 0.
    if (strength.leagues == 0)
        return;
    for (double* figure : {&strength.rating_spread, &strength.rating_range, &strength.club_rating, &strength.keeping,
                           &strength.defending, &strength.midfielding, &strength.attacking, &strength.finishing,
                           &strength.defenders_pace, &strength.forwards_pace})
        *figure /= strength.leagues;
}

// Only sums; the fields hold means once `Average` has run, so no player may be added after that.
void AddToProfile(PositionProfile& profile, const Player& player)
{
    ++profile.players;
    profile.age += player.GetAge();
    profile.overall += player._overall;
    profile.potential += player._potential;
    profile.goalkeeping += player._goalkeeping;
    profile.defending += player._defending;
    profile.midfielding += player._midfielding;
    profile.attacking += player._attacking;
    profile.finishing += player._finishing;
    profile.crossing += player._crossing;
    profile.pace += player._pace;
}

// Needs at least one player. `Survey` meets this because a profile is created in the same step
// that adds its first player.
void Average(PositionProfile& profile)
{
    for (double* figure :
         {&profile.age, &profile.overall, &profile.potential, &profile.goalkeeping, &profile.defending,
          &profile.midfielding, &profile.attacking, &profile.finishing, &profile.crossing, &profile.pace})
        *figure /= profile.players;
}

Balances BalancesOf(std::vector<int> balances)
{
    if (balances.empty())
        return {};
    // Both figures below are read by index from the sorted list. Of 20 balances they are the third
    // lowest (index 2) and the upper of the middle two (index 10); with fewer than ten, the tenth
    // percentile is the lowest balance.
    std::ranges::sort(balances);
    return {static_cast<int>(std::ranges::count_if(balances, [](int balance) { return balance < 0; })),
            balances[balances.size() / 10], balances[balances.size() / 2]};
}

} // namespace

// Gathers per club first and then turns the clubs into shares, so the position figures tell how
// many league clubs have a position filled, not how many players there are.
SquadCensus SquadCensus::Take()
{
    struct Squad {
        int players = 0;
        std::array<bool, kPositionNames.size()> main{};    ///< Someone's position.
        std::array<bool, kPositionNames.size()> covered{}; ///< Someone's position or second position.
    };
    std::unordered_map<const Club*, Squad> squads;
    for (const League* league : CompetitionManager::Leagues) {
        // Every league club is entered before the players are read, so that one without any player
        // still lowers the means and shares.
        for (const Club* club : league->_teams)
            squads.try_emplace(club);
    }
    SquadCensus census;
    for (const Player* player : AllPlayers()) {
        if (player->IsInPool())
            continue;
        if (player->GetClub()) {
            // Counts players of all clubs, while the squad entries below exist for league clubs
            // alone. `club_players` divided by the clubs is therefore not `mean_squad`.
            ++census.club_players;
            if (const auto squad = squads.find(player->GetClub()); squad != squads.end()) {
                ++squad->second.players;
                squad->second.main[static_cast<size_t>(player->_position)] = true;
                squad->second.covered[static_cast<size_t>(player->_position)] = true;
                // `Count` marks a player without a second position; as an index it would lie just
                // past the end of the array.
                if (player->_secondaryPosition != PlayingPosition::Count)
                    squad->second.covered[static_cast<size_t>(player->_secondaryPosition)] = true;
            }
        } else if (player->IsFreeAgent()) {
            ++census.free_agents;
        }
    }
    const int leagueClubs = static_cast<int>(squads.size());
    int squadPlayers = 0;
    int withAWinger = 0;
    std::array<int, kPositionNames.size()> main{};
    std::array<int, kPositionNames.size()> covered{};
    for (const auto& [club, squad] : squads) {
        squadPlayers += squad.players;
        for (size_t i = 0; i < covered.size(); ++i) {
            // Adds a truth value, so a club with three centre-backs counts once for that position.
            main[i] += squad.main[i];
            covered[i] += squad.covered[i];
        }
        // A winger by second position is enough, and a club with both LW and RW still counts once.
        withAWinger += squad.covered[static_cast<size_t>(PlayingPosition::LW)] ||
                       squad.covered[static_cast<size_t>(PlayingPosition::RW)];
    }
    census.mean_squad = Share(squadPlayers, leagueClubs);
    for (size_t i = 0; i < covered.size(); ++i) {
        census.main_positions[kPositionNames[i]] = Share(main[i], leagueClubs);
        // If 45 of 50 league clubs cover a position, its share is 0.9.
        census.positions[kPositionNames[i]] = Share(covered[i], leagueClubs);
    }
    census.with_a_winger = Share(withAWinger, leagueClubs);
    return census;
}

// Keeps the lower value of each figure by itself, so after several calls the result may mix
// different censuses. Since figures can only fall, this one must hold a real census before the
// first call.
void SquadCensus::Lower(const SquadCensus& other)
{
    club_players = std::min(club_players, other.club_players);
    free_agents = std::min(free_agents, other.free_agents);
    mean_squad = std::min(mean_squad, other.mean_squad);
    for (auto* shares : {&positions, &main_positions}) {
        // Pairs each map with its counterpart in the other census; swapping them would compare
        // main positions with covered ones.
        const auto& others = shares == &positions ? other.positions : other.main_positions;
        for (auto& [position, share] : *shares) {
            // A position that the other census lacks keeps its share, rather than falling to 0.
            if (const auto theirs = others.find(position); theirs != others.end())
                share = std::min(share, theirs->second);
        }
    }
    with_a_winger = std::min(with_a_winger, other.with_a_winger);
}

void SeasonReport::Survey()
{
    std::unordered_set<const Club*> squads; ///< The clubs in a league.
    for (const League* league : CompetitionManager::Leagues) {
        for (const Club* club : league->_teams)
            squads.insert(club);
        // The lookup creates the entry if the league has none yet, and otherwise keeps the
        // `ticked` count stored there.
        SurveyLeague(*league, leagues[league->_compID]);
    }

    double ratings = 0;
    double clubRatings = 0;
    double freeRatings = 0;
    players = 0;
    for (const Player* player : AllPlayers()) {
        if (player->IsInPool())
            continue;
        ++players;
        ratings += player->_overall;
        if (player->GetClub())
            clubRatings += player->_overall;
        else if (player->IsFreeAgent())
            freeRatings += player->_overall;
    }
    // The census skips the pool and tells club players from free agents by the same tests as the
    // loop above, so each sum of ratings is divided by the number of the very players it covers.
    // The counts must be copied before the means are worked out.
    const SquadCensus census = SquadCensus::Take();
    club_players = census.club_players;
    free_agents = census.free_agents;
    mean_rating = Share(ratings, players);
    club_mean_rating = Share(clubRatings, club_players);
    free_agents_mean_rating = Share(freeRatings, free_agents);

    clubs = static_cast<int>(AllClubs().size());
    league_clubs = static_cast<int>(squads.size());
    mean_squad = census.mean_squad;
    positions = census.positions;
    main_positions = census.main_positions;
    with_a_winger = census.with_a_winger;

    // Built once for all leagues, from league clubs alone, to save a pass over all players for
    // each club.
    std::unordered_map<const Club*, std::vector<const Player*>> rosters;
    for (const Player* player : AllPlayers()) {
        if (!player->IsInPool() && player->GetClub() && squads.contains(player->GetClub()))
            rosters[player->GetClub()].push_back(player);
    }
    // `AddStrength` and `AddToProfile` add to what is there, so figures of an earlier survey must
    // go first.
    ticked_leagues = drawn_leagues = {};
    ticked_profiles.clear();
    for (const League* league : CompetitionManager::Leagues) {
        LeagueReport& report = leagues[league->_compID];
        // More than half of the matches must be ticked: of 380, 190 are not enough and 191 are.
        const bool ticked = 2 * report.ticked > report.matches;
        AddStrength(*league, rosters, ticked ? ticked_leagues : drawn_leagues);
        report.strength = {};
        // The league is summed a second time for its own report, apart from the group it has just
        // been added to.
        AddStrength(*league, rosters, report.strength);
        if (!ticked)
            continue;
        for (const Club* club : league->_teams) {
            for (const Player* player : rosters[club])
                AddToProfile(ticked_profiles[kPositionNames[static_cast<size_t>(player->_position)]], *player);
        }
    }
    // Must wait until all leagues are in, since one position draws its players from many of them.
    for (auto& [position, profile] : ticked_profiles)
        Average(profile);
    Average(ticked_leagues);
    Average(drawn_leagues);

    financial_health.clear();
    league_financial_health.clear();
    for (const Club* club : AllClubs()) {
        const std::string grade = std::to_string(club->Finances()._financialHealth);
        ++financial_health[grade];
        if (squads.contains(club))
            ++league_financial_health[grade];
    }
    // The home side's share of the ticked matches that had a winner: 48 home wins in 100 matches
    // with 20 draws give 48 / 80 = 0.6.
    ticked_home_share = Share(ticked.home_wins, ticked.matches - ticked.draws);

    std::vector<int> all;
    std::vector<int> inALeague;
    for (const Club* club : AllClubs()) {
        all.push_back(club->Finances()._balance);
        if (squads.contains(club))
            inALeague.push_back(club->Finances()._balance);
    }
    balances = BalancesOf(std::move(all));
    money_by_tier.clear();
    for (const Club* club : AllClubs()) {
        const Ledger& books = club->Finances();
        // Clubs outside the leagues are gathered under "none", whatever tier their record carries.
        TierMoney& tier = money_by_tier[squads.contains(club) ? std::to_string(club->_tier) : "none"];
        ++tier.clubs;
        tier.worst_grade += books._financialHealth == 5;
        tier.balance += books._balance;
        // The cast on the first term makes the whole chain add up in `double`, so large incomes
        // cannot overflow a narrower type on the way.
        tier.income += static_cast<double>(books._netGateIncome) + books._netTVIncome + books._netCommercialIncome +
                       books._netSponsorshipIncome + books._netMerchIncome + books._netCompetitionIncome +
                       books._netOtherIncome;
        tier.wages += static_cast<double>(books._netWageCosts) + books._netOtherWageCosts;
        tier.other_costs += static_cast<double>(books._netStadCosts) + books._netTrainingCosts +
                            books._netAcademyCosts + books._netCommercialCosts + books._netOperatingCosts +
                            books._netInterestCharged + books._netDevCosts;
        // Income from transfers less what was paid in fees and to agents, so a club that spends
        // more than it earns shows a negative figure.
        tier.net_fees +=
            static_cast<double>(books._netTransferFeesIncome) - books._netTransferCosts - books._netAgentCosts;
    }
    for (auto& [name, tier] : money_by_tier) {
        // Turns the sums into means per club. `clubs` and `worst_grade` stay counts. A tier exists
        // only because a club was counted in it, so the divisor is at least 1.
        for (double* figure : {&tier.balance, &tier.income, &tier.wages, &tier.other_costs, &tier.net_fees})
            *figure /= tier.clubs;
    }
    league_balances = BalancesOf(std::move(inALeague));

    support_posts_empty.clear();
    for (const Club* club : AllClubs()) {
        // The user's club is left out, so its empty posts do not show in these figures.
        if (IsMyClub(club))
            continue;
        // Adding 0 still creates the entry, so a role that is filled everywhere appears in the
        // report with 0.
        for (const StaffType role : {StaffType::Physiotherapist, StaffType::HeadScout, StaffType::CommercialManager,
                                     StaffType::SportsScientist})
            support_posts_empty[StaffController::GetStaffRoleString(role)] +=
                !club->Staffing().GetRealStaffMember(role);
    }
    free_staff.clear();
    // Here an entry arises only with its first free man: a role that is missing from the map has
    // none.
    for (const Staff* staff : AllStaff()) {
        if (staff->IsFreeAgent())
            ++free_staff[StaffController::GetStaffRoleString(staff->GetStaffType())];
    }
}

void Report::Write(const std::string& path) const
{
    std::ofstream file(path);
    // `std::endl` flushes the stream, so a failed write, as on a full disk, already shows in the
    // check below. A file that could not be opened is caught by the same check.
    file << nlohmann::json(*this).dump(2) << std::endl;
    if (!file)
        throw std::runtime_error("The report cannot be written to " + path);
}

#include "sim/Bands.h"

#include "sim/Report.h"

#include <cmath>
#include <fmt/format.h>

namespace {

constexpr double kFewestInSquad = 22;
constexpr double kMostInSquad = 28;
constexpr double kLeastCover = 0.95; ///< Of league clubs, for a keeper, each full-back and a winger.
constexpr int kMostFreeAgents = 1999;
constexpr double kDealsDrift = 0.25;           ///< Either way, against the second season.
constexpr double kFewestManagerChanges = 0.25; ///< Of all clubs.
constexpr double kMostManagerChanges = 0.60;
constexpr double kManagerChangesGrowth = 1.6; ///< At most, against the season before.

struct Bounds {
    double least;
    double most;
};

// League matches played tick by tick, beside real leagues.
constexpr Bounds kGoals{2.4, 3.2};
constexpr Bounds kHomeWins{0.40, 0.48};
constexpr Bounds kDraws{0.22, 0.29};

/// A season's matches are one sample of what the world's rules give, and a rate of theirs leaves its bounds only when
/// it lies further from them than this many of its own standard errors. In a season when the user's country alone is
/// played tick by tick, 240 to 3,700 matches, one standard error of home wins is 0.8 to 3.2 points, and without this
/// allowance a world that keeps to its bounds would leave them by chance alone in some season of one long career in
/// two; in a season played tick by tick everywhere, over twelve thousand matches, it is half a point.
constexpr double kStandardErrors = 2;

/// Rules of the game that carry a figure out of its bounds in one direction, in a world that follows them.
struct Cause {
    const char* rule;
};

constexpr Cause kFreeAgentsPileUp{
    "each summer a club with an under-23 manager promotes one more youth, a computer-run club releases the players "
    "to whom its renewal would offer no years and in December those beyond its needs, and a free agent retires only "
    "past 32, or past 28 once more than 25,000 players are on the books"};
constexpr Cause kFreeAgentsReplaceDeals{
    "a club's search signs the free agent it finds unless a listed or contracted player rates at least one better"};
constexpr Cause kSquadsShrink{
    "clubs release more players than they promote and sign on a free, and the free agents rate below a search for a "
    "shortage, which takes none rated more than ten below the club"};

constexpr Cause kClubsDriftApart{
    "a club's transfer-window plan pitches its searches at its own and its manager's rating, not its league's, so the "
    "clubs of a league drift apart, and matches between clubs far apart score more and are drawn less"};
constexpr Cause kFewDraws{
    "the match rules draw about 21 % of the matches between level clubs, at about 3.1 goals, and a club's "
    "transfer-window plan pitches its searches at its own and its manager's rating, not its league's, so the clubs of "
    "a league drift apart and fewer of their matches are level"};

/// What a rate was measured on.
struct Sample {
    int matches = 0;  ///< None for a figure that is counted, not sampled.
    double error = 0; ///< One standard error of the rate.

    /// A share of `matches`.
    static Sample OfShare(double share, int matches)
    {
        return {matches, matches > 0 ? std::sqrt(share * (1 - share) / matches) : 0};
    }

    /// A mean count a match of events that come at random, as goals do.
    static Sample OfMeanCount(double mean, int matches)
    {
        return {matches, matches > 0 ? std::sqrt(mean / matches) : 0};
    }

    bool Holds(double value, Bounds bounds) const
    {
        const double allowance = kStandardErrors * error;
        return value >= bounds.least - allowance && value <= bounds.most + allowance;
    }
};

class Findings {
public:
    Findings(int season, OutOfBounds& out) : _season(season), _out(out) {}

    /// `low` and `high` name the rules known to carry the figure below or above its bounds.
    void Within(const std::string& figure, double value, Bounds bounds, bool share = false, const Cause* low = nullptr,
                const Cause* high = nullptr, const Sample& sample = {})
    {
        if (sample.Holds(value, bounds))
            return;
        const auto shown = [share](double number) {
            return share ? fmt::format("{:.2f} %", 100 * number) : fmt::format("{:.3f}", number);
        };
        Add(fmt::format("{} {}, not within {} and {}{}", figure, shown(value), shown(bounds.least), shown(bounds.most),
                        sample.matches > 0 ? fmt::format(" by {} standard errors of its {} matches ({} each)",
                                                         kStandardErrors, sample.matches, shown(sample.error))
                                           : ""),
            value < bounds.least ? low : high);
    }

    void Add(const std::string& finding, const Cause* cause = nullptr)
    {
        const std::string line = fmt::format("season {}: {}", _season, finding);
        if (cause)
            _out.known.push_back(fmt::format("{} (known: {})", line, cause->rule));
        else
            _out.faults.push_back(line);
    }

private:
    int _season;
    OutOfBounds& _out;
};

double Share(int part, int whole)
{
    return whole > 0 ? static_cast<double>(part) / whole : 0;
}

void CheckSquads(const SeasonReport& season, Findings& findings)
{
    findings.Within("mean squad of league clubs", season.mean_squad, {kFewestInSquad, kMostInSquad}, false,
                    &kSquadsShrink);
    for (const auto& [position, name] : {std::pair{"GK", "a keeper"}, {"LB", "a left-back"}, {"RB", "a right-back"}}) {
        const auto share = season.positions.find(position);
        findings.Within(fmt::format("league clubs with {}", name), share == season.positions.end() ? 0 : share->second,
                        {kLeastCover, 1}, true);
    }
    findings.Within("league clubs with a winger", season.with_a_winger, {kLeastCover, 1}, true);
}

void CheckMarkets(const SeasonReport& season, const SeasonReport& second, const SeasonReport& before,
                  Findings& findings)
{
    if (season.free_agents > kMostFreeAgents)
        findings.Add(fmt::format("free agents {}, not under {}", season.free_agents, kMostFreeAgents + 1),
                     &kFreeAgentsPileUp);
    findings.Within(fmt::format("deals between clubs against season two's {}", second.deals),
                    Share(season.deals, second.deals), {1 - kDealsDrift, 1 + kDealsDrift}, true,
                    &kFreeAgentsReplaceDeals);

    findings.Within(fmt::format("manager changes ({} of {} clubs)", season.manager_changes, season.clubs),
                    Share(season.manager_changes, season.clubs), {kFewestManagerChanges, kMostManagerChanges}, true);
    if (season.manager_changes > kManagerChangesGrowth * before.manager_changes)
        findings.Add(fmt::format("manager changes {}, more than {} times the season before's {}",
                                 season.manager_changes, kManagerChangesGrowth, before.manager_changes));
}

void CheckMatches(const MatchTally& ticked, Findings& findings)
{
    if (ticked.matches == 0)
        return;
    const double goals = Share(ticked.goals, ticked.matches);
    findings.Within("goals a match played tick by tick", goals, kGoals, false, nullptr, &kClubsDriftApart,
                    Sample::OfMeanCount(goals, ticked.matches));

    const double homeWins = Share(ticked.home_wins, ticked.matches);
    findings.Within("home wins in matches played tick by tick", homeWins, kHomeWins, true, nullptr, nullptr,
                    Sample::OfShare(homeWins, ticked.matches));
    const double draws = Share(ticked.draws, ticked.matches);
    findings.Within("draws in matches played tick by tick", draws, kDraws, true, &kFewDraws, nullptr,
                    Sample::OfShare(draws, ticked.matches));
}

} // namespace

OutOfBounds CheckBounds(const Report& report, int firstSeason)
{
    OutOfBounds out;
    const auto& seasons = report.seasons;
    for (int i = std::max(firstSeason, 2) - 1; i < std::ssize(seasons); ++i) {
        Findings findings(i + 1, out);
        CheckSquads(seasons[i], findings);
        CheckMarkets(seasons[i], seasons[1], seasons[i - 1], findings);
        CheckMatches(seasons[i].ticked, findings);
    }
    return out;
}

#include "sim/Bands.h"

#include "sim/Report.h"

#include "base/Rounding.h"

#include <cctype>
#include <cmath>
#include <fmt/format.h>
#include <span>

namespace {

constexpr double kFewestInSquad = 22;
constexpr double kMostInSquad = 28;
constexpr double kLeastCover = 0.95; ///< Of league clubs, for a keeper, each full-back and a winger.
constexpr int kMostFreeAgents = 1999;
constexpr double kDealsDrift = 0.25;           ///< Either way, against the fourth season (the second in shorter runs).
constexpr double kFewestManagerChanges = 0.25; ///< Of all clubs.
constexpr double kMostManagerChanges = 0.60;
constexpr double kManagerChangesGrowth = 1.6; ///< At most, against the season before.
constexpr int kLongestEmptyKeyPost = 30;      ///< Days, for a manager's, head coach's or academy manager's post.
constexpr double kWorstGradeGrowth = 2;       ///< Clubs in the worst financial grade, against the fourth season.
constexpr int kWorstGrade = 5;
/// Over ten seasons, in pounds: the mean of the last five seasons' 10th-percentile balances against the five before.
constexpr double kLeastBalanceFall = 1'000'000;
constexpr int kSeasonsOfATrend = 5;
constexpr int kMoneySettledBy = 20;    ///< The first season of the ten over which its balances may not fall.
constexpr double kGoalsDrift = 0.15;   ///< A match, either way, of five seasons against seasons two to five.
constexpr double kDrawsDrift = 0.02;   ///< Of the matches, either way, likewise.
constexpr int kFirstSeasonOfDrift = 9; ///< The first whose five seasons lie wholly after the fifth.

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
constexpr Cause kKeyPostsStayEmpty{
    "the user's club's key posts are his to fill: nobody fills them for him from the first of June to the seventh of "
    "July, a director's board appoints a manager only on the fourteenth day of the search or a third day after it and "
    "his manager a head coach or academy manager that he may not hire himself only on the twelfth or a third day "
    "after it, once the club has a manager, and then only someone of the manager's level who would come; a chairman "
    "appoints his manager himself, and a post that the user's manager may not fill waits for the user"};
constexpr Cause kClubsSink{
    "a board sets its club's wage budget from the club's fan base, tier and television money, not from what the club "
    "takes; the club spends it, pays up to a fifth of it again as other wages while under it, and bears running costs "
    "that grow with its fan base, facilities and income: the clubs of the countries without a league have a top "
    "flight's budget for their fan base but no league gate and no television money, the clubs relegated into the pool "
    "below their country's leagues keep nine tenths of their fans and the budget that goes with them but play no "
    "league match, and the second and third tiers take less than their wages and running costs and live on the fees "
    "they take; so club after club falls below three times its threshold, and the owners' rescue, a half to a whole "
    "threshold at the season's end once it is four times under, does not lift it out; and a computer-run club never "
    "goes into administration and pays 0.26 % of its debt a week, some 14 % a year, so once that interest outgrows "
    "the rescue and what the club earns beyond its costs, its debt compounds and the 10th-percentile balance falls "
    "with it"};

constexpr Cause kClubsDriftApart{
    "a club's transfer-window plan pitches its searches at its own and its manager's rating, not its league's, so the "
    "clubs of a league drift apart, and matches between clubs far apart score more and are drawn less"};
constexpr Cause kFewDraws{
    "the match rules draw about 22.5 % of the matches between level clubs, at about 3.15 goals, and a club's "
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
    findings.Within("mean squad of league clubs the day after", season.settled.mean_squad,
                    {kFewestInSquad, kMostInSquad});
    const auto lowest = [&](const char* position) {
        const auto share = season.lowest.positions.find(position);
        return share == season.lowest.positions.end() ? 0 : share->second;
    };
    for (const auto& [position, name] : {std::pair{"GK", "a keeper"}, {"LB", "a left-back"}, {"RB", "a right-back"}})
        findings.Within(fmt::format("league clubs with {} at the year's lowest", name), lowest(position),
                        {kLeastCover, 1}, true);
    findings.Within("league clubs with a winger at the year's lowest", season.lowest.with_a_winger, {kLeastCover, 1},
                    true);
}

void CheckMarkets(const SeasonReport& season, int referenceSeason, const SeasonReport& reference,
                  const SeasonReport& before, Findings& findings)
{
    if (season.settled.free_agents > kMostFreeAgents)
        findings.Add(
            fmt::format("free agents the day after {}, not under {}", season.settled.free_agents, kMostFreeAgents + 1),
            &kFreeAgentsPileUp);
    findings.Within(fmt::format("deals between clubs against season {}'s {}", referenceSeason, reference.deals),
                    Share(season.deals, reference.deals), {1 - kDealsDrift, 1 + kDealsDrift}, true);

    findings.Within(fmt::format("manager changes ({} of {} clubs)", season.manager_changes, season.clubs),
                    Share(season.manager_changes, season.clubs), {kFewestManagerChanges, kMostManagerChanges}, true);
    if (season.manager_changes > kManagerChangesGrowth * before.manager_changes)
        findings.Add(fmt::format("manager changes {}, more than {} times the season before's {}",
                                 season.manager_changes, kManagerChangesGrowth, before.manager_changes));
}

void CheckBackRooms(const SeasonReport& season, Findings& findings)
{
    const auto Lowercase = [](std::string title) {
        if (!title.empty())
            title[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[0])));
        return title;
    };
    // A computer-run club fills its key posts within a month; the user's club may wait for him.
    for (const auto& [role, post] : season.key_posts) {
        if (post.computer_run > 0)
            findings.Add(fmt::format("computer-run clubs whose {}'s post stood empty for more than {} days {}, not "
                                     "under 1 (the longest of any club {} days)",
                                     Lowercase(role), kLongestEmptyKeyPost, post.computer_run, post.longest_empty));
        if (post.at_users_club > 0)
            findings.Add(fmt::format("the user's club's {}'s post stood empty for more than {} days (the longest of "
                                     "any club {} days)",
                                     Lowercase(role), kLongestEmptyKeyPost, post.longest_empty),
                         &kKeyPostsStayEmpty);
    }
}

int WorstGrade(const SeasonReport& season)
{
    const auto clubs = season.financial_health.find(std::to_string(kWorstGrade));
    return clubs == season.financial_health.end() ? 0 : clubs->second;
}

/// `seasons` up to and including the one checked.
void CheckMoney(std::span<const SeasonReport> seasons, int referenceSeason, const SeasonReport& reference,
                Findings& findings)
{
    const SeasonReport& season = seasons.back();
    if (WorstGrade(season) > kWorstGradeGrowth * WorstGrade(reference))
        findings.Add(fmt::format("clubs in the worst financial grade {}, not under {} ({} times season {}'s {})",
                                 WorstGrade(season), ToInt(kWorstGradeGrowth * WorstGrade(reference)) + 1,
                                 kWorstGradeGrowth, referenceSeason, WorstGrade(reference)),
                     &kClubsSink);
    if (std::ssize(seasons) < kMoneySettledBy + 2 * kSeasonsOfATrend)
        return;
    const auto mean = [&](std::ptrdiff_t from) {
        double sum = 0;
        for (std::ptrdiff_t i = from; i < from + kSeasonsOfATrend; ++i)
            sum += seasons[i].balances.tenth_percentile;
        return sum / kSeasonsOfATrend;
    };
    const std::ptrdiff_t last = std::ssize(seasons) - kSeasonsOfATrend;
    const double earlier = mean(last - kSeasonsOfATrend - 1);
    const double later = mean(last);
    if (later < earlier - kLeastBalanceFall)
        findings.Add(fmt::format("fall of the 10th-percentile balance in millions {:.1f}, not under {:.1f} (on "
                                 "average {:.1f} M over the last {} seasons, {:.1f} M over the {} before the season "
                                 "between)",
                                 (earlier - later) / 1e6, kLeastBalanceFall / 1e6, later / 1e6, kSeasonsOfATrend,
                                 earlier / 1e6, kSeasonsOfATrend),
                     &kClubsSink);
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

MatchTally Sum(std::span<const SeasonReport> seasons)
{
    MatchTally sum;
    for (const SeasonReport& season : seasons) {
        sum.matches += season.ticked.matches;
        sum.goals += season.ticked.goals;
        sum.draws += season.ticked.draws;
    }
    return sum;
}

/// The five seasons that end with the last of `seasons` against seasons two to five, whatever the level.
void CheckDrift(std::span<const SeasonReport> seasons, Findings& findings)
{
    const MatchTally first = Sum(seasons.subspan(1, 4));
    const MatchTally last = Sum(seasons.last(kSeasonsOfATrend));
    if (first.matches == 0 || last.matches == 0)
        return;
    const auto drift = [&](const std::string& figure, double then, double now, Sample a, Sample b, double most,
                           bool share) {
        const double allowance = kStandardErrors * std::hypot(a.error, b.error);
        if (std::abs(now - then) <= most + allowance)
            return;
        const auto shown = [share](double number) {
            return share ? fmt::format("{:.2f} %", 100 * number) : fmt::format("{:.3f}", number);
        };
        findings.Add(fmt::format("{} {} over the last {} seasons against {} over seasons 2 to 5, more than {} apart "
                                 "by {} standard errors ({} in all)",
                                 figure, shown(now), kSeasonsOfATrend, shown(then), shown(most), kStandardErrors,
                                 shown(allowance)));
    };
    const double goalsThen = Share(first.goals, first.matches);
    const double goalsNow = Share(last.goals, last.matches);
    drift("goals a match played tick by tick", goalsThen, goalsNow, Sample::OfMeanCount(goalsThen, first.matches),
          Sample::OfMeanCount(goalsNow, last.matches), kGoalsDrift, false);
    const double drawsThen = Share(first.draws, first.matches);
    const double drawsNow = Share(last.draws, last.matches);
    drift("draws in matches played tick by tick", drawsThen, drawsNow, Sample::OfShare(drawsThen, first.matches),
          Sample::OfShare(drawsNow, last.matches), kDrawsDrift, true);
}

} // namespace

OutOfBounds CheckBounds(const Report& report, int firstSeason)
{
    OutOfBounds out;
    const auto& seasons = report.seasons;
    // Deals and money are measured against the fourth season, once the starting world has had three to settle.
    const int referenceSeason = seasons.size() >= 4 ? 4 : 2;
    for (int i = std::max(firstSeason, 2) - 1; i < std::ssize(seasons); ++i) {
        Findings findings(i + 1, out);
        const SeasonReport& reference = seasons[std::min<size_t>(referenceSeason, seasons.size()) - 1];
        const std::span<const SeasonReport> sofar(seasons.data(), i + 1);
        CheckSquads(seasons[i], findings);
        CheckMarkets(seasons[i], referenceSeason, reference, seasons[i - 1], findings);
        CheckBackRooms(seasons[i], findings);
        CheckMoney(sofar, referenceSeason, reference, findings);
        CheckMatches(seasons[i].ticked, findings);
        if (i + 1 >= kFirstSeasonOfDrift)
            CheckDrift(sofar, findings);
    }
    return out;
}
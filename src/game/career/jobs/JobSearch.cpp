/*
 * Builds the lists of clubs that the job centre shows, from advertised vacancies, a whole league,
 * an agent's contacts or a theme such as easy jobs. `PopulateJobsList` chooses one of these
 * sources from the settings. The searches filter all clubs by the user's reach and home country,
 * order them, and then move clubs from the front of one list to another until the rows are filled.
 * The lists hold plain pointers to clubs, so cutting or reordering them does not touch the clubs
 * themselves.
 */
#include "game/career/jobs/JobSearch.h"

#include "base/Lists.h"
#include "base/Random.h"
#include "base/Utf8.h"
#include "game/career/ZEFUser.h"
#include "game/career/jobs/JobManager.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/World.h"

using Clubs = JobSearch::Clubs;
using Selection = JobSearch::CareerModeSelection;

namespace {

constexpr int kHomeRows = 8;
constexpr int kForeignRows = 4;
constexpr int kThemedRows = 24;
constexpr int kExtraRows = 12;
constexpr int kFewestAgentRows = 12;
constexpr int kBestRatedAgentRows = 30;
constexpr int kWorstRatedAgentRows = 31;
constexpr float kAgentsReach = 6; // Rating points above the best job that the user could apply for.

using SortKey = std::pair<int, int>;

// One themed search: `fits` chooses the clubs and `order` ranks them. The ranking matters beyond
// display, because the merge takes clubs from the front and leaves the tail out.
struct Theme {
    Selection selection;
    /// Null takes every club.
    bool (*fits)(const Club&);
    /// Smallest first; null shuffles.
    SortKey (*order)(const Club&);
};

int FacilitiesScore(const Club& club)
{
    return club.GetStadiumTier() + club.GetSeatingTier() + club._facilitiesLevel + club._trainingLevel +
           club._youthLevel + club._fitnessLevel + club._medicalLevel;
}

// Keys are negated where the highest figure should come first. The second part of a key breaks
// ties: among equally strapped clubs, the one with the smaller transfer budget leads. Easy and
// Hard overlap, so a club of difficulty 50 fits both and only its place in the order differs.
// `Standard` and `AgentSearch` have no row here, because `PopulateJobsList` handles them itself.
constexpr Theme kThemes[] = {
    {Selection::Easy, [](const Club& club) { return club.GetJobDifficulty() < 70; },
     [](const Club& club) { return SortKey(club.GetJobDifficulty(), 0); }},
    {Selection::Hard, [](const Club& club) { return club.GetJobDifficulty() > 40; },
     [](const Club& club) { return SortKey(-club.GetJobDifficulty(), 0); }},
    {Selection::CashStrapped, [](const Club& club) { return club.Finances()._financialHealth > 3; },
     [](const Club& club) {
         return SortKey(-club.Finances()._financialHealth, club.Finances().GetRemainingTransferBudget(false));
     }},
    {Selection::StrongSquad, nullptr, [](const Club& club) { return SortKey(-club.GetClubRating(), 0); }},
    {Selection::ErraticBoards, [](const Club& club) { return club._boardStyle == Club::kErraticBoard; }, nullptr},
    {Selection::SupportiveBoards, [](const Club& club) { return club._boardStyle == Club::kSupportiveBoard; }, nullptr},
    {Selection::HighestPaid, nullptr, [](const Club& club) { return SortKey(-club.GetMonthlyWageCalc(), 0); }},
    {Selection::GoodFacilities, nullptr, [](const Club& club) { return SortKey(-FacilitiesScore(club), 0); }},
};

bool IsAtHome(const Club* club)
{
    return club->GetCountry() == User()._prefCountry;
}

// Keeps the order of the clubs moved and takes fewer when `from` runs short. `most` must not be
// negative, or the end iterator would fall before the beginning.
void MoveFromFront(Clubs& from, Clubs& to, int most)
{
    const auto end = from.begin() + std::min(most, Count(from));
    to.insert(to.end(), from.begin(), end);
    from.erase(from.begin(), end);
}

Clubs Vacancies()
{
    Clubs clubs;
    for (const std::optional<Job>& job : JobManager::GetJobs()) {
        if (job)
            clubs.push_back(job->_club);
    }
    return clubs;
}

void PadWithJobsOutOfReach(Clubs& rows, int most)
{
    // Clubs already in `rows` are left out here, before the draw starts, so an advertised job
    // cannot turn up again as padding.
    Clubs outOfReach = Filter(AllClubs(), [&](const Club* club) {
        return club->GetCurrentLeague() && IsAtHome(club) && !IsMyClub(club) && !User().CanApplyForJob(*club) &&
               !Contains(rows, club);
    });
    for (int drawn = 0; drawn < most && !outOfReach.empty(); ++drawn) {
        const auto club = outOfReach.begin() + Random::Range(0, Count(outOfReach));
        rows.push_back(*club);
        // Removing the drawn club keeps it from being drawn twice, and an emptied pool ends the
        // loop early.
        outOfReach.erase(club);
    }
}

Clubs SearchByTheme(const Theme& theme)
{
    // The two flags split the fitting clubs into four lists without overlap, each ranked or
    // shuffled on its own before `GetJobsFromLists` merges them.
    const auto list = [&](bool canApply, bool atHome) {
        Clubs clubs = Filter(AllClubs(), [&](const Club* club) {
            return club->GetCurrentLeague() && IsAtHome(club) == atHome && User().CanApplyForJob(*club) == canApply &&
                   (!theme.fits || theme.fits(*club));
        });
        if (theme.order)
            SortBy(clubs, [&](const Club* club) { return theme.order(*club); });
        else
            Random::source.Shuffle(clubs);
        return clubs;
    };
    const Clubs lists[] = {list(true, true), list(true, false), list(false, true), list(false, false)};
    return JobSearch::GetJobsFromLists(lists[0], lists[1], lists[2], lists[3]);
}

Clubs SearchByAgent(bool homeFirst, bool higherRated)
{
    Clubs clubs = JobSearch::ClubsOpenToAgent();
    if (homeFirst) {
        Clubs abroad = Filter(clubs, std::not_fn(IsAtHome));
        clubs = Filter(clubs, IsAtHome);
        // Tops up a short home list with the best-rated clubs abroad: 5 home clubs take up to 7
        // foreign ones, while 12 or more take none. The lower bound of 0 keeps the count valid for
        // `MoveFromFront`.
        MoveFromFront(abroad, clubs, std::max(kFewestAgentRows - Count(clubs), 0));
    }
    if (!higherRated)
        std::ranges::reverse(clubs);
    // Taking the minimum means that `resize` can only cut the list, never fill it with null clubs.
    clubs.resize(std::min(Count(clubs), higherRated ? kBestRatedAgentRows : kWorstRatedAgentRows));
    return clubs;
}

Clubs ClubsByName(const League* league)
{
    // The sort works on a copy, so the league's table keeps its own order. A missing league gives
    // an empty list.
    Clubs clubs = league ? league->GetLeagueTable() : Clubs();
    std::ranges::stable_sort(clubs, Utf8::AlphabeticalLess, &Club::_clubName);
    return clubs;
}

} // namespace

Clubs JobSearch::PopulateJobsList() const
{
    // The any-club mode is tested first, so a career search setting left over from before has no
    // effect in it.
    if (gameMode == GameMode::AnyClub)
        return ClubsByName(CompetitionManager::GetLeague(country, tier));
    if (careerMode == Selection::AgentSearch)
        return SearchByAgent(agentSearchPrefferedCountry, agentSearchHigherRated);
    if (const Theme* theme = FindRow(kThemes, &Theme::selection, careerMode))
        return SearchByTheme(*theme);

    Clubs rows = Vacancies();
    if (fakeJobs)
        PadWithJobsOutOfReach(rows, kExtraRows);
    return rows;
}

Clubs JobSearch::VacanciesNewestFirst()
{
    const JobManager::Slots& slots = JobManager::GetJobs();
    Clubs clubs;
    for (int i = 0; i < Count(slots); ++i) {
        // Starts at the last job's slot and wraps round: with 5 slots and a last index of 3, the
        // order is 3, 4, 0, 1, 2. Empty slots are passed over.
        if (const std::optional<Job>& job = slots[(i + JobManager::GetLastJobIndex()) % Count(slots)])
            clubs.push_back(job->_club);
    }
    return clubs;
}

Clubs JobSearch::DrawLongShots(int most)
{
    // With no rows to compare against, an out-of-reach club that has a vacancy may be drawn as
    // well.
    Clubs clubs;
    PadWithJobsOutOfReach(clubs, most);
    return clubs;
}

Clubs JobSearch::ClubsOpenToAgent()
{
    // Advertised clubs are excluded below, so the agent adds to the vacancies and does not repeat
    // them. The rating limit is strict: if the user's best job is rated 70, a club of 75 passes
    // and one of 76 does not.
    const Clubs advertised = Vacancies();
    Clubs clubs = Filter(AllClubs(), [&](const Club* club) {
        return club->GetCurrentLeague() && !IsMyClub(club) && !User().HasManangedClubInTheLastYear(*club) &&
               User().CanApplyForJob(*club) && !Contains(advertised, club) &&
               club->GetClubRating() - User().MaxRatedJobYouCanApplyFor() < kAgentsReach;
    });
    SortByDescending(clubs, &Club::GetClubRating);
    return clubs;
}

Clubs JobSearch::GetJobsFromLists(Clubs clubsCanApplyPrefCountry, Clubs clubsCanApplyNotPrefCountry,
                                  Clubs clubsCannotApplyPrefCountry, Clubs clubsCannotApplyNotPrefCountry)
{
    Clubs rows;
    // The four quotas of 8, 4, 8 and 4 make up the 24 rows when every list is long enough. The
    // loop below only has work to do when one falls short.
    MoveFromFront(clubsCanApplyPrefCountry, rows, kHomeRows);
    MoveFromFront(clubsCanApplyNotPrefCountry, rows, kForeignRows);
    MoveFromFront(clubsCannotApplyPrefCountry, rows, kHomeRows);
    MoveFromFront(clubsCannotApplyNotPrefCountry, rows, kForeignRows);

    Clubs others = std::move(clubsCanApplyNotPrefCountry);
    Append(others, clubsCannotApplyPrefCountry);
    Append(others, clubsCannotApplyNotPrefCountry);
    // Alternates between leftover home clubs within reach and all other leftovers. With lists of
    // 20, 6, 0 and 0, the quotas give 12 rows, two rounds bring 16, and a last home club makes 17
    // before the empty `others` stops it. A round that starts at 23 rows can end at 25.
    while (Count(rows) < kThemedRows) {
        MoveFromFront(clubsCanApplyPrefCountry, rows, 1);
        if (others.empty())
            break;
        MoveFromFront(others, rows, 1);
    }
    return rows;
}

/*
 * Plays a career for a number of seasons and measures it: `Run` opens the career, `PlaySeason`
 * plays its days, and `PlayDay` calls `Step` until the date changes. After each day the counters
 * here and those of `_market` and `_manager` add what they saw to the `SeasonReport`. A season's
 * report is complete only after the first day of the next one, which `PlaySeason` or, for the last
 * season, `Settle` fills in before printing it. Handlers on the log and on the saving signal leave
 * complaints and save times in members, which `Step` and `PlayDay` read after the game has run.
 */
#include "sim/Simulation.h"

#include "autoplay/Invariants.h"
#include "base/Log.h"
#include "game/calendar/DateManager.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/GameController.h"
#include "game/clubs/Club.h"
#include "game/core/DataManager.h"
#include "game/core/Fixture.h"
#include "game/core/LoadingScene.h"
#include "game/core/World.h"
#include "game/squad/staff/StaffController.h"
#include "platform/MemoryFileSystem.h"
#include "platform/Platform.h"

#include <ctime>
#include <fmt/format.h>
#include <sys/resource.h>

namespace {

// `Step` throws beyond this. The steps of `ComeToRest` count too, since only `PlayDay` sets the
// count back to zero.
constexpr int kMostFramesInADay = 20'000;
// The order matters: a post's index here is also its index in the arrays that `_emptyPosts` keeps
// for each club.
constexpr std::array kKeyPosts{StaffType::Manager, StaffType::HeadCoach, StaffType::AcademyManager};
constexpr int kDaysOfAMonth = 30; ///< A key post empty for longer is counted in `KeyPost::empty_over_a_month`.
// The platform's clock is given this day, so a run doesn't depend on the date on which it is
// started.
constexpr Date kWallClockDay(2024, 3, 9);

/// The game carries on after these, but a player would have seen a broken text or lost his latest save.
constexpr std::string_view kFatalComplaints[] = {"String format failed", "Could not load"};

/// In milliseconds of processor time.
double Time(const auto& work)
{
    // `std::clock` counts the processor time of the whole process, so time spent waiting is left
    // out.
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) * 1000 / CLOCKS_PER_SEC;
}

// Takes a copy, so sorting leaves the caller's list in its order. Of an even number it gives the
// upper of the middle two: 3 for 1, 2, 3, 4. An empty list gives 0.
double Median(std::vector<double> figures)
{
    std::ranges::sort(figures);
    return figures.empty() ? 0 : figures[figures.size() / 2];
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives `ru_maxrss` in kilobytes. It is the peak since the process began and never
    // falls.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Without a folder the files live in memory and are gone when the process ends; with one they are
// written to disk there.
void InstallDevice(const std::string& dataFolder)
{
    const auto clock = std::make_shared<FixedClock>(kWallClockDay);
    if (dataFolder.empty())
        Platform::Install({std::make_shared<MemoryFileSystem>(), clock, "/data", {"en", "GB"}});
    else
        Platform::Install({std::make_shared<DiskFileSystem>(), clock, dataFolder, {"en", "GB"}, true});
}

/// League matches abroad are only drawn while the user has a club; the rest are played tick by tick.
void CountMatches(SeasonReport& season, Date day, bool employed, Country usersCountry)
{
    for (const Fixture* fixture : FixtureManager::GetFixturesForDate(day)) {
        if (fixture->_matchDate != day || !fixture->_played || fixture->_fixtureType != FixtureType::League)
            continue;
        // Worked out from the user's state before the day was played, not read from the fixture.
        // While he has a club in England, a match at a Spanish home club counts as drawn; once he
        // is out of work the same match counts as ticked. A fixture without a home club counts as
        // ticked.
        const bool ticked = !employed || !fixture->_homeTeam || fixture->_homeTeam->GetCountry() == usersCountry;
        MatchTally& tally = ticked ? season.ticked : season.drawn;
        ++tally.matches;
        tally.goals += fixture->_homeScore + fixture->_awayScore;
        // The comparisons add 0 or 1. Away wins aren't kept: they are the matches less home wins
        // and draws.
        tally.home_wins += fixture->_homeScore > fixture->_awayScore;
        tally.draws += fixture->_homeScore == fixture->_awayScore;
        // Adds 0 for a drawn match, but still creates the league's entry if it has none.
        season.leagues[fixture->_compID].ticked += ticked;
        // A gap needs both clubs, so the tallies by gap can add up to less than `season.ticked`.
        if (ticked && fixture->_homeTeam && fixture->_awayTeam) {
            // The ratings are read after the day's play. Clubs rated 71 and 66 are 5 apart and go
            // under "4-6".
            const int gap = std::abs(fixture->_homeTeam->GetClubRating() - fixture->_awayTeam->GetClubRating());
            MatchTally& byGap = season.ticked_by_gap[gap <= 1    ? "0-1"
                                                     : gap <= 3  ? "2-3"
                                                     : gap <= 6  ? "4-6"
                                                     : gap <= 10 ? "7-10"
                                                                 : "11+"];
            ++byGap.matches;
            byGap.goals += fixture->_homeScore + fixture->_awayScore;
            byGap.home_wins += fixture->_homeScore > fixture->_awayScore;
            byGap.draws += fixture->_homeScore == fixture->_awayScore;
        }
    }
}

std::string Rate(const MatchTally& tally)
{
    // Keeps the divisions below from dividing by zero. Otherwise 4 matches with 10 goals, 2 home
    // wins and 1 draw give "4 at 2.50 goals, 50 % home wins, 25 % draws".
    if (tally.matches == 0)
        return "none";
    const double matches = tally.matches;
    return fmt::format("{} at {:.2f} goals, {:.0f} % home wins, {:.0f} % draws", tally.matches, tally.goals / matches,
                       100 * tally.home_wins / matches, 100 * tally.draws / matches);
}

void PrintProgress(const SeasonReport& season)
{
    const Club* club = MyClub();
    const ManagerDepartures& left = season.managers_left;
    // The season is named from today's date, so this must run after the season has ended but
    // before the year turns: a day in 2025 gives "2024/25". The club, position and tier are
    // likewise those of the moment of printing.
    fmt::print("{}/{:02}  {:5.2f} s  {} players at clubs rated {:.1f}, {} free agents  {} deals  {} free signings  "
               "{} loans  {} youth promoted  {} retired  {} new managers  {}\n",
               Today().Year() - 1, Today().Year() % 100, season.cpu_s, season.club_players, season.club_mean_rating,
               season.free_agents, season.deals, season.free_signings, season.loans, season.youth_promoted,
               season.retired, season.manager_changes,
               club ? fmt::format("{}, {} in tier {}", club->_clubName, club->GetCurrentPositionString(), club->_tier)
                    : "out of work");
    // Shares run from 0 to 1. The lowest has a decimal so that a small dip still shows: 0.996
    // prints as 99.6 %, where whole numbers would say 100 %.
    const auto cover = [&](const char* what, double reportDay, double lowest) {
        return fmt::format("{} {:.0f} % (lowest {:.1f} %)", what, 100 * reportDay, 100 * lowest);
    };
    const SquadCensus& low = season.lowest;
    // `at` throws if a census has no entry for one of these positions, so both maps must hold GK,
    // LB and RB.
    fmt::print("         squads of {:.1f}, {:.1f} the next day, {:.1f} at the lowest; {}, {}, {}, {}  {} free agents "
               "the next day  managers gone: {} out of contract, {} sacked, {} poached, {} retired, {} moved\n",
               season.mean_squad, season.settled.mean_squad, low.mean_squad,
               cover("a keeper", season.positions.at("GK"), low.positions.at("GK")),
               cover("a left-back", season.positions.at("LB"), low.positions.at("LB")),
               cover("a right-back", season.positions.at("RB"), low.positions.at("RB")),
               cover("a winger", season.with_a_winger, low.with_a_winger), season.settled.free_agents,
               left.contract_ran_out, left.sacked, left.poached, left.retired, left.other);
    const auto grades = [](const std::map<std::string, int>& clubsByGrade) {
        std::string text;
        for (const auto& [grade, clubs] : clubsByGrade)
            text += fmt::format("  {} in grade {}", clubs, grade);
        return text;
    };
    fmt::print("         ticked: {}, {:.1f} % of those decided won at home  drawn: {}\n", Rate(season.ticked),
               100 * season.ticked_home_share, Rate(season.drawn));
    fmt::print("         financial health:{}  of them in a league:{}\n", grades(season.financial_health),
               grades(season.league_financial_health));
    const auto money = [](const Balances& balances) {
        return fmt::format("{} below nothing, 10th percentile {:.1f} M, median {:.1f} M", balances.negative,
                           balances.tenth_percentile / 1e6, balances.median / 1e6);
    };
    std::string posts;
    for (const auto& [role, post] : season.key_posts)
        posts += fmt::format(
            "  {}: {} empty, {} for over a month ({} the user's, {} while computer-run), longest {} days", role,
            post.empty_at_end, post.empty_over_a_month, post.at_users_club, post.computer_run, post.longest_empty);
    std::string support;
    for (const auto& [role, empty] : season.support_posts_empty)
        support += fmt::format(" {} {},", empty, role);
    int freeStaff = 0;
    for (const auto& [role, count] : season.free_staff)
        freeStaff += count;
    fmt::print("         balances: {}; in a league: {}\n", money(season.balances), money(season.league_balances));
    fmt::print("         back rooms:{}\n         computer-run clubs without:{} {} free staff\n", posts, support,
               freeStaff);
    // Skipped for a season in which he was never his own manager.
    if (const ManagersWord& word = season.as_manager; word.days > 0)
        fmt::print(
            "         as his own manager for {} days: {} of {} mails and {} of {} messages from himself, {} fines "
            "for {} red cards, {} of {} changes dropped, {} of {} formations not offered again, {} of {} "
            "reloads changed him, {} days with a wrong contract, {} praises of a target as unasked, {} unfit "
            "remarks about the injured, {} out of position in their own position, {} starters out of his plans, "
            "{} keepers beaten twice and hard to beat, {} wins outfinished, {} keepers blamed for one, {} clear wins "
            "short of chances, {} fit and outrun, {} running praised and blamed, {} of {} "
            "reviews fit at the whistle "
            "({} in defeat), {} of {} wins by three spoken of as close, {} of {} "
            "signings surplus, {} words unsaid\n",
            word.days, word.mails_from_himself, word.mails_read, word.messages_from_himself, word.messages_heard,
            word.fines, word.red_cards, word.changes_dropped, word.changes_confirmed, word.formations_not_offered,
            word.formations_chosen, word.record_changed_by_reload, word.reloads, word.contract_wrong,
            word.unasked_praise_of_a_target, word.unfit_remark_about_injured, word.out_of_position_at_own_position,
            word.starters_not_in_plans, word.keepers_praised_though_beaten, word.outfinished_in_a_win,
            word.keeper_blamed_for_one, word.chances_blamed_in_a_clear_win, word.fit_and_outrun,
            word.running_praised_and_blamed, word.fit_praised, word.reviews, word.fit_praised_in_defeat,
            word.clear_wins_called_close, word.clear_wins, word.signed_as_surplus, word.signings, word.words_not_said);
    // Output to a file or a pipe is buffered, and without this a long run would show its seasons
    // late.
    std::fflush(stdout);
}

} // namespace

// Both handlers capture `this`, so the object must stay where it is while they are connected.
Simulation::Simulation(const Options& options) : _options(options), _player(options.seed, options.role)
{
    _logging = Log::Written().Connect([this](Log::Level level, const std::string& line) {
        if (level != Log::Level::Info)
            NoteComplaint(line);
    });
    // Adds up the saves that the game makes within a step; `PlayDay` then moves their time out of
    // the playing time.
    _saving = LoadingScene::Saving.Connect([this](bool starts) {
        if (starts)
            _saveStarted = std::clock();
        else
            _savedInStep += static_cast<double>(std::clock() - _saveStarted) * 1000 / CLOCKS_PER_SEC;
    });
}

Simulation::~Simulation()
{
    // If `Run` threw before any data was loaded, there is no career to close.
    if (DataManager::Instance().DataLoaded)
        _player.CloseCareer();
}

// The device comes first, since the game's data and the career are opened on top of it, and the
// seed is set before either can draw a random number.
Report Simulation::Run()
{
    InstallDevice(_options.dataFolder);
    Random::Seed(_options.seed);
    DataManager::Instance().Initialise();
    _player.OpenCareer(_options.dataSet);
    ComeToRest();
    Invariants::CheckWorld();
    _lastReload = Today();
    fmt::print("Playing from {}\n", Today().Format("yyyy-MM-dd"));

    Report report;
    while (std::ssize(report.seasons) < _options.seasons) {
        // The pointer into `report.seasons` stays good during the call, because the list grows
        // only after it has returned.
        SeasonReport season = PlaySeason(report.seasons.empty() ? nullptr : &report.seasons.back());
        report.seasons.push_back(std::move(season));
    }
    // No further season will fill in the last one's `settled` figures or print it, so one more day
    // is played for that.
    if (!report.seasons.empty())
        Settle(report.seasons.back());
    // Gives at least one save and one load to measure, even when `reloadEvery` is 0.
    SaveAndReload();
    report.save_ms = Median(_saveTimes);
    report.load_ms = Median(_loadTimes);
    report.peak_rss_mb = PeakMegabytes();
    return report;
}

// Plays up to the next season's first day, without playing that day. `before` is the previous
// season's report, or null for the first; it is completed after this season's opening day.
SeasonReport Simulation::PlaySeason(SeasonReport* before)
{
    SeasonReport season;
    std::vector<double> days;
    const Date end(DateManager::GetSeasonYear(Today()) + 1, DateManager::startMonth, DateManager::startDay);
    while (Today() < end) {
        const bool preparesSeason = Today() == end.AddYears(-1);
        // The date, the club and its country are taken before `PlayDay`, which moves the calendar
        // on and may change the user's job.
        const Date day = Today();
        const Club* club = MyClub();
        const Country usersCountry = club ? club->GetCountry() : Country{};
        const DayTime time = PlayDay();
        CountMatches(season, day, club != nullptr, usersCountry);
        days.push_back(time.playing);
        season.cpu_s += (time.playing + time.saving) / 1000;
        if (!preparesSeason)
            season.slowest_day_ms = std::max(season.slowest_day_ms, time.playing);
        _market.Look(season);
        _manager.Look();
        LookAtBackRooms(season);
        const SquadCensus census = SquadCensus::Take();
        // The first census is copied: a fresh `lowest` is all zeros, and lowering that would leave
        // it at zero.
        if (days.size() == 1)
            season.lowest = census;
        else
            season.lowest.Lower(census);
        if (preparesSeason && before) {
            before->settled = census;
            before->lowest.Lower(census);
            PrintProgress(*before);
        }
        if (Today().Weekday() == DayOfWeek::Sunday)
            Invariants::CheckWorld();
    }
    Invariants::CheckWorld();
    Invariants::CheckSeasonIsComplete();
    season.median_day_ms = Median(days);
    season.as_manager = _manager.TakeCounts();
    season.Survey();
    // The daily look counts streaks only, so the posts empty at the end are counted here, from
    // zero, before the next season's first day is played.
    for (auto& [role, post] : season.key_posts)
        post.empty_at_end = 0;
    for (const Club* club : AllClubs()) {
        for (const StaffType role : kKeyPosts)
            season.key_posts[StaffController::GetStaffRoleString(role)].empty_at_end +=
                !club->Staffing().GetRealStaffMember(role);
    }
    return season;
}

// Only the census of this extra day enters the report; its matches and times are left out.
void Simulation::Settle(SeasonReport& last)
{
    PlayDay();
    last.settled = SquadCensus::Take();
    last.lowest.Lower(last.settled);
    PrintProgress(last);
}

void Simulation::LookAtBackRooms(SeasonReport& season)
{
    // Must be read before the loop below creates the entries. If there are no clubs yet, the map
    // stays empty and the next day still counts as the first.
    const bool firstDay = season.key_posts.empty();
    const std::vector<Club*>& clubs = AllClubs();
    if (clubs.empty())
        return;
    // Each post's line of the report, looked up once a day rather than once a club.
    std::array<KeyPost*, kKeyPosts.size()> posts{};
    // Pointers to a map's values stay good while further entries are added.
    for (size_t i = 0; i < kKeyPosts.size(); ++i)
        posts[i] = &season.key_posts[StaffController::GetStaffRoleString(kKeyPosts[i])];
    for (const Club* club : clubs) {
        // Kept by club from season to season, so a post that is empty over the summer goes on
        // counting.
        auto& [days, computerDays, users] = _emptyPosts[club->_clubID];
        const bool mine = IsMyClub(club);
        for (size_t i = 0; i < kKeyPosts.size(); ++i) {
            KeyPost& post = *posts[i];
            if (club->Staffing().GetRealStaffMember(kKeyPosts[i])) {
                days[i] = computerDays[i] = 0;
                users[i] = false;
                continue;
            }
            post.longest_empty = std::max(post.longest_empty, ++days[i]);
            // Stays true until the post is filled, even if the user leaves the club meanwhile.
            users[i] = users[i] || mine;
            computerDays[i] = mine ? 0 : computerDays[i] + 1;
            // Counted once a season: on the day it passes a month, or on the first if it already had.
            const auto pastAMonth = [firstDay](int empty) {
                // A streak counts on the day it reaches 31. One that stands at 45 on a season's
                // first day is counted then, as it passed 31 in the season before. Exactly 31 on
                // the first day meets the first test alone.
                return empty == kDaysOfAMonth + 1 || (firstDay && empty > kDaysOfAMonth + 1);
            };
            post.empty_over_a_month += pastAMonth(days[i]);
            post.at_users_club += pastAMonth(days[i]) && users[i];
            // If the user leaves ten days after a post fell empty, day 31 counts towards
            // `at_users_club`, but the computer's own streak is then only 21 and counts ten days
            // later.
            post.computer_run += pastAMonth(computerDays[i]);
        }
    }
}

Simulation::DayTime Simulation::PlayDay()
{
    const Date today = Today();
    DayTime time;
    for (_framesToday = 0; Today() == today;) {
        // When a reload is due but the player isn't at rest, the calendar is halted and the step
        // below still runs, so this is tried again each time until he is. The reload's own time
        // enters neither account.
        if (_options.reloadEvery > 0 && today - _lastReload >= _options.reloadEvery) {
            GameController::Halt();
            if (_player.IsAtRest())
                SaveAndReload();
        }
        // Chosen before the step, which may itself begin or end the saving.
        double& account = _player.IsSaving() ? time.saving : time.playing;
        _savedInStep = 0;
        const double step = Step();
        // Of a step of 12 ms with a save of 5 ms inside, 7 go to playing and 5 to saving. If the
        // player was already saving, all 12 end up in saving.
        account += step - _savedInStep;
        time.saving += _savedInStep;
    }
    return time;
}

// `Step` also bounds this loop: a player who never comes to rest ends in its exception.
void Simulation::ComeToRest()
{
    while (!_player.IsAtRest()) {
        GameController::Halt();
        Step();
    }
}

double Simulation::Step()
{
    if (++_framesToday > kMostFramesInADay)
        throw std::runtime_error("The calendar has stalled at " + _player.Describe());
    const double time = Time([&] { _player.Step(); });
    // The log handler only notes a fatal complaint. It is thrown here, after the game's step has
    // returned; one noted outside a step waits for the next.
    if (!_fatalComplaint.empty())
        throw std::runtime_error(_fatalComplaint);
    return time;
}

// Only the save and the opening are timed, not the closing. `_lastReload` is set before the save,
// so that the date after loading can be checked against it.
void Simulation::SaveAndReload()
{
    ComeToRest();
    _lastReload = Today();
    _manager.BeforeReload();
    _saveTimes.push_back(Time([] { DataManager::Instance().SaveGame(); }));
    _player.CloseCareer();
    _loadTimes.push_back(Time([&] { _player.OpenCareer(); }));
    ComeToRest();
    if (Today() != _lastReload)
        throw std::logic_error("The career was saved on " + _lastReload.ToShortString());
    _manager.AfterReload();
    Invariants::CheckWorld();
}

void Simulation::NoteComplaint(const std::string& line)
{
    // Complaints are counted by the text before the first ": ", so those that differ only in the
    // details after it share a count. A line without one is its own key.
    ++_complaints[line.substr(0, line.find(": "))];
    for (const std::string_view fatal : kFatalComplaints) {
        // Keeps the first fatal complaint, as later ones may only follow from it.
        if (_fatalComplaint.empty() && line.starts_with(fatal))
            _fatalComplaint = line;
    }
}

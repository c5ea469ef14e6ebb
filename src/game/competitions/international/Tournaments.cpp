/*
 * Runs the international calendar from a check that acts on Mondays only, and keeps the rules of
 * the summer tournaments in one table. Qualifiers are drawn in the calendar year before a
 * tournament and wait in User().IntTournamentQualifiers, a list shared by the tournaments. From it
 * StartTournament names the squads; EndTournament announces a winner, sends the players home and
 * strikes out the nations concerned. The list doesn't say who qualified for what, so Concerns
 * tells the tournaments apart by nation. A later clear-out empties whatever is left.
 */
#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Player.h"
#include "game/core/Utils.h"
#include "game/core/World.h"
#include "game/messages/mail/MailManager.h"
#include "game/messages/news/Newspaper.h"
#include "text/ScriptLocalization.h"

#include <ranges>

namespace {

using Nations = std::vector<Country>;
using enum Country;

constexpr int kQualifyingFixtureWeek = 20;
constexpr int kFinalsSeasonWeek = 3;
constexpr int kClearOutSeasonWeek = 5;

struct Pool {
    static constexpr int kAll = -1;

    // The number of nations drawn, or kAll for everyone. It must not exceed the size of the list,
    // as each draw removes a nation.
    int places;
    Nations nations;
};

struct Tournament {
    InternationalType type;
    Term name;
    // 2026 % 4 is 2, a World Cup year; 2024 % 4 is 0, which brings two tournaments in one summer.
    std::vector<int> yearsOfCycle; // The year modulo 4.
    int openingFixtureWeek;
    std::vector<Pool> qualifying;
    // Winner and runner-up are both drawn from here, so at least two are needed. Each favourite
    // also stands in a kAll pool of its tournament, so no qualifying draw can leave it out.
    Nations favourites;
};

// These lists are copied into kTournaments at start-up. Objects in one file are built from top to
// bottom, so they have to stay above the table.
const Nations kEuropeanPowers = {France,   Italy,       England, Belgium, Germany,     Spain,
                                 Portugal, Netherlands, Croatia, Romania, Switzerland, Sweden};
const Nations kEuropeanHopefuls = {Wales,   Austria,         Turkey,         Ukraine, Poland,
                                   Serbia,  Slovakia,        Czech_Republic, Iceland, Denmark,
                                   Hungary, NorthernIreland, Greece,         Ireland, Norway};
const Nations kSouthAmericanHopefuls = {Paraguay, Ecuador, Venezuela, Bolivia, Peru, Uruguay, Colombia};
const Nations kAfricanPowers = {Nigeria, Tunisia, Cameroon, Morocco, IvoryCoast, Senegal, Egypt, Ghana};

// clang-format off
/// In the order of their qualifying draws; finals are played in the reverse order.
const Tournament kTournaments[] = {
    {InternationalType::WorldCup, ScriptLocalization::WorldCup, {2}, 47,
     {{Pool::kAll, {Mexico, CostaRica}},
      {1, {US, TrinidadAndTobago, Panama, Honduras}},
      {Pool::kAll, {Argentina, Brazil, Chile}},
      {2, kSouthAmericanHopefuls},
      {5, kAfricanPowers},
      {Pool::kAll, {Japan, SouthKorea}},
      {3, {Iran, SaudiArabia, Australia, China}},
      {Pool::kAll, kEuropeanPowers},
      {2, kEuropeanHopefuls}},
     {Argentina, Belgium, Brazil, England, France, Germany, Italy, Spain}},

    {InternationalType::AfricanCupOfNations, ScriptLocalization::AfricanNations, {1, 3}, 47,
     {{Pool::kAll, kAfricanPowers},
      {Pool::kAll, {Madagascar, Uganda, Mali, Guinea, Algeria, Mauritania, Kenya, Angola, Burundi, GuineaBissau,
                    Namibia, Zimbabwe, DRCongo, Benin, Tanzania, SouthAfrica}}},
     {Cameroon, Egypt, Ghana, IvoryCoast, Morocco, Nigeria, Senegal, Tunisia}},

    {InternationalType::EuroChamps, ScriptLocalization::EuroChamps, {0}, 47,
     {{Pool::kAll, kEuropeanPowers},
      {12, kEuropeanHopefuls}},
     {Belgium, Croatia, England, France, Germany, Netherlands, Portugal, Italy, Spain}},

    {InternationalType::CopaAmerica, ScriptLocalization::CopaAmerica, {0}, 46,
     {{Pool::kAll, {Mexico, CostaRica, Brazil, Argentina, Chile}},
      {Pool::kAll, kSouthAmericanHopefuls}},
     {Argentina, Brazil, Chile, Uruguay, Mexico, Colombia}},
};
// clang-format on

std::vector<const Tournament*> TournamentsOf(int year)
{
    std::vector<const Tournament*> held;
    for (const Tournament& tournament : kTournaments) {
        if (Contains(tournament.yearsOfCycle, year % 4))
            held.push_back(&tournament);
    }
    return held;
}

// Takes the nation out of the caller's list, so repeated draws can't give the same one twice. The
// list must not be empty.
Country DrawFrom(Nations& nations)
{
    const Country drawn = Random::Pick(nations);
    Remove(nations, drawn);
    return drawn;
}

Nations QualifiedFor(InternationalType tournament)
{
    return Filter(User().IntTournamentQualifiers, [=](Country nation) { return Concerns(tournament, nation); });
}

// The result is drawn, not played. The headline shows the best-rated member of the winner's squad,
// found by the duty flag, so this has to run before the players are sent home. With nobody on duty
// there is no headline.
void AnnounceWinner(const Tournament& tournament)
{
    Nations favourites = tournament.favourites;
    const Country winner = DrawFrom(favourites);
    const Country runnerUp = DrawFrom(favourites);
    const std::vector<Player*> squad = Filter(AllPlayers(), [winner](const Player* player) {
        return player->_onInternationalDuty && player->_countryID == winner;
    });
    if (squad.empty())
        return;
    const Player* star = std::ranges::max(squad, {}, &Player::GetRoundedOverallRating);
    Newspaper::SetPendingNewspaper(
        NewsPaperHeadline::TournamentWin,
        {.param1 = star->_pID, .text = tournament.name(), .param2 = Index(winner), .param3 = Index(runnerUp)});
}

} // namespace

void CompetitionManager::CheckInternationalSchedule(Date today)
{
    if (today.Weekday() != DayOfWeek::Monday)
        return;
    const int week = DateManager::GetFixtureWeek(today);
    const int year = today.Year();

    if (IsWeekInternationalBreak(week))
        StartInternationalBreakForAllNations();
    // Squads named in week 8 return in week 9. No two break weeks are adjacent, so one Monday
    // never both starts and ends a break.
    if (IsWeekInternationalBreak(week - 1))
        EndInternationalBreakForAllNations(InternationalType::Friendly);
    if (week == kQualifyingFixtureWeek) {
        // The next summer falls in the next calendar year: a Monday in 2025 asks for the
        // tournaments of 2026.
        for (const Tournament* tournament : TournamentsOf(year + 1))
            SelectQualifiers(tournament->type);
    }

    const std::vector<const Tournament*> thisSummer = TournamentsOf(year);
    // Finals go by the season week, openings by the fixture week. A summer's draw is made the year
    // before, so the start year has no finals.
    const bool finalsDay = DateManager::GetWeek() == kFinalsSeasonWeek && year > DateManager::startYear;
    for (const Tournament* tournament : std::views::reverse(thisSummer)) {
        if (week == tournament->openingFixtureWeek)
            StartTournament(tournament->type);
        if (finalsDay)
            EndTournament(tournament->type);
    }
    if (DateManager::GetWeek() == kClearOutSeasonWeek)
        ForceEndAllInternationals();
}

void CompetitionManager::SelectQualifiers(InternationalType tournament)
{
    const Tournament* rules = FindRow(kTournaments, &Tournament::type, tournament);
    if (!rules)
        return;
    Nations& qualifiers = User().IntTournamentQualifiers;
    // A copy, because DrawFrom takes nations out and the table must stay whole for later years.
    for (Pool pool : rules->qualifying) {
        // kAll is -1, so the draw loop below doesn't run for such a pool. The World Cup's pools
        // give 2 + 1 + 3 + 2 + 5 + 2 + 3 + 12 + 2 = 32 nations.
        if (pool.places == Pool::kAll)
            Append(qualifiers, pool.nations);
        for (int place = 0; place < pool.places; ++place)
            qualifiers.push_back(DrawFrom(pool.nations));
    }

    std::vector<std::string> names;
    for (const Country nation : QualifiedFor(tournament))
        names.push_back(Utils::GetCountryString(nation));
    MailManager::AddMail(MailType::QualifiedTeams, MailManager::GetFromMyClubAddress(),
                         {.expiry = 14, .value1 = Index(tournament), .fixedString = Join(names, ", ")});
}

void CompetitionManager::StartTournament(InternationalType tournament)
{
    // With nothing drawn there are no squads to name, and the call-up mail is skipped too.
    if (User().IntTournamentQualifiers.empty())
        return;
    for (const Country nation : QualifiedFor(tournament)) {
        SelectInternationalSquad(nation, tournament, true);
        SendSquadEmail(nation, tournament);
    }
    CheckForInternationalCallUpsForTournament(tournament);
}

void CompetitionManager::EndTournament(InternationalType tournament)
{
    const Tournament* rules = FindRow(kTournaments, &Tournament::type, tournament);
    // A type without a row, such as Friendly, ends nothing here.
    if (!rules)
        return;
    AnnounceWinner(*rules);
    EndInternationalBreakForAllNations(tournament);
    std::erase_if(User().IntTournamentQualifiers, [=](Country nation) { return Concerns(tournament, nation); });
}

// Ends duty for every nation at once, without fatigue, injuries or mails.
void CompetitionManager::ForceEndAllInternationals()
{
    for (Player* player : AllPlayers())
        player->_onInternationalDuty = false;
    User().IntTournamentQualifiers.clear();
}

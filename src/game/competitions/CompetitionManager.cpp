/*
 * Owns the league and cup objects, builds them from the rule tables and resolves ids to
 * competitions. Leagues and Cups are lists of pointers into two private stores, while the three
 * continental competitions are static objects that are reset in place. HardReset empties
 * everything; InitialiseLoadedGame then fills the registry and, for a saved game, derives tables
 * and ranks from the played fixtures. The lookups try the kinds of competition one after another.
 */
#include "game/competitions/CompetitionManager.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "game/calendar/FixtureManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/Cups.h"
#include "game/competitions/Friendly.h"
#include "game/competitions/WinnersCup.h"
#include "game/competitions/continental/ChampionsLeague.h"
#include "game/competitions/continental/CopaLibertadores.h"
#include "game/competitions/continental/EuropaLeague.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"

#include <algorithm>
#include <deque>
#include <fmt/format.h>
#include <stdexcept>

std::vector<League*> CompetitionManager::Leagues;
std::vector<CupData*> CompetitionManager::Cups;
CopaLibertadores CompetitionManager::Copa;
ChampionsLeague CompetitionManager::ChampsLeague;
EuropaLeague CompetitionManager::EuroLeague;

namespace {

constexpr int kFriendlyRounds = 3;

// A deque does not move its elements when it grows at the end, so the pointers in Leagues stay
// valid while more leagues are added. A vector would break them. The same holds for the cups.
std::deque<League> leagueStore;
std::deque<CupData> cupStore;

ContinentalCup* FindContinental(std::string_view id)
{
    if (id == CompID::kChampionsLeague)
        return &CompetitionManager::ChampsLeague;
    if (id == CompID::kEuropaLeague)
        return &CompetitionManager::EuroLeague;
    if (id == CompID::kCopa)
        return &CompetitionManager::Copa;
    return nullptr;
}

bool IsFriendly(std::string_view id)
{
    return id == CompID::kFriendly || id == CompID::kU23;
}

// There is one static object for each type, wiped at every call. A reference from an earlier call
// therefore refers to the same object and loses whatever was set on it.
template <typename OneOff>
Competition& Fresh()
{
    static OneOff competition;
    competition = {};
    return competition;
}

[[noreturn]] void ThrowUnknown(std::string_view id)
{
    throw std::runtime_error(fmt::format("Competition not found for id: {}", id));
}

} // namespace

// The pointer lists and the stores have to be emptied together, as clearing a store destroys the
// objects that the pointers refer to.
void CompetitionManager::HardReset()
{
    Leagues.clear();
    Cups.clear();
    leagueStore.clear();
    cupStore.clear();
    Copa = {};
    ChampsLeague = {};
    EuroLeague = {};
}

// The builders append, so the registry must be empty beforehand or every league and cup would be
// listed twice. Ranks come last because they rest on the rebuilt points.
void CompetitionManager::InitialiseLoadedGame(bool newGame)
{
    InitialiseLeagues();
    InitialiseCups();
    if (newGame)
        return;
    Copa.Load();
    ChampsLeague.Load();
    EuroLeague.Load();
    RebuildLeagueTables();
    UpdateClubRanks();
}

void CompetitionManager::InitialiseLeagues()
{
    for (const League::Rules& rules : LeagueRules())
        Leagues.push_back(&leagueStore.emplace_back(rules));
}

void CompetitionManager::InitialiseCups()
{
    for (const CupRules& rules : AllCupRules()) {
        Cups.push_back(&cupStore.emplace_back(rules.id, rules.name, rules.shortName, rules.country, rules.tier));
        AddRoundsFromTable(*Cups.back());
    }
}

void CompetitionManager::RebuildLeagueTables()
{
    for (const Fixture* fixture : FixtureManager::GetAllFixtures()) {
        if (!fixture->_played || fixture->_compID.size() != CompID::kLeagueIDLength || !fixture->_homeTeam ||
            !fixture->_awayTeam)
            continue;
        // Each club gets the score from its own side: a 2-1 home win is entered as 2-1 for the
        // home team and 1-2 for the away team.
        fixture->_homeTeam->AddLeagueResult(fixture->_homeScore, fixture->_awayScore);
        fixture->_awayTeam->AddLeagueResult(fixture->_awayScore, fixture->_homeScore);
    }
    if (!HasUser())
        return;
    // The fixtures alone do not show points given or taken by an adjustment, so these are put on
    // top of the rebuilt totals. They are added to the present points, so a second run would count
    // them twice.
    for (const League* league : Leagues)
        for (Club* club : league->_teams)
            club->SetPoints(club->GetLeagueInfo().points + User().GetPointsAdjustment(club->_clubID));
}

void CompetitionManager::DrawContinentalCompetitions()
{
    Copa.Initialise();
    ChampsLeague.Initialise();
    EuroLeague.InitialiseQualifiers();
}

void CompetitionManager::UpdateClubRanks()
{
    for (League* league : Leagues)
        league->SetClubRanks();
}

void CompetitionManager::ResetCups()
{
    for (CupData* cup : Cups)
        cup->Reset();
}

int CompetitionManager::GetLeagueCountForCountry(Country country)
{
    // Counts in the fixed table and not in Leagues, so the answer does not depend on whether the
    // registry has been built.
    return static_cast<int>(std::ranges::count(LeagueRules(), country, &League::Rules::country));
}

int CompetitionManager::GetCupCountForCountry(Country country)
{
    return static_cast<int>(std::ranges::count(AllCupRules(), country, &CupRules::country));
}

League* CompetitionManager::GetLeague(Country country, int tier)
{
    return FirstWhere(Leagues,
                      [&](const League* league) { return league->_country == country && league->_tier == tier; });
}

League* CompetitionManager::GetLeagueByID(std::string_view id)
{
    return FirstWhere(Leagues, [id](const League* league) { return league->_compID == id; });
}

// The first three characters find the candidate, and then the whole id must match. "E_1_P" is cut
// to "E_1" and accepted as that league's play-off; the cup "E_1C" finds the same league but is
// refused, which lets callers go on to the cups.
League* CompetitionManager::FindLeague(std::string_view id)
{
    League* league = GetLeagueByID(id.substr(0, CompID::kLeagueIDLength));
    return league && (league->_compID == id || league->_playoffID == id) ? league : nullptr;
}

CupData* CompetitionManager::GetCupByID(std::string_view id)
{
    return FirstWhere(Cups, [id](const CupData* cup) { return cup->_compID == id; });
}

std::string CompetitionManager::GetLeagueID(Country country, int tier)
{
    // Reads the rule table, so ids can be had before the leagues exist.
    for (const League::Rules& rules : LeagueRules())
        if (rules.country == country && rules.tier == tier)
            return std::string(rules.id);
    Log::Error("No league exists for {0} and tier {1}", EnumName(country), tier);
    throw std::runtime_error(
        fmt::format("Invalid league/tier combination requested {} and tier {}", EnumName(country), tier));
}

std::string CompetitionManager::GetCupID(Country country, int cupTier)
{
    for (const CupRules& rules : AllCupRules())
        if (rules.country == country && rules.tier == cupTier)
            return std::string(rules.id);
    return {};
}

bool CompetitionManager::IsInBottomTier(const Club* club)
{
    // The tests run from left to right, so the league is asked only once both the club and its
    // league are known to exist.
    return !club || !club->GetCurrentLeague() || club->GetCurrentLeague()->IsBottomLeague();
}

bool CompetitionManager::IsWinnersCup(std::string_view compID)
{
    // A competition counts as a super cup if SuperCupName has a name for its id.
    return !SuperCupName(compID).empty();
}

// The leagues, cups and continental competitions returned here are the registry's own objects, so
// changes made through the reference last until the next reset.
Competition& CompetitionManager::GetCompetition(std::string_view id)
{
    if (ContinentalCup* continental = FindContinental(id))
        return *continental;
    if (IsFriendly(id))
        return Fresh<Friendly>();
    if (IsWinnersCup(id))
        return Fresh<WinnersCup>();
    if (League* league = FindLeague(id))
        return *league;
    if (CupData* cup = GetCupByID(id))
        return *cup;
    ThrowUnknown(id);
}

FixtureType CompetitionManager::GetCompetitionType(std::string_view id)
{
    if (id == CompID::kChampionsLeague)
        return FixtureType::Champs;
    if (id == CompID::kEuropaLeague)
        return FixtureType::Euro;
    if (id == CompID::kCopa)
        return FixtureType::Copa;
    if (IsFriendly(id))
        return FixtureType::Friendly;
    if (IsWinnersCup(id))
        return FixtureType::WinnersCup;
    // FindLeague accepts both ids, so comparing with the league's own id tells a league match from
    // a play-off.
    if (const League* league = FindLeague(id))
        return league->_compID == id ? FixtureType::League : FixtureType::Playoffs;
    if (GetCupByID(id))
        return FixtureType::DomCup;
    ThrowUnknown(id);
}

int CompetitionManager::GetRoundCount(std::string_view compID)
{
    if (const ContinentalCup* continental = FindContinental(compID))
        return continental->GetFinalRound();
    // The two kinds of friendly are told apart here, where the other lookups treat them alike: an
    // ordinary one has three rounds, an under-23 one a single round.
    if (compID == CompID::kFriendly)
        return kFriendlyRounds;
    if (compID == CompID::kU23 || IsWinnersCup(compID))
        return 1;
    if (const CupData* cup = GetCupByID(compID))
        return cup->GetRoundCount();
    // Leagues, play-offs and unknown ids end up here. They are logged and answered with 0, whereas
    // GetCompetition throws for an unknown id.
    Log::Error("Trying to get round count for none cup");
    return 0;
}

int CompetitionManager::GetMatchCount(std::string_view compID, int round)
{
    const CupData* cup = GetCupByID(compID);
    // An id that is no domestic cup's and a round that the cup does not have both end as null, and
    // so as 0.
    const CupData::Round* found = cup ? cup->GetRound(round) : nullptr;
    return found ? found->_matchCount : 0;
}

const CupGroup& CompetitionManager::GetChampionsLeagueGroup(int groupNum)
{
    return ChampsLeague.GetGroup(groupNum);
}

const CupGroup& CompetitionManager::GetEuropaLeagueGroup(int groupNum)
{
    return EuroLeague.GetGroup(groupNum);
}

const CupGroup& CompetitionManager::GetCopaGroup(int groupNum)
{
    return Copa.GetGroup(groupNum);
}

// Goes by the fixture's stored type, so the id is looked up only for domestic cups, leagues and
// play-offs. A play-off is handed to its league, which has to tell the two apart itself. Callers
// must allow for null.
Competition* CompetitionManager::Organiser(const Fixture& fixture)
{
    switch (fixture._fixtureType) {
    case FixtureType::DomCup: return GetCupByID(fixture._compID);
    case FixtureType::League:
    case FixtureType::Playoffs: return FindLeague(fixture._compID);
    case FixtureType::Euro: return &EuroLeague;
    case FixtureType::Champs: return &ChampsLeague;
    case FixtureType::Copa: return &Copa;
    default: return nullptr;
    }
}

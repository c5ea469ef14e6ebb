#include "game/competitions/domestic/League.h"

#include "base/DebugLog.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Utf8.h"
#include "game/calendar/FixtureManager.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/squad/SquadController.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace {

/// The points that the club took from the played ones among the fixtures, as a share of those on offer.
float ShareOfPoints(const Club& club, const std::vector<Fixture*>& fixtures)
{
    int earned = 0;
    int available = 0;
    for (const Fixture* fixture : fixtures) {
        if (!fixture->_played)
            continue;
        available += LeagueInfo::kPointsForWin;
        if (const Club* winner = fixture->GetWinner(); !winner)
            earned += LeagueInfo::kPointsForDraw;
        else if (winner == &club)
            earned += LeagueInfo::kPointsForWin;
    }
    return available == 0 ? 0 : static_cast<float>(earned) / static_cast<float>(available);
}

} // namespace

League::League(const Rules& rules)
    : _automaticPromotion(rules.promoted), _automaticRelegation(rules.relegated), _teamCount(rules.teamCount),
      _bottomLeague(rules.bottomLeague), _splitLeague(rules.splitLeague), _playoffs(rules.playoffs)
{
    _compID = rules.id;
    _displayName = rules.name;
    _displayNameShort = rules.shortName;
    _country = rules.country;
    _tier = rules.tier;
    if (_playoffs != PlayoffType::None)
        _playoffID = _compID + std::string(kPlayoffSuffix);
    PopulateLeague(false);
}

void League::PopulateLeague(bool newSeason)
{
    for (Club* club : _teams)
        club->ClearLeagueInfo();
    _teams = Filter(AllClubs(), [this](const Club* club) {
        return club->GetCountry() == _country && club->GetTier(false) == _tier;
    });
    if (GetTeamCount() != _teamCount) {
        const std::string problem =
            fmt::format("Incorrect Number of teams detected in league {} tier {}", EnumName(_country), _tier);
        Log::Error("{0} found {1} but expected {2}", problem, GetTeamCount(), _teamCount);
        for (const Club* club : _teams)
            Log::Debug("{0}", club->_clubName);
        throw std::runtime_error(problem);
    }
    for (Club* club : _teams)
        club->SetCurrentLeague(this);

    const std::vector<Fixture*> fixtures = FixtureManager::GetAllFixturesForCompetition(_compID);
    const int homeMatchesPerOpponent = _country == Country::Scotland ? 2 : 1;
    if (newSeason || fixtures.empty())
        matchesRemaining = _teamCount * (_teamCount - 1) * homeMatchesPerOpponent;
    else
        matchesRemaining = static_cast<int>(std::ranges::count(fixtures, false, &Fixture::_played));
}

const std::u32string& League::NameKey(const Club& club)
{
    auto known = std::ranges::find(_tableNames, &club, &TableName::club);
    if (known == _tableNames.end())
        known = _tableNames.insert(_tableNames.end(), {&club});
    else if (known->name == club._clubName)
        return known->key;
    known->name = club._clubName;
    known->key = Utf8::AlphabeticalKey(club._clubName);
    return known->key;
}

void League::Sort()
{
    // Level clubs go in dictionary order of their names.
    struct Line {
        Club* club;
        const std::u32string* key;
    };
    // Clubs that have left the league are forgotten once they are as many as those in it.
    if (_tableNames.size() > 2 * _teams.size())
        std::erase_if(_tableNames, [this](const TableName& known) { return !Contains(_teams, known.club); });
    // No more names are learnt than there are clubs, so the keys stay where they are while the lines point at them.
    _tableNames.reserve(_tableNames.size() + _teams.size());
    std::vector<Line> lines;
    lines.reserve(_teams.size());
    for (Club* club : _teams)
        lines.push_back({club, &NameKey(*club)});
    const auto above = [](const Line& a, const Line& b) {
        if (a.club->GetLeagueInfo().IsAbove(b.club->GetLeagueInfo()))
            return true;
        if (b.club->GetLeagueInfo().IsAbove(a.club->GetLeagueInfo()))
            return false;
        const auto order = *a.key <=> *b.key;
        return order != 0 ? order < 0 : a.club->_clubName < b.club->_clubName;
    };
    // A result moves only the two clubs that played it, so the table is nearly in order already, and an insertion sort
    // puts it right in a few comparisons. Like any stable sort it keeps clubs that the order cannot tell apart in the
    // order they had, so the table comes out as a stable sort of the whole would leave it.
    for (size_t next = 1; next < lines.size(); ++next) {
        const Line line = lines[next];
        size_t place = next;
        for (; place > 0 && above(line, lines[place - 1]); --place)
            lines[place] = lines[place - 1];
        lines[place] = line;
    }
    for (size_t place = 0; place < lines.size(); ++place)
        _teams[place] = lines[place].club;
}

void League::SetClubRanks()
{
    Sort();
    int rank = 0;
    for (Club* club : _teams)
        club->SetCurrentRank(++rank);
}

void League::ReportMatchResult(Fixture& fixture, bool /*skipChecks*/)
{
    if (fixture._compID != _compID) {
        ReportPlayoffResult(fixture);
        return;
    }
    fixture._homeTeam->AddLeagueResult(fixture._homeScore, fixture._awayScore);
    fixture._awayTeam->AddLeagueResult(fixture._awayScore, fixture._homeScore);
    SetClubRanks();
    if (--matchesRemaining != 0)
        return;
    ApplyPointsDeduction();
    CheckForLeagueTableHeadlines(fixture);
    FillPlayoffs();
}

int League::GetAverageSquadRating() const
{
    int total = 0;
    for (const Club* club : _teams)
        total += club->GetClubRating();
    return _teams.empty() ? 0 : total / GetTeamCount();
}

std::vector<Player*> League::GetLeaguePlayers() const
{
    std::vector<Player*> players;
    for (const Club* club : _teams)
        Append(players, club->Squad().GetPlayers());
    return players;
}

Staff* League::GetManagerOfTheMonth() const
{
    const Date monthStart(Today().Year(), Today().Month(), 1);
    Staff* best = nullptr;
    float bestShare = -1;
    for (const Club* club : _teams) {
        Staff* manager = club->GetManager();
        if (!manager || manager->IsCaretaker())
            continue;
        const float share = ShareOfPoints(*club, FixtureManager::GetFixturesForClubFromDate(club, monthStart, true));
        if (share > bestShare) {
            best = manager;
            bestShare = share;
        }
    }
    return best;
}

Staff* League::GetManagerOfTheSeason() const
{
    Staff* best = nullptr;
    float bestShare = 0;
    for (const Club* club : _teams) {
        Staff* manager = club->GetManager();
        const std::vector<Fixture*> fixtures = FixtureManager::GetAllFixturesForClub(club);
        if (!manager || fixtures.size() < _teams.size() / 2)
            continue;
        if (const float share = ShareOfPoints(*club, fixtures); share > bestShare) {
            best = manager;
            bestShare = share;
        }
    }
    return best;
}

Club& League::Place(int place) const
{
    return *_teams.at(place - 1);
}

League* League::Above() const
{
    return CompetitionManager::GetLeague(_country, _tier - 1);
}

League* League::Below() const
{
    return CompetitionManager::GetLeague(_country, _tier + 1);
}

int League::PromotionTier() const
{
    const League* above = Above();
    return _splitLeague && above && above->_splitLeague ? above->PromotionTier() : _tier - 1;
}

std::vector<Club*> League::PoolClubs() const
{
    const int poolTier = CompetitionManager::GetLeagueCountForCountry(_country) + 1;
    return Filter(AllClubs(),
                  [&](const Club* club) { return club->GetCountry() == _country && club->GetTier(false) == poolTier; });
}

int League::GetPromotionCount(bool automaticOnly) const
{
    return _automaticPromotion + (!automaticOnly && PromotionPlayoffCount() > 0 ? 1 : 0);
}

int League::GetRelegationCount(bool automaticOnly) const
{
    return _automaticRelegation + (!automaticOnly && HasRelegationPlayoff() ? 1 : 0);
}

void League::HandlePromotionRelegation()
{
    for (Club* club : _teams)
        if (club->GetTier(false) == _tier) // The play-off of the league above may have moved it already.
            club->SetLastSeasonRank();

    for (int place = 1; _tier > 1 && place <= _automaticPromotion; ++place)
        Place(place).Promote(PromotionTier());

    // Two regional leagues take the relegated clubs in turn.
    const bool splitBelow = Below() && Below()->_splitLeague;
    for (int fromBottom = 0; fromBottom < _automaticRelegation; ++fromBottom)
        Place(_teamCount - fromBottom).Relegate(splitBelow && fromBottom % 2 == 1);

    SettlePlayoff();
    if (_bottomLeague && _automaticRelegation > 0)
        RefillFromPool();
}

void League::RefillFromPool()
{
    // Clubs that have just dropped into the pool still belong to their league, and do not come straight back.
    std::vector<Club*> waiting = Filter(PoolClubs(), [](const Club* club) { return !club->GetCurrentLeague(); });
    if (std::ssize(waiting) < _automaticRelegation)
        throw std::runtime_error(fmt::format("Not enough dummy clubs to promote: {} {}", EnumName(_country), _tier));
    Random::source.Shuffle(waiting);
    for (Club* club : std::span(waiting).first(_automaticRelegation))
        club->Promote(_tier);
}

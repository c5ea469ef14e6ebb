/*
 * Keeps the winners' lists in fixed arrays and finds a competition's slot from its place in the
 * registry. The adders and the queries turn an id into an index through GetLeagueIdx or GetCupIdx,
 * then check it against the lists. The registry must therefore be built before they are called.
 * The slots carry no ids, so a change in the order or number of competitions would attach stored
 * winners to other ones.
 */
#include "game/competitions/CompetitionHistoryManager.h"

#include "base/Lists.h"
#include "base/RecordIo.h"
#include "game/competitions/CompetitionManager.h"
#include "platform/Platform.h"

using Winners = CompetitionHistoryManager::Winners;

namespace {

constexpr char kStartingRollFile[] = "HonoursRoll.zef";
constexpr std::string_view kContinentalCups[] = {CompID::kChampionsLeague, CompID::kEuropaLeague, CompID::kCopa};

/// A competition's place among those of its kind, going by country and then by tier.
int PlaceAmong(const auto& registry, const Competition& competition)
{
    // Counts the entries of all lower-numbered countries, then adds the tier from zero. If those
    // countries have four leagues, the next country's tier 2 gets 4 + 2 - 1 = 5. Places are unique
    // only while each country's tiers run from 1 without gaps or repeats.
    return CountIf(registry, [&](const Competition* other) { return other->_country < competition._country; }) +
           competition._tier - 1;
}

bool IsListed(const std::vector<Winners>& lists, int index)
{
    // Also turns away the -1 that the index lookups give for a competition without a list.
    return index >= 0 && index < Count(lists);
}

void AddWinner(std::vector<Winners>& lists, std::vector<bool>& wonThisSeason, int index, int clubID, bool currentSeason)
{
    if (!IsListed(lists, index))
        return;
    lists[index].push_back(clubID);
    if (currentSeason)
        wonThisSeason[index] = true;
}

void RollFields(RecordIo& io, std::vector<Winners>& lists, std::vector<bool>& wonThisSeason)
{
    for (Winners& winners : lists)
        io.List<int32_t>(winners, [&](int& clubID) { io.I32(clubID); });
    // The elements of a vector<bool> are proxies, so no bool& can be bound to them. The value
    // passes through a local, and assigning to the copied proxy still writes into the vector.
    for (auto flag : wonThisSeason) {
        bool won = flag;
        io.Bool(won);
        flag = won;
    }
}

} // namespace

void CompetitionHistoryManager::Fields(RecordIo& io)
{
    // The counts go through locals because the constants cannot be written to. They are checked
    // before any list is handled, since the lists follow one another in a fixed order and number.
    int leagueLists = kLeagueLists;
    int cupLists = kCupLists;
    io.I32(leagueLists);
    io.I32(cupLists);
    io.Require(leagueLists == kLeagueLists && cupLists == kCupLists, "number of honours lists");
    RollFields(io, leagueWinners, leagueWonThisSeason);
    RollFields(io, cupWinners, cupWonThisSeason);
}

void CompetitionHistoryManager::SetupHistoryForNewGame()
{
    Deserialize(*this, Platform::ReadPackagedFile(kStartingRollFile));
    // Clears the flags that came in with the file, so that no past winner counts as the new
    // season's.
    StartNewSeason();
}

void CompetitionHistoryManager::StartNewSeason()
{
    // Only the flags are reset; the lists of winners keep growing from season to season.
    leagueWonThisSeason.assign(kLeagueLists, false);
    cupWonThisSeason.assign(kCupLists, false);
}

void CompetitionHistoryManager::AddLeagueWinner(std::string_view leagueID, int clubID, bool currentSeason)
{
    AddWinner(leagueWinners, leagueWonThisSeason, GetLeagueIdx(leagueID), clubID, currentSeason);
}

void CompetitionHistoryManager::AddLeagueWinner(Country country, int tier, int clubID, bool currentSeason)
{
    // GetLeagueID throws for a tier that does not exist, so this overload does not quietly ignore
    // a wrong league as the one by id does.
    AddLeagueWinner(CompetitionManager::GetLeagueID(country, tier), clubID, currentSeason);
}

void CompetitionHistoryManager::AddCupWinner(std::string_view cupID, int clubID, bool currentSeason)
{
    AddWinner(cupWinners, cupWonThisSeason, GetCupIdx(cupID), clubID, currentSeason);
}

void CompetitionHistoryManager::AddCupWinner(Country country, int cupTier, int clubID, bool currentSeason)
{
    AddCupWinner(CompetitionManager::GetCupID(country, cupTier), clubID, currentSeason);
}

const Winners* CompetitionHistoryManager::GetLeagueWinners(std::string_view leagueID) const
{
    const int index = GetLeagueIdx(leagueID);
    return IsListed(leagueWinners, index) ? &leagueWinners[index] : nullptr;
}

const Winners* CompetitionHistoryManager::GetCupWinners(std::string_view cupID) const
{
    const int index = GetCupIdx(cupID);
    return IsListed(cupWinners, index) ? &cupWinners[index] : nullptr;
}

bool CompetitionHistoryManager::LeagueWonThisSeason(std::string_view leagueID) const
{
    const int index = GetLeagueIdx(leagueID);
    // The flags are as many as the lists, so one bounds check serves both.
    return IsListed(leagueWinners, index) && leagueWonThisSeason[index];
}

bool CompetitionHistoryManager::CupWonThisSeason(std::string_view cupID) const
{
    const int index = GetCupIdx(cupID);
    return IsListed(cupWinners, index) && cupWonThisSeason[index];
}

int CompetitionHistoryManager::GetLeagueIdx(std::string_view leagueID)
{
    const League* league = CompetitionManager::GetLeagueByID(leagueID);
    return league ? PlaceAmong(CompetitionManager::Leagues, *league) : -1;
}

int CompetitionHistoryManager::GetCupIdx(std::string_view cupID)
{
    // These take slots 0 to 2, in the order of the array, and the first domestic cup follows at 3.
    // They are not in Cups, so they have to be caught before the search below.
    if (Contains(kContinentalCups, cupID))
        return IndexOf(kContinentalCups, cupID);
    const Competition& cup = CompetitionManager::GetCompetition(cupID);
    // GetCompetition also answers for leagues, friendlies and super cups. Looking for the object's
    // address in Cups sorts these out, and they get -1.
    return Contains(CompetitionManager::Cups, &cup)
               ? Count(kContinentalCups) + PlaceAmong(CompetitionManager::Cups, cup)
               : -1;
}

int CompetitionHistoryManager::GetNumManageableLeagues()
{
    return Count(CompetitionManager::Leagues);
}

int CompetitionHistoryManager::GetNumManageableCups()
{
    return Count(kContinentalCups) + Count(CompetitionManager::Cups);
}

/*
 * Takes the competitions from one season into the next, and answers who won a cup, which leagues
 * enter it and how many continental places a country has. HandlePromotionRelegation runs the
 * change in a fixed order: the user's title is rewarded from the final table, the leagues settle
 * who moves, cup winners are stored, and then the tables are emptied, refilled and ranked. The
 * steps that read last season's standings have to come before the emptying.
 */
#include "base/Lists.h"
#include "base/Log.h"
#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/competitions/Cups.h"
#include "game/competitions/Knockout.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"

#include <algorithm>

namespace {

constexpr int kTitleFans = 100'000;
constexpr float kTitleReputation = 5;

// The first number is for the Champions League or the Copa, the second for the Europa League.
struct ContinentalPlaces {
    Country country;
    int top = 0;
    int second = 0;
};

constexpr ContinentalPlaces kContinentalPlaces[] = {
    {Country::Argentina, 6, 0}, {Country::Brazil, 6, 0}, {Country::Mexico, 4, 0},      {Country::US, 2, 0},
    {Country::Russia, 2, 1},    {Country::Turkey, 2, 1}, {Country::England, 4, 1},     {Country::France, 3, 1},
    {Country::Germany, 4, 1},   {Country::Italy, 4, 1},  {Country::Netherlands, 2, 1}, {Country::Portugal, 3, 1},
    {Country::Scotland, 2, 0},  {Country::Spain, 4, 1},
};

ContinentalPlaces PlacesOf(Country country)
{
    const ContinentalPlaces* places = FindRow(kContinentalPlaces, &ContinentalPlaces::country, country);
    // A country without a row has no places in either cup.
    return places ? *places : ContinentalPlaces{country};
}

bool UserWon(std::string_view leagueID, int year)
{
    return std::ranges::any_of(User().trophiesWon, [&](const TrophiesWon& trophy) {
        return trophy.year == year && trophy.competitionID == leagueID;
    });
}

/// Each title in a row is worth half the one before.
void RewardLeagueTitle(Club& club)
{
    const std::string& leagueID = club.GetCurrentLeague()->_compID;
    User().IncreaseLeagueTitles(leagueID, Today().Year());

    int fans = kTitleFans;
    float reputation = kTitleReputation;
    // Starts a year back, so the title just won does not count as an earlier one, and ends at the
    // first year without this league's title or at the start of the career. A third title in a row
    // brings 25,000 fans and 1.25 reputation.
    for (int year = Today().Year() - 1; year >= DateManager::startYear && UserWon(leagueID, year); --year) {
        fans /= 2;
        reputation /= 2;
    }
    User().AdjustReputation(reputation, true);
    // Reputation grows with a title in any division, the fanbase just with one in the top tier.
    if (club.GetTier(false) == 1)
        club.AdjustFanbase(fans);
}

} // namespace

void CompetitionManager::HandlePromotionRelegation()
{
    User().RelegatedLastSeason = false;
    // Needs the old table, since both the league and the rank are read from the club's current
    // standing.
    if (Club* club = MyClub(); club && club->GetCurrentLeague() && club->GetCurrentRank() == 1)
        RewardLeagueTitle(*club);

    // Every league settles its moves before any is refilled, because a club that leaves one league
    // has to turn up in another.
    for (League* league : Leagues)
        league->HandlePromotionRelegation();
    StoreCupWinners();

    // A separate pass over all clubs: clearing them while the leagues fill up could wipe a place
    // just given.
    for (Club* club : AllClubs())
        club->SetCurrentLeague(nullptr);
    for (League* league : Leagues)
        league->PopulateLeague(true);
    // A new table stands by name, as one does when a career begins or is loaded, and last season's places go with the
    // old tables.
    UpdateClubRanks();
}

void CompetitionManager::StoreCupWinners()
{
    for (const CupData* cup : Cups) {
        // A cup without a winner is logged and nothing is stored for it here.
        if (const Club* winner = cup->GetCupWinner())
            User().SetDomCupWinner(cup->_compID, winner->_clubID);
        else
            Log::Info("No winner found for {0}, {1}", cup->_compID, GetCompetitionName(cup->_compID));
    }
}

Club* CompetitionManager::GetCompetitionWinner(std::string_view competitionID)
{
    const std::vector<Fixture*> finals = Knockout::RoundFixtures(competitionID, GetRoundCount(competitionID));
    // Null while the last round has no fixtures, and whatever GetWinner gives for its first
    // fixture otherwise.
    return finals.empty() ? nullptr : finals.front()->GetWinner();
}

std::vector<std::string> CompetitionManager::GetAllParticipatingLeagues(std::string_view cupID)
{
    std::vector<std::string> leagues;
    for (const CupRules& cup : AllCupRules())
        if (cup.id == cupID)
            leagues.assign(cup.leagues.begin(), std::ranges::find(cup.leagues, std::string_view()));
    // An unknown cup gives an empty list. For a known one the copy ends at the first empty name,
    // or at the end of the array if all slots are used.
    return leagues;
}

int CompetitionManager::GetGuaranteedCLOrCopaQualifiers(Country country)
{
    return PlacesOf(country).top;
}

int CompetitionManager::GetGuaranteedEuropaQualifiers(Country country)
{
    return PlacesOf(country).second;
}

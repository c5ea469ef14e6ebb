/*
 * Fills the Champions League from last season's standings and moves it from two qualifying rounds
 * into the groups. Initialise draws the first round. ReportQualifier then waits for each round to
 * be complete and draws the next stage from its winners, clubs with direct places and, where
 * needed, spare clubs. For the groups a Seeding object hands out the 32 seats: two for the
 * holders, six for the qualifiers and 24 for the leagues. Drawing them also prompts the Europa
 * League to draw its own.
 */
#include "game/competitions/continental/ChampionsLeague.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/competitions/Knockout.h"
#include "game/competitions/continental/EuropaLeague.h"
#include "game/competitions/continental/Pots.h"
#include "game/competitions/continental/Qualification.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "game/squad/morale/MoraleManager.h"

#include <algorithm>
#include <stdexcept>

using namespace Qualification;

namespace {

using enum Country;

constexpr int kFinalRound = 7;
// Twelve places fill the first round. Its six winners and the six second-round places make twelve
// again, and six winners remain for the groups.
constexpr std::size_t kClubsPerQualifyingRound = 12;

constexpr LeaguePlace kFirstRoundPlaces[] = {{Russia, 2},         {Austria, 2}, {Scotland, 2},    {Turkey, 2},
                                             {Ukraine, 1},        {Denmark, 1}, {Cyprus, 1},      {Serbia, 1},
                                             {Czech_Republic, 1}, {Croatia, 1}, {Switzerland, 1}, {Greece, 1}};
constexpr LeaguePlace kSecondRoundPlaces[] = {{France, 3},  {Portugal, 3}, {Netherlands, 2},
                                              {Belgium, 2}, {Turkey, 1},   {Austria, 1}};
/// The order decides who goes into which pot.
constexpr Quota kGroupPlaces[] = {{England, 4}, {France, 2},   {Germany, 4},     {Italy, 4},    {Spain, 4},
                                  {Russia, 1},  {Portugal, 2}, {Netherlands, 1}, {Scotland, 1}, {Belgium, 1}};

// Where the numbers are made up from when a place finds no club.
constexpr Country kFirstRoundSpares[] = {Turkey};
constexpr int kBestSpareTurkishRank = 7;
constexpr Country kSecondRoundSpares[] = {Norway, Sweden, Romania, Poland, ROI, Finland, Wales};
constexpr Country kGroupSpares[] = {Poland, Sweden, Romania};

/// Going out in the groups hurts a club that is among this many best-rated of the 32; less when it finishes third.
constexpr int kRankExpectedToGoThrough = 18;
constexpr float kThirdPlaceShare = 0.6f;

// A place that finds no club is left out, so the list can be short. The draws top it up with
// spares.
Clubs HoldersOfPlaces(std::span<const LeaguePlace> places)
{
    Clubs clubs;
    for (const LeaguePlace& place : places)
        if (Club* club = ChampionsLeague::GetQualifyingTeam(place.country, place.rank))
            clubs.push_back(club);
    return clubs;
}

/// The seeding of the groups, built up club by club.
class Seeding {
public:
    // Starts with the clubs that played in qualifying, so one that was knocked out there cannot
    // come back as a spare or on a league place.
    explicit Seeding(Clubs qualifyingClubs) : _taken(std::move(qualifyingClubs)) {}

    /// Both holders enter the first pot, unless they are compatriots. Where the second holder cannot enter, its seat
    /// goes to its league or to a spare club.
    void AddHolders()
    {
        Club* first = ChampionsLeagueHolder();
        Club* second = EuropaLeagueHolder();
        // Every path through this method fills exactly two seats, or in one case leaves the second
        // to a league; otherwise the groups would come up short.
        if (first)
            Add(*first, 0);
        else
            AddSpare();

        const bool bothHaveLeagues =
            first && second && HasLeague(first->GetCountry()) && HasLeague(second->GetCountry());
        if (bothHaveLeagues && first != second) {
            // Compatriots are split between the first two pots.
            Add(*second, first->GetCountry() == second->GetCountry() ? 1 : 0);
            return;
        }
        if (bothHaveLeagues) {
            Log::Error("Champions league winner was also Uefa Winner");
            // The extra place works just for a country listed in the quotas, as AddLeaguePlaces
            // runs for no other. Elsewhere the seat would be lost, so a spare takes it.
            if (std::ranges::count(kGroupPlaces, first->GetCountry(), &Quota::country) > 0) {
                _extraPlace = first->GetCountry();
                return;
            }
        }
        AddSpare();
    }

    // The winners alternate between the third and the fourth pot, three in each when there are
    // six. They are already in _taken from the qualifying rounds, so they are not added again.
    void AddQualifiers(const Clubs& winners)
    {
        for (int i = 0; i < std::ssize(winners); ++i)
            pots.Add(*winners[i], 2 + i % 2);
    }

    /// A country's clubs go into one pot after another; a holder among them uses up a turn.
    void AddLeaguePlaces(Quota quota)
    {
        // The country of a club that holds both cups gets one more, so England would go from 4 to
        // 5.
        int places = quota.places + (quota.country == _extraPlace ? 1 : 0);
        const bool hasLeague = HasLeague(quota.country);
        int pot = 0;
        for (Club* club : InOrderOfMerit(quota.country)) {
            if (places == 0)
                break;
            // The holder was seated by AddHolders, so it moves the pot on without using up a
            // place. If Portugal's second club is a holder, its two places go to the first and the
            // third.
            if (hasLeague && IsEuropeanHolder(club)) {
                pot = (pot + 1) % Pots::kCount;
            } else if (!Contains(_taken, club)) {
                _taken.push_back(club);
                pot = pots.AddFrom(*club, pot, "All Champions league pots full but still trying to add teams");
                // Counts down just for clubs really added, so skipped ones do not cost the country
                // a place.
                --places;
            } else if (hasLeague) {
                // Where the country has a league, meeting a club already taken means that the
                // place lists overlap. Without a league such clubs are passed over and the next
                // one is tried.
                throw std::runtime_error("Trying to add " + club->_clubName + " to Champ league group stage twice");
            }
        }
    }

    Pots pots;

private:
    void Add(Club& club, int pot)
    {
        _taken.push_back(&club);
        pots.Add(club, pot);
    }

    void AddSpare()
    {
        Clubs drawn;
        // Last season's champions are left out here because they are the spares of the second
        // qualifying round, where Poland, Sweden and Romania are listed too.
        if (!TopUp(drawn, 1, Filter(ClubsOf(kGroupSpares), [this](Club* club) {
                       return club->_lastSeasonRank > 1 && !Contains(_taken, club) && !IsEuropeanHolder(club);
                   })))
            throw std::runtime_error("Unable to find dummy for group stage of Champions League");
        Add(*drawn.front(), 0);
    }

    Clubs _taken;
    // Max means no country, as no quota names it.
    Country _extraPlace = Max;
};

} // namespace

ChampionsLeague::ChampionsLeague()
    : ContinentalCup({CompID::kChampionsLeague, "Champions League", kGroupRound, kFinalRound})
{}

Club* ChampionsLeague::GetQualifyingTeam(Country country, int intendedRank)
{
    // The rank is adjusted for holders before the lookup, in line with AddLeaguePlaces, where a
    // holder does not use up a league place.
    return ClubOfRank(country, PassOverHolders(country, intendedRank));
}

std::vector<Club*> ChampionsLeague::GetThisSeasonsChampionsLeagueQ1QualifiersFromMajorLeagues()
{
    return HoldersOfPlaces(kFirstRoundPlaces);
}

std::vector<Club*> ChampionsLeague::GetThisSeasonsChampionsLeagueQ2QualifiersFromMajorLeagues()
{
    return HoldersOfPlaces(kSecondRoundPlaces);
}

std::vector<Club*> ChampionsLeague::GetThisSeasonsChampionsLeagueR1QualifiersFromMajorLeagues()
{
    Clubs clubs = {ChampionsLeagueHolder(), EuropaLeagueHolder()};
    // A missing holder comes as null and must go before the list is searched or handed out.
    std::erase(clubs, nullptr);
    for (const Quota& quota : kGroupPlaces)
        if (HasLeague(quota.country))
            Append(clubs, FirstFree(InOrderOfMerit(quota.country), quota.places, clubs));
    return clubs;
}

// A club that went from one round to the next is listed once, because each round adds just those
// not yet in the list.
std::vector<Club*> ChampionsLeague::Participants() const
{
    Clubs clubs;
    for (int round = 1; round <= kGroupRound; ++round)
        Append(clubs, Filter(ClubsIn(round), [&](Club* club) { return !Contains(clubs, club); }));
    return clubs;
}

void ChampionsLeague::Initialise()
{
    ClearGroups();
    Clubs clubs = GetThisSeasonsChampionsLeagueQ1QualifiersFromMajorLeagues();
    const Clubs spares = Filter(ClubsOf(kFirstRoundSpares), [](const Club* club) {
        return club->_lastTier == 1 && club->_lastSeasonRank >= kBestSpareTurkishRank && !IsEuropeanHolder(club);
    });
    if (!TopUp(clubs, kClubsPerQualifyingRound, spares))
        throw std::runtime_error("Not enough valid clubs for Champions League Qualifying Round 1");
    // The fixtures must exist before the draw. Twelve clubs make six ties of two legs, so there
    // are as many fixtures as clubs.
    if (FixturesOf(1).size() != kClubsPerQualifyingRound)
        throw std::runtime_error("Incorrect number of Fixtures found for Champions League Qualifying Round 1");
    DrawQualifyingRound(1, clubs);
    TakeNames();
}

void ChampionsLeague::ReportQualifier(const Fixture& fixture)
{
    // Reports before the round is complete change nothing here; the one that completes it sets off
    // the next draw.
    if (!CompletesRound(fixture))
        return;
    if (fixture._round == kLastQualifyingRound)
        DrawGroupStage();
    else
        DrawSecondQualifyingRound();
}

void ChampionsLeague::DrawSecondQualifyingRound()
{
    Clubs clubs;
    for (const Tie& tie : Knockout::PlayedTies(_compID, 1, _displayName)) {
        clubs.push_back(tie.Winner());
        // Both sides are paid as winners because the prize table has no row for a defeat in round
        // 1; the row for a win is worth 380,000.
        Pay(*tie.Winner(), 1, ResultCode::kWin);
        Pay(*tie.Loser(), 1, ResultCode::kWin); // Taking part earns the same.
    }
    Append(clubs, GetThisSeasonsChampionsLeagueQ2QualifiersFromMajorLeagues());

    const Clubs played = ClubsIn(1);
    // Spares here are last season's champions. Checking against round 1 keeps out its losers as
    // well as the winners already in the list.
    const Clubs spares = Filter(ClubsOf(kSecondRoundSpares), [&](Club* club) {
        return club->_lastSeasonRank == 1 && !Contains(played, club) && !IsEuropeanHolder(club);
    });
    if (!TopUp(clubs, kClubsPerQualifyingRound, spares))
        throw std::runtime_error("Not enough valid clubs for Champions League Qualifying Round 2");
    DrawQualifyingRound(kLastQualifyingRound, clubs);
}

void ChampionsLeague::DrawGroupStage()
{
    Clubs winners;
    for (const Tie& tie : Knockout::PlayedTies(_compID, kLastQualifyingRound, _displayName)) {
        winners.push_back(tie.Winner());
        // Just the losers are paid here. The winners' result is handed to StartGroupStage below,
        // together with all the clubs in the pots.
        Pay(*tie.Loser(), kLastQualifyingRound, ResultCode::kDefeat);
    }

    Seeding seeding(Participants());
    // The order matters: holders and qualifiers go into set pots, while league places can look for
    // room in another one. Seating the leagues first could fill the pots the others need.
    seeding.AddHolders();
    seeding.AddQualifiers(winners);
    for (const Quota& quota : kGroupPlaces)
        seeding.AddLeaguePlaces(quota);
    StartGroupStage(seeding.pots, kLastQualifyingRound, ResultCode::kWin);

    // Comes last, so the Europa League finds these groups already drawn.
    CompetitionManager::EuroLeague.DrawGroupsWhenReady();
}

void ChampionsLeague::PunishGroupExit(Club& club, int place) const
{
    // The rank is one more than the number of group clubs with a better rating, so equal clubs
    // share a rank. All groups must still hold their clubs when this runs.
    int rank = 1;
    for (const CupGroup& group : _groups)
        for (const CupEntry& entry : group)
            rank += entry._club->GetClubRating() > club.GetClubRating() ? 1 : 0;

    // The best-rated club loses 17 points when it finishes last but 10.2 when it is third. From
    // rank 18 down the result is zero or less and nothing happens.
    const float penalty = static_cast<float>(kRankExpectedToGoThrough - rank) * (place == 3 ? kThirdPlaceShare : 1);
    if (penalty <= 0)
        return;
    MoraleManager::AdjustAllStaffMoraleByPercentage(club, -penalty);
    MoraleManager::AdjustAllPlayersMoraleByPrecentage(club, -penalty);
    MoraleManager::UpdateBoardConfidenceInYou(-penalty);
    MoraleManager::UpdateBoardConfidenceInManager(-penalty);
    MoraleManager::UpdateFansConfidenceInYou(-penalty);
    MoraleManager::UpdateFansConfidenceInManager(-penalty);
}

void ChampionsLeague::RecordHolder(const Club& winner) const
{
    // Stores the ID rather than the club, so a reader has to look the club up.
    User().champsWinner = winner._clubID;
}

/*
 * Chooses 20 clubs for a two-leg qualifying round, then builds the 32 group entrants from cup
 * holders, league places, the qualifying winners and the losers of the Champions League's last
 * qualifying round. Because the group draw needs both competitions, DrawGroupsWhenReady waits
 * until each has finished qualifying and draws once. After the groups, the third-placed Champions
 * League clubs meet the runners-up in a play-off. Meanwhile the group winners stand in the
 * round-of-16 fixtures until DrawNextRound gives them opponents.
 */
#include "game/competitions/continental/EuropaLeague.h"

#include "base/DebugLog.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Random.h"
#include "game/calendar/FixtureManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/competitions/Knockout.h"
#include "game/competitions/continental/ChampionsLeague.h"
#include "game/competitions/continental/Pots.h"
#include "game/competitions/continental/Qualification.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "game/rewards/AchievementManager.h"
#include "game/rewards/RewardsList.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

using namespace Qualification;

namespace {

using enum Country;

constexpr int kQualifyingRound = 1;
constexpr int kGroupRound = 2;
constexpr int kPlayoffRound = 3;
constexpr int kRoundOfSixteen = 4;
constexpr int kFinalRound = 7;
/// The prize table does not count the qualifying round.
constexpr int kPrizeOffset = -1;
constexpr std::size_t kQualifyingClubs = 20;
constexpr std::size_t kGroupClubs = 32;

// The number here is a league position and not a count as in the Quota tables: {Portugal, 4} is a
// single place, meant for the fourth club. These 19 places and the Scottish one add up to
// kQualifyingClubs.
constexpr LeaguePlace kQualifyingPlaces[] = {
    {Portugal, 4}, {Netherlands, 3}, {Russia, 3},         {Belgium, 4},     {Austria, 4}, {Ukraine, 2}, {Denmark, 2},
    {Croatia, 2},  {Serbia, 2},      {Czech_Republic, 2}, {Switzerland, 2}, {Norway, 1},  {Sweden, 1},  {Romania, 1},
    {Poland, 1},   {ROI, 1},         {Finland, 1},        {Wales, 1},       {Turkey, 3}};
constexpr int kScottishTopCompetitionPlaces = 2;

// These 7 league places and the 9 cup holders make 16 direct entrants. The 10 qualifying winners
// bring them to 26, and the clubs dropping out of Champions League qualifying are expected to
// bring them to 32.
constexpr Quota kGroupPlaces[] = {{England, 1}, {France, 1},  {Germany, 1}, {Italy, 1},
                                  {Spain, 1},   {Belgium, 1}, {Austria, 1}};
/// Their cup holders go straight into the groups.
constexpr Country kCupCountries[] = {England, France, Germany, Italy, Spain, Portugal, Netherlands, Russia, Turkey};

constexpr Quota kForecastPlaces[] = {{England, 2}, {France, 2}, {Germany, 2},  {Italy, 2},      {Spain, 2},
                                     {Russia, 2},  {Turkey, 2}, {Portugal, 2}, {Netherlands, 2}};
constexpr Country kForecastCupCountries[] = {England, France, Germany, Italy, Spain};

// Where the numbers are made up from when a place finds no club.
constexpr Country kQualifyingSpares[] = {Finland, ROI, Wales};
constexpr Country kLastResortSpareCountries[] = {Mexico};
constexpr Country kGroupSpares[] = {Ukraine, Belgium,        ROI,    Wales,   Greece,      Austria, Poland, Serbia,
                                    Croatia, Czech_Republic, Sweden, Romania, Switzerland, Denmark};

/// The cup holder's, unless it has a place in the top competition; then the best league club without one takes it.
Club* ScottishQualifier()
{
    Club* cupHolder = Qualification::CupHolder(Scotland);
    const int lastTopPlace = PassOverHolders(Scotland, kScottishTopCompetitionPlaces);
    // If lastTopPlace is 2, a cup holder that finished third keeps the place, while one that
    // finished second hands it to the club in third.
    if (!cupHolder || FinishedWithin(cupHolder, lastTopPlace) || IsEuropeanHolder(cupHolder))
        return ClubOfRank(Scotland, lastTopPlace + 1);
    return cupHolder;
}

// Finland, Ireland and Wales already send their first-placed club through kQualifyingPlaces.
// Taking only lower ranks, and only from countries without a European holder to shift the places,
// keeps a spare from being a club that is already in.
Clubs QualifyingSpares(std::span<const Country> countries)
{
    return Filter(ClubsOf(countries),
                  [](const Club* club) { return club->_lastSeasonRank > 1 && !HasEuropeanHolder(club->GetCountry()); });
}

/// The cup holders and then the best league clubs that are not among `taken`, which they join. A cup holder that is
/// taken already leaves its country one more league place.
Clubs DirectEntrants(std::span<const Country> cupCountries, std::span<const Quota> leaguePlaces, Clubs& taken)
{
    Clubs entrants;
    std::vector<Quota> quotas(leaguePlaces.begin(), leaguePlaces.end());
    for (Country country : cupCountries) {
        Club* holder = Qualification::CupHolder(country);
        if (!holder)
            throw std::runtime_error("No stored winner for previous cup " + CompetitionManager::GetCupID(country, 1));
        // A taken cup holder turns into a league place. England has an entry in kGroupPlaces, so
        // its count rises from 1 to 2; Portugal has none there and gets a new entry with 1.
        if (!Contains(taken, holder))
            entrants.push_back(holder);
        else if (const auto quota = std::ranges::find(quotas, country, &Quota::country); quota != quotas.end())
            ++quota->places;
        else
            quotas.push_back({country, 1});
    }
    // The cup holders have to be in taken before the league places are filled, or the same club
    // could be picked again through its league rank.
    Append(taken, entrants);

    for (const Quota& quota : quotas) {
        const Clubs chosen = FirstFree(Filter(InOrderOfMerit(quota.country), WasTopTier), quota.places, taken);
        // A shortfall is logged and the draw goes on; InitialiseGroupStage makes up the number
        // with its spares.
        if (std::ssize(chosen) < quota.places)
            Log::Error("{0} did not have the required number of teams available for europa group stages",
                       EnumName(quota.country));
        Append(entrants, chosen);
        Append(taken, chosen);
    }
    return entrants;
}

void LogEntrants(int expected, const Clubs& entrants)
{
    Log::Debug("At this point should be {0} entrants and there are {1}", expected, entrants.size());
}

} // namespace

EuropaLeague::EuropaLeague()
    : ContinentalCup({CompID::kEuropaLeague, "Europa League", kGroupRound, kFinalRound, kPrizeOffset})
{}

void EuropaLeague::Clear()
{
    ClearGroups();
    _matchesRemaining = 0;
}

Club* EuropaLeague::GetQualifyingTeam(Country country, int intendedRank)
{
    const Club* cupHolder = Qualification::CupHolder(country);
    // Turkey's cup holder alone may take a league place in the qualifying round.
    const bool passedCupHolder =
        country != Turkey && Contains(kCupCountries, country) && FinishedWithin(cupHolder, intendedRank);
    // The cup holder goes straight into the groups, so its league place moves down by one. If
    // Portugal's finished second, the place meant for the fourth club goes to the fifth, provided
    // no European holder shifts it further.
    int rank = intendedRank + (passedCupHolder ? 1 : 0);
    if (HasEuropeanHolder(country)) {
        rank = PassOverHolders(country, rank);
        // Passing over the European holders can push the place down to a cup holder that was
        // outside it before. If rank moves from 3 to 4 and the cup holder finished fourth, the
        // place goes on to 5. passedCupHolder keeps the same club from being counted twice. There
        // is no condition on the country here, so this step applies to Turkey as well.
        if (!passedCupHolder && FinishedWithin(cupHolder, rank))
            ++rank;
    }
    return ClubOfRank(country, rank);
}

std::vector<Club*> EuropaLeague::GetThisSeasonsEuropaLeagueQualifiersFromMajorLeagues(
    const std::vector<Club*>& championsLeagueParticipants)
{
    // A copy, because DirectEntrants adds its choices to the list it is given.
    Clubs taken = championsLeagueParticipants;
    return DirectEntrants(kForecastCupCountries, kForecastPlaces, taken);
}

void EuropaLeague::InitialiseQualifiers()
{
    Clear();
    Clubs clubs;
    for (const LeaguePlace& place : kQualifyingPlaces)
        clubs.push_back(GetQualifyingTeam(place.country, place.rank));
    clubs.push_back(ScottishQualifier());
    // A place for which no club was found is null. Removing it here lets the spares fill it.
    std::erase(clubs, nullptr);

    if (clubs.size() < kQualifyingClubs) {
        // The spares are drawn in a shuffled order; Mexico's join them, and all are shuffled again, only when the
        // first ones are too few.
        Clubs spares = QualifyingSpares(kQualifyingSpares);
        Random::source.Shuffle(spares);
        if (clubs.size() + spares.size() < kQualifyingClubs) {
            Append(spares, QualifyingSpares(kLastResortSpareCountries));
            Random::source.Shuffle(spares);
        }
        if (clubs.size() + spares.size() < kQualifyingClubs)
            throw std::runtime_error("Not enough valid clubs for Europa League Qualifying Round 1");
        // The spares are already shuffled, so cutting the list picks them at random: with 18 clubs
        // found, the first 2 spares stay.
        spares.resize(kQualifyingClubs - clubs.size());
        Append(clubs, spares);
    }
    // Each tie takes two clubs and two legs, so there must be as many fixtures as clubs. With
    // fewer, DrawQualifyingRound would leave some clubs out without a word.
    if (FixturesOf(kQualifyingRound).size() != kQualifyingClubs)
        throw std::runtime_error("Incorrect number of Fixtures found for Europa League Qualifying Round 1");
    DrawQualifyingRound(kQualifyingRound, clubs);
}

// Runs after each qualifying match. Whether the round is over is read from the fixtures and not
// from _matchesRemaining, which this round does not count down.
void EuropaLeague::ReportQualifier(const Fixture& /*fixture*/)
{
    DrawGroupsWhenReady();
}

void EuropaLeague::DrawGroupsWhenReady()
{
    const ChampionsLeague& topCompetition = CompetitionManager::ChampsLeague;
    // The test for drawn groups keeps a later call from drawing again and paying the entry fees a
    // second time.
    if (topCompetition.GetCurrentRound() >= ChampionsLeague::kGroupRound && IsRoundPlayed(kQualifyingRound) &&
        !AreGroupsDrawn())
        InitialiseGroupStage(topCompetition.Participants());
}

void EuropaLeague::InitialiseGroupStage(const std::vector<Club*>& inTopCompetition)
{
    Clubs participants = inTopCompetition;
    // Winners and losers of the qualifying round both go in, so a beaten club cannot come back as
    // a direct entrant or as a spare. DirectEntrants adds its own choices to the same list.
    Append(participants, ClubsIn(kQualifyingRound));
    Clubs entrants = DirectEntrants(kCupCountries, kGroupPlaces, participants);
    LogEntrants(16, entrants);

    // A club that the top competition has called up to make up its numbers has its place there.
    for (const Tie& tie : Knockout::PlayedTies(_compID, kQualifyingRound, _displayName))
        if (!Contains(inTopCompetition, tie.Winner()))
            entrants.push_back(tie.Winner());
    LogEntrants(26, entrants);

    for (const Tie& tie : Knockout::PlayedTies(CompID::kChampionsLeague, ChampionsLeague::kLastQualifyingRound,
                                               CompetitionManager::ChampsLeague.Name()))
        entrants.push_back(tie.Loser());
    LogEntrants(kGroupClubs, entrants);

    // The spares are shuffled whether or not any is needed.
    Clubs spares = Filter(ClubsOf(kGroupSpares), [&](Club* club) { return !Contains(participants, club); });
    Random::source.Shuffle(spares);
    // Checked before the loop below, which therefore cannot run past the last spare.
    if (entrants.size() + spares.size() < kGroupClubs)
        throw std::runtime_error(fmt::format("Not enough clubs to fill Europa League, Only {} entrants and {} dummies",
                                             entrants.size(), spares.size()));
    for (auto spare = spares.begin(); entrants.size() < kGroupClubs; ++spare)
        entrants.push_back(*spare);

    // The best-rated clubs are handed to the pots first. Clubs with equal ratings keep the order
    // in which they entered.
    std::ranges::stable_sort(entrants, std::greater{}, &Club::GetClubRating);
    Pots pots;
    for (Club* club : entrants)
        pots.AddApartFromCompatriots(*club);
    StartGroupStage(pots, kQualifyingRound + kPrizeOffset, ResultCode::kDraw);
}

// The runners-up meet the clubs that drop down from the top competition; the group winners wait for them.
void EuropaLeague::EndGroupStage()
{
    constexpr int prizeRow = kGroupRound + kPrizeOffset;
    Clubs winners;
    Clubs runnersUp;
    Clubs dropped;
    for (int i = 0; i < kGroupCount; ++i) {
        winners.push_back(_groups[i][0]._club);
        runnersUp.push_back(_groups[i][1]._club);
        // Reads the Champions League tables as they stand at this moment, so its group matches
        // have to be over by the time the last one here is reported.
        dropped.push_back(CompetitionManager::GetChampionsLeagueGroup(i)[2]._club);
        // A group winner or runner-up is paid twice, once for its place and once for going
        // through; a dropped club gets only the second prize.
        Pay(*winners[i], prizeRow, ResultCode::kGroupWinner);
        Pay(*runnersUp[i], prizeRow, ResultCode::kGroupRunnerUp);
        for (Club* club : {winners[i], dropped[i], runnersUp[i]})
            Pay(*club, prizeRow, ResultCode::kThroughFromGroup);
    }
    Random::source.Shuffle(runnersUp);
    Random::source.Shuffle(dropped);
    Random::source.Shuffle(winners);

    const std::vector<Fixture*> playoff = FixturesOf(kPlayoffRound);
    const std::vector<Fixture*> lastSixteen = FixturesOf(kRoundOfSixteen);
    for (int i = 0; i < kGroupCount; ++i) {
        Knockout::DrawTie(*playoff.at(i), *playoff.at(i + kGroupCount), runnersUp[i], dropped[i]);
        // The group winner is parked as the home club of a first leg with the other side open.
        // DrawNextRound picks it up from there after the play-off.
        FixtureManager::SetClubs(*lastSixteen.at(i), winners[i], nullptr);
    }
    StartRound(kPlayoffRound, kGroupCount);
}

void EuropaLeague::DrawNextRound(int round, const std::vector<Club*>& winners)
{
    if (round != kPlayoffRound) {
        ContinentalCup::DrawNextRound(round, winners);
        return;
    }
    const std::vector<Fixture*> legs = FixturesOf(kRoundOfSixteen);
    // The play-off winners do not meet each other, as the base class would have it: each one joins
    // the group winner already waiting in leg i, and leg i + 8 becomes the return match.
    for (int i = 0; i < kGroupCount; ++i)
        Knockout::DrawTie(*legs.at(i), *legs.at(i + kGroupCount), legs.at(i)->_homeTeam, winners.at(i));
    StartRound(kRoundOfSixteen, kGroupCount);
}

void EuropaLeague::RecordHolder(const Club& winner) const
{
    Log::Info("Europa Winner is {0}", winner._clubName);
    User().uefaWinner = winner._clubID;
}

void EuropaLeague::RewardUser() const
{
    RewardsList::NewReward(Reward::RewardType::WinMajorCup);
    AchievementManager::UnlockAchievement(Achievement::WinEurpaLeague);
}

int EuropaLeague::GetRevenueType(const Fixture& fixture) const
{
    return fixture._round == kFinalRound ? RevenueType::kNeutralVenue : RevenueType::kHomeGate;
}

// LoadRound goes by the first unplayed match. After qualifying that is a group match, even if it
// has no clubs yet, so the round is set back to 1 until the groups are drawn.
void EuropaLeague::Load()
{
    LoadRound();
    if (AreGroupsDrawn()) {
        SeatGroups();
        ReplayGroupResults();
    } else if (_currentRound > kQualifyingRound) {
        // Qualifying is over here, but the draw waits for the top competition's.
        StartRound(kQualifyingRound, 0);
    }
}

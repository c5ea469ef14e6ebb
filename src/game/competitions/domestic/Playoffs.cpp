/*
 * Runs the play-offs on fixtures that already exist and only need clubs. When a league completes,
 * FillPlayoffs enters the clubs its table has decided; ReportPlayoffResult then passes winners on
 * to later rounds, and SettlePlayoff finally moves clubs between tiers. No progress is stored in
 * the league: each step reads the fixture list again, so the sides on which clubs are entered
 * matter to the methods that later look for them there.
 */
#include "base/Random.h"
#include "game/calendar/FixtureManager.h"
#include "game/clubs/Club.h"
#include "game/competitions/Knockout.h"
#include "game/competitions/domestic/League.h"
#include "game/core/Fixture.h"

#include <algorithm>
#include <fmt/format.h>
#include <span>
#include <stdexcept>

namespace {

using enum DayOfWeek;
using enum League::PlayoffType;

constexpr auto kFourClubsBothWays = ThreeFromBelowOneFromThisAndThreeFromThisOneFromAbove;

// clang-format off
constexpr TargetDate kSecondTierDates[] = {
    {45, Friday, 1, 1}, {45, Saturday, 1, 1}, {45, Monday, 1, 1}, {46, Tuesday, 1, 1}, {47, Saturday, 1, 2}};
constexpr TargetDate kThirdTierDates[] = {
    {45, Saturday, 1, 1}, {45, Sunday, 1, 1}, {46, Thursday, 1, 1}, {46, Friday, 1, 1}, {47, Sunday, 1, 2}};
constexpr TargetDate kFourthTierDates[] = {
    {45, Thursday, 1, 1}, {45, Saturday, 1, 1}, {45, Sunday, 1, 1}, {46, Wednesday, 1, 1}, {47, Monday, 1, 2}};
// Semi-final legs share days here, so sorting by date alone does not fix which of two comes first;
// FillFinalAfterSemiFinals allows for that.
constexpr TargetDate kLowerTierDates[] = {
    {44, Wednesday, 1, 1}, {44, Wednesday, 1, 1}, {44, Sunday, 1, 1}, {44, Sunday, 1, 1}, {45, Sunday, 1, 2}};
constexpr TargetDate kSixTeamDates[] = {
    {44, Wednesday, 1, 1}, {44, Wednesday, 1, 2}, {44, Sunday, 1, 3}, {44, Sunday, 1, 4}, {45, Sunday, 1, 5}};
// Both legs belong to round 1, so they are told apart by date and not through PlayoffFixture.
constexpr TargetDate kRelegationTieDates[] = {{46, Tuesday, 1, 1}, {46, Thursday, 1, 1}};
constexpr TargetDate kFourClubDates[] = {{46, Tuesday, 1, 1}, {46, Tuesday, 1, 2}, {47, Saturday, 1, 3}};
// clang-format on

constexpr int kSemiFinalLegs = 4;

/// In the play-offs of single matches every match is a round of its own, and its winner has a set place in a later one.
struct Route {
    int toRound;
    bool atHome;
};

// Entry 0 belongs to round 1: its winner goes to round 3 as the away side, where the best
// contender already waits at home. The winners of rounds 3 and 4 meet in round 5, which has no
// entry because nothing follows it.
constexpr Route kSixTeamRoutes[] = {{3, false}, {4, false}, {5, true}, {5, false}};
constexpr Route kFourClubRoutes[] = {{3, true}, {3, false}};

std::span<const TargetDate> SemiFinalDates(int tier)
{
    switch (tier) {
    case 2: return kSecondTierDates;
    case 3: return kThirdTierDates;
    case 4: return kFourthTierDates;
    default: return kLowerTierDates;
    }
}

std::vector<Fixture*> FixturesByDate(std::string_view playoffID)
{
    return Knockout::ByDate(FixtureManager::GetAllFixturesForCompetition(playoffID));
}

// A missing fixture is skipped. Both sides are handed over together, so a caller that changes one
// must pass the other along again.
void Fill(Fixture* fixture, Club* home, Club* away)
{
    if (fixture)
        FixtureManager::SetClubs(*fixture, home, away);
}

/// The better-placed club, which plays the first leg away, keeps the upper hand while a tie is level.
Club* AggregateWinner(const Tie& tie)
{
    return tie.HostsLead() > 0 ? tie.first._homeTeam : tie.first._awayTeam;
}

} // namespace

bool League::HoldsRelegationTie() const
{
    return _playoffs == OneDownOneUp || _playoffs == OneUpAndOneDown;
}

bool League::HoldsFourClubPlayoff() const
{
    return _playoffs == ThreeFromThisOneFromAbove || _playoffs == kFourClubsBothWays;
}

int League::PromotionPlayoffCount() const
{
    if (_playoffs == Standard)
        return 4;
    if (_playoffs == SixTeam)
        return 6;
    // The fourth club in this play-off comes from the league above, which counts it under
    // relegation.
    if (HoldsFourClubPlayoff())
        return 3;
    return _playoffs == OneUpOneDown || _playoffs == OneUpAndOneDown ? 1 : 0;
}

int League::RelegationPlayoffCount() const
{
    return HoldsRelegationTie() || _playoffs == ThreeFromBelowOneFromThis || _playoffs == kFourClubsBothWays ? 1 : 0;
}

int League::PlayoffFinalRound() const
{
    return _playoffs == SixTeam ? 5 : HoldsFourClubPlayoff() ? 3 : 2;
}

// A league that only sends clubs to a neighbour's play-off gets no dates, since the neighbour
// holds the fixtures.
std::vector<TargetDate> League::GetPlayoffDates() const
{
    std::span<const TargetDate> dates;
    if (_playoffs == Standard)
        dates = SemiFinalDates(_tier);
    else if (_playoffs == SixTeam)
        dates = kSixTeamDates;
    else if (HoldsRelegationTie())
        dates = kRelegationTieDates;
    else if (HoldsFourClubPlayoff())
        dates = kFourClubDates;
    return {dates.begin(), dates.end()};
}

Fixture* League::PlayoffFixture(int round) const
{
    const std::vector<Fixture*> fixtures = Knockout::RoundFixtures(_playoffID, round);
    return fixtures.empty() ? nullptr : fixtures.front();
}

// Gives null for both legs unless both exist, so checking leg 0 is enough before using leg 1.
Fixture* League::RelegationTieLeg(int leg) const
{
    const std::vector<Fixture*> legs = FixturesByDate(_playoffID);
    return legs.size() < 2 ? nullptr : legs[leg];
}

// Filling the fixtures. A play-off between two leagues waits for whichever of them finishes second.

void League::FillPlayoffs()
{
    // This league may be the last to finish, so the neighbours that were waiting for its table are
    // tried first. Those methods check for themselves that both leagues are done.
    if (League* above = Above(); above && above->HoldsRelegationTie())
        above->FillRelegationTie();
    if (League* below = Below(); below && below->HoldsFourClubPlayoff())
        below->FillFourClubPlayoff();

    if (_playoffs == Standard)
        FillSemiFinals();
    else if (_playoffs == SixTeam)
        FillSixTeamPlayoff();
    else if (HoldsRelegationTie())
        FillRelegationTie();
    else if (HoldsFourClubPlayoff())
        FillFourClubPlayoff();
}

void League::FillSemiFinals()
{
    const std::vector<Fixture*> legs = FixturesByDate(_playoffID);
    if (legs.size() < kSemiFinalLegs)
        return;
    // In date order the first two are the opening legs and the last two the returns. With two
    // automatic places, 6th hosts 3rd first and 5th hosts 4th, which leaves the better club at
    // home in the second leg.
    Knockout::DrawTie(*legs[0], *legs[2], &Contender(4), &Contender(1));
    Knockout::DrawTie(*legs[1], *legs[3], &Contender(3), &Contender(2));
}

void League::FillSixTeamPlayoff()
{
    // With one automatic place, 4th meets 7th and 5th meets 6th, while 2nd and 3rd wait at home
    // for the winners.
    Fill(PlayoffFixture(1), &Contender(3), &Contender(6));
    Fill(PlayoffFixture(2), &Contender(4), &Contender(5));
    Fill(PlayoffFixture(3), &Contender(1), nullptr);
    Fill(PlayoffFixture(4), &Contender(2), nullptr);
}

void League::FillRelegationTie()
{
    if (!AllPlayed() || !RelegationTieLeg(0))
        return;
    Club* challenger = nullptr;
    // The pool plays no league matches, so a bottom league need not wait for anyone and draws its
    // challenger at random.
    if (_bottomLeague) {
        const std::vector<Club*> pool = PoolClubs();
        if (pool.empty())
            throw std::runtime_error(
                fmt::format("No dummy teams found for promotion into bottom league {} {}", EnumName(_country), _tier));
        challenger = Random::Pick(pool);
    } else if (const League* below = Below(); below && below->AllPlayed()) {
        challenger = &below->Contender(1);
    }
    // No challenger means that the league below is still playing; its own FillPlayoffs calls this
    // again later. The challenger must host the first leg, because SuccessfulChallenger looks for
    // it there.
    if (challenger)
        Knockout::DrawTie(*RelegationTieLeg(0), *RelegationTieLeg(1), challenger, &LastSafeClub());
}

void League::FillFourClubPlayoff()
{
    const League* above = Above();
    if (!AllPlayed() || !above || !above->AllPlayed())
        return;
    // The upper club has to be the home side of round 1, which is where BeatenUpperClub finds it.
    Fill(PlayoffFixture(1), &above->LastSafeClub(), &Contender(3));
    Fill(PlayoffFixture(2), &Contender(1), &Contender(2));
}

// Results.

void League::ReportPlayoffResult(const Fixture& fixture)
{
    if (_playoffs == Standard) {
        if (Knockout::FollowsEarlierMatch(fixture))
            FillFinalAfterSemiFinals();
        return;
    }
    std::span<const Route> routes;
    if (_playoffs == SixTeam)
        routes = kSixTeamRoutes;
    else if (HoldsFourClubPlayoff())
        routes = kFourClubRoutes;
    // Finals end here, as do the legs of a relegation tie, for which the list of routes is empty.
    if (fixture._round < 1 || fixture._round > std::ssize(routes))
        return;

    const Route route = routes[fixture._round - 1];
    if (Fixture* next = PlayoffFixture(route.toRound))
        Fill(next, route.atHome ? fixture.GetWinner() : next->_homeTeam,
             route.atHome ? next->_awayTeam : fixture.GetWinner());
}

void League::FillFinalAfterSemiFinals()
{
    const std::vector<Fixture*> fixtures = FixturesByDate(_playoffID);
    // Fewer than four means a leg is still to come; five means the final itself is over and must
    // not be filled again.
    if (std::ranges::count(fixtures, true, &Fixture::_played) != kSemiFinalLegs)
        return;
    // The return leg of the first tie has that tie's opening host as its visitor. If fixture 2
    // does not, the two returns are in the other order and fixture 3 belongs to fixture 0.
    const bool inStep = fixtures[2]->_awayTeamID == fixtures[0]->_homeTeamID;
    Fill(PlayoffFixture(PlayoffFinalRound()), AggregateWinner({*fixtures[0], *fixtures[inStep ? 2 : 3]}),
         AggregateWinner({*fixtures[1], *fixtures[inStep ? 3 : 2]}));
}

bool League::GoToExtraTime(const Fixture& fixture) const
{
    if (fixture._fixtureType != FixtureType::Playoffs)
        return false;
    // Two-leg ties are judged over both matches, so a 1-1 return after a 2-0 first leg needs no
    // extra time.
    if (HoldsRelegationTie() || (_playoffs == Standard && fixture._round == 1)) {
        const std::optional<Tie> tie = Knockout::TieOf(fixture);
        return tie && tie->IsLevel();
    }
    return Knockout::IsLevel(fixture);
}

int League::GetRevenueType(const Fixture& fixture) const
{
    // The type is tested too, so that a league match with the same round number still counts as a
    // home gate.
    const bool isFinal = fixture._fixtureType == FixtureType::Playoffs && fixture._round == PlayoffFinalRound();
    return isFinal ? RevenueType::kNeutralVenue : RevenueType::kHomeGate;
}

// Who goes up and who goes down.

Club* League::SuccessfulChallenger() const
{
    const Fixture* first = RelegationTieLeg(0);
    if (!first || !first->_homeTeam || !first->_awayTeam)
        return nullptr;
    const bool challengerLeads = Tie{*first, *RelegationTieLeg(1)}.HostsLead() > 0;
    return challengerLeads && first->_homeTeam->GetTier(true) > first->_awayTeam->GetTier(true) ? first->_homeTeam
                                                                                                : nullptr;
}

Club* League::BeatenUpperClub() const
{
    const Fixture* semiFinal = PlayoffFixture(1);
    const Fixture* final = PlayoffFixture(PlayoffFinalRound());
    if (!semiFinal || !final)
        return nullptr;
    // The upper club can go out in either match. Before the clubs are entered it is null, and so
    // is the answer.
    Club* upper = semiFinal->_homeTeam;
    return semiFinal->GetLoser() == upper || final->GetLoser() == upper ? upper : nullptr;
}

Club* League::PromotionPlayoffWinner() const
{
    if (_playoffs == OneUpOneDown || _playoffs == OneUpAndOneDown)
        return Above() ? Above()->SuccessfulChallenger() : nullptr;
    if (PromotionPlayoffCount() == 0)
        return nullptr;
    const Fixture* final = PlayoffFixture(PlayoffFinalRound());
    Club* winner = final ? final->GetWinner() : nullptr;
    // The visitor from the league above may win a four-club play-off; it merely keeps its place,
    // so nobody is promoted.
    return winner && winner->GetCurrentLeague() == this ? winner : nullptr;
}

Club* League::RelegationPlayoffLoser() const
{
    if (HoldsRelegationTie())
        return SuccessfulChallenger() ? RelegationTieLeg(0)->_awayTeam : nullptr;
    return HasRelegationPlayoff() && Below() ? Below()->BeatenUpperClub() : nullptr;
}

void League::SettlePlayoff()
{
    if (HoldsRelegationTie()) {
        if (Club* challenger = SuccessfulChallenger()) {
            challenger->Promote(_tier);
            RelegationTieLeg(0)->_awayTeam->Relegate(false);
        }
        // The holder of the tie moves both clubs, and a league that merely sent one returns below,
        // so no club is moved twice.
        return;
    }
    if (_playoffs != Standard && _playoffs != SixTeam && !HoldsFourClubPlayoff())
        return;

    const Fixture* final = PlayoffFixture(PlayoffFinalRound());
    Club* winner = final ? final->GetWinner() : nullptr;
    if (!winner)
        throw std::runtime_error("Playoff final has no winner " + _displayName);
    // A winner from the upper league has another tier number and stays where it is. In the lower
    // of two split leagues at tiers 6 and 7, PromotionTier gives 5.
    if (winner->GetTier(false) == _tier)
        winner->Promote(PromotionTier());
    if (Club* upper = HoldsFourClubPlayoff() ? BeatenUpperClub() : nullptr)
        upper->Relegate(false);
}

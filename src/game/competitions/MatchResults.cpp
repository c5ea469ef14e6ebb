/*
 * Carries the outcome of a played match to the clubs, the competition and the user, and answers
 * questions about cup fixtures. ReportMatchResult drives the first part: fans change sides,
 * television money is paid, the organising competition hears the result and the diary is
 * refreshed. The other methods look up the competition or cup behind a fixture and pass the
 * question on, or work out a venue or round type from it.
 */
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/competitions/CompetitionManager.h"
#include "game/competitions/continental/ContinentalCup.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "text/ScriptLocalization.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kFansPerConvert = 1000;
constexpr int kMostConverts = 2000;

/// A continental final goes to the first of these countries that has no club in it, or else to the last.
using FinalHosts = std::array<Country, 3>;
constexpr FinalHosts kEuropeanHosts = {Country::Italy, Country::Spain, Country::England};
constexpr FinalHosts kAmericanHosts = {Country::Brazil, Country::Argentina, Country::Uruguay};

void MoveFansToTheWinner(const Fixture& fixture)
{
    Club* winner = fixture.GetWinner();
    Club* loser = fixture.GetLoser();
    if (!winner || !loser)
        return;
    // The smaller fanbase sets the number: 3,000,000 fans against 250,000 moves 250, and once both
    // sides have 2,000,000 the cap of 2,000 holds. Below 1,000 fans the division gives zero.
    const int converts = std::min(std::min(winner->_fanbase, loser->_fanbase) / kFansPerConvert, kMostConverts);
    winner->AdjustFanbase(converts);
    loser->AdjustFanbase(-converts);
}

void PayTelevisionMoney(const Fixture& fixture)
{
    if (!CompetitionManager::WillFixtureBeTelevised(fixture))
        return;
    // A side with no club leaves its half unpaid; the other side does not get it.
    const int share = CompetitionManager::GetBroadcastMatchTVMoney(fixture) / 2;
    for (Club* club : {fixture._homeTeam, fixture._awayTeam})
        if (club)
            club->Finances().AwardTvMoney(share);
}

Country HostOfFinal(const Fixture& final)
{
    const FinalHosts& hosts = final._fixtureType == FixtureType::Copa ? kAmericanHosts : kEuropeanHosts;
    const auto isNeutral = [&](Country country) {
        return std::ranges::none_of(std::array{final._homeTeam, final._awayTeam},
                                    [&](const Club* club) { return club && club->GetCountry() == country; });
    };
    // The search leaves out the last host, so a failed search still points at a valid entry. That
    // host needs no test: two clubs rule out two countries at most, so an Italian club against a
    // Spanish one leaves England.
    return *std::find_if(hosts.begin(), hosts.end() - 1, isNeutral);
}

} // namespace

void CompetitionManager::ReportMatchResult(Fixture& fixture, bool skipChecks)
{
    if (fixture._fixtureType == FixtureType::Friendly || fixture._fixtureType == FixtureType::U23)
        return;
    MoveFansToTheWinner(fixture);
    PayTelevisionMoney(fixture);
    // The caller's skipChecks gets through for domestic cups alone; other competitions are told
    // false.
    if (Competition* competition = Organiser(fixture))
        competition->ReportMatchResult(fixture, skipChecks && fixture._fixtureType == FixtureType::DomCup);
    // Comes after the report, as the competition may have drawn new fixtures in response to the
    // result.
    User().diary.UpdateForNewFixtures();
}

void CompetitionManager::CheckForCompetitionMessages(int result, const Fixture& fixture, int ourRank, Club& opponent,
                                                     int opponentRank)
{
    if (Competition* competition = Organiser(fixture))
        competition->CheckForCompetitionMessages(result, fixture, ourRank, opponent, opponentRank);
}

bool CompetitionManager::GoToExtraTime(const Fixture& fixture)
{
    return GetCompetition(fixture._compID).GoToExtraTime(fixture);
}

int CompetitionManager::GetRevenueType(const Fixture& fixture)
{
    return GetCompetition(fixture._compID).GetRevenueType(fixture);
}

std::string CompetitionManager::GetFixtureVenue(const Fixture& fixture)
{
    const Club* host = fixture._homeTeam;
    const auto* continental = dynamic_cast<const ContinentalCup*>(Organiser(fixture));
    // The final is tested first, so it goes to the host country whatever its revenue type.
    // Whenever host ends up null, be it for a neutral venue or a missing home team, the national
    // stadium is named.
    if (continental && fixture._round == continental->GetFinalRound())
        host = GetTopRatedClubFromCountry(HostOfFinal(fixture));
    else if (GetRevenueType(fixture) == RevenueType::kNeutralVenue)
        host = nullptr;
    return host ? host->GetGroundName() : ScriptLocalization::NationalStadium();
}

bool CompetitionManager::GetCupFixtureDetails(const Fixture& fixture, int& numRounds, CupData::RoundType& roundType)
{
    // Both outputs are set before the first return, so a fixture outside any cup yields false with
    // -1 and one leg. A continental group match also yields false, but with numRounds already
    // filled in.
    numRounds = -1;
    roundType = CupData::RoundType::OneLeg;
    if (const auto* continental = dynamic_cast<const ContinentalCup*>(Organiser(fixture))) {
        numRounds = continental->GetFinalRound();
        if (fixture._round == continental->GetGroupRound())
            return false;
        // With the final in round 7, a knockout tie in round 5 has two legs and round 7 is a
        // single match.
        if (fixture._round != numRounds)
            roundType = CupData::RoundType::TwoLeg;
        return true;
    }
    const CupData* cup = GetCupByID(fixture._compID);
    if (!cup)
        return false;
    numRounds = cup->GetRoundCount();
    if (const CupData::Round* round = cup->GetRound(fixture._round))
        roundType = round->_roundType;
    return true;
}

bool CompetitionManager::CheckForClubCupDrawMessages(const Fixture& newFixture)
{
    const CupData* cup = GetCupByID(newFixture._compID);
    return cup && cup->CheckForClubCupDrawMessages(newFixture);
}

bool CompetitionManager::CheckForClubCupDrawMessages(const std::vector<Fixture*>& newFixtures)
{
    // Stops at the first fixture that gives true, so the ones after it are not asked.
    return std::ranges::any_of(newFixtures,
                               [](const Fixture* fixture) { return CheckForClubCupDrawMessages(*fixture); });
}

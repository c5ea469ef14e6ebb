/*
 * Turns league rules and cup fixtures into what a table or bracket display needs. ZoneOf sorts a
 * league place into a band. BracketOf picks out the last four rounds, has TiesOf pair the matches
 * of each, and then has LineUpWith order the ties so that each stands by the one it feeds.
 * Everything is worked out afresh on each call and nothing is stored.
 */
#include "game/competitions/Standings.h"

#include "base/DebugLog.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "game/calendar/FixtureManager.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"

namespace {

using Standings::Tie;

std::vector<Tie> TiesOf(const FixtureManager::List& round, int slots)
{
    // Until a two-legged round is drawn, its legs are not yet paired.
    const bool twoLegs = Count(round) == 2 * slots;
    std::vector<Tie> ties;
    for (const Fixture* first : round) {
        // A second match names its first one in _replay, so it is skipped here and picked up from
        // that first match below.
        if (first->_replay != Fixture::kNoOtherLeg)
            continue;
        const Fixture* second =
            FirstWhere(round, [&](const Fixture* other) { return other->_replay == first->_gameID; });
        // In an unpaired two-legged round a match stands in as its own second leg, which still
        // marks the tie as two-legged.
        ties.push_back({first, second ? second : twoLegs ? first : nullptr});
    }
    // Works both ways. Missing ties are filled up with empty ones, and the four unpaired matches
    // of a two-legged semi-final, which made four ties above, are cut to two.
    ties.resize(slots);
    return ties;
}

/// Rounds are drawn afresh, so a tie only finds its place in the tree once the next round is known.
void LineUpWith(std::vector<Tie>& ties, const std::vector<Tie>& nextRound)
{
    std::vector<const Club*> through;
    for (const Tie& tie : nextRound) {
        if (tie.first)
            through.insert(through.end(), {tie.first->_homeTeam, tie.first->_awayTeam});
    }
    // The key is the position in the next round of the club that went through: clubs 0 and 1 meet
    // in its first tie, so the ties they came from move to the top. A tie with no club in the next
    // round gets the highest key and goes last.
    SortBy(ties, [&](const Tie& tie) {
        return std::ranges::find_if(through,
                                    [&](const Club* club) {
                                        return club && tie.first &&
                                               IsOneOf(club, tie.first->_homeTeam, tie.first->_awayTeam);
                                    }) -
               through.begin();
    });
}

} // namespace

Standings::Zone Standings::ZoneOf(const League& league, int place)
{
    const bool isTop = league._tier == 1;
    const int promoted =
        isTop ? CompetitionManager::GetGuaranteedCLOrCopaQualifiers(league._country) : league.GetPromotionCount(true);
    const int contenders =
        isTop ? CompetitionManager::GetGuaranteedEuropaQualifiers(league._country) : league.PromotionPlayoffCount();
    // With 20 teams and 3 going down this is 17. Place 17 is then the relegation play-off where
    // the league has one, and 18 to 20 are relegation.
    const int lastSafe = league.GetTeamCount() - league.GetRelegationCount(true);
    // The bands are tested from the top, so each test relies on the ones before it. In England's
    // top division places 1 to 4 are Promotion and place 5 is Playoff.
    if (place <= promoted)
        return Zone::Promotion;
    if (place <= promoted + contenders)
        return Zone::Playoff;
    if (place == lastSafe && league.HasRelegationPlayoff())
        return Zone::RelegationPlayoff;
    return place <= lastSafe ? Zone::Safe : Zone::Relegation;
}

Standings::Bracket Standings::BracketOf(std::string_view compID)
{
    FixtureManager::List fixtures = FixtureManager::GetAllFixturesForCompetition(compID);
    if (!fixtures.empty() &&
        IsOneOf(fixtures.front()->_fixtureType, FixtureType::Friendly, FixtureType::League, FixtureType::Playoffs)) {
        Log::Debug("Trying to show knockout display for none knockout competition");
        // Clearing the list leads to a bracket of empty ties in the usual shape, so callers need
        // no special case.
        fixtures.clear();
    }
    const int finalRound = fixtures.empty() ? 0 : CompetitionManager::GetRoundCount(compID);
    Bracket bracket;
    for (int stage = 0; stage < Count(bracket); ++stage) {
        // Stage 0 has three rounds to go and so 8 ties. With the final in round 7, the stages are
        // rounds 4, 5, 6 and 7.
        const int roundsToGo = Count(bracket) - 1 - stage;
        const auto inRound = [&](const Fixture* fixture) { return fixture->_round == finalRound - roundsToGo; };
        bracket[stage] = TiesOf(Filter(fixtures, inRound), 1 << roundsToGo);
    }
    // Runs back from the final, because a stage can be ordered only against a later one that
    // already has its final order.
    for (int stage = Count(bracket) - 1; stage > 0; --stage)
        LineUpWith(bracket[stage - 1], bracket[stage]);
    return bracket;
}

bool Standings::OpensOnTheFinals(std::string_view continentalID, int currentRound)
{
    constexpr int kGreaterCupsLastGroupRound = 3;
    constexpr int kOtherCupsLastGroupRound = 1;
    // In its last group round a cup still opens on the groups: the Champions League switches at
    // round 4, the others at round 2.
    return currentRound >
           (continentalID == CompID::kChampionsLeague ? kGreaterCupsLastGroupRound : kOtherCupsLastGroupRound);
}

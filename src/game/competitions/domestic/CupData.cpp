/*
 * Holds the rounds of a national cup and counts down the undecided ties in each. Every result
 * comes in through ReportMatchResult, which pays prizes, arranges a replay or takes one tie off
 * the count; at zero, RoundComplete draws the next round. The counts can also be rebuilt from the
 * fixture list, which AddRound and Reset do for rounds already begun. Rounds must be added in
 * order from 1, because they are looked up by position.
 */
#include "game/competitions/domestic/CupData.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "game/calendar/DateManager.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/competitions/CompetitionManager.h"
#include "game/competitions/Knockout.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "text/Localization.h"

#include <algorithm>

namespace {

// Higher numbers are lower tiers, so cups of tiers 1 and 2 share the gate.
constexpr int kLowestTierThatSharesTheGate = 2;

bool HasBegun(const CupData::Round& round)
{
    // Goes by the first leg's date, so a round needs at least one target date.
    return DateManager::GetFixtureWeek() >= round._targetDates.front().targetWeek;
}

/// The days on which the fixture list may hold the finished season or the next one.
bool IsTurnOfSeason()
{
    return Today().Month() == DateManager::startMonth && Today().Day() <= DateManager::startDay;
}

// The cups table names its rounds in English; each language writes them its own way.
std::string InLanguage(std::string_view roundName)
{
    // "Round 3" gives the text for Cup.Round with 3 in it. A prefix without a number after it
    // gives nothing, and the name goes on to the later checks.
    const auto numbered = [&](std::string_view prefix, const char* key) -> std::optional<std::string> {
        if (!roundName.starts_with(prefix))
            return std::nullopt;
        const std::optional<int> number = ParseInt(roundName.substr(prefix.size()));
        return number ? std::optional(Localization::Format(key, *number)) : std::nullopt;
    };
    if (auto text = numbered("Qualifying Round ", "Cup.QualifyingRound"))
        return *text;
    if (auto text = numbered("Round ", "Cup.Round"))
        return *text;
    for (const auto& [name, key] :
         {std::pair{"Quarter Final", "Cup.QuarterFinal"}, {"Semi Final", "Cup.SemiFinal"}, {"Final", "Cup.Final"}})
        if (roundName == name)
            return Localization::Text(key);
    // A name that matches no pattern is shown as the table has it.
    return std::string(roundName);
}

} // namespace

CupData::CupData(std::string_view id, std::string_view name, std::string_view shortName, Country country, int tier)
{
    _compID = id;
    _displayName = name;
    _displayNameShort = shortName;
    _country = country;
    _tier = tier;
}

void CupData::AddRound(int roundIndex, std::string_view roundName, RoundType roundType,
                       std::vector<std::string> participatingLeagues, std::vector<TargetDate> targetDates,
                       std::vector<Participants> addedParticipants)
{
    for (TargetDate& date : targetDates)
        date.round = roundIndex;
    // Read before the dates are moved into the round.
    const int matchCount = targetDates.front().matchCount;
    Round round{roundIndex,
                std::string(roundName),
                roundType,
                std::move(participatingLeagues),
                matchCount,
                matchCount,
                std::move(addedParticipants),
                std::move(targetDates)};
    // A round that may already have results takes its count from the fixtures, since the full
    // count would wait for ties that are already settled.
    if (HasBegun(round) || IsTurnOfSeason())
        round._matchesRemaining = CountUndecidedTies(round);
    _rounds.push_back(std::move(round));
}

void CupData::Reset()
{
    for (Round& round : _rounds)
        round._matchesRemaining = HasBegun(round) ? CountUndecidedTies(round) : round._matchCount;
}

int CupData::CountUndecidedTies(const Round& round) const
{
    // Each undecided tie has exactly one match left that can decide it, unless first legs are still to come.
    const std::vector<Fixture*> fixtures = Knockout::RoundFixtures(_compID, round._roundIndex);
    if (fixtures.empty())
        return round._matchCount;
    // In two-leg rounds only second legs count. With 4 ties, 8 fixtures and one tie finished, 3
    // second legs are unplayed, so the answer is 3. In a replay round, a drawn match is played and
    // its replay is not, so the tie still counts once.
    const auto countUnplayed = [&](bool secondLegsOnly) {
        return static_cast<int>(std::ranges::count_if(fixtures, [=](const Fixture* fixture) {
            return !fixture->_played && (!secondLegsOnly || Knockout::FollowsEarlierMatch(*fixture));
        }));
    };
    // PairUp gives clubs to all of a round's fixtures together, so the first one tells whether the
    // draw has been made.
    const bool isDrawn = fixtures.front()->_homeTeam != nullptr;
    return isDrawn ? countUnplayed(round._roundType == RoundType::TwoLeg) : round._matchCount;
}

const CupData::Round* CupData::GetRound(int roundIndex) const
{
    // Rounds count from 1 but the vector from 0: round 1 is _rounds[0].
    return roundIndex >= 1 && roundIndex <= GetRoundCount() ? &_rounds[roundIndex - 1] : nullptr;
}

CupData::Round* CupData::FindRound(int roundIndex)
{
    return GetRound(roundIndex) ? &_rounds[roundIndex - 1] : nullptr;
}

std::string CupData::GetRoundName(int roundIndex) const
{
    if (const Round* round = GetRound(roundIndex))
        return InLanguage(round->_roundName);
    Log::Error("Round of tournament wanted but does not exist: {0}{1}", _displayName, roundIndex);
    return {};
}

Club* CupData::GetCupWinner() const
{
    const std::vector<Fixture*> finals = Knockout::RoundFixtures(_compID, GetRoundCount());
    return finals.empty() ? nullptr : finals.front()->GetWinner();
}

// The fixture must already carry its result. The early returns leave the count alone because the
// tie is still open; every other path ends at the countdown below.
void CupData::ReportMatchResult(Fixture& fixture, bool skipChecks)
{
    Round* round = FindRound(fixture._round);
    if (!round)
        return;

    if (round->_roundType == RoundType::TwoLeg) {
        // The leg that leaves its tie unfinished stops here, so two legs take only one off the
        // count.
        if (!ReportLeg(*round, fixture))
            return;
    } else if (Knockout::FollowsEarlierMatch(fixture)) {
        // A replay settles the tie but carries no prize.
    } else if (round->_roundType == RoundType::ReplayOnDraw && Knockout::IsLevel(fixture)) {
        // The tie stays in the count until its replay is reported, which takes the branch above.
        ArrangeReplay(fixture);
        return;
    } else {
        GiveResultAward(fixture, fixture.GetWinner(), fixture.GetLoser());
    }

    if (--round->_matchesRemaining == 0)
        RoundComplete(round, skipChecks);
}

// Finds the tie by comparing addresses, so `leg` must be the stored fixture itself and not a copy.
// It may be either leg; nothing is paid until both have been played.
bool CupData::ReportLeg(const Round& round, const Fixture& leg) const
{
    for (const Fixture* second : Knockout::RoundFixtures(_compID, round._roundIndex)) {
        const std::optional<Tie> tie = Knockout::TieOf(*second);
        if (!tie || (second != &leg && &tie->first != &leg))
            continue;
        if (!tie->first._played || !second->_played)
            return false;
        // A level tie goes to the winner of the second leg's shoot-out, any other to the winner
        // over both legs, who may have lost the leg being reported.
        if (tie->IsLevel() && second->_homePenalties != second->_awayPenalties)
            GiveResultAward(leg, second->GetWinner(), second->GetLoser());
        else if (!tie->IsLevel())
            GiveResultAward(leg, tie->Winner(), tie->Loser());
        return true;
    }
    return false;
}

// Winner and loser are passed in because those of a two-leg tie can differ from those of the
// fixture. The fixture supplies only the round and the type; other types than a domestic cup pay
// nothing.
void CupData::GiveResultAward(const Fixture& fixture, Club* winner, Club* loser) const
{
    if (!winner || !loser || fixture._fixtureType != FixtureType::DomCup)
        return;
    const auto prize = [&](int result) {
        return CompetitionManager::GetDomesticCupAwardMoney(_tier, fixture._round, GetRoundCount(), result);
    };
    winner->Finances().GrantAwardMoney(prize(ResultCode::kWin));
    if (const int consolation = prize(ResultCode::kDefeat); consolation > 0)
        loser->Finances().GrantAwardMoney(consolation);
}

bool CupData::GoToExtraTime(const Fixture& fixture) const
{
    const Round* round = GetRound(fixture._round);
    if (!round)
        return false;
    if (round->_roundType == RoundType::TwoLeg) {
        // A first leg has no tie to look at yet, so it ends level without extra time.
        const std::optional<Tie> tie = Knockout::TieOf(fixture);
        return tie && tie->IsLevel();
    }
    // In a replay round the first match may end level, because a second one follows; only the
    // replay itself goes to extra time.
    const bool canBeReplayed = round->_roundType == RoundType::ReplayOnDraw && !Knockout::FollowsEarlierMatch(fixture);
    return Knockout::IsLevel(fixture) && !canBeReplayed;
}

int CupData::GetRevenueType(const Fixture& fixture) const
{
    // Tested first, so the final is on neutral ground whatever the cup's tier.
    if (fixture._round == GetRoundCount())
        return RevenueType::kNeutralVenue;
    return _tier <= kLowestTierThatSharesTheGate ? RevenueType::kSharedGate : RevenueType::kHomeGate;
}

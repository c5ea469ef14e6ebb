/*
 * Carries a continental season around its group stage: qualifying draws, knockout rounds, the
 * final, prizes and the reload. A match result enters through ReportMatchResult, which hands it on
 * by round number to a qualifying, group, knockout or final step. _matchesRemaining counts the
 * current round down, and the match that brings it to zero sets off the next draw. StartRound sets
 * the round and its counter together, and LoadRound works both out again from the fixtures that
 * are still unplayed.
 */
#include "game/competitions/continental/ContinentalCup.h"

#include "base/Random.h"
#include "game/calendar/FixtureManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/competitions/CompetitionManager.h"
#include "game/competitions/Knockout.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "game/messages/RateAppManager.h"
#include "game/messages/news/Newspaper.h"
#include "game/rewards/AchievementManager.h"
#include "game/rewards/RewardsList.h"
#include "game/squad/morale/MoraleManager.h"

#include <algorithm>

ContinentalCup::ContinentalCup(const Format& format) : _format(format)
{
    _compID = format.id;
}

void ContinentalCup::TakeNames()
{
    _displayName = CompetitionManager::GetCompetitionName(_compID);
    _displayNameShort = CompetitionManager::GetShortCompetitionName(_compID);
}

std::vector<Fixture*> ContinentalCup::FixturesOf(int round) const
{
    std::vector<Fixture*> fixtures = Knockout::RoundFixtures(_compID, round);
    // The sort gives each match a fixed index. Two-leg draws put the first leg of tie i at index i
    // and the second at i + ties, and the group draw and its reload count on the same order.
    std::ranges::sort(fixtures, {}, &Fixture::_gameID);
    return fixtures;
}

std::vector<Club*> ContinentalCup::ClubsIn(int round) const
{
    std::vector<Club*> clubs;
    for (const Fixture* fixture : FixturesOf(round))
        for (Club* club : {fixture->_homeTeam, fixture->_awayTeam})
            if (club && std::ranges::find(clubs, club) == clubs.end())
                clubs.push_back(club);
    return clubs;
}

// A round without fixtures counts as played, since all_of is true for an empty list.
bool ContinentalCup::IsRoundPlayed(int round) const
{
    return std::ranges::all_of(FixturesOf(round), &Fixture::_played);
}

void ContinentalCup::Pay(Club& club, int prizeRow, int result) const
{
    if (const int prize = CompetitionManager::GetInternationalCupAwardMoney(_compID, prizeRow, result); prize > 0)
        club.Finances().GrantAwardMoney(prize);
}

void ContinentalCup::StartRound(int round, int matches)
{
    _currentRound = round;
    _matchesRemaining = matches;
}

// Needs two clubs for each tie. With 20 legs there are 10 ties, and after the shuffle club 0 meets
// club 10 in legs 0 and 10. Too few clubs make at() throw; surplus clubs are left out of the draw.
void ContinentalCup::DrawQualifyingRound(int round, std::vector<Club*> clubs)
{
    Random::source.Shuffle(clubs);
    const std::vector<Fixture*> legs = FixturesOf(round);
    const int ties = std::ssize(legs) / 2;
    for (int i = 0; i < ties; ++i)
        Knockout::DrawTie(*legs[i], *legs[i + ties], clubs.at(i), clubs.at(i + ties));
    StartRound(round, ties);
}

// The order of the operands matters: a first leg stops at the left one and leaves the counter
// alone, so a round of eight ties counts down from 8 and not from 16.
bool ContinentalCup::CompletesRound(const Fixture& leg)
{
    return Knockout::FollowsEarlierMatch(leg) && --_matchesRemaining == 0;
}

void ContinentalCup::ReportMatchResult(Fixture& fixture, bool /*skipChecks*/)
{
    const int round = fixture._round;
    if (round < 1 || round > _format.finalRound)
        return;

    if (round < _format.groupRound) {
        ReportQualifier(fixture);
    } else if (round == _format.groupRound) {
        PayGroupMatch(fixture);
        // The result goes into the table before the countdown, because the last match starts
        // EndGroupStage, which reads the final places.
        RecordGroupResult(fixture);
        if (--_matchesRemaining == 0)
            EndGroupStage();
    } else if (round == _format.finalRound) {
        ReportFinal(fixture);
    } else if (CompletesRound(fixture)) {
        EndKnockoutRound(round);
    }
}

bool ContinentalCup::GoToExtraTime(const Fixture& fixture) const
{
    const std::optional<Tie> tie = Knockout::TieOf(fixture);
    if (!tie)
        return fixture._round == _format.finalRound && Knockout::IsLevel(fixture);
    // Away goals count only after the groups.
    return tie->IsLevel() && (fixture._round < _format.groupRound || tie->AreAwayGoalsLevel());
}

void ContinentalCup::EndKnockoutRound(int round)
{
    std::vector<Club*> winners;
    for (const Tie& tie : Knockout::PlayedTies(_compID, round, _displayName))
        winners.push_back(tie.Winner());
    // DrawNextRound pairs neighbours in this list, so the shuffle is what makes the draw random.
    Random::source.Shuffle(winners);
    DrawNextRound(round, winners);
}

void ContinentalCup::DrawNextRound(int round, const std::vector<Club*>& winners)
{
    const std::vector<Fixture*> fixtures = FixturesOf(round + 1);
    const int ties = std::ssize(winners) / 2;
    // Two legs need as many fixtures as there are winners: 8 winners make 4 ties with 8 legs,
    // while the 2 finalists find a single fixture and play one match.
    const bool twoLegs = fixtures.size() == winners.size();
    for (int i = 0; i < ties; ++i) {
        if (twoLegs)
            Knockout::DrawTie(*fixtures[i], *fixtures[i + ties], winners[2 * i], winners[2 * i + 1]);
        else
            FixtureManager::SetClubs(*fixtures.at(i), winners[2 * i], winners[2 * i + 1]);
    }
    StartRound(round + 1, ties);
    for (Club* winner : winners)
        Pay(*winner, round + _format.prizeOffset, ResultCode::kWin);
}

void ContinentalCup::ReportFinal(const Fixture& fixture) const
{
    Club* winner = fixture.GetWinner();
    Club* loser = fixture.GetLoser();
    if (!winner || !loser)
        return;
    RecordHolder(*winner);
    User().competitionHistoryManager.AddCupWinner(_compID, winner->_clubID, true);
    Pay(*winner, _format.finalRound + _format.prizeOffset, ResultCode::kWin);
    Pay(*loser, _format.finalRound + _format.prizeOffset, ResultCode::kDefeat);

    if (!IsMyClub(winner)) {
        if (!IsMyClub(loser))
            Newspaper::SetPendingNewspaper(NewsPaperHeadline::TeamWinsCups,
                                           {.param1 = winner->_clubID, .text = _compID});
        return;
    }
    MoraleManager::UpdateConfidenceImmediatlyAfterWinningCompetition();
    User().IncreaseCupWins(_compID, Today().Year());
    RewardUser();
    // The treble is tested inside the double, so a club with all three titles unlocks both
    // achievements.
    if (winner->HasWonLeague()) {
        AchievementManager::UnlockAchievement(Achievement::WinLeagueAndCupDouble);
        if (winner->HasWonDomesticCup())
            AchievementManager::UnlockAchievement(Achievement::DoTheTreble);
    }
    RateAppManager::RateOurApp();
}

void ContinentalCup::RewardUser() const
{
    RewardsList::NewReward(Reward::RewardType::WinChampionsLeague);
    AchievementManager::UnlockAchievement(Achievement::WinChampionsLeague);
}

// The order is fixed: SeatGroups fills the seats and empties the table lines, ReplaceDuplicates
// needs every seat filled, and the replay then adds the played matches from zero. Before the group
// draw only the round and its counter are restored.
void ContinentalCup::Load()
{
    LoadRound();
    if (!AreGroupsDrawn())
        return;
    SeatGroups();
    ReplaceDuplicates();
    ReplayGroupResults();
}

void ContinentalCup::LoadRound()
{
    TakeNames();
    const std::vector<Fixture*> season = Knockout::ByDate(FixtureManager::GetAllFixturesForCompetition(_compID));
    // The earliest unplayed match names the current round. When all are played, _currentRound
    // keeps the value it had.
    if (const auto next = std::ranges::find(season, false, &Fixture::_played); next != season.end())
        _currentRound = (*next)->_round;

    const std::vector<Fixture*> fixtures = FixturesOf(_currentRound);
    const auto isSecondLeg = [](const Fixture* fixture) { return Knockout::FollowsEarlierMatch(*fixture); };
    // Counts the way CompletesRound does: in a two-leg round only the second legs matter, so eight
    // ties with five second legs to come give 5.
    const bool twoLegs = std::ranges::any_of(fixtures, isSecondLeg);
    _matchesRemaining = static_cast<int>(std::ranges::count_if(
        fixtures, [&](const Fixture* fixture) { return !fixture->_played && (!twoLegs || isSecondLeg(fixture)); }));
}

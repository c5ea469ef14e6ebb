/*
 * Makes the draw for each round and sets up replays. RoundComplete gathers the winners of the
 * finished round, adds the clubs that enter at the next one, shuffles them all and lets PairUp
 * write them into fixtures that already exist. The steps depend on that order: entrants are
 * checked against the winners, and pairing goes purely by position in the shuffled list. A wrong
 * number of clubs throws before any fixture is given its clubs.
 */
#include "base/Lists.h"
#include "base/Random.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/generation/FixtureGenerator.h"
#include "game/clubs/Club.h"
#include "game/competitions/Knockout.h"
#include "game/competitions/domestic/CupData.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace {

constexpr int kDaysUntilReplay = 3;

/// A match that either club already has on the day of a cup tie is put back a day.
void ClearTheDayFor(const Fixture& tie)
{
    // Each club has at most one match moved, the first found on that day. The tie itself is left
    // out, or it would clash with itself once it is in the fixture list.
    for (const Club* club : {tie._homeTeam, tie._awayTeam}) {
        const std::vector<Fixture*> fixtures = FixtureManager::GetAllFixturesForClub(club);
        const auto clash = std::ranges::find_if(
            fixtures, [&](const Fixture* other) { return other != &tie && other->_matchDate == tie._matchDate; });
        if (clash != fixtures.end())
            FixtureManager::SetDate(**clash, tie._matchDate.AddDays(1));
    }
}

// A low rank is a good place, so Top sorts upwards. AddEntrants takes clubs from the front of the
// result.
void PutInOrderOfEntry(std::vector<Club*>& clubs, CupData::RankPref rankPref)
{
    if (rankPref == CupData::RankPref::Top)
        std::ranges::stable_sort(clubs, std::less{}, &Club::_lastSeasonRank);
    else if (rankPref == CupData::RankPref::Bottom)
        std::ranges::stable_sort(clubs, std::greater{}, &Club::_lastSeasonRank);
    else
        Random::source.Shuffle(clubs);
}

} // namespace

void CupData::ArrangeReplay(const Fixture& drawn) const
{
    Fixture replay;
    replay._compID = _compID;
    replay._fixtureType = FixtureType::DomCup;
    replay._round = drawn._round;
    // Links the replay to the drawn match. With the round number copied too, the replay is found
    // among the same round's fixtures.
    replay._replay = drawn._gameID;
    replay._matchDate = drawn._matchDate.AddDays(kDaysUntilReplay);
    // The clubs swap grounds for the replay.
    replay._homeTeam = drawn._awayTeam;
    replay._homeTeamID = drawn._awayTeamID;
    replay._awayTeam = drawn._homeTeam;
    replay._awayTeamID = drawn._homeTeamID;

    ClearTheDayFor(replay);
    const int gameID = FixtureManager::AddFixture(std::move(replay));
    // The local replay has been moved from, so the stored fixture is fetched by its ID.
    FixtureGenerator::ResheduleGameIfCupClash(*FixtureManager::GetFixture(gameID));
}

void CupData::RoundComplete(const Round* round, bool skipChecks)
{
    // No round counts as round 0, so the first draw of the season makes round 1 with entrants
    // only.
    const int completed = round ? round->_roundIndex : 0;
    if (completed == GetRoundCount()) {
        CupFinalDecided();
        return;
    }
    Round* next = FindRound(completed + 1);
    if (!next)
        throw std::runtime_error(
            fmt::format("Round of tournament wanted but does not exist: {}{}", _displayName, completed + 1));

    std::vector<Club*> participants = round ? WinnersOf(*round) : std::vector<Club*>();
    AddEntrants(*next, participants);
    // This shuffle is the draw itself; without it winners would meet in fixture order and new
    // entrants would meet each other.
    Random::source.Shuffle(participants);
    const std::vector<Fixture*> fixtures = PairUp(*next, participants);
    next->_matchesRemaining = next->_matchCount;

    // The clubs are already set and their days cleared by now; skipping leaves out only the
    // rescheduling and the mail.
    if (skipChecks)
        return;
    for (Fixture* fixture : fixtures)
        FixtureGenerator::ResheduleGameIfCupClash(*fixture);
    for (const Fixture* fixture : fixtures)
        CheckForClubCupDrawMessages(*fixture);
}

std::string CupData::Describe(const Round& round) const
{
    return fmt::format("{} round {}", _displayName, round._roundIndex);
}

std::vector<Club*> CupData::WinnersOf(const Round& round) const
{
    std::vector<Club*> winners;
    if (round._roundType == RoundType::TwoLeg) {
        for (const Tie& tie : Knockout::PlayedTies(_compID, round._roundIndex, _displayName)) {
            if (tie.IsLevel())
                throw std::runtime_error("Winner not decided in a leg of " + Describe(round));
            winners.push_back(tie.Winner());
        }
        return winners;
    }
    for (const Fixture* fixture : Knockout::RoundFixtures(_compID, round._roundIndex)) {
        // A level match in a replay round has no winner to give. Its replay has the same round
        // number and supplies the winner when the loop reaches it.
        const bool wasReplayed = round._roundType == RoundType::ReplayOnDraw && Knockout::IsLevel(*fixture);
        if (!fixture->_played || wasReplayed)
            continue;
        if (!fixture->GetWinner())
            throw std::runtime_error("A match did not have a winner where a winner was required in " + Describe(round));
        winners.push_back(fixture->GetWinner());
    }
    return winners;
}

void CupData::AddEntrants(const Round& round, std::vector<Club*>& participants) const
{
    for (const Participants& entry : round._addParticipants) {
        // The clubs already in are left out, and the list grows with each entry, so two entries
        // for the same tier cannot pick one club twice. Eligibility goes by the present tier, the
        // order by last season's rank.
        std::vector<Club*> candidates = Filter(AllClubs(), [&](Club* club) {
            return club->GetCountry() == entry._country && club->GetTier(false) == entry._tier &&
                   !Contains(participants, club);
        });
        // Must come before the insert, which would otherwise read past the end of the candidates.
        if (std::ssize(candidates) < entry._count)
            throw std::runtime_error(fmt::format("Not enough clubs to fill out tournament: {} from {} tier {}",
                                                 Describe(round), EnumName(entry._country), entry._tier));
        PutInOrderOfEntry(candidates, entry._rankPref);
        participants.insert(participants.end(), candidates.begin(), candidates.begin() + entry._count);
    }
}

std::vector<Fixture*> CupData::PairUp(const Round& round, const std::vector<Club*>& participants) const
{
    std::vector<Fixture*> fixtures = Knockout::RoundFixtures(_compID, round._roundIndex);
    if (round._roundType == RoundType::TwoLeg) {
        // Two legs and two clubs to a tie make these numbers equal.
        if (participants.size() != fixtures.size())
            throw std::runtime_error("Incorrect number of participants for " + Describe(round));
        // Sorting by date puts the first legs in the front half. With 8 fixtures there are 4 ties,
        // and tie 0 takes fixtures 0 and 4 and participants 0 and 4.
        fixtures = Knockout::ByDate(std::move(fixtures));
        const std::size_t ties = fixtures.size() / 2;
        for (std::size_t i = 0; i < ties; ++i) {
            Knockout::DrawTie(*fixtures[i], *fixtures[i + ties], participants[i], participants[i + ties]);
            ClearTheDayFor(*fixtures[i]);
            ClearTheDayFor(*fixtures[i + ties]);
        }
        return fixtures;
    }

    if (participants.size() != 2 * fixtures.size())
        throw std::runtime_error(
            fmt::format("Incorrect number of participants for {} {} found", Describe(round), participants.size()));
    // Neighbours in the list meet: fixture 0 takes participants 0 and 1, fixture 1 takes 2 and 3.
    for (std::size_t i = 0; i < fixtures.size(); ++i) {
        FixtureManager::SetClubs(*fixtures[i], participants[2 * i], participants[2 * i + 1]);
        ClearTheDayFor(*fixtures[i]);
    }
    return fixtures;
}

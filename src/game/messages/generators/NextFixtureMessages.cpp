/*
 * Prepares the user for the club's next match, with a request for a luxury stay before a big tie
 * and a word on resting players before an easy one. Club::CheckForNextFixtureMessages finds the
 * fixture and the opponent, then applies the two tests independently, so one fixture can bring
 * both messages. It does nothing without a manager, a next fixture or an opponent.
 */
#include "base/Lists.h"
#include "game/calendar/FixtureManager.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/messages/generators/ClubSituation.h"

namespace {

constexpr int kPlayoffFinalRound = 2;
constexpr int kRatingGapThatMakesAnEasyGame = 20;

bool DeservesLuxuryStay(const Fixture& fixture, bool away)
{
    // Zero in the final round. It is a lambda so that the competition is looked up only for the
    // cups that need it.
    const auto roundsToGo = [&] { return CompetitionManager::GetRoundCount(fixture._compID) - fixture._round; };
    switch (fixture._fixtureType) {
    case FixtureType::Euro:
    case FixtureType::Champs:
    case FixtureType::Copa: return away || roundsToGo() == 0;
    // A domestic cup earns the stay in the final or away in one of the last three rounds. In a cup
    // of six rounds, an away tie in round 4 qualifies and one in round 3 does not.
    case FixtureType::DomCup: return roundsToGo() == 0 || (away && roundsToGo() <= 2);
    case FixtureType::Playoffs: return away || fixture._round == kPlayoffFinalRound;
    default: return false;
    }
}

bool IsEasyGame(const Club& club, const Club& opponent)
{
    // A larger tier number means a lower division: the opponent must be at least two tiers down,
    // or rated more than 20 points lower.
    return opponent._tier > club._tier + 1 ||
           opponent.GetClubRating() < club.GetClubRating() - kRatingGapThatMakesAnEasyGame;
}

// An assertive manager says whether he will rest players; a milder one asks.
void DiscussSelection(Staff& manager, const Fixture& fixture)
{
    // Four days before the match this gives a delay of three, so the message arrives the day
    // before it.
    const MessageOptions onTheEve{.delay = fixture._matchDate - Today() - 1};
    if (IsOneOf(manager._personality, 4, 5)) {
        Post(manager, MessageType::ManagerSelectionChoice, onTheEve);
        return;
    }
    Post(manager, MessageType::ManagerSelectionQ,
         TwoButtons(ScriptLocalization::ManagerSelectionStrongestTeam, ScriptLocalization::ManagerSelectionRestPlayers,
                    onTheEve));
}

} // namespace

void Club::CheckForNextFixtureMessages()
{
    Staff* manager = GetManager();
    const Fixture* next = FixtureManager::GetNextFixtureForClub(this);
    if (!manager || !next)
        return;
    const bool away = next->_awayTeam == this;
    const Club* opponent = away ? next->_homeTeam : next->_awayTeam;
    if (!opponent)
        return;

    const bool userIsManager = User().IsManager();
    if (DeservesLuxuryStay(*next, away)) {
        Post(userIsManager ? MessageSpeaker(this) : MessageSpeaker(manager), MessageType::ManagerRequestsLuxuryStay,
             TwoButtons(ScriptLocalization::BtnNo, ScriptLocalization::ButtonOkay, {.delay = 1}));
    }
    // A user who is the manager picks the team himself, so nobody discusses it with him.
    if (!userIsManager && IsEasyGame(*this, *opponent))
        DiscussSelection(*manager, *next);
}

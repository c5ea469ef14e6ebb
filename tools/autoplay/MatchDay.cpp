// The automatic player's match day: it takes the line-up that is proposed, and watches the match live.

#include "autoplay/AutoPlayer.h"

#include "game/calendar/GameController.h"
#include "game/calendar/LeftMatchMark.h"
#include "game/clubs/Club.h"
#include "game/core/DataManager.h"
#include "game/core/Fixture.h"
#include "game/match/MatchEngine.h"
#include "game/match/MatchSquad.h"
#include "game/squad/SquadController.h"

namespace {

constexpr float kSecondsPerFrame = 10; // Longer than any pause of a match.
constexpr int kMostFramesInAMatch = 20'000;

void PickSide(const Club& club, const Club& opponent, bool atHome, SelectionPreference policy)
{
    MatchSquad& side = club.Squad().GetMatchDaySquad();
    side.ResetFormation();
    side.PrepareGamePlan(club.GetClubRating(), opponent.GetClubRating(), atHome);
    club.Squad().AutoSelectSquad(policy);
}

void PickSides(const Fixture& fixture)
{
    if (fixture._fixtureType == FixtureType::U23) {
        std::vector<int> freeAgentsUsed;
        for (const Club* club : {fixture._homeTeam, fixture._awayTeam})
            club->Squad().GetU23MatchDaySquad(true, &freeAgentsUsed);
        return;
    }
    SelectionPreference home = SelectionPreference::Default;
    SelectionPreference away = SelectionPreference::Default;
    MatchEngine::GetSelectionPolicy(fixture, home, away);
    PickSide(*fixture._homeTeam, *fixture._awayTeam, true, home);
    PickSide(*fixture._awayTeam, *fixture._homeTeam, false, away);
}

} // namespace

void AutoPlayer::PlayMatch()
{
    Fixture* fixture = GameController::Instance().GetTodaysFixture();
    if (!fixture || fixture->_played)
        throw std::logic_error("There is no match to go to");
    PickSides(*fixture);

    MatchEngine engine;
    engine.PrepFixture(*fixture);
    engine.StartMatch();
    const int skipAtFrame = OneIn(2) ? _dice.Range(0, MatchEngine::kMatchTicks) : -1;
    for (int frame = 0; engine.IsActive(); ++frame) {
        if (frame == kMostFramesInAMatch)
            throw std::runtime_error("The match does not end");
        if (frame == skipAtFrame)
            engine.SkipToEnd();
        else
            engine.Update(kSecondsPerFrame);
    }
    LoadScene(SceneID::PostMatch);
}

void AutoPlayer::CloseMatchDay()
{
    LeftMatchMark::Set(false);
    DataManager::Instance().SaveGame();
    LoadScene(SceneID::Hub);
}

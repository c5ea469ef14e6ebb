/*
 * Finds the user's match and those beside it, names the occasion, and saves the career at the end.
 * It keeps no state of its own; fixtures, names and the career come from the game's managers on
 * each call.
 */
#include "game/match/day/MatchDay.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "game/calendar/FixtureQuery.h"
#include "game/calendar/GameController.h"
#include "game/calendar/LeftMatchMark.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/DataManager.h"
#include "game/core/Fixture.h"
#include "game/core/LoadingScene.h"
#include "game/core/World.h"
#include "text/Localization.h"

Fixture* MatchDay::TodaysMatch()
{
    Fixture* fixture = GameController::Exists() ? GameController::Instance().GetTodaysFixture() : nullptr;
    return fixture && fixture->_homeTeam && fixture->_awayTeam ? fixture : nullptr;
}

std::vector<Fixture*> MatchDay::FixturesAlongside(Fixture& fixture)
{
    auto fixtures = FixtureQuery{.compID = fixture._compID, .days = FixtureQuery::Days::Today}.Fixtures();
    std::erase_if(fixtures, [](const Fixture* other) { return !other->_homeTeam || !other->_awayTeam; });
    // The query covers today only, so a fixture of another day is added here, without the check
    // for clubs.
    if (!Contains(fixtures, &fixture))
        fixtures.push_back(&fixture);
    return fixtures;
}

std::string MatchDay::OccasionOf(const Fixture& fixture, std::string_view separator)
{
    if (fixture._fixtureType == FixtureType::U23)
        return Localization::Text("LineUp.Under23Match");
    // Leagues and super cups have shorter ids, and play-offs are the ones of five letters.
    const bool isCup = fixture._compID.size() > 3 && fixture._compID.size() != 5;
    // An id of 4 letters, or of 6 and more, asks for a round; one of 3 or 5 gets the name alone,
    // since an empty round drops the separator too.
    const std::string round = isCup ? CompetitionManager::GetRoundName(fixture._compID, fixture._round) : "";
    return CompetitionManager::GetCompetitionName(fixture._compID) +
           (round.empty() ? "" : std::string(separator) + round);
}

bool MatchDay::Close()
{
    try {
        LeftMatchMark::Set(false);
        LoadingScene::Saving(true);
        DataManager::Instance().SaveGame();
        LoadingScene::Saving(false);
        return true;
    } catch (const std::runtime_error& error) {
        // Success and failure both undo Saving(true). Only a runtime_error turns into false; other
        // exceptions reach the caller.
        LoadingScene::Saving(false);
        Log::Warning("The career was not saved after the match: {0}", error.what());
        return false;
    }
}

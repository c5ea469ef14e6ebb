#pragma once

#include "game/match/MatchEngine.h"
#include "game/match/live/Territory.h"

#include <vector>

class RandomSource;

/// What the commentator may say. The empty text is for a moment that he lets pass.
namespace CommentaryLines {

struct Line {
    std::string text;
    const Club* club = nullptr; ///< Whom it is about.
};

std::string Corner(const Player& taker, RandomSource& dice);
std::string Shot(ShotType shotType, const Player& striker, const Player* crosser, RandomSource& dice);
std::string Miss(RandomSource& dice);
std::string Save(const Player& goalKeeper, bool parry, RandomSource& dice);
std::string Goal(const Player& scorer, RandomSource& dice);
std::string Foul(bool isPenalty, MatchEngine::Card card, const Player& challenger, const Player& victim,
                 RandomSource& dice);
std::string NewGamePlan(const Club& club, const Staff* manager, GamePlan plan, bool areTied, RandomSource& dice);

/// Everything that fits a lull: who is on top or, when nobody is, the styles, the score and the lack of shots.
std::vector<Line> QuietRemarks(const Fixture& fixture, const MatchSquad& home, const MatchSquad& away,
                               Territory::Thirds thirds);

} // namespace CommentaryLines

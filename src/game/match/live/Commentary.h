#pragma once

#include "base/Random.h"
#include "game/match/live/CommentaryLines.h"

/// The running commentary on a live match: one line at a time, each for a second. It has dice of its own, so that
/// listening never changes a result.
class Commentary {
public:
    using Line = CommentaryLines::Line;

    /// Follows the match for as long as it lives. Without a `territory` it says nothing on where the play is.
    Commentary(MatchEngine& engine, const Territory* territory, uint64_t seed);
    Commentary(const Commentary&) = delete;

    /// Call once a frame.
    void Update(float frameTime);

    void AddCommentary(std::string newCommentary, const Club* club, float delay = 0);
    void ShowCommentary(Line line);
    /// Waits for a gap, in place of any earlier remark on that club's plan.
    void AddGamePlanCommentary(const Club& club, std::string commentaryText);

    /// Its text is empty between lines.
    const Line& GetLine() const { return _line; }
    Event<const Line&> LineChanged;

private:
    struct UpcomingCommentary {
        float delay;
        Line line;
    };

    void ShotMade(const Player& striker, bool onTarget, ShotType shotType);
    void GoalScored(const Player& scorer, ShotType shotType);
    void FoulEvent(bool isPenalty, MatchEngine::Card card, const Player& challenger, const Player& victim);
    void KickOff();
    void CornerTaken(const Player& cornerTaker);
    void SkipMatch();
    void SetupAdditionallCommentary(const Fixture& fixture, const MatchSquad& homeSquad, const MatchSquad& awaySquad,
                                    int matchTicks);
    void ShowGamePlanCommentaryIfPossible();
    bool CanPostMiscCommentary() const;
    const Club* ClubOf(const Player& player) const { return &_engine.ClubOf(_engine.SideOf(player)); }

    MatchEngine& _engine;
    const Territory* _territory;
    RandomSource _dice;
    std::vector<Connection> _connections;

    Line _line;
    float timeSinceLastCommentary = 0;
    std::vector<UpcomingCommentary> upcomingCommentary;
    std::array<Line, 2> gamePlanCommentary;
    /// How long the save or the miss follows the latest shot.
    float shotResultDelay = 0;
    const Player* lastCrosser = nullptr;
    int nextQuietCommentaryIdx = 0;
    bool skipMatch = false;
};

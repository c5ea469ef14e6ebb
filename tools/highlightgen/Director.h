#pragma once

#include "base/Random.h"
#include "highlightgen/Plays.h"
#include "highlightgen/Script.h"

enum class Ending { Goal, Miss, Save, TurnedBehind, Offside, Foul };

/// Turns a play and its ending into a script, touch by touch.
class Director {
public:
    /// Successive `variant`s get different shots and different saves.
    static Script Direct(const Play& play, Ending ending, int variant, RandomSource& random);

private:
    using Strike = Play::Strike;
    using Kind = Play::Kind;
    static constexpr float kGravity = 10.7f;

    /// A shot as it would fly if nobody touched it.
    struct Attempt {
        std::vector<Vec3> path;
        Vec3 keeper;
        /// Where in the path it passes the goalkeeper.
        size_t passing = 0;
        /// Which side of him: -1 or 1.
        float side = 1;
    };

    Director(Ending ending, int variant, RandomSource& random) : _ending(ending), _variant(variant), _random(random) {}

    int Now() const { return static_cast<int>(_script.ball.size()) - 1; }
    Vec3 Ball() const { return _script.ball.back(); }
    void Raise(int events, int delay = 0) { _script.events[Now() + delay] |= events; }
    void Mark(int slot, int frame, Vec3 at, bool firm = false) { _script.parts[slot].marks[frame] = {at.Flat(), firm}; }
    void Act(int slot, int from, int to, int sprite) { _script.parts[slot].acts.push_back({from, to, sprite}); }
    void Jump(int slot, int from, int to, float height) { _script.parts[slot].jumps.push_back({from, to, height}); }
    /// Of those who have had no part yet.
    int Nearest(Vec3 place, bool attacker) const;

    // The ball.
    std::vector<Vec3> Flight(Vec3 to, float seconds, float curl = 0, float arc = 1) const;
    void Follow(std::span<const Vec3> path) { _script.ball.insert(_script.ball.end(), path.begin(), path.end()); }
    /// `slowing` is how much faster than its average it sets off.
    void Roll(Vec3 to, float seconds, float slowing);
    void Rest(float seconds) { Roll(Ball(), seconds, 0); }
    /// Bounces on by itself, off the grass, the nets and the boards.
    void RunLoose(Vec3 velocity, float seconds);
    Vec3 Velocity() const { return (Ball() - _script.BallAt(Now() - 1)) * kFramesASecond; }

    // The build-up.
    void Begin(Kind kind, Vec3 at, const Play& play);
    void SetPiece(const Places& stations, Vec3 towards);
    void Carry(Vec3 to);
    void Pass(Kind kind, Vec3 to, bool last, bool offside);
    void RunOnTo(int runner, Vec3 to, float seconds, bool offside);
    void HandOver(int receiver);
    void Kick(Vec3 towards, int frames = 8);
    void Slide(int slot, Vec3 reaching, Vec3 way);
    void Head(int slot, Vec3 at, Vec3 towards);
    void MeetBall(Vec3 towards);
    static float MeetingHeight(Strike strike);

    // The finish.
    void Finish();
    Attempt Shoot(Vec3 aim);
    Vec3 OnTarget(float side, float nearest, float furthest);
    float OpenSide() const;
    /// Answers where he comes to lie.
    Vec3 Dive(const Attempt& attempt, float side, float distance, float height, int lateness);
    void Beaten(const Attempt& attempt);
    Vec3 Reach(const Attempt& attempt);
    void Rebound(Kind kind, Vec3 to, Strike next, bool offside);
    void Challenge();
    void Score();
    void Celebrate(int goalFrame);
    void Miss();
    void Save();
    void Hold(Vec3 keeper, float side);
    void TurnBehind();
    void FlyIntoStand(float seconds);
    void Despair(int slot, int from, int to);
    void Foul();

    Script _script;
    Ending _ending;
    int _variant;
    RandomSource& _random;
    int _holder = 0;
    int _passer = 0;
    /// How the next shot is struck.
    Strike _strike = Strike::Foot;
    /// What the ball was last played by, or is waiting for.
    Kind _last = Kind::Start;
};

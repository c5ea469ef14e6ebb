/*
 * Plays out the steps of a play, from its opening to the last touch before the finish, as ball
 * positions, marks and sprites in one script. Direct opens the play, sends each step to Carry,
 * Pass or Rebound, and then calls Finish. The length of the ball's path is the clock, so a man's
 * marks for a touch are set before the ball is moved on. `_holder` plays the ball next, `_passer`
 * gave it to him, and `_last` tells the next touch how the ball arrived.
 */
#include "highlightgen/Director.h"
#include "highlightgen/Shape.h"

using namespace Field;
using namespace KytData;

namespace {

// Yards a second.
constexpr float kDribble = 6.2f, kSprint = 7.4f;
/// From a man's middle to the ball at his foot.
constexpr float kStride = 0.6f;
/// How far a play strays from the drawing board.
constexpr float kVariation = 1.2f;

/// Where a man is who has the ball at his foot. Going up the pitch he keeps it to one side, or he would hide it.
Vec3 Behind(Vec3 ball, Vec3 way)
{
    // Straight up the pitch he is 0.6 behind the ball and 0.5 to the side; straight across it he
    // is only behind.
    return ball - way * kStride - way.Right() * (0.5f * std::abs(way.z));
}

bool IsPass(Play::Kind kind)
{
    // Relies on the order of Play::Kind: whatever stands between Pass and Loft is treated as a
    // pass.
    return kind >= Play::Kind::Pass && kind <= Play::Kind::Loft;
}

/// The step at which somebody can be caught offside: the last forward pass, or a shot that he follows up. 0 when
/// the play ends with the ball pulled back or struck from a dead ball.
size_t OffsideStep(const Play& play)
{
    constexpr float kRoomAheadOfBall = 6;
    // Searches from the end, passing over carries, and the first other step decides. A pass that
    // gains 5 yards gives 0, one that gains 6 gives its index. The play must have at least its
    // opening step, or size() - 1 would wrap round.
    for (size_t i = play.steps.size() - 1; i > 0; --i) {
        const Play::Step& step = play.steps[i];
        if (step.kind == Play::Kind::Carry)
            continue;
        const bool forward = step.kind != Play::Kind::Return && step.z - play.steps[i - 1].z >= kRoomAheadOfBall;
        return !IsPass(step.kind) || forward ? i : 0;
    }
    return 0;
}

} // namespace

Script Director::Direct(const Play& play, Ending ending, int variant, RandomSource& random)
{
    Director director(ending, variant, random);
    const Strike strike = ending == Ending::Foul ? Strike::Foot : play.strike;
    // Step 0 is the opening and the loop below starts at 1, so 0 can stand for "no such step".
    const size_t offsideStep = ending == Ending::Offside ? OffsideStep(play) : 0;
    director.Begin(play.steps[0].kind, {play.steps[0].x, 0, play.steps[0].z}, play);
    for (size_t i = 1; i < play.steps.size(); ++i) {
        const Play::Step& step = play.steps[i];
        // Strays up to 1.2 yards across the pitch but only 0.6 along it.
        const Vec3 to = {step.x + random.Range(-kVariation, kVariation), 0,
                         step.z + random.Range(-kVariation, kVariation) / 2};
        const bool last = i + 1 == play.steps.size();
        if (step.kind == Kind::Carry) {
            director.Carry(to);
        } else if (IsPass(step.kind)) {
            // Set before the pass, because a loft takes its height and its arc from the strike
            // that will meet it.
            director._strike = last ? strike : Strike::Foot;
            director.Pass(step.kind, to, last, i == offsideStep);
        } else {
            director.Rebound(step.kind, to, strike, i == offsideStep);
        }
    }
    // The play offers no offside of its own, so a rebound is added for a man to be caught from. It
    // falls 3 to 6 yards from the middle, on a side that alternates with the variant, and every
    // third variant comes off the post.
    if (ending == Ending::Offside && offsideStep == 0) {
        const Vec3 to = {(variant % 2 ? -1 : 1) * random.Range(3.0f, 6.0f), 0, std::max(52.0f, director.Ball().z + 2)};
        director.Rebound(variant % 3 ? Kind::Parried : Kind::OffThePost, to, Strike::Foot, true);
    }
    director.Finish();
    // A member is not moved out by itself on return; without the move the whole script would be
    // copied.
    return std::move(director._script);
}

int Director::Nearest(Vec3 place, bool attacker) const
{
    const Vec3 ball = Mix(Ball(), place, 0.5f);
    // Starting one past each goalkeeper keeps both of them out of the search.
    const int first = attacker ? 1 : kDefendingKeeper + 1;
    const auto distance = [&](int slot) {
        const Vec3 post =
            _script.stations ? (*_script.stations)[slot] : Shape::OpenPlay(slot, ball, Shape::DefensiveLine(ball));
        // The 1000 outweighs the distances on a pitch, so a man already used is taken only when
        // everybody on his side is.
        const bool taken = slot == _holder || !_script.parts[slot].marks.empty();
        return (post - place).Length() + (taken ? 1000 : 0);
    };
    int nearest = first;
    for (int slot = first + 1; slot < first + kTeamSize - 1; ++slot)
        nearest = distance(slot) < distance(nearest) ? slot : nearest;
    return nearest;
}

void Director::Begin(Kind kind, Vec3 at, const Play& play)
{
    const Vec3 next = play.steps.size() > 1 ? Vec3{play.steps[1].x, 0, play.steps[1].z} : kGoal;
    _script.ball = {at};
    if (kind == Kind::Start) {
        // The picture opens on a man already on the move.
        _script.ball = {at - Vec3{0, 0, 3.2f}};
        _holder = Nearest(at, true);
        Carry(at);
    } else if (kind == Kind::Tackle) {
        // The defender brings the ball out over about 6.8 yards, which makes two touches, and goes
        // down; the nearest attacker then becomes the holder.
        _script.ball = {at + Vec3{2, 0, 6.5f}};
        _holder = Nearest(at, false);
        Carry(at);
        Mark(_holder, Now(), at + Vec3{0.2f, 0, 0.9f});
        Act(_holder, Now() + 4, Now() + 20, Frame::FALL(4, 0));
        _holder = Nearest(at, true);
    } else if (kind == Kind::FreeKick) {
        // Four men for a direct shot, three when a plain pass follows, two otherwise. The stations
        // and the loop below must use the same number.
        const int wall = play.steps.size() == 1 ? 4 : play.steps[1].kind == Kind::Pass ? 3 : 2;
        SetPiece(Shape::ForFreeKick(at, wall), next);
        for (int slot = Shape::kWall; slot < Shape::kWall + wall; ++slot) {
            const Vec3 post = (*_script.stations)[slot];
            // SetPiece has already let the wait and the run-up pass, so Now() is the moment of the
            // kick and the wall leaps shortly after it.
            const int leap = Now() + _random.Range(4, 10);
            Mark(slot, 0, post);
            Mark(slot, leap + 44, post, true);
            Jump(slot, leap, leap + 40, 0.5f);
        }
    } else {
        SetPiece(kind == Kind::Corner ? Shape::ForCorner() : Shape::ForPenalty(), next);
    }
    // Set last, because Carry leaves Kind::Carry behind. After a tackle, Kick must find
    // Kind::Tackle here to make the winner slide in.
    _last = kind;
}

void Director::SetPiece(const Places& stations, Vec3 towards)
{
    constexpr float kWait = 0.75f, kRunUp = 0.85f;
    // Stored before the taker is chosen, since Nearest measures from these stations.
    _script.stations = stations;
    _holder = Nearest(Ball(), true);
    const Vec3 way = (towards - Ball()).Unit();
    const Vec3 start = Ball() - way * 3.6f - way.Right() * (_variant % 3 == 0 ? -1.4f : 1.4f);
    Mark(_holder, 0, start);
    Mark(_holder, Frames(kWait), start, true);
    // The ball's path has a single frame so far, so Now() is 0 and the whistle falls at the end of
    // the wait. Raised after the Rest, it would come too late.
    Raise(WHISTLE, Frames(kWait));
    Rest(kWait + kRunUp);
    // The ball has lain still for 1.6 seconds, so this is the frame in which it is struck.
    _script.restart = Now();
}

void Director::Carry(Vec3 to)
{
    constexpr float kTouch = 3.2f;
    const Vec3 from = Ball().Flat(), way = (to - from).Unit();
    // Ten yards make three touches of 3.3 yards each; a very short carry still gets one. Touches
    // on the way stray up to half a yard, but the last lands on `to`.
    const int touches = std::max(1, RoundToInt((to - from).Length() / kTouch));
    for (int touch = 1; touch <= touches; ++touch) {
        const Vec3 next = Mix(from, to, static_cast<float>(touch) / touches) +
                          way.Right() * (touch == touches ? 0 : _random.Range(-0.5f, 0.5f));
        const float seconds = (next - Ball()).Length() / kDribble;
        Mark(_holder, Now(), Behind(Ball(), way));
        Raise(SFX_BALLQUIET);
        // The first touch after a loft goes through the air instead of rolling.
        if (_last == Kind::Loft && touch == 1)
            Follow(Flight(next, seconds));
        else
            Roll(next, seconds, 0.75f);
    }
    _last = Kind::Carry;
}

void Director::Pass(Kind kind, Vec3 to, bool last, bool offside)
{
    const int receiver = kind == Kind::Return ? _passer : Nearest(to, true);
    const float distance = (to - Ball()).Length();
    float seconds = kind == Kind::Loft ? 0.55f + distance / 34 : 0.25f + distance / (kind == Kind::Through ? 17 : 21);
    if (kind == Kind::Return) {
        // The man who gave the ball needs time to arrive. If his last mark is 13.6 yards off and a
        // second old, at 6.8 yards a second the pass takes at least one second. He must have a
        // mark already, which his own kick gives him.
        const auto& [frame, mark] = *_script.parts[receiver].marks.rbegin();
        seconds = std::max(seconds, (to - mark.at).Length() / (kSprint - 0.6f) - (Now() - frame) / kFramesASecond);
    } else if (offside || kind == Kind::Through) {
        RunOnTo(receiver, to, seconds, offside);
    } else if (last) {
        // For the last pass he runs towards goal onto the ball, from at most 5.28 yards away, for
        // no more than 0.9 seconds.
        const float run = std::min(seconds, 0.9f);
        Mark(receiver, Now() + Frames(seconds - run), to - (kGoal - to).Unit() * (5.2f * run + kStride));
    }

    // Kick marks the present holder at the present ball, so it comes before the hand-over and
    // before the ball moves.
    Kick(to, kind == Kind::Loft ? 13 : 8);
    HandOver(receiver);
    if (kind == Kind::Loft) {
        const float driven = _strike == Strike::DivingHead ? 0.7f : 1.15f;
        // Only the last loft arrives at the height of the coming strike; earlier ones come down to
        // the ground.
        Follow(Flight(to + Vec3{0, last ? MeetingHeight(_strike) : 0, 0}, seconds,
                      _random.Range(-0.06f, 0.06f) * distance, driven));
    } else {
        Roll(to, seconds, kind == Kind::Through ? 0.55f : 0.3f);
    }
    _last = kind;
}

/// He starts level with the last defender, or two yards beyond him.
void Director::RunOnTo(int runner, Vec3 to, float seconds, bool offside)
{
    // The offside run is cut so that he starts ahead of the ball. With a gain of 10 yards in one
    // second he runs 4 and starts 6 beyond it; the line is then drawn 2 yards behind him.
    const float run = offside ? Clamp(to.z - Ball().z - 3.5f, 0.0f, 4 * seconds) : (kSprint - 0.9f) * seconds;
    const Vec3 start = to + Vec3{0.2f * Sign(to.x), 0, -1} * run;
    Mark(runner, Now(), start);
    _script.line = {Now(), start.z + (offside ? -2 : 1.4f)};
    if (offside)
        Raise(INTENTPASS);
}

void Director::HandOver(int receiver)
{
    // The old holder is remembered, so that a Return can find him.
    _passer = std::exchange(_holder, receiver);
}

void Director::Kick(Vec3 towards, int frames)
{
    const Vec3 way = (towards - Ball()).Flat().Unit();
    Raise(SFX_BALL);
    if (_last == Kind::Tackle)
        return Slide(_holder, Ball(), way);
    Mark(_holder, Now(), Behind(Ball(), way));
    Act(_holder, Now() - 6, Now() - 1, Frame::RUN(DirectionOf(way), 0));
    Act(_holder, Now() - 1, Now() + frames, Frame::SHIELD(DirectionOf(way)));
}

/// His boot gets there now.
void Director::Slide(int slot, Vec3 reaching, Vec3 way)
{
    // The marks straddle the present frame: he sets off 12 frames ago, meets the ball now and lies
    // there until frame 44.
    Mark(slot, Now() - 12, reaching - way * 2.2f);
    Mark(slot, Now(), reaching - way * 1.0f, true);
    Mark(slot, Now() + 18, reaching + way * 0.1f, true);
    Mark(slot, Now() + 44, reaching + way * 0.25f, true);
    Act(slot, Now() - 12, Now() + 44, Frame::SLIDE(DirectionOf(way)));
}

void Director::Head(int slot, Vec3 at, Vec3 towards)
{
    const int direction = DirectionOf(towards - at);
    Mark(slot, Now(), at);
    Mark(slot, Now() + 20, at + (towards - at).Flat().Unit() * 0.7f, true);
    // The leap is centred on the present frame, so he is in mid-jump when he meets the ball. The
    // holder goes higher than a man who challenges him.
    Jump(slot, Now() - 20, Now() + 20, slot == _holder ? 0.62f : 0.4f);
    Act(slot, Now() - 22, Now() - 12, Frame::JUMPHEAD(direction, 0));
    Act(slot, Now() - 12, Now() - 1, Frame::JUMPHEAD(direction, 1));
    Act(slot, Now() - 1, Now() + 18, Frame::JUMPHEAD(direction, 2));
}

// Pass ends its last loft at this height and MeetBall picks the matching movement, so the two must
// change together.
float Director::MeetingHeight(Strike strike)
{
    return strike == Strike::Head ? 2.5f : strike == Strike::DivingHead ? 0.95f : 0.5f;
}

void Director::MeetBall(Vec3 towards)
{
    if (_strike == Strike::Foot)
        return Kick(towards, 16);
    const Vec3 way = (towards - Ball()).Flat().Unit();
    Raise(SFX_BALL);
    if (_strike == Strike::Head)
        return Head(_holder, Ball() - way * 0.3f, towards);

    // He throws himself across the flight of the ball, which also shows him off.
    const Vec3 dive = (way + Vec3{-Sign(Velocity().x), 0, 0} * 0.9f).Unit();
    const int direction = DirectionOf(dive);
    Mark(_holder, Now() - 16, Ball() - dive * 2.2f);
    Mark(_holder, Now() + 14, Ball() + dive * 0.4f, true);
    Mark(_holder, Now() + 48, Ball() + dive * 0.7f, true);
    Jump(_holder, Now() - 16, Now() + 14, 0.45f);
    // The four sprites follow on without a gap from 16 frames before contact to 48 after, the span
    // of the marks above.
    Act(_holder, Now() - 16, Now() - 8, Frame::FALL(direction, 0));
    Act(_holder, Now() - 8, Now() + 14, Frame::DIVEHEAD(direction));
    Act(_holder, Now() + 14, Now() + 42, Frame::FALL(direction, 1));
    Act(_holder, Now() + 42, Now() + 48, Frame::FALL(direction, 0));
}

/*
 * Moves the twenty-two players through a script, one frame for each Step. First the shared view of
 * play is renewed: the expected ball, the back line and who closes down. Then each player in turn
 * either runs for his next mark or, if there is still time, steers towards a post that depends on
 * the phase of play. Velocity is added to position, and Animate picks the sprite last. Players are
 * updated in place, so later slots see where earlier ones have just gone. The script is held by
 * reference and must outlive the object.
 */
#include "highlightgen/Teams.h"

#include "highlightgen/Shape.h"

#include <ranges>

using namespace Field;
using namespace KytData;

namespace {

constexpr float kStep = 1 / kFramesASecond;
// A little under half a second at 72 frames a second.
constexpr int kAnticipation = 34; // Frames.

// Yards a second.
constexpr float kSetOffSpeed = 4.6f; // He leaves for a mark once it takes this much to get there.
constexpr float kWalk = 1.3f, kJog = 3.4f;
constexpr float kAcceleration = 11;
/// So near the goal, the ball is left to the goalkeeper.
constexpr float kKeepersBall = 6;

bool IsDefender(int slot)
{
    return slot > kDefendingKeeper;
}

} // namespace

Teams::Teams(const Script& script, RandomSource& random) : _script(script), _focus(script.BallAt(0).Flat())
{
    _line = std::min(Shape::DefensiveLine(_focus), script.line ? script.line->z - 1 : kGoalLine);
    for (int slot = 0; slot < kFigures; ++slot) {
        Runner& runner = _runners[slot];
        const bool inBackLine = slot >= kDefendingKeeper && slot <= kDefendingKeeper + 4;
        // The back four stray at most 0.32 yards in depth, so that their line still looks like
        // one.
        runner.quirk = slot % kTeamSize == 0
                           ? Vec3{}
                           : Vec3{random.Range(-1.8f, 1.8f), 0, random.Range(-1.6f, 1.6f) * (inBackLine ? 0.2f : 1)};
        runner.topSpeed = random.Range(6.0f, 7.0f);
        runner.strides = random.Value();
        runner.at = script.stations ? (*script.stations)[slot] : Shape::OpenPlay(slot, _focus, _line) + runner.quirk;
        runner.velocity = script.stations || slot % kTeamSize == 0 ? Vec3{} : Vec3{0, 0, 2.2f};
        if (const auto& marks = script.parts[slot].marks; !marks.empty()) {
            const auto& [frame, mark] = *marks.begin();
            // Nobody may start too far from his first mark. If it falls on frame 72, he begins
            // within 4.6 yards of it; on frame 0, right on it.
            runner.at = mark.at + (runner.at - mark.at).AtMost(kSetOffSpeed * std::max(frame, 0) * kStep);
        }
        Animate(slot);
    }
}

void Teams::Step()
{
    ++_frame;
    ReadThePlay();
    for (int slot = 0; slot < kFigures; ++slot) {
        Runner& runner = _runners[slot];
        // Animate leaves the height of a jump in `at`; it has to go before distances are taken for
        // the next move.
        runner.at.y = 0;
        if (!RunForMark(slot))
            KeepShape(slot);
        runner.at += runner.velocity * kStep;
        runner.at.z = std::min(runner.at.z, kEndBoards - 0.5f);
        Animate(slot);
    }
}

void Teams::ReadThePlay()
{
    int seen = _frame + kAnticipation;
    for (const int shot : _script.shots) {
        // A shot hides what follows it for as long as they normally look ahead. With a shot at
        // frame 200, they see the ball of frame 200 from frame 166 to 233, and that of 268 at
        // frame 234.
        if (_frame < shot + kAnticipation)
            seen = std::min(seen, shot);
    }
    // Covers 12% of the gap each frame, so a sudden change takes about 12 frames to be nearly four
    // fifths absorbed.
    _focus = Mix(_focus, _script.BallAt(seen).Flat(), 0.12f);
    _line = Shape::DefensiveLine(_focus);
    for (const Runner& attacker : std::span(_runners).first(kTeamSize)) {
        // An attacker on his way to a mark pulls the line back with him: at z = 50 and 5 yards a
        // second, it drops to 54 at least.
        if (attacker.boundFor >= _frame)
            _line = std::max(_line, std::min(54.5f, attacker.at.z + 0.6f * attacker.velocity.z + 1));
    }
    // The script's own line has the last word, over the drag above too. It sinks at 0.8 yards a
    // second and reaches its depth exactly on its frame.
    if (_script.line && _frame <= _script.line->frame)
        _line = _script.line->z - 0.8f * (_script.line->frame - _frame) * kStep;

    // The job of closing down changes hands only for somebody clearly nearer.
    const auto distance = [this](int slot) {
        return (_runners[slot].at - _focus).Length() - (slot == _presser ? 2.5f : 0);
    };
    _presser = std::ranges::min(std::views::iota(kDefendingKeeper + 1, kFigures), {}, distance);
    if ((_focus - kGoal).Length() < kKeepersBall)
        _presser = -1;
}

bool Teams::RunForMark(int slot)
{
    Runner& runner = _runners[slot];
    const auto next = _script.parts[slot].marks.lower_bound(_frame);
    if (next == _script.parts[slot].marks.end())
        return false;
    const auto& [frame, mark] = *next;
    // Counts the present frame, since this step still moves him. On the frame of the mark it is 1,
    // which takes him all the way and keeps the division below from zero.
    const int framesLeft = frame - _frame + 1;
    const Vec3 needed = (mark.at - runner.at) * (kFramesASecond / framesLeft);
    // Until he has set off he may put it off: 12 yards with 216 frames left needs 4 yards a
    // second, so he stays in the shape. With 65 frames or fewer left he goes in any case.
    if (runner.boundFor != frame && !mark.firm && needed.Length() < kSetOffSpeed && framesLeft > Frames(0.9f))
        return false;
    runner.boundFor = frame;
    // Far off he bends gently into his run; over the last five frames the weight is 1, so he
    // arrives on the spot. A firm mark takes the needed velocity at once.
    runner.velocity = Mix(runner.velocity, needed, mark.firm ? 1 : Clamp(5.0f / framesLeft, 0.11f, 1.0f));
    return true;
}

void Teams::KeepShape(int slot)
{
    Runner& runner = _runners[slot];
    const bool stopped = _frame >= _script.stoppage;
    // After a goal the scoring side may still run. Before a restart, everybody walks until 20
    // frames ahead of it.
    const bool strolling = (stopped && !(_script.scored && slot < kTeamSize)) || _frame < _script.restart - 20;
    const Vec3 post = stopped ? PostAfterStoppage(slot) : _script.stations ? PostAtSetPiece(slot) : Post(slot);
    // The pull fades with the distance, so he slows down as he arrives: one yard away he wants 1.7
    // yards a second.
    Vec3 wanted = ((post - runner.at) * 1.7f).AtMost(strolling ? kWalk : runner.topSpeed) + Elbowroom(slot);
    if (const Script::Act* act = ActOf(slot); act && Frame::THROW.Holds(act->sprite))
        wanted = {};
    runner.velocity += ((wanted.AtMost(runner.topSpeed) - runner.velocity) * 5).AtMost(kAcceleration) * kStep;
    GiveWay(slot);
}

/// Whoever is too slow to get out of the way is shouldered aside.
void Teams::GiveWay(int slot)
{
    constexpr float kShoulders = 1.0f;
    Runner& runner = _runners[slot];
    for (const Runner& other : _runners) {
        const Vec3 away = (runner.at - other.at).Flat();
        // Shifts the position itself, by a tenth of the overlap each frame. Men running for a mark
        // don't come through here, so they hold their course and the others yield.
        if (&other != &runner && slot != kDefendingKeeper && away.Dot(away) < kShoulders * kShoulders)
            runner.at += away.Unit() * (0.1f * (kShoulders - away.Length()));
    }
}

Vec3 Teams::Post(int slot) const
{
    Vec3 post = Shape::OpenPlay(slot, _focus, _line) + _runners[slot].quirk;
    if (slot == kDefendingKeeper)
        return post;
    // The quirk can carry him past the gap that OpenPlay leaves, so he is held short of the line
    // again.
    if (!IsDefender(slot))
        return {post.x, 0, std::min(post.z, _line - 1)};
    post = slot == _presser ? _focus + (kGoal - _focus).Unit() * 2.2f : Marking(post);
    const bool holdsLine = _script.line && _frame <= _script.line->frame;
    if (holdsLine && slot != _presser && slot <= kDefendingKeeper + 4)
        post.z = _line;
    return {post.x, 0, std::min(post.z, holdsLine ? _line : kGoalLine - 1)};
}

/// Drawn to the goal side of whoever comes into his zone.
Vec3 Teams::Marking(Vec3 zone) const
{
    constexpr float kZone = 8;
    Vec3 pull;
    // His own zone has a weight of 1, so he stays put when nobody is near. One attacker whose goal
    // side is 4 yards away weighs 1.1 and draws him about 2.1 yards.
    float weights = 1;
    for (const Runner& attacker : std::span(_runners).first(kTeamSize)) {
        const Vec3 goalSide =
            attacker.at.Flat() + attacker.velocity * 0.4f + (kGoal - attacker.at).Flat().Unit() * 1.5f;
        const float weight = 2.2f * std::max(0.0f, 1 - (goalSide - zone).Length() / kZone);
        pull += (goalSide - zone) * weight;
        weights += weight;
    }
    return zone + pull * (1 / weights);
}

/// They jostle until it is taken, and then go with the ball.
Vec3 Teams::PostAtSetPiece(int slot) const
{
    const Vec3 station = (*_script.stations)[slot], quirk = _runners[slot].quirk;
    if (slot % kTeamSize == 0)
        return slot == 0 || _frame < _script.restart ? station : Shape::Keeper(_focus);
    Vec3 post = station + Vec3{quirk.x, 0, 0} * (0.55f * std::sin(_frame * kStep * (2 + quirk.z)));
    if (_frame >= _script.restart) {
        const Vec3 chase = slot == _presser ? _focus + (kGoal - _focus).Unit() * 1.8f - station
                                            : (Mix(_focus, kGoal, 0.4f) - station) * 0.35f;
        // The leash keeps the formation recognisable: 9 yards from his station for the man closing
        // down, 5 for the others.
        post = station + chase.AtMost(slot == _presser ? 9 : 5);
    }
    if (_script.line && _frame <= _script.line->frame && IsDefender(slot))
        post.z = std::min(post.z, _script.line->z);
    return {post.x, 0, std::min(post.z, kGoalLine - 1.5f)};
}

Vec3 Teams::PostAfterStoppage(int slot) const
{
    const Runner& runner = _runners[slot];
    if (slot % kTeamSize == 0)
        return runner.at;
    if (!_script.scored || IsDefender(slot))
        return runner.at + runner.velocity * 0.25f;
    // A script that has `scored` set must name the scorer in `key`, which is used as an index
    // here.
    const Vec3 scorer = _runners[_script.key].at.Flat();
    return slot == _script.key ? Vec3{Sign(scorer.x) * 26, 0, 56} : scorer + runner.quirk;
}

/// Out of the others' way, and out of the ball's.
Vec3 Teams::Elbowroom(int slot) const
{
    const Vec3 at = _runners[slot].at;
    Vec3 push;
    const auto avoid = [&](Vec3 other, float room, float strength) {
        const Vec3 away = (at - other).Flat();
        if (away.Dot(away) < room * room)
            push += away.Unit() * (strength * (1 - away.Length() / room));
    };
    if (slot == kDefendingKeeper)
        return push;
    for (int other = 0; other < kFigures; ++other) {
        // Somebody bound for a mark is avoided where he will be in a quarter of a second, as he
        // won't turn aside.
        if (other != slot)
            avoid(_runners[other].at + _runners[other].velocity * (_runners[other].boundFor >= _frame ? 0.25f : 0),
                  other == kDefendingKeeper ? 3 : 1.7f, 9);
    }
    // Samples the ball's path over the next 0.8 seconds. The pushes add up, so a ball that stays
    // near drives him off harder than one that flies by.
    for (int ahead = 0; ahead < Frames(0.8f); ahead += 3) {
        if (const Vec3 ball = _script.BallAt(_frame + ahead); ball.y < 2.2f)
            avoid(ball, 1.5f, 4);
    }
    return push;
}

const Script::Act* Teams::ActOf(int slot) const
{
    for (const Script::Act& act : std::views::reverse(_script.parts[slot].acts)) {
        if (_frame >= act.from && _frame < act.to)
            return &act;
    }
    return nullptr;
}

void Teams::Animate(int slot)
{
    Runner& runner = _runners[slot];
    const bool keeper = slot % kTeamSize == 0;
    const float speed = runner.velocity.Length();
    const Vec3 toBall = (_script.BallAt(_frame) - runner.at).Flat();
    // Starting takes more speed than carrying on, so that he doesn't flicker between standing and
    // running around one threshold.
    runner.running = speed > (runner.running ? 0.6f : 1.0f);

    // At a jog, defenders back away with their eyes on the ball. A man turns only once he is well past the halfway
    // point.
    const bool watching = !runner.running || (slot >= kDefendingKeeper && speed < kJog && _frame < _script.stoppage);
    const Vec3 facing = watching ? toBall : runner.velocity;
    // Half a direction would be the nearest turning point; waiting until 0.68 keeps him from
    // twitching between two. The remainder lets the last direction border on the first.
    if (_frame == 0 || std::abs(std::remainder(facing.Bearing() * kDirections - runner.direction, kDirections)) > 0.68f)
        runner.direction = DirectionOf(facing);
    // Legs run backwards once he moves more than about 107 degrees away from where he looks.
    // Strides lengthen with speed: at 5 yards a second, one cycle covers 3.1 yards.
    runner.strides +=
        Sign(facing.Dot(runner.velocity) + 0.3f * facing.Length() * speed) * speed * kStep / (1.1f + 0.4f * speed);

    const Frame::Group run = keeper ? Frame::G_RUN : Frame::RUN, stand = keeper ? Frame::G_STAND : Frame::STAND;
    // The mask works as a modulo for negative strides too, provided that the length is a power of
    // two.
    const int step = FloorToInt(runner.strides * run.length) & (run.length - 1);
    const Script::Act* act = ActOf(slot);
    runner.sprite = act ? act->sprite : runner.running ? run(runner.direction, step) : stand(runner.direction);
    for (const Script::Jump& jump : _script.parts[slot].jumps) {
        const float share = InverseLerp(jump.from, jump.to, _frame);
        // A parabola that peaks halfway: a jump of 0.5 yards from frame 100 to 136 gives 0.375 at
        // frame 109 and 0.5 at 118. The maximum lets the higher of two overlapping jumps win.
        runner.at.y = std::max(runner.at.y, 4 * jump.height * share * (1 - share));
    }
}

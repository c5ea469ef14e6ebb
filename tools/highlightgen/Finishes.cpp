/*
 * Plays out the end of a highlight, by adding to the script where figures stand, what they act,
 * the events and the ball's way. The endings with a shot share one chain: Shoot works out the
 * flight without following it, then Reach or Beaten times the dive from the present frame, and
 * only then follows the flight. That order matters, because following it brings Now() to the
 * ball's arrival, from which the later cheers, gestures and rebounds are timed. The variant and
 * random numbers choose among the possibilities.
 */
#include "highlightgen/Director.h"
#include "highlightgen/Shape.h"

using namespace Field;
using namespace KytData;

namespace {

/// From a diving goalkeeper's hips to his gloves.
constexpr float kKeepersReach = 1.25f;
/// Nearer to him than this, he stays on his feet.
constexpr float kAtTheKeeper = 0.8f;
// Frames after the ball has reached him.
constexpr int kLanding = 14, kGettingUp = 58, kOnHisFeet = 68;
constexpr int kFacingPlay = 4;

float SideOf(int variant)
{
    return variant % 2 ? -1.0f : 1.0f;
}

} // namespace

void Director::Finish()
{
    // Recorded first, because Save may hand _holder to a defender.
    _script.key = _holder;
    _script.provider = _passer > 0 ? _passer : -1;
    switch (_ending) {
    case Ending::Goal:
    case Ending::Offside: return Score();
    case Ending::Miss: return Miss();
    case Ending::Save: return Save();
    case Ending::TurnedBehind: return TurnBehind();
    case Ending::Foul: return Foul();
    }
}

float Director::OpenSide() const
{
    if (_last == Kind::FreeKick)
        return Sign(Ball().x);
    return std::abs(Ball().x) > 5 ? -Sign(Ball().x) : SideOf(_variant);
}

/// Low, middling and high by turns.
Vec3 Director::OnTarget(float side, float nearest, float furthest)
{
    // Dividing the variant by 2 first lets both sides have each height: 2 and 3 are both high, one
    // to either side when OpenSide goes by the variant. At most 2.05 + 0.25 = 2.3 comes out, below
    // the crossbar.
    constexpr float kHeights[] = {0.15f, 2.05f, 1.0f};
    const float height =
        _last == Kind::FreeKick ? 1.9f : kHeights[_variant / 2 % 3] * (_strike == Strike::Foot ? 1 : 0.8f);
    return {side * _random.Range(nearest, furthest), height + _random.Range(0.0f, 0.25f), kGoalLine};
}

// Readies the keeper and the challenge, meets the ball and returns the flight for the caller to
// follow. In open play a shot by foot from 20 yards goes at 21 + 0.35 * 20 = 28 yards a second and
// takes 0.71 seconds.
Director::Attempt Director::Shoot(Vec3 aim)
{
    const bool deadBall = _last == Kind::FreeKick || _last == Kind::Penalty;
    const float distance = (aim - Ball()).Length();
    const float speed = _strike != Strike::Foot ? 17 : _last == Kind::FreeKick ? 24 : 21 + 0.35f * distance;
    Attempt attempt;
    attempt.keeper = deadBall ? (*_script.stations)[kDefendingKeeper] : Shape::Keeper(Ball());
    // After an earlier shot he has marks, and the last of them says where he was left, which goes
    // before the position worked out here.
    if (_script.parts[kDefendingKeeper].marks.empty())
        Mark(kDefendingKeeper, Now(), attempt.keeper);
    else
        attempt.keeper = _script.parts[kDefendingKeeper].marks.rbegin()->second.at;

    if (!deadBall)
        Challenge();
    MeetBall(aim);
    _script.shots.push_back(Now());
    if (_last == Kind::FreeKick)
        attempt.path = Flight(aim, distance / speed, 1.1f * Sign(aim.x), 1.5f);
    else
        attempt.path =
            Flight(aim, distance / speed, _random.Range(-0.025f, 0.025f) * distance, aim.y < 0.5f ? 0.5f : 1);
    // Stops at the first point that is level with the keeper, less 0.4 yards, or at the last point
    // if the flight ends before him.
    while (attempt.passing + 1 < attempt.path.size() && attempt.path[attempt.passing].z < attempt.keeper.z - 0.4f)
        ++attempt.passing;
    attempt.side = Sign(attempt.path[attempt.passing].x - attempt.keeper.x);
    return attempt;
}

/// A defender gets there just too late, unless the defence has been left behind.
void Director::Challenge()
{
    if (_script.line || _strike == Strike::DivingHead || _last == Kind::Parried || _last == Kind::OffThePost)
        return;
    const Vec3 toGoal = (kGoal - Ball()).Flat().Unit(), aside = toGoal.Right() * SideOf(_variant / 2);
    if (_strike == Strike::Head) {
        const Vec3 at = Ball() + aside * 1.1f + toGoal * 0.5f;
        Head(Nearest(at, false), at, _script.BallAt(Now() - 40));
    } else if (_variant % 3 != 2) {
        const Vec3 at = Ball() + aside * 1.0f + toGoal * 1.3f;
        Slide(Nearest(at + aside * 3, false), at, aside * -1);
    }
}

Vec3 Director::Dive(const Attempt& attempt, float side, float distance, float height, int lateness)
{
    const int arrival = Now() + static_cast<int>(attempt.passing) + 1 + lateness;
    // He starts 26 frames ahead of the arrival, but not within 3 of the shot, unless that would
    // leave him fewer than 8 to dive in. A shot at 100 arriving at 120 gives 103; arriving at 106
    // it gives 98, before the shot.
    const int start = std::min(arrival - 8, std::max(Now() + 3, arrival - 26));
    const Frame::Group dive = side < 0 ? Frame::G_DIVEL : Frame::G_DIVER;
    const Vec3 stretched = attempt.keeper + Vec3{side * distance, 0, 0}, lying = stretched + Vec3{side * 0.45f, 0, 0};
    std::erase_if(_script.parts[kDefendingKeeper].marks, [start](const auto& mark) { return mark.first > start; });
    Mark(kDefendingKeeper, start, attempt.keeper, true);
    Mark(kDefendingKeeper, arrival, stretched, true);
    Mark(kDefendingKeeper, arrival + kLanding, lying, true);
    Mark(kDefendingKeeper, arrival + kOnHisFeet, lying, true);
    Jump(kDefendingKeeper, (2 * start + arrival) / 3, arrival + kLanding, Clamp(height - 0.5f, 0.15f, 1.5f));

    const int changes[] = {start,
                           (2 * start + arrival) / 3,
                           (start + 2 * arrival) / 3,
                           arrival + kLanding,
                           arrival + kGettingUp,
                           arrival + kOnHisFeet};
    for (int phase = 0; phase + 1 < std::ssize(changes); ++phase)
        Act(kDefendingKeeper, changes[phase], changes[phase + 1], dive(kFacingPlay, phase % dive.length));
    return lying;
}

/// He goes for it and falls short. At a penalty he may guess wrong.
void Director::Beaten(const Attempt& attempt)
{
    const Vec3 ball = attempt.path[attempt.passing];
    // A wide ball beats him by distance: with a gap of 3 his hips go 0.95, so his gloves end 0.8
    // short. Closer in, the least move of 0.2 could bring them to the ball, so under 2.2 he comes
    // 9 frames late instead of 3.
    const float gap = std::abs(ball.x - attempt.keeper.x);
    if (_last == Kind::Penalty && _variant % 3 != 0)
        Dive(attempt, -attempt.side, 1.5f, 0.9f, 0);
    else
        Dive(attempt, attempt.side, Clamp(gap - kKeepersReach - 0.8f, 0.2f, 1.8f), Lerp(ball.y, 1, 0.5f),
             gap < 2.2f ? 9 : 3);
    Follow(attempt.path);
}

/// He gets his gloves to it.
Vec3 Director::Reach(const Attempt& attempt)
{
    const Vec3 ball = attempt.path[attempt.passing];
    const float gap = std::abs(ball.x - attempt.keeper.x);
    // His hips go as far as puts his gloves on the ball: 1.25 for a gap of 2.5. For a gap under
    // 1.25 the distance is negative and they move away from the ball, by 0.45 at the most.
    const Vec3 lying = Dive(attempt, attempt.side, std::max(gap, kAtTheKeeper) - kKeepersReach, ball.y, 0);
    // The rest of the flight is dropped, so the ball is at his gloves when Reach returns.
    Follow(std::span(attempt.path).first(attempt.passing + 1));
    Raise(SFX_BALL);
    return lying;
}

void Director::Rebound(Kind kind, Vec3 to, Strike next, bool offside)
{
    const int poacher = Nearest(to, true), shot = Now();
    const Vec3 from = Ball();
    const float side = Sign(to.x);
    if (kind == Kind::Parried) {
        Reach(Shoot(OnTarget(side, 2.2f, 3)));
    } else {
        Beaten(Shoot({side * (kPost - 0.25f), 0.9f, kGoalLine - 0.25f}));
        Raise(SFX_POST);
    }
    Raise(CROWD_OOH);
    // Shoot above still needed the old _strike, and likewise _last, which is set at the end. The
    // next Shoot then sees the rebound and sends in no defender.
    _strike = next;
    Follow(Flight(to + Vec3{0, MeetingHeight(next), 0}, next == Strike::Head ? 1.1f : 0.95f));
    if (offside) {
        // He starts at least 2.5 yards ahead of the ball, and the line is put 2 yards behind him,
        // so he is beyond both.
        const Vec3 start = {to.x + side * 3, 0, std::max(to.z - 3, from.z + 2.5f)};
        Mark(poacher, shot, start);
        _script.line = {shot, start.z - 2};
        _script.events[shot] |= INTENTPASS;
    } else {
        Mark(poacher, Now() - 50, to - Vec3{0, 0, 4.6f});
    }
    HandOver(poacher);
    _last = kind;
}

void Director::Score()
{
    const auto& keepersMarks = _script.parts[kDefendingKeeper].marks;
    // A keeper with marks already has a place to one side, and the shot goes to the other.
    const float side = keepersMarks.empty() ? OpenSide() : -Sign(keepersMarks.rbegin()->second.at.x);
    Beaten(Shoot(OnTarget(side, 2.9f, 3.5f)));
    const int goal = _script.stoppage = Now();
    if (_ending == Ending::Offside) {
        Raise(FLAG_UP | WHISTLE, 12);
        Raise(CROWD_ANGRY, 30);
        Despair(_holder, goal + 44, goal + 999);
        return RunLoose(Velocity(), 1.25f);
    }
    Raise(CROWD_CHEER, 6);
    RunLoose(Velocity(), 1.9f);
    Celebrate(goal);
}

void Director::Celebrate(int goalFrame)
{
    // Counts back from the end of the loose run, so RunLoose has to come before this.
    const int handOver = Now() - 8;
    _script.scored = true;
    _script.events[handOver] |= CELEBRATION;
    for (int slot = 1; slot < kFigures; ++slot) {
        const auto& acts = _script.parts[slot].acts;
        const int from = std::max(goalFrame + _random.Range(14, 34), acts.empty() ? 0 : acts.back().to + 4);
        if (slot == _holder || (slot < kDefendingKeeper && _random.Value() < 0.6f)) {
            Act(slot, from, from + 46, Frame::THROW(_random.Range(3, 6), 1));
            Jump(slot, from + 4, from + 42, slot == _holder ? 0.8f : 0.35f);
        } else if (slot > kDefendingKeeper && _random.Value() < 0.4f) {
            Despair(slot, from + 10, handOver - 6);
        }
    }
}

void Director::Despair(int slot, int from, int to)
{
    const auto& acts = _script.parts[slot].acts;
    Act(slot, std::max(from, acts.empty() ? 0 : acts.back().to + 6), to, Frame::THROW(_random.Range(3, 6), 0));
}

void Director::FlyIntoStand(float seconds)
{
    constexpr float kThirdRow = 66;
    const Vec3 velocity = Velocity();
    // The ball keeps its line: 8 yards short of the row and half as fast sideways as forwards, it
    // lands 4 yards across. The clamp limits the slope to 0.8.
    const float drift = Clamp(velocity.x / velocity.z, -0.8f, 0.8f) * (kThirdRow - Ball().z);
    Follow(Flight({Ball().x + drift, 2.3f, kThirdRow}, seconds));
    Follow(Flight({Ball().x + 0.1f * drift, 1.1f, kThirdRow - 0.3f}, 0.6f));
    Rest(0.25f);
}

void Director::Miss()
{
    const float side = OpenSide();
    // Of five variants two go over, one hits the post and two go wide. The wide ones use OnTarget
    // with a range beyond the post, 5 to 6.4 yards from the middle.
    const int way = _variant % 5;
    const bool over = way == 1 || way == 3, post = way == 2;
    Beaten(Shoot(over   ? Vec3{side * _random.Range(0.8f, 3.6f), _random.Range(3.4f, 3.9f), kGoalLine}
                 : post ? Vec3{side * (kPost + 0.2f), 1.1f, kGoalLine - 0.25f}
                        : OnTarget(side, kPost + 1, kPost + 2.4f)));
    _script.stoppage = Now();
    Raise(CROWD_OOH | (post ? SFX_POST : 0));
    Despair(_holder, Now() + 26, Now() + 999);
    if (over)
        FlyIntoStand(_strike == Strike::Foot ? 0.38f : 0.55f);
    else
        RunLoose(post ? Vec3{side * 10, 2.5f, 4.5f} : Velocity(), 1.45f);
}

void Director::Save()
{
    const Attempt attempt = Shoot(OnTarget(OpenSide(), 1.9f, 3));
    const Vec3 keeper = Reach(attempt);
    Raise(CROWD_OOH, 4);
    if (_variant % 3 != 1) {
        _script.stoppage = Now();
        Despair(_holder, Now() + 30, Now() + 999);
        return Hold(keeper, attempt.side);
    }

    // Pushed out, and hacked clear.
    const Vec3 loose = {Ball().x + attempt.side * 6.5f, 0, 51.5f};
    _holder = Nearest(loose, false);
    _last = Kind::Parried;
    Follow(Flight(Mix(Ball(), loose, 0.7f).Flat(), 0.62f));
    Follow(Flight(loose, 0.38f));
    const Vec3 clearance = loose + Vec3{attempt.side * 16, 0, -26};
    Kick(clearance, 14);
    const std::vector<Vec3> path = Flight(clearance, 1.7f);
    // Less than half of the flight is followed, so the ball is left in the air.
    Follow(std::span(path).first(Frames(0.75f)));
}

void Director::Hold(Vec3 keeper, float side)
{
    const auto seconds = [](int frames) { return frames / kFramesASecond; };
    Roll(keeper + Vec3{side * (kKeepersReach - 0.1f), 0.25f, -0.25f}, seconds(kLanding), 0);
    Rest(seconds(kGettingUp - kLanding));
    Roll(keeper + Vec3{0, 0.95f, -0.3f}, seconds(5), 0);
    Rest(0.6f);
    Mark(kDefendingKeeper, Now(), keeper, true);
    // Now() less the rest is 63 frames after he reached the ball, so this begins at 68, where the
    // dive's last picture ends.
    Act(kDefendingKeeper, Now() - Frames(0.6f) + kOnHisFeet - kGettingUp - 5, Now() + 1, Frame::G_STAND(kFacingPlay));
}

void Director::TurnBehind()
{
    const Attempt attempt = Shoot(OnTarget(OpenSide(), 2.7f, 3.5f));
    Reach(attempt);
    Raise(CROWD_OOH, 4);
    Despair(_holder, Now() + 40, Now() + 999);
    _script.stoppage = Now();
    // Above 1.8 he tips it over the bar; lower, he turns it round the post, 5.6 yards from the
    // middle, at 12 yards a second.
    if (Ball().y > 1.8f) {
        Follow(Flight({Ball().x + attempt.side * 0.6f, 3.5f, kGoalLine + 0.2f}, 0.22f));
        return FlyIntoStand(0.75f);
    }
    const Vec3 round = {attempt.side * (kPost + 1.6f), Ball().y + 0.3f, kGoalLine};
    Follow(Flight(round, (round - Ball()).Length() / 12));
    RunLoose({attempt.side * 9, Velocity().y, 6}, 1.3f);
}

void Director::Foul()
{
    const Vec3 way = ((kGoal - Ball()).Flat().Unit() + Vec3{SideOf(_variant) * 0.9f, 0, 0}).Unit();
    Carry(Ball().Flat() + way * 2.4f);
    const Vec3 feet = Ball() - way * 0.7f, across = way.Right() * SideOf(_variant);
    Slide(Nearest(feet - across * 3, false), feet, across);
    Mark(_holder, Now(), feet);
    Mark(_holder, Now() + 22, feet + way * 1.8f, true);
    Mark(_holder, Now() + 36, feet + way * 2.2f, true);
    Jump(_holder, Now(), Now() + 22, 0.35f);
    Act(_holder, Now(), Now() + 13, Frame::FALL(DirectionOf(way), 0));
    Act(_holder, Now() + 13, Now() + 999, Frame::FALL(DirectionOf(way), 1));
    _script.stoppage = Now() + 10;
    Raise(SFX_BALL);
    Raise(CROWD_ANGRY | WHISTLE, 14);
    RunLoose(way * 6 + across * 2, 1.8f);
    // Repeats his last place once RunLoose has moved Now() on, so that he lies still until then.
    Mark(_holder, Now(), feet + way * 2.2f, true);
}

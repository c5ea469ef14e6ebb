/*
 * Drives the game by a seeded stream of random numbers, so that one seed draws the same sequence
 * again. Play starts a career and then repeats a cycle: Move picks a control and Work acts on it,
 * a few frames pass, and CheckProgress throws if the game has stopped getting anywhere. The
 * counters it compares are all measured against the shared step number.
 */
#include "tour/Monkey.h"

#include "base/Lists.h"
#include "engine/Robot.h"
#include "game/calendar/GameController.h"
#include "game/core/World.h"

namespace {

// All in steps.
constexpr int kStepsBetweenInspections = 25;
constexpr int kMoodLength = 120;
constexpr int kPatienceWithScreen = 100;
constexpr int kLongestOnScreen = 1'000;
constexpr int kLongestLock = 1'000;
constexpr int kLongestDay = 6'000;
constexpr int kLongestWithoutClub = 250;

// Includes a number too large for 32 bits, markup, a format specifier, a relative path and several
// scripts.
constexpr std::string_view kWords[] = {
    "", "Marsh", "0", "-1", "99999999999", "a@b.c", "{x} <b>%s", "Ærøskøbing Спартак 東京", "../x", "."};

bool IsKind(const Node& control, std::string_view kind)
{
    return control.Has("kind") && control.GetText("kind") == kind;
}

} // namespace

Monkey::Monkey(Tour& tour, int seed) : _tour(tour), _seed(seed), _random(seed), _trail(tour.OutFolder() + "/monkey.txt")
{}

void Monkey::StartCareer()
{
    using enum ZEFUser::UserRole;
    constexpr ZEFUser::UserRole kRoles[] = {Director, Manager, Chairman};
    constexpr int kDaysInQuarter = 90;
    _tour.Begin();
    _tour.StartCareer(kRoles[_seed % std::size(kRoles)]);
    // Twelve seeds in a row cover each role at each of four dates: seed 7 gives Manager, and 7 / 3
    // % 4 = 2 quarters, so 220 days ahead.
    _tour.SkipTo(Today().AddDays(_seed / 3 % 4 * kDaysInQuarter + 40));
    // A new career gets the full allowance of steps for finding a club and for ending its day.
    _employedAt = _daySince = _step;
}

void Monkey::Play(int steps)
{
    StartCareer();
    for (_step = 1; _step <= steps; ++_step) {
        Move();
        // Whatever lasts, a match or a message, is given more and more time.
        const bool impatient = _step - _placeSince < kPatienceWithScreen;
        _tour.Hurry(impatient ? 1 + Below(24) : 120);
        // Hurry only steps and draws; Settle also runs the tour's inspection, which notes flaws.
        if (_step % kStepsBetweenInspections == 0)
            _tour.Settle();
        CheckProgress();
    }
}

std::string Monkey::Place() const
{
    return _tour.Front() ? _tour.Front()->Name() : "nowhere";
}

std::vector<Node> Monkey::ControlsInReach()
{
    const BasePanel* front = _tour.Front();
    // One time in ten the controls behind a pop-up are tried as well.
    const bool modal = front && front->GetParentGroup().isPopupGroup && Below(10) != 0;
    Node root = _tour.FindOptional("picker/choices");
    if (!root)
        root = modal ? front->Root() : Window::Instance().Stage();
    const bool reckless = Below(10) == 0;
    return Filter(Robot::VisibleItems(root), [&](const Node& item) {
        return Robot::IsControl(item) && item.IsEnabled() && (reckless || !IsKind(item, "danger"));
    });
}

// Draws four times, repeats possible, and keeps the least used; a tie keeps the earlier draw. The
// list must not be empty, and the answer refers into it.
const Node& Monkey::LeastTried(const std::vector<Node>& controls)
{
    constexpr int kCandidates = 4;
    const auto tries = [&](const Node& control) -> int& { return _tries[Place() + '/' + control.Name()]; };
    const Node* least = &controls[Below(Count(controls))];
    for (int i = 1; i < kCandidates; ++i) {
        if (const Node& other = controls[Below(Count(controls))]; tries(other) < tries(*least))
            least = &other;
    }
    ++tries(*least);
    return *least;
}

/// By turns it pokes about, and presses on with whatever is green.
void Monkey::Move()
{
    const std::vector<Node> controls = ControlsInReach();
    const std::vector<Node> mainControls = Filter(controls, [](const Node& item) { return IsKind(item, "main"); });
    // Steps 1 to 119 poke about, 120 to 239 press on, and so forth.
    const bool pressingOn = _step / kMoodLength % 2 == 1;
    _trail << _step << ' ' << Place() << ": ";
    if (controls.empty() || Below(15) == 0) {
        // std::endl flushes, so the trail names the move even if the game dies making it.
        _trail << "back" << std::endl;
        Robot::PressBack();
    } else if (pressingOn && !mainControls.empty() && Below(5) != 0) {
        Work(mainControls[Below(Count(mainControls))], controls);
    } else {
        Work(LeastTried(controls), controls);
    }
}

void Monkey::Work(const Node& control, const std::vector<Node>& controls)
{
    _trail << control.Name() << std::endl;
    // Between 0.01 and 0.99, drawn afresh at each call, so a tap stays inside the control's width.
    const auto share = [this] { return static_cast<float>(1 + Below(99)) / 100; };
    if (control.Has("dropTarget") && Below(2) == 0) {
        const std::vector<Node> targets = Filter(controls, [](const Node& item) { return item.Has("dropTarget"); });
        Robot::Drag(control, targets[Below(Count(targets))]);
    } else if (Below(30) == 0) {
        Robot::Swipe(control, {200 * share() - 100, 800 * share() - 400});
    } else {
        Robot::TapAt(control, {share(), 0.5f});
        if (control.Has("echoMode"))
            Robot::Type(kWords[Below(std::size(kWords))]);
    }
}

void Monkey::CheckProgress()
{
    if (MyClub())
        _employedAt = _step;
    if (_step - _employedAt > kLongestWithoutClub)
        StartCareer();

    // exchange stores the new place and hands back the old one, so the counter restarts only on a
    // change.
    if (std::exchange(_place, Place()) != Place())
        _placeSince = _step;
    if (GameController::Exists() && std::exchange(_day, Today()) != Today())
        _daySince = _step;
    if (!UIManager::Instance().InputLocked())
        _unlockedAt = _step;

    _tour.Require(_step - _placeSince < kLongestOnScreen, "there is a way out of " + _place);
    _tour.Require(_step - _unlockedAt < kLongestLock, "input is unlocked again");
    _tour.Require(_step - _daySince < kLongestDay, "the day comes to an end");
}

/*
 * Turns the match engine's events into one current line of text, with CommentaryLines choosing the
 * words. A line is shown at once, waits in a queue whose delays Update counts down, or sits in a
 * slot kept for its club's game plan until there is a gap. At set match ticks a quiet remark may
 * fill a lull. All of them pass through ShowCommentary, which replaces the present line, restarts
 * the shared timer and raises LineChanged.
 */
#include "game/match/live/Commentary.h"

#include "base/Lists.h"
#include "text/Localization.h"

namespace {

// In seconds.
constexpr float kLineTime = 1;
constexpr float kTimeBeforeAside = 1.5f;
constexpr float kBallInFlight = 0.5f;
constexpr float kCornerInFlight = 0.75f;
constexpr float kCornerResult = 1.5f;
constexpr float kSetPieceResult = 1;

// In ticks.
constexpr int quietCommentaryTimes[] = {100, 250, 400, 500, 650};
constexpr int kLatestQuietRemark = 50;

} // namespace

Commentary::Commentary(MatchEngine& engine, const Territory* territory, uint64_t seed)
    : _engine(engine), _territory(territory), _dice(seed)
{
    // The handlers hold a bare `this`, so the object has to stay where it is while they are
    // connected.
    const auto listen = [this](auto& event, auto handler) { _connections.push_back(event.Connect(handler)); };
    listen(engine.ShotMade_Event,
           [this](Player& striker, bool onTarget, ShotType type, bool) { ShotMade(striker, onTarget, type); });
    listen(engine.GoalScored_Event, std::bind_front(&Commentary::GoalScored, this));
    listen(engine.FoulEvent, std::bind_front(&Commentary::FoulEvent, this));
    listen(engine.Kickoff_Event, [this] { KickOff(); });
    listen(engine.CornerTaken_Event, std::bind_front(&Commentary::CornerTaken, this));
    listen(engine.GamePlan_Event, [this](Club& club, Staff* manager, GamePlan plan, bool areTied) {
        AddGamePlanCommentary(club, CommentaryLines::NewGamePlan(club, manager, plan, areTied, _dice));
    });
    // Relies on ShotMade having run first for the same shot, since that sets the delay used here.
    listen(engine.KeeperSave_Event, [this](Player& keeper, bool parry) {
        AddCommentary(CommentaryLines::Save(keeper, parry, _dice), ClubOf(keeper), shotResultDelay);
    });
    listen(engine.Cross_Event, [this](Player& crosser) { lastCrosser = &crosser; });
    listen(engine.EndOfHalf_Event, [this](int) { ShowCommentary({}); });
    listen(engine.EndOfMatch_Event, [this] { ShowCommentary({Localization::Text("C_Fulltime")}); });
    listen(engine.QuietCommentaryEvent, std::bind_front(&Commentary::SetupAdditionallCommentary, this));
    listen(engine.SkipMatch_Event, [this] { SkipMatch(); });
}

void Commentary::Update(float frameTime)
{
    timeSinceLastCommentary += frameTime;
    // Clearing restarts the timer as well, so from then on it measures the silence.
    if (!_line.text.empty() && timeSinceLastCommentary >= kLineTime)
        ShowCommentary({});

    // Runs from the back so that an erased entry does not shift those still to be visited. If two
    // fall due in one frame, the one queued first is shown last and stays.
    for (int i = Count(upcomingCommentary) - 1; i >= 0; --i) {
        upcomingCommentary[i].delay -= frameTime;
        if (upcomingCommentary[i].delay > 0)
            continue;
        ShowCommentary(upcomingCommentary[i].line);
        upcomingCommentary.erase(upcomingCommentary.begin() + i);
    }
    ShowGamePlanCommentaryIfPossible();
}

void Commentary::AddCommentary(std::string newCommentary, const Club* club, float delay)
{
    if (delay <= 0)
        ShowCommentary({std::move(newCommentary), club});
    else if (!skipMatch)
        upcomingCommentary.push_back({delay, {std::move(newCommentary), club}});
}

void Commentary::ShowCommentary(Line line)
{
    // After a skip the line stays empty, as SkipMatch left it, and even the full-time line is not
    // shown.
    if (skipMatch)
        return;
    _line = std::move(line);
    timeSinceLastCommentary = 0;
    LineChanged(_line);
}

void Commentary::AddGamePlanCommentary(const Club& club, std::string commentaryText)
{
    // A slot keeps its club once its text has been said, so each side has one of the two. An empty
    // text counts too: it drops the club's older remark without putting another in its place.
    const auto slot =
        std::ranges::find_if(gamePlanCommentary, [&](const Line& line) { return !line.club || line.club == &club; });
    if (slot != gamePlanCommentary.end())
        *slot = {std::move(commentaryText), &club};
    ShowGamePlanCommentaryIfPossible();
}

void Commentary::ShowGamePlanCommentaryIfPossible()
{
    // With a line still queued, an aside could be cut short by the outcome of a shot.
    if (!upcomingCommentary.empty() || !CanPostMiscCommentary())
        return;
    for (Line& waiting : gamePlanCommentary) {
        if (!waiting.text.empty())
            return ShowCommentary({std::exchange(waiting.text, {}), waiting.club});
    }
}

bool Commentary::CanPostMiscCommentary() const
{
    return _line.text.empty() || timeSinceLastCommentary > kTimeBeforeAside;
}

void Commentary::KickOff()
{
    nextQuietCommentaryIdx = 0;
    ShowCommentary({});
}

void Commentary::SkipMatch()
{
    // The line has to be cleared first, because ShowCommentary does nothing once the flag is set.
    ShowCommentary({});
    skipMatch = true;
}

void Commentary::CornerTaken(const Player& cornerTaker)
{
    // Lets the line for a shot from this corner name its taker as the crosser.
    lastCrosser = &cornerTaker;
    AddCommentary(CommentaryLines::Corner(cornerTaker, _dice), ClubOf(cornerTaker));
}

void Commentary::ShotMade(const Player& striker, bool onTarget, ShotType shotType)
{
    const bool corner = shotType == ShotType::Corner;
    // Kept in a member because a save comes as an event of its own. Counted from a corner's shot
    // event, the shot's line is due after 0.75 seconds and the miss or save after 1.5, so the
    // outcome comes second.
    shotResultDelay = corner ? kCornerResult : shotType == ShotType::Penalty ? kSetPieceResult : kBallInFlight;
    if (std::string line = CommentaryLines::Shot(shotType, striker, lastCrosser, _dice); !line.empty())
        AddCommentary(std::move(line), ClubOf(striker), corner ? kCornerInFlight : 0);
    if (!onTarget)
        AddCommentary(CommentaryLines::Miss(_dice), ClubOf(striker), shotResultDelay);
}

void Commentary::GoalScored(const Player& scorer, ShotType shotType)
{
    // The goal's line is chosen first; the shot's line is shown before it.
    std::string goal = CommentaryLines::Goal(scorer, _dice);
    // Passing true keeps a miss from being queued. After a corner the shot's line is due at 0.75
    // seconds and the goal's at 1.
    ShotMade(scorer, true, shotType);
    AddCommentary(std::move(goal), ClubOf(scorer),
                  IsOneOf(shotType, ShotType::Corner, ShotType::Penalty) ? kSetPieceResult : kBallInFlight);
}

void Commentary::FoulEvent(bool isPenalty, MatchEngine::Card card, const Player& challenger, const Player& victim)
{
    // The challenger may have left the pitch already.
    const Club& offenders = _engine.ClubOf(1 - _engine.SideOf(victim));
    // A foul with neither card nor penalty yields an empty text, and the present line stays.
    if (std::string line = CommentaryLines::Foul(isPenalty, card, challenger, victim, _dice); !line.empty())
        AddCommentary(std::move(line), &offenders);
    if (isPenalty)
        AddCommentary(Localization::Format("PEN_1"), ClubOf(victim), kSetPieceResult);
}

void Commentary::SetupAdditionallCommentary(const Fixture& fixture, const MatchSquad& homeSquad,
                                            const MatchSquad& awaySquad, int matchTicks)
{
    int& next = nextQuietCommentaryIdx;
    // A quiet time stays open for 50 ticks. At tick 320 the time 250 has run out, as 300 is less
    // than 320, and `next` moves on to 400; at tick 280 it would still be open. This also passes
    // over old times after KickOff has reset the index.
    while (next < Count(quietCommentaryTimes) && quietCommentaryTimes[next] + kLatestQuietRemark < matchTicks)
        ++next;
    // Leaving `next` as it is lets a later call try again while the time is open. As the timer
    // restarts when a line is cleared, another second has to pass after that.
    if (next == Count(quietCommentaryTimes) || quietCommentaryTimes[next] > matchTicks ||
        timeSinceLastCommentary < kLineTime)
        return;

    const Territory::Thirds thirds = _territory ? _territory->GetThirdsPosessions() : Territory::Thirds{};
    if (const auto remarks = CommentaryLines::QuietRemarks(fixture, homeSquad, awaySquad, thirds); !remarks.empty())
        ShowCommentary(_dice.Pick(remarks));
    // The time is used up even when no remark fitted.
    ++next;
}

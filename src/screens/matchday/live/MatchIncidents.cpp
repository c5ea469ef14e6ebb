// How the live match screen answers what happens on the pitch: a highlight, a hold, a sound and an entry in the list.

#include "screens/matchday/live/ActiveMatch_Panel.h"

#include "base/Enums.h"
#include "game/core/Player.h"
#include "screens/matchday/live/HalfTimePanel.h"
#include "text/Localization.h"
#include "ui/PanelManager.h"

namespace {

using Card = MatchEngine::Card;
using Icon = MatchdayEvent_Entry::Icon;

/// Seconds for which the match waits, whatever its speed.
namespace Hold {
constexpr float kKickOff = 1;
constexpr float kCorner = 0.75f;
constexpr float kShot = 1;
constexpr float kGoal = 2.5f;
constexpr float kPenaltyGiven = 1;
constexpr float kCard = 1;
constexpr float kSubstitution = 2;
constexpr float kShootOut = 2;
// Asked for in addition to kShot, which a missed kick has already added.
constexpr float kShootOutMiss = 1.5f;
constexpr float kShootOutGoal = 1;
} // namespace Hold

// Delay between the sound of the shot and the sound of its outcome when no highlight is shown.
constexpr float kBallInFlight = 0.5f;
constexpr float kSuspense = 1;

/// In the order of `ShotType`.
constexpr const char* kKindsOfGoal[] = {"ShortShotShort", "LongShotShort", "CrossShort",  "CornerShort",
                                        "FreeKickShort",  "PenaltyShort",  "ReboundShort"};

KytData::ETeam TeamOf(int side)
{
    return side == 0 ? KytData::HOME : KytData::AWAY;
}

} // namespace

// Binds the engine's events to this panel's methods. The connections stay in _listeners until
// MatchEnded clears them.
void ActiveMatch_Panel::AddListeners()
{
    const auto listen = [this](auto& event, auto handler) {
        _listeners.push_back(event.Connect(std::bind_front(handler, this)));
    };
    MatchEngine& engine = *_matchEngine;
    listen(engine.MatchUpdated_Event, &ActiveMatch_Panel::MatchUpdated);
    listen(engine.MatchEnded_Event, &ActiveMatch_Panel::MatchEnded);
    listen(engine.ShotMade_Event, &ActiveMatch_Panel::ShotMade);
    listen(engine.Kickoff_Event, &ActiveMatch_Panel::KickOff);
    listen(engine.EndOfHalf_Event, &ActiveMatch_Panel::EndOfHalf);
    listen(engine.GoalScored_Event, &ActiveMatch_Panel::GoalScored);
    listen(engine.FoulEvent, &ActiveMatch_Panel::FoulEvent);
    listen(engine.SubstitutionEvent, &ActiveMatch_Panel::SubMade);
    listen(engine.PenaltyShootout_Event, &ActiveMatch_Panel::PenaltyShootout);
    // This event belongs to the MatchEngine class and not to the one engine, unlike the others
    // here.
    listen(MatchEngine::onFormationChange, &ActiveMatch_Panel::OnFormationChanged);
    _listeners.push_back(engine.CornerGiven_Event.Connect([&engine](int) { engine.AddDelay(Hold::kCorner); }));
}

void ActiveMatch_Panel::MatchUpdated()
{
    // While the match is being skipped, entries pile up in the queue unseen, and MatchEnded shows
    // them together.
    if (_isSkipping)
        return;
    ShowQueuedEntries(_lastQueueLength);
    // A shoot-out routine can call this after the match has ended, and the final text on the clock
    // must then stay.
    if (!_matchActive)
        return;
    _scoreboard.SetClock(_shootout ? _penaltyDisplay.ScoreText() : _matchEngine->GetMatchTimeString(false));
    _sounds->UpdateCrowdSounds(_matchEngine->GetMatchTime());
}

void ActiveMatch_Panel::KickOff()
{
    _matchEngine->AddDelay(Hold::kKickOff);
    PlaySound(MatchSound::KickOff);
}

void ActiveMatch_Panel::ShotMade(const Player& striker, bool onTarget, ShotType shotType, bool cornerAwarded)
{
    const int side = _matchEngine->SideOf(striker);
    const bool penalty = shotType == ShotType::Penalty;
    // Partial highlights leave out shots off target, unless they are penalties.
    const bool wanted =
        Highlights() == HighlightMode::On || (Highlights() == HighlightMode::Partial && (onTarget || penalty));
    const bool hlShown =
        wanted && !_isSkipping &&
        _viewer.ShowShotHighlight({}, TeamOf(side), onTarget ? MatchEvent::SavedShot : MatchEvent::MissedShot,
                                  _matchEngine->GetStateIndex(), shotType, &striker, nullptr, false,
                                  onTarget && cornerAwarded);
    _matchEngine->AddDelay(Hold::kShot);

    // A penalty has its own sound even when a highlight runs. An ordinary shot and its outcome are
    // heard here only when no highlight is shown.
    if (penalty || !hlShown)
        PlaySound(penalty ? MatchSound::PenaltyAwarded : MatchSound::Shot);
    if (!hlShown) {
        const MatchSound miss = shotType == ShotType::LongShot ? MatchSound::MissLong : MatchSound::Miss;
        PlaySound(onTarget ? MatchSound::Save : miss, kBallInFlight);
    }
    if (_shootout) {
        _matchEngine->AddDelay(Hold::kShootOutMiss);
        // Started before the entry is queued, yet the entry is not missed: unless the match is
        // being skipped, the routine waits at least kSuspense before it shows the queue.
        StartRoutine(UpdateShootoutResult(side == 0, false));
        const MatchdayEvent_Entry entry = QueueEntry(side);
        entry.SetEvent(striker._playerName, Icon::KickMissed,
                       Localization::Text(onTarget ? "Live.KickSaved" : "Live.KickMissed"));
    }
}

void ActiveMatch_Panel::GoalScored(const Player& scorer, ShotType shotType)
{
    // A kick of the shoot-out is no goal of the match, and is taken after the clock has stopped.
    const Goal goal{_matchEngine->SideOf(scorer),
                    shotType,
                    _shootout ? scorer._playerName : WithClock(scorer),
                    scorer._pID,
                    scorer._playerName,
                    _matchEngine->GetMatchTimeString(true)};
    // With no recording to show, the viewer calls back before it answers.
    const auto hlShown = std::make_shared<bool>(false);
    // Together with the test at the end of this method, this makes the goal count once. A callback
    // during the call still finds false and does nothing, so the goal is handled below. A callback
    // after a shown highlight finds true and handles it then. The flag is shared and the goal
    // copied because the callback can outlive this call.
    const auto afterHighlight = [this, goal, hlShown] {
        if (*hlShown)
            UpdateGoalDisplay(goal, true);
    };
    // Partial mode shows goals as well; only Off leaves them out.
    if (!_isSkipping && Highlights() != HighlightMode::Off)
        *hlShown = _viewer.ShowShotHighlight(afterHighlight, TeamOf(goal.side), MatchEvent::Goal,
                                             _matchEngine->GetStateIndex(), shotType, &scorer, nullptr, false, false);
    _matchEngine->AddDelay(Hold::kGoal);
    if (!*hlShown)
        UpdateGoalDisplay(goal, false);
}

void ActiveMatch_Panel::UpdateGoalDisplay(const Goal& goal, bool hlShown)
{
    // Kicks in the shoot-out stay out of the scorer lists, which name the goals of the match
    // itself.
    if (!_shootout) {
        _scorerLines[goal.side].Add(goal.playerID, goal.name, goal.minute);
        _scorers[goal.side] = _scorerLines[goal.side].Text();
    }
    // After a highlight the user has seen the goal, so the score changes at once. Without one it
    // waits a second, so as not to give the goal away before the sound of it.
    if (hlShown || _isSkipping)
        SetScoreText();
    else
        StartRoutine(DelayedScoreUpdate());

    const bool penalty = goal.shotType == ShotType::Penalty;
    if (penalty || !hlShown)
        PlaySound(penalty ? MatchSound::PenaltyAwarded : MatchSound::Shot);
    // The cheer follows after 0.5 seconds in play and after 1 in the shoot-out, where the mark in
    // the tally waits as long.
    if (!hlShown)
        PlaySound(MatchSound::Goal, _shootout ? kSuspense : kBallInFlight);
    if (_shootout) {
        _matchEngine->AddDelay(Hold::kShootOutGoal);
        StartRoutine(UpdateShootoutResult(goal.side == 0, true));
    }

    const MatchdayEvent_Entry entry = QueueEntry(goal.side);
    if (_shootout)
        entry.SetEvent(goal.caption, Icon::KickScored, Localization::Text("Live.KickScored"));
    else
        entry.SetEvent(goal.caption, Icon::Goal, Localization::Text(kKindsOfGoal[Index(goal.shotType)]));
    // No tick follows a highlight that outlasts the match.
    if (!_matchActive)
        ShowQueuedEntries(Count(_eventsQueue));
}

Routine ActiveMatch_Panel::DelayedScoreUpdate()
{
    co_await Seconds(kSuspense);
    SetScoreText();
}

Routine ActiveMatch_Panel::UpdateShootoutResult(bool home, bool goal)
{
    // When the match is being skipped the result is added with no wait. Otherwise the tally waits
    // for the suspense and then for any highlight to finish.
    if (!_isSkipping) {
        co_await Seconds(kSuspense);
        while (_viewer.IsPlaying())
            co_await NextFrame();
    }
    _penaltyDisplay.AddResult(home, goal);
    // Set here too because MatchUpdated returns before the clock once the match is over, as it may
    // be when the last kick's wait ends.
    _scoreboard.SetClock(_penaltyDisplay.ScoreText());
    // No tick runs between two kicks: the kick joins the list as its mark joins the tally, not a kick later.
    if (!_isSkipping)
        ShowQueuedEntries(Count(_eventsQueue));
    MatchUpdated();
}

void ActiveMatch_Panel::FoulEvent(bool isPenalty, Card card, const Player& fouler, const Player& victim)
{
    // Everything is worked out from the victim's side: the penalty highlight is for that side, and
    // a card goes to the other, 1 minus this one.
    const int fouledSide = _matchEngine->SideOf(victim);
    if (isPenalty) {
        // Partial mode does not show the foul, although it does show the penalty kick that
        // follows.
        if (!_isSkipping && Highlights() == HighlightMode::On)
            _viewer.ShowFoulHighlight({}, TeamOf(fouledSide), MatchEvent::PenaltyGiven, _matchEngine->GetStateIndex(),
                                      &fouler, &victim);
        _matchEngine->AddDelay(Hold::kPenaltyGiven);
    }
    // A foul without a card adds no entry to the list.
    if (card == Card::None)
        return;

    const bool booked = card == Card::Yellow;
    _matchEngine->AddDelay(Hold::kCard);
    PlaySound(booked ? MatchSound::YellowCard : MatchSound::RedCard);
    // Any card that is neither yellow nor a straight red counts as a second booking. It has its
    // own icon but shares the sound and the text of a red card.
    const Icon sendingOff = card == Card::StraightRed ? Icon::SendingOff : Icon::SecondBooking;
    const MatchdayEvent_Entry entry = QueueEntry(1 - fouledSide);
    entry.SetEvent(WithClock(fouler), booked ? Icon::Booking : sendingOff,
                   Localization::Text(booked ? "YellowCard" : "RedCard"));
}

void ActiveMatch_Panel::SubMade(const Club& club, const Player& on, const Player& off)
{
    // Clubs are compared by address, so the event must pass the engine's own club object. Any
    // other object would count as the away side.
    const int side = &club == &_matchEngine->ClubOf(0) ? 0 : 1;
    _matchEngine->AddDelay(Hold::kSubstitution);
    PlaySound(MatchSound::Substitution);
    const SubEvent_Entry entry = QueueEntry(side);
    entry.SetEvent(side == 0 ? WithClock(on) : _matchEngine->GetMatchTimeString(true) + on._playerName,
                   off._playerName);
}

void ActiveMatch_Panel::EndOfHalf(int half)
{
    // A skipped match runs on through its breaks, without a pause or a half-time screen.
    if (_isSkipping)
        return;
    _matchEngine->Pause();
    _halfTime = true;
    // Brings the clock and the list up to date now, since the engine is paused and the break may
    // still have to wait for a highlight.
    MatchUpdated();
    StartRoutine(TakeBreak(half));
}

Routine ActiveMatch_Panel::TakeBreak(int half)
{
    // The whistle and the break screen hold back until the highlight ends, so that they do not cut
    // into it.
    while (_viewer.IsPlaying())
        co_await NextFrame();
    PlaySound(MatchSound::EndHalfGood);
    Panel<HalfTimePanel>().ShowBreak(half);
}

void ActiveMatch_Panel::PenaltyShootout()
{
    // Set before MatchUpdated, which then puts the tally on the clock in place of the time.
    _shootout = true;
    _penaltyDisplay.Show();
    _matchEngine->AddDelay(Hold::kShootOut);
    MatchUpdated();
}

void ActiveMatch_Panel::MatchEnded()
{
    _listeners.clear();
    // Must come before the whistle, because PlaySound is silent while skipping.
    _isSkipping = false;
    // From here a goal whose highlight ends late shows its own entry, as no further update will do
    // it.
    _matchActive = false;
    PlaySound(MatchSound::EndHalfGood);
    _scoreboard.SetClock(_shootout ? _penaltyDisplay.ScoreText() : _matchEngine->GetMatchTimeString(false));
    ShowQueuedEntries(Count(_eventsQueue));
    Root().Set("over", true);
    // Skip to the end turns into Continue where it stands: the taps that skipped the match must not run on past
    // the full-time figures.
    TapGuard::Hold(kSecondsToReadBeforeTaps, true);
    _stats.PanelBringIn();
}

void ActiveMatch_Panel::PlaySound(MatchSound sound, float delay)
{
    if (!_isSkipping)
        _sounds->PlaySound(sound, delay);
}

std::string ActiveMatch_Panel::WithClock(const Player& player) const
{
    return player._playerName + " " + _matchEngine->GetMatchTimeString(true);
}

// Creates a hidden row for side 0 at home or side 1 away and returns it, so that the caller can
// fill it in before it is shown.
Node ActiveMatch_Panel::QueueEntry(int side)
{
    const Node entry = _events.Instantiate("row");
    entry.SetVisible(false);
    entry.Set("atHome", side == 0);
    return _eventsQueue.emplace_back(entry);
}

// Shows up to count entries, oldest first, and stops early if the queue runs out. MatchUpdated
// passes the length left by the previous call, which delays an entry by one update: with two new
// entries and a stored length of 0, the first update shows none and stores 2, and the next shows
// both.
void ActiveMatch_Panel::ShowQueuedEntries(int count)
{
    for (; count > 0 && !_eventsQueue.empty(); --count) {
        _eventsQueue.front().SetVisible(true);
        _eventsQueue.pop_front();
        Root().Set("eventful", true);
    }
    _lastQueueLength = Count(_eventsQueue);
}

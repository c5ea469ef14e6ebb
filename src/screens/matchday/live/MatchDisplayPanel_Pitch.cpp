/*
 * Draws the match as a ball on a pitch, with chevrons and an arrow for each side, driven by the
 * engine's events. Each ordinary update samples the territory, moves the ball and lights chevrons
 * for the side in possession. Incidents such as shots, corners and fouls write to the arrows
 * instead, some of them through timed routines, and several set skipUpdate so that the next update
 * does not draw over them. A shoot-out or a skipped match clears the pitch and ends the normal
 * updates.
 */
#include "screens/matchday/live/MatchDisplayPanel_Pitch.h"

#include "base/Lists.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "screens/matchday/live/Scoreboard.h"

namespace {

/// The row from which each chevron is lit.
constexpr int kChevronRows[] = {9, 15, 22};
// Index of the arrow's furthest place. Advance stops short of it, which leaves it to corners,
// penalties and attempts on goal.
constexpr int kLastChevron = 2;

// In seconds.
constexpr float kTurnoverHold = 0.2f;
constexpr float kKickOffSign = 0.8f;
constexpr float kShotInFlight = 0.5f;
constexpr float kCornerInFlight = 0.75f;
constexpr float kCornerOutcome = 1.5f;
constexpr float kSuspense = 1;

} // namespace

void MatchDisplayPanel_Pitch::PanelBringIn()
{
    // Dropping old connections and routines first means that a second bring-in does not handle
    // each event twice.
    PanelDismiss();
    ShowKitColours(_root);
    for (int team : {0, 1})
        _sides[team].arrow.SetTeam(engine->ClubOf(team)._clubName);
    UpdateChevrons();

    using Pitch = MatchDisplayPanel_Pitch;
    Listen(engine->MatchUpdated_Event, [this] { UpdateChevrons(); });
    Listen(engine->CornerGiven_Event, std::bind_front(&Pitch::CornerGiven, this));
    Listen(engine->FoulEvent, std::bind_front(&Pitch::FoulEvent, this));
    Listen(engine->SubstitutionEvent, std::bind_front(&Pitch::SubMade, this));
    Listen(engine->Kickoff_Event, [this] { Kickoff(); });
    Listen(engine->ShotMade_Event, [this](Player& striker, bool onTarget, ShotType shotType, bool) {
        skipUpdate = true;
        ShowAttempt(striker, shotType, onTarget ? DisplayEvent::Save : DisplayEvent::Miss);
    });
    Listen(engine->GoalScored_Event,
           [this](Player& scorer, ShotType shotType) { ShowAttempt(scorer, shotType, DisplayEvent::Goal); });
    Listen(engine->PenaltyShootout_Event, [this] { PenaltyShootout(); });
    Listen(engine->SkipMatch_Event, [this] { SkipMatch(); });
}

void MatchDisplayPanel_Pitch::PanelDismiss()
{
    MatchDisplayPanel::PanelDismiss();
    // Without this a delayed arrow change could still land after the panel has been dismissed.
    _routines.StopAll();
    _kickoffDisplay.SetVisible(false);
}

void MatchDisplayPanel_Pitch::UpdateChevrons()
{
    if (_shootout)
        return;
    const int team = engine->GetTeamOnBall();
    const int row = engine->GetBallPos(true).y;
    // Sampling comes before the skip test, so an update whose picture is held back still counts
    // towards the thirds.
    SampleTerritory();
    // Reading the flag also clears it. Two incidents before one update therefore hold back that
    // one update, not two.
    if (std::exchange(skipUpdate, false))
        return;

    const PitchCoord ball = engine->GetBallPos(false);
    _root.Set("ballColumn", ball.x);
    _root.Set("ballRow", ball.y);
    // The stored side starts at -1, so the first update to get this far counts as a change of
    // possession too. A change swaps the chevrons, puts out the new side's lights and holds the
    // match for a moment.
    if (std::exchange(_teamInPos, team) != team) {
        SwitchTo(team);
        _sides[1 - team].arrow.Hide();
        _sides[team].Light(0);
        engine->AddDelay(kTurnoverHold);
    }
    Advance(team, row);
}

void MatchDisplayPanel_Pitch::SampleTerritory()
{
    // The engine is asked as well because SkipMatch drops the shoot-out listener, and then
    // _shootout stays false even when penalties are reached.
    if (_shootout || engine->IsShootOut())
        return;
    _territory.Sample(engine->GetTeamOnBall(), engine->GetBallPos(true).y);
    UpdateThirds();
}

void MatchDisplayPanel_Pitch::UpdateThirds()
{
    const Territory::Thirds thirds = _territory.GetThirdsPosessions();
    _root.Set("leftThird", thirds.left);
    _root.Set("middleThird", thirds.middle);
    _root.Set("rightThird", thirds.right);
}

// Chevrons stay lit for as long as the side keeps the ball.
void MatchDisplayPanel_Pitch::Advance(int team, int row) const
{
    const Side& side = _sides[team];
    // Counts the thresholds reached. Row 16 has passed 9 and 15, so two chevrons are due and the
    // arrow takes place 1 as Attacking; row 9 gives one chevron and place 0 as Possession.
    const int reached = CountIf(kChevronRows, [row](int first) { return row >= first; });
    if (reached == 0 && team == 1)
        side.arrow.Hide();
    // A side that falls back from row 16 to row 10 keeps its two lit chevrons, and the arrow is
    // not written again.
    if (reached <= side.Lit())
        return;
    side.Light(reached);
    // At row 22 all three chevrons light, but the arrow keeps what it showed before.
    if (reached <= kLastChevron)
        side.arrow.SetEvent(reached - 1, reached == 1 ? DisplayEvent::Possession : DisplayEvent::Attacking);
}

void MatchDisplayPanel_Pitch::SwitchTo(int team) const
{
    for (int side : {0, 1})
        _sides[side].chevrons.Set("shown", side == team);
}

void MatchDisplayPanel_Pitch::ClearPitch() const
{
    _root.Set("inPlay", false);
    _kickoffDisplay.SetVisible(false);
    for (const Side& side : _sides) {
        side.Light(0);
        side.arrow.Hide();
    }
}

void MatchDisplayPanel_Pitch::Kickoff()
{
    skipUpdate = true;
    _kickoffDisplay.SetVisible(true);
    _root.Call("centreBall");
    for (const Side& side : _sides) {
        side.chevrons.Set("shown", false);
        side.arrow.Hide();
    }
    _routines.Start(KickoffDelay());
}

Routine MatchDisplayPanel_Pitch::KickoffDelay()
{
    co_await Seconds(kKickOffSign);
    _kickoffDisplay.SetVisible(false);
    UpdateChevrons();
}

void MatchDisplayPanel_Pitch::CornerGiven(int teamIndex)
{
    _sides[teamIndex].arrow.SetEvent(kLastChevron, DisplayEvent::Corner);
    skipUpdate = true;
}

void MatchDisplayPanel_Pitch::FoulEvent(bool isPenalty, MatchEngine::Card card, const Player& challenger,
                                        const Player& victim)
{
    if (card != MatchEngine::Card::None)
        _cardDisplay.ShowCardDisplay(challenger, card);
    // The arrow belongs to the side that was fouled, which is the one that gets the penalty.
    if (isPenalty)
        _sides[engine->SideOf(victim)].arrow.SetEvent(kLastChevron, DisplayEvent::PenaltyGiven);
}

void MatchDisplayPanel_Pitch::ShowAttempt(const Player& striker, ShotType shotType, DisplayEvent outcome)
{
    const int team = engine->SideOf(striker);
    const std::string name = " - " + striker._playerName;
    const bool scored = outcome == DisplayEvent::Goal;
    // Time until the outcome replaces the attempt on the arrow: half a second in play, a full
    // second in the shoot-out.
    float flight = _shootout ? kSuspense : kShotInFlight;
    if (_shootout)
        _sides[1 - team].arrow.Hide();
    if (shotType == ShotType::Corner) {
        // A corner's shot is itself delayed, so that the corner sign can be read first. The shot
        // shows after 0.75 seconds and the outcome after 1 for a goal or 1.5 otherwise. Both waits
        // start now, so the outcome's must stay the longer of the two.
        _routines.Start(DelayedChange(team, DisplayEvent::Shot, kCornerInFlight, name));
        flight = scored ? kSuspense : kCornerOutcome;
    } else {
        _sides[team].arrow.SetEvent(
            kLastChevron, shotType == ShotType::Penalty ? DisplayEvent::PenaltyTaken : DisplayEvent::Shot, name);
    }
    _routines.Start(DelayedChange(team, outcome, flight, scored ? name : ""));
}

Routine MatchDisplayPanel_Pitch::DelayedChange(int team, DisplayEvent event, float delay, std::string extraText)
{
    co_await Seconds(delay);
    _sides[team].arrow.SetEvent(kLastChevron, event, extraText);
}

void MatchDisplayPanel_Pitch::SubMade(const Club& club, const Player& on, const Player& off)
{
    skipUpdate = true;
    _subDisplay.ShowSubDisplay(club, on, off);
}

void MatchDisplayPanel_Pitch::PenaltyShootout()
{
    _shootout = true;
    // Stopping the routines before the pitch is cleared keeps a late result from open play off the
    // empty arrows.
    _routines.StopAll();
    ClearPitch();
    for (const Side& side : _sides)
        side.chevrons.Set("shown", true);
}

// The pitch stays blank for the rest of the match, but the thirds go on counting, so that the bars at the final whistle
// are the whole match's and not the kick-off's.
void MatchDisplayPanel_Pitch::SkipMatch()
{
    PanelDismiss();
    ClearPitch();
    // This must follow the dismissal, which would otherwise drop the new connection along with the
    // old ones.
    Listen(engine->MatchUpdated_Event, [this] { SampleTerritory(); });
}

/*
 * Fills the small displays of the live match: arrow labels, card and substitution badges, event
 * rows and the shoot-out tally. Both badges follow one path: their texts are set, the badge is
 * made visible, and a routine hides it later. An arrow sets no such timer and stays until Hide is
 * called, while the tally keeps its own counts from kick to kick.
 */
#include "screens/matchday/live/MatchWidgets.h"

#include "base/Enums.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "text/Localization.h"

namespace {

struct ArrowLook {
    const char* term;
    Tone tone;
};

/// In the order of `DisplayEvent`.
constexpr ArrowLook kArrows[] = {
    {"Possession", Tone::Quiet}, {"Attacking", Tone::Poor},  {"Chance", Tone::Bad},
    {"Saved", Tone::Info},       {"Off Target", Tone::Info}, {"Corner", Tone::Caution},
    {"Penalty", Tone::Normal},   {"Shot", Tone::Normal},     {"Goal", Tone::Good},
};

constexpr float kCardSeconds = 1;
constexpr float kSubstitutionSeconds = 2;
constexpr size_t kKicksShown = 5;

} // namespace

void DisplayArrow::SetEvent(int chevron, DisplayEvent newEvent, const std::string& extraText) const
{
    // The event's number is the index into the table, so a new event needs its row at the same
    // place: Save is 3 and finds "Saved".
    const ArrowLook& look = kArrows[Index(newEvent)];
    SetText(Localization::Text(look.term) + extraText);
    SetTone(look.tone);
    Set("chevron", chevron);
    SetVisible(true);
}

void PitchDisplay_Card::ShowCardDisplay(const Player& player, MatchEngine::Card cardType)
{
    // Any card other than yellow takes the red look and wording.
    const bool booked = cardType == MatchEngine::Card::Yellow;
    _badge.SetTone(booked ? Tone::Caution : Tone::Bad);
    Text(_badge.Find("cardType")).SetText(Localization::Text(booked ? "YellowCard" : "RedCard"));
    Text(_badge.Find("playerName")).SetText(player._playerName);
    _badge.SetVisible(true);
    _routines.Start(HideDelay());
}

Routine PitchDisplay_Card::HideDelay()
{
    co_await Seconds(kCardSeconds);
    _badge.SetVisible(false);
}

void PitchDisplay_Sub::ShowSubDisplay(const Club& club, const Player& on, const Player& off)
{
    Text(_badge.Find("team")).SetText(club._clubName);
    Text(_badge.Find("on")).SetText(on._playerName);
    Text(_badge.Find("off")).SetText(off._playerName);
    _badge.SetVisible(true);
    // Each show has its own delay, so the badge goes two seconds after the first of several shows.
    _routines.Start(HideDelay());
}

Routine PitchDisplay_Sub::HideDelay()
{
    // Time during which the badge is out of view does not use up its two seconds.
    while (!_badge.IsVisible())
        co_await NextFrame();
    co_await Seconds(kSubstitutionSeconds);
    _badge.SetVisible(false);
}

void MatchdayEvent_Entry::SetEvent(std::string_view text, Icon icon, std::string_view detail) const
{
    SetText(text);
    Set("kind", Index(icon));
    Set("detail", detail);
}

void PenaltyDisplay::AddResult(bool home, bool goal)
{
    (home ? _homeScored : _awayScored) += goal ? 1 : 0;
    std::vector<Value>& results = home ? _homeResults : _awayResults;
    // The goal is counted before this return, so a sixth successful kick still raises the score
    // while the row stays at five marks.
    if (results.size() == kKicksShown)
        return;
    results.emplace_back(goal);
    _scoreboard.Set(home ? "homeKicks" : "awayKicks", results);
}

std::string PenaltyDisplay::ScoreText() const
{
    return Localization::Format("Live.ShootOutScore", _homeScored, _awayScored);
}

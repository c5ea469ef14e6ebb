#pragma once

#include "base/Routine.h"
#include "engine/Widgets.h"
#include "game/match/MatchEngine.h"

// The small parts of the live match screen.

/// The label on one side's chevrons that names what is happening.
struct DisplayArrow : Text {
    using Text::Text;
    enum class DisplayEvent { Possession, Attacking, Shot, Save, Miss, Corner, PenaltyGiven, PenaltyTaken, Goal };

    void SetTeam(std::string_view teamName) const { Set("team", teamName); }
    void SetEvent(int chevron, DisplayEvent newEvent, const std::string& extraText = {}) const;
    void Hide() const { SetVisible(false); }
};

/// Pops up over the pitch for a second.
class PitchDisplay_Card {
public:
    explicit PitchDisplay_Card(Node badge) : _badge(std::move(badge)) {}
    void ShowCardDisplay(const Player& player, MatchEngine::Card cardType);

private:
    Routine HideDelay();

    Widget _badge;
    RoutineOwner _routines;
};

/// Pops up over the pitch for two seconds, counted from when the pitch is next in view.
class PitchDisplay_Sub {
public:
    explicit PitchDisplay_Sub(Node badge) : _badge(std::move(badge)) {}
    void ShowSubDisplay(const Club& club, const Player& on, const Player& off);

private:
    Routine HideDelay();

    Node _badge;
    RoutineOwner _routines;
};

/// A goal or a card in the list of events.
struct MatchdayEvent_Entry : Text {
    using Text::Text;
    /// As the layout numbers its icons.
    enum class Icon { Goal, Booking, SendingOff, SecondBooking, Substitution, KickScored, KickMissed };

    void SetEvent(std::string_view text, Icon icon, std::string_view detail = {}) const;
};

struct SubEvent_Entry : MatchdayEvent_Entry {
    using MatchdayEvent_Entry::MatchdayEvent_Entry;

    void SetEvent(std::string_view playerOn, std::string_view playerOff) const
    {
        MatchdayEvent_Entry::SetEvent(playerOn, Icon::Substitution, playerOff);
    }
};

/// The scoreboard's tally of each side's first five kicks in a shoot-out, and the shoot-out's score beside the match's.
class PenaltyDisplay {
public:
    explicit PenaltyDisplay(Node scoreboard) : _scoreboard(std::move(scoreboard)) {}

    void Show() const { _scoreboard.Set("shootOut", true); }
    void AddResult(bool home, bool goal);
    /// "Penalties 4–3", counting every kick drawn so far, the sixth and later ones too.
    std::string ScoreText() const;

private:
    Node _scoreboard;
    std::vector<Value> _homeResults, _awayResults;
    int _homeScored = 0, _awayScored = 0;
};

#pragma once

#include "game/match/live/Territory.h"
#include "screens/matchday/live/MatchDisplayPanel.h"
#include "screens/matchday/live/MatchWidgets.h"

/// `Play`: the ball on a pitch, chevrons that light up as a side advances, and each third's share of the match.
class MatchDisplayPanel_Pitch : public MatchDisplayPanel {
public:
    using MatchDisplayPanel::MatchDisplayPanel;

    void PanelBringIn() override;
    void PanelDismiss() override;
    const Territory& GetTerritory() const { return _territory; }

private:
    using DisplayEvent = DisplayArrow::DisplayEvent;

    struct Side {
        Node chevrons;
        DisplayArrow arrow;

        int Lit() const { return chevrons.GetInt("lit"); }
        void Light(int count) const { chevrons.Set("lit", count); }
    };

    void UpdateChevrons();
    /// Counts the third that the ball is in, and shows the shares.
    void SampleTerritory();
    void UpdateThirds();
    void Advance(int team, int row) const;
    /// Fades one side's chevrons in and the other's out.
    void SwitchTo(int team) const;
    void ClearPitch() const;

    void Kickoff();
    void CornerGiven(int teamIndex);
    void FoulEvent(bool isPenalty, MatchEngine::Card card, const Player& challenger, const Player& victim);
    void ShowAttempt(const Player& striker, ShotType shotType, DisplayEvent outcome);
    void SubMade(const Club& club, const Player& on, const Player& off);
    void PenaltyShootout();
    void SkipMatch();
    Routine KickoffDelay();
    Routine DelayedChange(int team, DisplayEvent event, float delay, std::string extraText);

    std::array<Side, 2> _sides{{{Find("homeChevrons"), Find("homeArrow")}, {Find("awayChevrons"), Find("awayArrow")}}};
    PitchDisplay_Card _cardDisplay{Find("card")};
    PitchDisplay_Sub _subDisplay{Find("substitution")};
    Node _kickoffDisplay = Find("kickOff");

    Territory _territory;
    int _teamInPos = -1;
    /// The next update leaves the picture of an incident alone.
    bool skipUpdate = false;
    bool _shootout = false;
    RoutineOwner _routines;
};

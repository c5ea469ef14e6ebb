#pragma once

#include "screens/matchday/highlights/HighlightViewer.h"
#include "screens/matchday/live/CommentaryManager.h"
#include "screens/matchday/live/MatchDisplayPanel_Pitch.h"
#include "screens/matchday/live/MatchDisplayPanel_Player.h"
#include "screens/matchday/live/MatchDisplayPanel_Stats.h"
#include "screens/matchday/live/MatchSFX.h"
#include "screens/matchday/live/Scoreboard.h"
#include "ui/BasePanel.h"

/// The live match. It owns the engine of today's fixture and follows it through its events. Leaving for a break or for
/// changes pauses the match once, and coming back resumes it.
class ActiveMatch_Panel : public BasePanel {
public:
    enum class HighlightMode { On, Partial, Off };

    ActiveMatch_Panel();

    /// Null until the panel has been brought in on a match day.
    MatchEngine* GetEngine() const { return _matchEngine.get(); }
    /// Each side's goals in a line.
    const std::array<std::string, 2>& GetScorers() const { return _scorers; }
    bool IsShowingHighlight() const { return _viewer.IsPlaying(); }

    void MakeChanges_Pressed();

private:
    /// A goal waits for its highlight before it is shown.
    struct Goal {
        int side;
        ShotType shotType;
        std::string caption;
        int playerID;
        std::string name;
        std::string minute;
    };

    // The screen (ActiveMatch_Panel.cpp).
    void Refresh() override;
    void BringInCompleteEvent() override;
    void ActivePanelUpdate() override;
    void OnBack() override;
    void SetUp(Fixture& fixture);
    void Skip_Pressed();
    void SpeedToggle_Pressed();
    void ToggleHighlights();
    void ToggleStatsPanel();
    void SetSpeedText() const;
    void SetHighlightText() const;
    void SetScoreText() const;
    void OnFormationChanged();
    static HighlightMode Highlights();

    // What happens in the match (MatchIncidents.cpp).
    void AddListeners();
    void MatchUpdated();
    void KickOff();
    void ShotMade(const Player& striker, bool onTarget, ShotType shotType, bool cornerAwarded);
    void GoalScored(const Player& scorer, ShotType shotType);
    void UpdateGoalDisplay(const Goal& goal, bool hlShown);
    void FoulEvent(bool isPenalty, MatchEngine::Card card, const Player& fouler, const Player& victim);
    void SubMade(const Club& club, const Player& on, const Player& off);
    void EndOfHalf(int half);
    void PenaltyShootout();
    void MatchEnded();
    Routine DelayedScoreUpdate();
    Routine UpdateShootoutResult(bool home, bool goal);
    /// Lets a highlight of the period's last moment finish first.
    Routine TakeBreak(int half);

    void PlaySound(MatchSound sound, float delay = 0);
    std::string WithClock(const Player& player) const;
    /// A hidden entry of the list of events, which the next tick shows.
    Node QueueEntry(int side);
    void ShowQueuedEntries(int count);

    std::unique_ptr<MatchEngine> _matchEngine;
    Scoreboard _scoreboard = Find("scoreboard");
    PenaltyDisplay _penaltyDisplay{_scoreboard};
    Node _events = Find("events");
    Button _speed = Find("speed");
    Button _highlights = Find("highlightMode");
    Button _makeChanges = Find("makeChanges");
    Button _skip = Find("skip");

    MatchDisplayPanel_Stats _stats{Find("statistics")};
    MatchDisplayPanel_Pitch _pitch{Find("play")};
    MatchDisplayPanel_Player _players{Find("players")};
    CommentaryManager _commentary{Find("commentary"), _pitch.GetTerritory()};
    std::array<MatchDisplayPanel*, 4> _displayPanels{&_stats, &_pitch, &_players, &_commentary};
    HighlightViewer _viewer{Find("highlights")};
    std::optional<MatchSFX> _sounds;

    std::vector<Connection> _listeners;
    std::deque<Node> _eventsQueue;
    int _lastQueueLength = 0;
    std::array<ScorerLine, 2> _scorerLines;
    std::array<std::string, 2> _scorers;
    bool _matchActive = false;
    bool _initialised = false;
    bool _isSkipping = false;
    bool _shootout = false;
    bool _halfTime = false;
    bool _held = false; ///< A highlight or the break held the controls at the last frame.
};

/// The live match, its breaks, its changes and its full-time panels.
void AddLiveMatchPanels(class PanelManager& scene);

#pragma once

#include "base/Random.h"
#include "base/Routine.h"
#include "engine/MeshCanvas.h"
#include "engine/Widgets.h"
#include "game/match/Tactics.h"
#include "screens/matchday/highlights/HighlightQuery.h"
#include "screens/matchday/highlights/KytData.h"

class KytVisual;
class MatchEngine;
class Player;
struct MatchKit;

/// Shows the chances of a live match as short replays. The screen keeps an empty item for it, of any size; the viewer
/// fills that item while a highlight plays, hides it otherwise, and steps itself.
class HighlightViewer {
public:
    enum class CamView { Near, Normal, Far };
    using Callback = std::function<void()>;

    explicit HighlightViewer(Node holder);
    HighlightViewer(const HighlightViewer&) = delete;
    ~HighlightViewer();

    /// Builds the ground and today's kits. Once a match, before the kick-off. If the package lacks them, the match
    /// is played without highlights.
    void Initialise(MatchEngine& matchEngine);

    /// Pauses the engine and locks input until the highlight is over, and then calls back. False when no recording
    /// fits; the callback has then been called already. `matchState` is the engine's state index.
    bool ShowShotHighlight(Callback completionCallback, KytData::ETeam attackingTeam, MatchEvent eventType,
                           int matchState, ShotType shotType, const Player* keyPlayer1, const Player* keyPlayer2,
                           bool shootout, bool resultedInCorner);
    bool ShowFoulHighlight(Callback completionCallback, KytData::ETeam attackingTeam, MatchEvent eventType,
                           int matchState, const Player* fouler, const Player* foulee);
    bool IsPlaying() const;
    /// Ends the highlight that is playing as its end would: the match is given back and the caller answered.
    void CutShort();

    void SetCameraView(CamView newView);
    /// The layout has its own button for this.
    void OnChangeCameraView();

    void ShowGoalScorerPanel(const Player* scorer);
    void HideGoalScorerPanel();

private:
    /// The banner's line under the scorer's name.
    std::string ScoreAndMinute() const;
    void UpdateTeamKits(bool homeTeam, const MatchKit& kit);
    void UpdatePlayerVisuals(KytData::ETeam team, std::span<Player* const> players);
    void HoldMatch(Callback completionCallback);
    void ReleaseMatch();
    bool Play(const std::vector<HighlightsDB::THDBEntry>& entries, KytData::ETeam attackingTeam, int matchState,
              const Player* first, const Player* second);
    Routine Run();
    bool Update();
    void Draw();
    void AnswerEvents(int events);

    Node _holder;
    Node _root = _holder.Load("matchday/highlights/Viewer");
    Node _offsideFlag = _root.Find("offsideFlag");
    Node _goaScoredObj = _root.Find("goalBanner");
    Node _goalScorer = _root.Find("goalScorer");
    Text _goalScorerName = _root.Find("goalScorerName");
    Text _goalScoreAndMinute = _root.Find("goalScoreAndMinute");
    MeshCanvas _canvas{_root.Find("canvas")};

    MeshCamera hlCam;
    RandomSource _random; ///< Its own, so that watching a match never changes its result.
    std::unique_ptr<KytVisual> tKytVisual;
    static inline std::optional<HighlightsDB> tDB;
    MatchEngine* _matchEngine = nullptr;
    Callback callback;
    const Player* keyPlayer = nullptr;
    KytData::ETeam keyTeam = KytData::HOME;
    /// Taken when the goal is asked for.
    std::string goalScoreAndMinute;
    CamView currentView = CamView::Normal;
    RoutineOwner _routines;
};

#include "screens/matchday/live/ActiveMatch_Panel.h"

#include "base/Enums.h"
#include "game/career/ZEFUser.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "game/match/day/MatchDay.h"
#include "game/match/live/MatchChanges.h"
#include "screens/matchday/MatchCards.h"
#include "screens/matchday/live/EndGameStats_Panel.h"
#include "screens/matchday/live/EndMatchPanel.h"
#include "screens/matchday/live/HalfTimePanel.h"
#include "screens/matchday/live/LiveDice.h"
#include "screens/matchday/live/MatchChangesPanel.h"
#include "text/Localization.h"
#include "ui/PanelManager.h"

namespace {
constexpr const char* kSpeeds[] = {"GameSpeedSlow", "GameSpeedNormal", "GameSpeedFast", "GameSpeedUltra"};
constexpr const char* kHighlightModes[] = {"Highlightson", "Highlightspartial", "Highlightsoff"};
} // namespace

void AddLiveMatchPanels(PanelManager& scene)
{
    if (!scene.Is(SceneID::MatchDay))
        return;
    scene.Add<ActiveMatch_Panel>(Groups::Pages).Shows(Screen::LiveMatch);
    scene.Add<MatchChangesPanel>(Groups::Pages);
    scene.Add<HalfTimePanel>(Groups::Pages);
    scene.Add<EndMatchPanel>(Groups::Pages);
    scene.Add<EndGameStats_Panel>(Groups::Pages);
}

ActiveMatch_Panel::ActiveMatch_Panel() : BasePanel("matchday/live/LiveMatch")
{
    _speed.OnClick([this] { SpeedToggle_Pressed(); });
    _highlights.OnClick([this] { ToggleHighlights(); });
    // The taps held back after a highlight are the ones that would skip the match on: a tap on Make changes only
    // stops the match, so it counts at once, as the back key does, and is not lost to the next highlight.
    _makeChanges.On("clicked", [this] {
        Button::Pressed();
        MakeChanges_Pressed();
    });
    _skip.OnClick([this] { Skip_Pressed(); });
    ::Toggle(Find("toggleStats")).OnChanged([this](bool) { ToggleStatsPanel(); });
    TabBar(Find("views")).OnChanged([this](int view) { Root().Set("view", view); });
}

void ActiveMatch_Panel::Refresh()
{
    if (_matchEngine)
        OnFormationChanged();
    else if (Fixture* fixture = MatchDay::TodaysMatch(); fixture && !fixture->_played)
        SetUp(*fixture);
}

void ActiveMatch_Panel::SetUp(Fixture& fixture)
{
    SetHighlightText();
    SetSpeedText();
    Root().Set("mayChange", MatchChanges::AreAllowed(fixture));
    ShowKitColours(Root());

    _matchEngine = std::make_unique<MatchEngine>();
    _matchEngine->PrepFixture(fixture);
    _matchEngine->SetSpeed(User().matchSpeed);
    _sounds.emplace(MatchDice(fixture, LiveDice::Crowd));
    _scoreboard.SetFixture(fixture);
    _scoreboard.SetClock(_matchEngine->GetMatchTimeString(false));
    SetScoreText();
    AddListeners();
    for (MatchDisplayPanel* view : _displayPanels) {
        view->SetEngine(*_matchEngine);
        view->PanelBringIn();
    }
}

void ActiveMatch_Panel::BringInCompleteEvent()
{
    if (!_matchEngine)
        return;
    if (std::exchange(_initialised, true)) {
        _halfTime = false;
        // What the user changed is listed, and the clock reads what the changes screen read, the moment he is back.
        ShowQueuedEntries(Count(_eventsQueue));
        if (_matchActive && !_shootout)
            _scoreboard.SetClock(_matchEngine->GetMatchTimeString(false));
        _matchEngine->Resume();
        return;
    }
    _viewer.Initialise(*_matchEngine);
    _matchEngine->StartMatch();
    _matchActive = true;
    KickOff();
}

void ActiveMatch_Panel::ActivePanelUpdate()
{
    if (!_matchEngine)
        return;
    _matchEngine->Update(Scheduler::FrameTime());
    _commentary.Update(Scheduler::FrameTime());
    const bool held = _viewer.IsPlaying() || _halfTime;
    // Taps made while a highlight plays do not skip the rest of the match the moment it ends.
    if (_held && !held)
        TapGuard::Hold(kSecondsToReadBeforeTaps, true);
    _held = held;
    Root().Set("held", held);
    Root().Set("breaking", _halfTime);
}

void ActiveMatch_Panel::OnBack()
{
    if (!UIManager::Instance().InputLocked())
        MakeChanges_Pressed();
}

void ActiveMatch_Panel::OnFormationChanged()
{
    for (MatchDisplayPanel* view : _displayPanels)
        view->ChangesMade();
}

void ActiveMatch_Panel::MakeChanges_Pressed()
{
    if (!_matchActive || !MatchChanges::AreAllowed(*_matchEngine->GetFixture()))
        return;
    // The user who asks for changes while a highlight plays has seen enough of it: it ends there, as it would have
    // at its close, and the changes open.
    if (_viewer.IsPlaying()) {
        _viewer.CutShort();
        _held = false;
    }
    if (!_halfTime)
        _matchEngine->Pause();
    Panel<MatchChangesPanel>().BringIn();
}

void ActiveMatch_Panel::Skip_Pressed()
{
    if (!_initialised)
        return;
    if (_matchActive) {
        _isSkipping = true;
        // The players are drawn once, at the end, and not for each of the ticks that nobody sees.
        _players.PanelDismiss();
        _stats.PanelDismiss();
        _matchEngine->SkipToEnd();
        _players.PanelBringIn();
        return;
    }
    for (MatchDisplayPanel* view : _displayPanels)
        view->PanelDismiss();
    Panel<EndMatchPanel>().BringIn();
    GetParentGroup().ClearHistory();
}

void ActiveMatch_Panel::SpeedToggle_Pressed()
{
    User().matchSpeed = static_cast<MatchSpeed>((Index(User().matchSpeed) + 1) % Count(kSpeeds));
    if (_matchEngine)
        _matchEngine->SetSpeed(User().matchSpeed);
    SetSpeedText();
}

void ActiveMatch_Panel::ToggleHighlights()
{
    User().highlightMode = (Index(Highlights()) + 1) % Count(kHighlightModes);
    SetHighlightText();
}

void ActiveMatch_Panel::ToggleStatsPanel()
{
    Root().Set("statsShown", !Root().GetBool("statsShown"));
}

ActiveMatch_Panel::HighlightMode ActiveMatch_Panel::Highlights()
{
    return static_cast<HighlightMode>(std::clamp(User().highlightMode, 0, Index(HighlightMode::Off)));
}

void ActiveMatch_Panel::SetSpeedText() const
{
    _speed.SetText(Localization::Text(kSpeeds[Index(User().matchSpeed)]));
}

void ActiveMatch_Panel::SetHighlightText() const
{
    _highlights.SetText(Localization::Text(kHighlightModes[Index(Highlights())]));
    _highlights.SetIcon(Highlights() == HighlightMode::Off ? "videocam_off" : "videocam");
}

void ActiveMatch_Panel::SetScoreText() const
{
    // The kicks of a shoot-out count in the stored score, but the board keeps the match's score and counts them apart.
    const Fixture& fixture = *_matchEngine->GetFixture();
    _scoreboard.SetScore(MatchReport::RunningScore(fixture, _matchEngine->GetHomeScore() - fixture._homePenalties,
                                                   _matchEngine->GetAwayScore() - fixture._awayPenalties));
    _scoreboard.SetScorers(_scorers);
}

/*
 * Plays recorded highlights over a paused match. A request goes through HoldMatch, which ends a
 * running highlight, pauses the engine and stores the callback; Play then picks one of the entries
 * found, dresses the figures and starts Run, which draws and steps the picture until Update
 * reports the end. An empty search, a failed load, the natural end and CutShort all go through
 * ReleaseMatch, so each hold is given back once. Initialise has to come first: without tKytVisual
 * a request is answered at once and returns false.
 */
#include "screens/matchday/highlights/HighlightViewer.h"

#include "base/DebugLog.h"
#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Rounding.h"
#include "game/clubs/Club.h"
#include "game/core/AvatarSeed.h"
#include "game/core/DataManager.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/match/MatchEngine.h"
#include "game/match/MatchKit.h"
#include "game/match/MatchSquad.h"
#include "game/match/live/MatchReport.h"
#include "screens/matchday/highlights/KytVisual.h"
#include "ui/Avatar.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"
#include "ui/art/AvatarManager.h"

using namespace KytData;

namespace {

constexpr float kFramesASecond = 60;
constexpr float kLiveCameraExtentY = 68;

/// Half the height of the view in render units, by `CamView`.
constexpr struct {
    float landscape, portrait;
} kViewSizes[] = {{240, 300}, {320, 380}, {400, 460}};

// Pairs a kit's style number with a pattern. Numbers may share one, as 5 and 6 do, and
// UpdateTeamKits draws a number without a row as plain.
constexpr std::pair<int, EKit> kKitPatterns[] = {{2, KYTKIT_STRIPES}, {3, KYTKIT_HOOPS}, {4, KYTKIT_VILLA},
                                                 {5, KYTKIT_QUADS},   {6, KYTKIT_QUADS}, {7, KYTKIT_DIAG}};
// Shares no number with the bald list below, so a bald style always ends up as SHORT in
// UpdatePlayerVisuals.
constexpr std::array kLongHairStyles = {0, 2, 14, 47, 50, 52, 53};
constexpr std::array kBaldStyles = {24, 25, 26, 51, 54, 55, 62, 63};

constexpr SFX kGroans[] = {SFX::CrowdDisappointed1, SFX::CrowdDisappointed2, SFX::CrowdDisappointed3};
constexpr std::pair<HighlightEvents, SFX> kSounds[] = {
    {SFX_BALL, SFX::BallKick}, {SFX_NET, SFX::NetWhoosh}, {SFX_POST, SFX::BallPost}, {CROWD_ANGRY, SFX::CrowdAngry}};

/// His place in his side's eleven; -1 when he has none.
int IndexOnPitch(const Player* player)
{
    // Null is an ordinary argument here: a foul, for instance, has no second player.
    if (!player || !player->_squadRef)
        return -1;
    const auto& players = player->_squadRef->activePlayers;
    // Compared by address, so the result is the slot in activePlayers, the same numbering by which
    // UpdatePlayerVisuals dresses the figures.
    const auto found = std::ranges::find(players, player);
    return found == players.end() ? -1 : static_cast<int>(found - players.begin());
}

// Home attacks NORTH and away SOUTH, and match states 2 and 4 swap them. The != does the swap: for
// AWAY in state 2 both sides are true, which gives NORTH, while for HOME in state 2 only one is,
// which gives SOUTH.
EEnd EndAttacked(ETeam attackingTeam, int matchState)
{
    const bool changedEnds = matchState == 2 || matchState == 4;
    return (attackingTeam == AWAY) != changedEnds ? SOUTH : NORTH;
}

} // namespace

// _holder must be initialised first, because the default initialisers of the other nodes load the
// layout into it and then search that layout. The button keeps `this`, which holds good because
// the viewer cannot be copied or moved.
HighlightViewer::HighlightViewer(Node holder) : _holder(std::move(holder))
{
    _holder.SetVisible(false);
    Button(_root.Find("changeCamera")).OnClick([this] { OnChangeCameraView(); });
}

// Defined here because the header only declares KytVisual, and unique_ptr needs the complete type
// to delete it.
HighlightViewer::~HighlightViewer() = default;

void HighlightViewer::Initialise(MatchEngine& matchEngine)
{
    _matchEngine = &matchEngine;
    _random = RandomSource(RandomSource(Random::source).Bits()); // A copy: the career's draws stay as they are.
    // Comes before the kits, pitch and weather, which are written straight into it.
    tKytVisual = std::make_unique<KytVisual>(hlCam, _random);
    SetCameraView(CamView::Normal);
    UpdateTeamKits(true, MatchKit::GetHomeKit());
    UpdateTeamKits(false, MatchKit::GetAwayKit());
    tKytVisual->pitch = static_cast<EPitch>(_random.Range(0, static_cast<int>(EPitch::Count)));
    tKytVisual->weather = _random.Range(0, 2) == 0 ? EWeather::Fine : EWeather::Rain;
    // This variable is shared by all users of KytData and starts at 74, so the live view's tighter
    // limit stays in force after the highlight.
    MaxCameraExtentY = kLiveCameraExtentY;
    try {
        // The catalogue is static, so one successful load serves later viewers too. If Load
        // throws, tDB stays empty and the next Initialise tries again.
        if (!tDB)
            tDB = HighlightsDB::Load();
        tKytVisual->Load();
    } catch (const std::runtime_error& error) {
        Log::Warning("No highlights for this match: {0}", error.what());
        // From here on a null tKytVisual means that there are no highlights; both Show methods
        // test it before they touch the catalogue or the visual.
        tKytVisual.reset();
    }
}

// The orientation is read on each call, so Normal gives 320 units in landscape and 380 in
// portrait. A value outside the table is stored but leaves the size as it was.
void HighlightViewer::SetCameraView(CamView newView)
{
    currentView = newView;
    if (const auto index = static_cast<size_t>(newView); index < std::size(kViewSizes))
        hlCam.size = DataManager::Landscape ? kViewSizes[index].landscape : kViewSizes[index].portrait;
}

void HighlightViewer::OnChangeCameraView()
{
    // Steps round the table: Near, Normal, Far, and then (2 + 1) % 3 = 0, which is Near again. It
    // relies on CamView and kViewSizes having the same order and length.
    SetCameraView(static_cast<CamView>((static_cast<size_t>(currentView) + 1) % std::size(kViewSizes)));
}

void HighlightViewer::UpdateTeamKits(bool homeTeam, const MatchKit& kit)
{
    const auto* row = std::ranges::find(kKitPatterns, kit.kitStyle, &std::pair<int, EKit>::first);
    const Rgba shirt = Rgba::From(kit.color1), shorts = Rgba::From(kit.color3);
    // The five colours follow the order of EKitColours. A kit has no colours of its own for the
    // shorts' stripe and the socks, so the stripe repeats the shorts and the socks repeat the
    // shirt.
    tKytVisual->SetTeam(homeTeam ? HOME : AWAY, row == std::end(kKitPatterns) ? KYTKIT_PLAIN : row->second,
                        {shirt, Rgba::From(kit.color2), shorts, shorts, shirt});
}

// Slot i of the eleven dresses figure i, so an empty slot is skipped without moving the later
// players up. A longer list is cut at kTeamSize, and a shorter one leaves the remaining figures as
// they were.
void HighlightViewer::UpdatePlayerVisuals(ETeam team, std::span<Player* const> players)
{
    for (int i = 0; i < kTeamSize && i < std::ssize(players); ++i) {
        if (!players[i])
            continue;
        const AvatarSeed looks = AvatarSeed::FromSeed(players[i]->_avatarID);
        const int style = looks._hairStyleID;
        const Rgba hair =
            Contains(kBaldStyles, style) ? Rgba{} : Rgba::From(AvatarManager::GetHairColor(looks._hairColorID));
        const Rgba skin = Rgba::From(AvatarManager::GetSkinColor(looks._skinColorID));
        tKytVisual->PlayerSetVisual(team, i, hair, skin, Contains(kLongHairStyles, style) ? LONG : SHORT);
    }
}

bool HighlightViewer::ShowShotHighlight(Callback completionCallback, ETeam attackingTeam, MatchEvent eventType,
                                        int matchState, ShotType shotType, const Player* keyPlayer1,
                                        const Player* keyPlayer2, bool shootout, bool resultedInCorner)
{
    HoldMatch(std::move(completionCallback));
    if (!tKytVisual)
        return Play({}, attackingTeam, matchState, keyPlayer1, keyPlayer2);
    // Set on every request, because the visual is reused and would otherwise keep the last answer.
    // Only a saved penalty in a shoot-out turns the celebration off; one saved during the match
    // does not.
    tKytVisual->bShowCelebration = !(shootout && eventType == MatchEvent::SavedShot && shotType == ShotType::Penalty);
    if (eventType == MatchEvent::Goal) {
        // Kept until a CROWD_CHEER frame shows the banner, so the player must outlive the
        // highlight. The score text is taken now for the same later use.
        keyPlayer = keyPlayer1;
        keyTeam = attackingTeam;
        goalScoreAndMinute = ScoreAndMinute();
    }
    const HighlightQuery query = HighlightQuery::ForShot(eventType, shotType, shootout, resultedInCorner, _random);
    return Play(query.Search(*tDB), attackingTeam, matchState, keyPlayer1, keyPlayer2);
}

bool HighlightViewer::ShowFoulHighlight(Callback completionCallback, ETeam attackingTeam, MatchEvent eventType,
                                        int matchState, const Player*, const Player* foulee)
{
    HoldMatch(std::move(completionCallback));
    std::vector<HighlightsDB::THDBEntry> entries;
    // Without a visual the list stays empty, and Play then answers the caller and returns false.
    if (tKytVisual)
        entries = HighlightQuery::ForFoul(eventType).Search(*tDB);
    Log::Debug("{0} applicable highlights found: {1}", entries.size(), EnumName<MatchEvent::PenaltyTaken>(eventType));
    return Play(entries, attackingTeam, matchState, foulee, nullptr);
}

bool HighlightViewer::IsPlaying() const
{
    return hlCam.active;
}

// A loop, because the callback run by ReleaseMatch may itself start another highlight, which then
// has to be ended too. The routine is stopped first so that it cannot step on and release the
// match a second time.
void HighlightViewer::CutShort()
{
    // A highlight that is cut short must still give back its pause, and still answer.
    while (IsPlaying()) {
        _routines.StopAll();
        ReleaseMatch();
    }
}

void HighlightViewer::HoldMatch(Callback completionCallback)
{
    // Must come before the new lock, pause and callback: the highlight being ended gives back its
    // own and answers its own caller, whose callback would otherwise be overwritten.
    CutShort();
    UIManager::Instance().LockInput();
    if (_matchEngine)
        _matchEngine->Pause();
    callback = std::move(completionCallback);
}

// Also without a callback: the screen passes none for shots and fouls, and the viewer's own pause must still be given
// back.
void HighlightViewer::ReleaseMatch()
{
    hlCam.active = false;
    _holder.SetVisible(false);
    _offsideFlag.SetVisible(false);
    HideGoalScorerPanel();
    UIManager::Instance().UnlockInput();
    if (_matchEngine)
        _matchEngine->Resume();
    // The callback runs last, when input and engine are already given back, and the member is
    // emptied first. It can therefore ask for the next highlight at once, and the callback stored
    // by that request is not lost.
    if (const Callback done = std::exchange(callback, nullptr))
        done();
}

// Returns true once the highlight has started, with the callback still to come, and false after
// the callback has run. Entries are found only if Initialise has succeeded, so past the first
// check _matchEngine and tKytVisual are both set.
bool HighlightViewer::Play(const std::vector<HighlightsDB::THDBEntry>& entries, ETeam attackingTeam, int matchState,
                           const Player* first, const Player* second)
{
    if (entries.empty()) {
        ReleaseMatch();
        return false;
    }
    // Read again for each highlight, so that a change in either eleven shows.
    for (const ETeam team : {HOME, AWAY})
        UpdatePlayerVisuals(team, _matchEngine->GetTeam(team).activePlayers);
    hlCam.aspect = _canvas.Aspect();
    tKytVisual->SetFocusTeamEnd(attackingTeam, EndAttacked(attackingTeam, matchState));
    try {
        tKytVisual->LoadHighlight(_random.Pick(entries).sName);
    } catch (const std::runtime_error& error) {
        Log::Error("A highlight cannot be shown: {0}", error.what());
        ReleaseMatch();
        return false;
    }
    tKytVisual->SetKeyPlayer(IndexOnPitch(first));
    tKytVisual->SetSecondaryPlayer(IndexOnPitch(second));
    // Activated and shown only after the recording has loaded, so a failed load never puts the
    // holder on screen.
    tKytVisual->SetActive(true);
    _holder.SetVisible(true);
    _routines.Start(Run());
    return true;
}

// Draws once per displayed frame but steps by elapsed time: a frame of 0.05 s gives 0.05 * 60 = 3
// steps. At least one step is taken, so a very short frame still moves on, and stepping stops as
// soon as Update reports the end.
Routine HighlightViewer::Run()
{
    for (bool over = false; !over;) {
        Draw();
        co_await NextFrame();
        // A slow device drops frames and keeps the pace.
        for (int steps = std::max(1, RoundToInt(Scheduler::FrameTime() * kFramesASecond)); steps > 0 && !over; --steps)
            over = Update();
    }
    ReleaseMatch();
}

void HighlightViewer::Draw()
{
    hlCam.aspect = _canvas.Aspect();
    _canvas.Show(tKytVisual->Meshes(), hlCam);
    _root.Set("replaying", tKytVisual->ShowOffSideReplay());
}

// Makes one step and returns true when the highlight is over. While the flag is up the frame's
// events go unanswered, so no cheer can bring back the banner that is hidden here.
bool HighlightViewer::Update()
{
    if (tKytVisual->Update(KytVisual::kPlaybackRate))
        return true;
    if (tKytVisual->ShowFlagUp()) {
        _offsideFlag.SetVisible(true);
        HideGoalScorerPanel();
    } else {
        AnswerEvents(tKytVisual->GetFrameEvents());
    }
    return false;
}

// Events are bits and one frame may carry several: 48 is SFX_BALL and SFX_NET together, and plays
// both sounds.
void HighlightViewer::AnswerEvents(int events)
{
    SoundManager& sounds = SoundManager::Get();
    if (events & CROWD_CHEER) {
        sounds.PlaySoundEffect(SFX::CrowdExcited);
        ShowGoalScorerPanel(keyPlayer);
    }
    if (events & CROWD_OOH)
        sounds.PlaySoundEffect(_random.Pick(kGroans));
    for (const auto& [event, sound] : kSounds) {
        if (events & event)
            sounds.PlaySoundEffect(sound);
    }
}

void HighlightViewer::ShowGoalScorerPanel(const Player* scorer)
{
    const Fixture* fixture = _matchEngine ? _matchEngine->GetFixture() : nullptr;
    const Club* club = !fixture ? nullptr : keyTeam == AWAY ? fixture->_awayTeam : fixture->_homeTeam;
    // Without an engine there is no fixture and so no club; the banner then stays as it is.
    if (!scorer || !club)
        return;
    const MatchKit& kit = keyTeam == AWAY ? MatchKit::GetAwayKit() : MatchKit::GetHomeKit();
    _goaScoredObj.SetVisible(true);
    _goaScoredObj.Set("tint", Utils::HexToColor(club->_color1));
    _goaScoredObj.Set("trim", Utils::HexToColor(club->_color2));
    _goaScoredObj.Call("play");
    const Avatar portrait(_goalScorer);
    portrait.SetFromSeed(scorer->_avatarID);
    portrait.SetPlayerClothes(kit.kitStyle + 1, kit.color1, kit.color2);
    _goalScorerName.SetText(scorer->_playerName);
    _goalScoreAndMinute.SetText(goalScoreAndMinute);
}

std::string HighlightViewer::ScoreAndMinute() const
{
    // The board above the match takes the goal only once the highlight is over, so the banner gives the new score and
    // the minute. Both are those of the moment the ball went in: a goal in the last moment of a period is still
    // cheered when the clock has moved on to the break or the final whistle. A kick of the shoot-out is no goal of
    // the match and comes after the clock has stopped.
    const Fixture* fixture = _matchEngine ? _matchEngine->GetFixture() : nullptr;
    // A missing engine also leaves fixture null, so this test keeps the lines below from using
    // either.
    if (!fixture || _matchEngine->IsShootOut())
        return {};
    const MatchReport::Scoreline score =
        MatchReport::RunningScore(*fixture, _matchEngine->GetHomeScore(), _matchEngine->GetAwayScore());
    return score.home + " – " + score.away + " · " + _matchEngine->GetMatchTimeString(true);
}

void HighlightViewer::HideGoalScorerPanel()
{
    _goaScoredObj.SetVisible(false);
}

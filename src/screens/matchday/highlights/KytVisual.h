#pragma once

#include "base/Random.h"
#include "screens/matchday/highlights/Goals.h"
#include "screens/matchday/highlights/KytPlayer.h"
#include "screens/matchday/highlights/Pitch.h"
#include "screens/matchday/highlights/Replay.h"
#include "screens/matchday/highlights/Weather.h"

#include <utility>

/// The highlight scene: a ground, two teams and a ball, which play one recording at a time. It needs no window: each
/// step leaves its meshes and its camera ready to be drawn.
///
/// Figures 0 to 10 wear the home kit, whichever side attacks in the recording.
class KytVisual {
public:
    /// In the order of `EKitColours`.
    using KitColours = std::array<Rgba, static_cast<size_t>(KytData::EKitColours::Count)>;

    struct TSpriteObject {
        TQuadEle tQuad;
        Vec2 vPos;
        int iHairOffset = 0;
    };

    /// Recorded frames to a displayed one, at 60 a second.
    static constexpr float kPlaybackRate = 1.2f;

    /// The scene moves the camera, and plays only while it is active. Both must outlive the scene.
    KytVisual(MeshCamera& camera, RandomSource& random);
    KytVisual(const KytVisual&) = delete;

    // Before `Load`.

    void SetTeam(KytData::ETeam team, KytData::EKit style, const KitColours& colours);
    KytData::EWeather weather = KytData::EWeather::Fine;
    KytData::EPitch pitch = KytData::EPitch::Squares;

    /// Builds the scene from the package, once.
    void Load();
    /// Hair with an alpha of 0 is no hair.
    void PlayerSetVisual(KytData::ETeam team, int player, Rgba hair, Rgba skin, KytData::EHair style);

    // Playing.

    /// Who attacks, and towards which end.
    void SetFocusTeamEnd(KytData::ETeam team, KytData::EEnd end);
    void SetMirror(bool mirrored) { fXMulti = mirrored ? -1 : 1; }
    void LoadHighlight(const std::string& name);
    void LoadHighlight(Replay replay);
    /// Has that player of the attacking side play the recording's leading part, or its second one.
    void SetKeyPlayer(int index) { PlayerSwap(rep.iKeyPlayerID, index); }
    void SetSecondaryPlayer(int index) { PlayerSwap(rep.iSecondaryPlayerID, index); }
    void SetActive(bool active) { cam.active = active; }
    /// A long celebration or a short one.
    bool bShowCelebration = true;

    /// Moves on by that many recorded frames. True when the highlight is over.
    bool Update(float rate);
    /// Takes the `HighlightEvents` that have happened since the last call.
    int GetFrameEvents() { return std::exchange(rep.current.iFlags, 0); }
    bool ShowFlagUp() const { return bShowFlagUp; }
    bool ShowOffSideReplay() const { return bOffsideReplay; }
    bool IsCelebrating() const { return fCutSceneTime > 0; }
    float Progress() const { return fProgress; }
    const TSpriteObject& GetSprite(KytData::ETeam team, int player) const;

    /// From the back to the front.
    std::array<const Mesh*, 4> Meshes() const;

private:
    struct Team {
        KytData::EKit eKitStyle = KytData::KYTKIT_PLAIN;
        KitColours cCols;
    };
    enum FigureLayer { kShadowLayer, kKitLayer, kSkinLayer, kHairLayer, kFigureLayers };
    static constexpr int kMostQuads = 260;

    // Building.
    void AddLayer(const KytData::Sheet& sheet);
    void AddKit(const Team& team, int row);
    void AddSheet(const char* name, int row, const Bitmap& image);
    void PlayersInitVisual();
    void PlayerSwap(int recordedSlot, int index);

    // The recording.
    float LastFrame() const { return static_cast<float>(rep.FrameCount() - 1); }
    float SlowedForOffside(float rate) const;
    void PlayOn(float rate);
    void StartOffsideReplay();
    void ApplyCurrentFrame();
    /// Mirrored, between two frames, in recorded units.
    KytVector Place(const Replay::TReplayObj& object, const Replay::TReplayObjDelta& step) const;
    int MirroredFrame(int recordedSlot) const;
    float BallAngle() const;

    // The celebration.
    void ApplyCurrentFrameToPlayers();
    void SetCelebration();
    void ApplyPlayers(float rate);
    KytPlayer::Celebration CurrentCelebration() const;

    // Drawing.
    void DrawFigure(int slot, int frame, Vec2 ground, float lift);
    void DrawBall(Vec2 ground, float lift, float shadowDistance, float angle);
    void FinishFrame();
    Vec2 CamConstrain(Vec2 position) const;
    /// Closes one part in so many of the distance.
    void Follow(Vec2 target, float parts);

    MeshCamera& cam;
    RandomSource& _random;
    std::array<Team, 2> tTeams;
    TSpritePage pSpritePage;
    int iHairBase = 0, iSkinBase = 0, iPlayerBase = 0;
    QuadBatch pBatch{kMostQuads};
    std::array<TSpriteObject, KytData::kFigures> tSprites;
    TSpriteObject _ball, _ballShadow;
    Pitch _ground;
    std::optional<Goals> _goals;
    std::optional<Weather> _sky;

    Replay rep;
    float fProgress = 0;
    KytData::ETeam focusTeam = KytData::HOME;
    /// The recording's slot that each figure shows.
    std::array<int, KytData::kFigures> PlayerOrder{};
    /// -1 while the recording is mirrored that way.
    float fXMulti = 1, fZMulti = 1;

    bool bOffsideFound = false;
    bool bOffsideReplay = false;
    bool bShowFlagUp = false;
    float fOffsidePassProgress = 0;
    float fOffsideFlagProgress = 0;

    /// By the recording's slots.
    std::vector<KytPlayer> pPlayers;
    KytBall pBall;
    float fCutSceneTime = 0;
    int iScorer = 0;
};

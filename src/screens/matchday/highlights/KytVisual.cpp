/*
 * Builds the highlight scene and turns each moment of play into sprite quads. The constructor
 * reserves the quads. Load then packs the hair, skin and kit sheets into one sprite page and notes
 * where each group begins, so that a sprite is found as base plus animation frame. In each step
 * DrawFigure and DrawBall place and queue their quads, and FinishFrame makes triangles of the
 * queue. PlayerOrder links the figures, which own the looks, to the recording's slots, which own
 * the movement.
 */
#include "screens/matchday/highlights/KytVisual.h"

#include "base/DebugLog.h"
#include "base/Enums.h"
#include "base/Log.h"
#include "base/Rounding.h"
#include "screens/matchday/highlights/Colourizer.h"

using namespace KytData;

namespace {

constexpr float kShadowSkew = 20;
constexpr float kBallSize = 5.6f;
// Below the key of any figure on the grass, which is at least -1584, so the ball's shadow lies
// under the players.
constexpr int kBallShadowKey = -2300;
constexpr Rgba kWhiteBall = {255, 255, 255, 255}, kSnowBall = {255, 128, 64, 255};

Rgba Dimmed(Rgba colour, float share)
{
    const auto dim = [share](uint8_t channel) { return static_cast<uint8_t>(ToInt(channel * share)); };
    return {dim(colour.r), dim(colour.g), dim(colour.b), colour.a};
}

} // namespace

KytVisual::KytVisual(MeshCamera& camera, RandomSource& random) : cam(camera), _random(random)
{
    cam.active = false;
    for (int slot = 0; slot < kFigures; ++slot) {
        tSprites[slot].tQuad = pBatch.Quad_Create(kFigureLayers);
        const KytVector start = {3.0f * random.Range(-20, 20), 0, 3.0f * random.Range(-20, 20)};
        pPlayers.emplace_back(slot % kTeamSize, start, 0);
    }
    _ball.tQuad = pBatch.Quad_Create(1);
    _ballShadow.tQuad = pBatch.Quad_Create(1);
}

void KytVisual::SetTeam(ETeam team, EKit style, const KitColours& colours)
{
    tTeams.at(team) = {style, colours};
}

void KytVisual::Load()
{
    pSpritePage = TSpritePage::Load("KYT/INGAME");
    iHairBase = pSpritePage.ElementCount();
    // Short hair must come first: PlayerSetVisual reaches the long sheet by adding one sheet's
    // worth of frames.
    AddLayer(kShortHairSheet);
    AddLayer(kLongHairSheet);
    iSkinBase = pSpritePage.ElementCount();
    Log::Debug("iSkinBase {0}", iSkinBase);
    AddLayer(kSkinSheet);
    iPlayerBase = pSpritePage.ElementCount();
    Log::Debug("iPlayerBase {0}", iPlayerBase);
    // Home before away, because DrawFigure finds the away kit one sheet after iPlayerBase.
    for (const ETeam team : {HOME, AWAY})
        AddKit(tTeams[team], kKitRows[team]);
    pBatch.SetTexture(pSpritePage.tex);

    _ground = Pitch::Create(weather, pitch, tTeams[HOME].cCols[Index(EKitColours::Primary)]);
    _goals.emplace(pBatch, pSpritePage);
    PlayersInitVisual();
    _sky.emplace(weather, pBatch, pSpritePage, _random);
}

void KytVisual::AddLayer(const Sheet& sheet)
{
    AddSheet(sheet.name, sheet.row, TSpritePage::LoadImage(std::string(sheet.name) + TSpritePage::kImageFile));
}

void KytVisual::AddKit(const Team& team, int row)
{
    std::vector<Colourizer::TColourizer> rules;
    for (size_t i = 0; i < team.cCols.size(); ++i)
        rules.push_back({kKitKeyHues[i], kKeyHueVariance, team.cCols[i]});
    const char* name = sKitNames.at(team.eKitStyle);
    AddSheet(name, row,
             Colourizer::Colourize_Image(TSpritePage::LoadImage(std::string(name) + TSpritePage::kImageFile), rules));
}

// Throws unless the sheet yields exactly iPlayerFrameCount elements. Sprites are found by adding
// multiples of that count to a base, so one odd sheet would shift all that follow it.
void KytVisual::AddSheet(const char* name, int row, const Bitmap& image)
{
    if (pSpritePage.LoadTo(name, row, image) != iPlayerFrameCount)
        throw ReadError(std::string(name) + " does not hold a figure's frames");
}

// Load runs this, so colours given through PlayerSetVisual last only if they are set after Load.
void KytVisual::PlayersInitVisual()
{
    for (const TSpriteObject& figure : tSprites) {
        pBatch.Layer(figure.tQuad, kShadowLayer).SetColour(kShadowColour);
        pBatch.Layer(figure.tQuad, kSkinLayer).SetColour(Dimmed({200, 90, 27, 255}, _random.Value()));
        pBatch.Layer(figure.tQuad, kHairLayer).SetColour(Dimmed({200, 200, 0, 255}, _random.Value()));
    }
    pBatch.Layer(_ball.tQuad).SetColour(weather == EWeather::Snow ? kSnowBall : kWhiteBall);
    pBatch.Layer(_ballShadow.tQuad).SetColour(kShadowColour);
}

void KytVisual::PlayerSetVisual(ETeam team, int player, Rgba hair, Rgba skin, EHair style)
{
    // The player counts from 0 within the team: away player 3 is figure 3 + 11 = 14.
    TSpriteObject& figure = tSprites.at(player + kTeamSize * team);
    pBatch.Layer(figure.tQuad, kSkinLayer).SetColour(skin);
    pBatch.Layer(figure.tQuad, kHairLayer).SetColour(hair);
    // Hair is the last layer, so its index equals the number of layers beneath it, and drawing
    // that many leaves out just the hair.
    figure.tQuad.iLayers = hair.a != 0 ? kFigureLayers : kHairLayer;
    figure.iHairOffset = style == LONG ? iPlayerFrameCount : 0;
}

const KytVisual::TSpriteObject& KytVisual::GetSprite(ETeam team, int player) const
{
    return tSprites.at(player + kTeamSize * team);
}

void KytVisual::SetFocusTeamEnd(ETeam team, EEnd end)
{
    // Clears the left-right mirror, so SetMirror has to come after this call.
    SetMirror(false);
    focusTeam = team;
    fZMulti = end == SOUTH ? -1 : 1;
    // The recording's first kTeamSize slots are the attackers. When the away side attacks, figure
    // 11 shows slot (11 + 11) % 22 = 0. This also undoes earlier swaps.
    for (int slot = 0; slot < kFigures; ++slot)
        PlayerOrder[slot] = (slot + kTeamSize * team) % kFigures;
}

// Exchanges two entries, so each slot is still shown exactly once. With the away side attacking,
// slot 9 and index 2, figure 20 shows 9 and figure 13 shows 2, and they trade. An index outside
// the team, or a slot that no figure shows, changes nothing.
void KytVisual::PlayerSwap(int recordedSlot, int index)
{
    const auto showing = std::ranges::find(PlayerOrder, recordedSlot);
    if (showing != PlayerOrder.end() && index >= 0 && index < kTeamSize)
        std::swap(*showing, PlayerOrder[index + kTeamSize * focusTeam]);
}

void KytVisual::DrawFigure(int slot, int frame, Vec2 ground, float lift)
{
    TSpriteObject& figure = tSprites[slot];
    figure.vPos = {ground.x, ground.y + lift};
    const SpritePageElement& kit = pSpritePage.GetElement(iPlayerBase + slot / kTeamSize * iPlayerFrameCount + frame);
    pBatch.Layer(figure.tQuad, kShadowLayer).SetQuadVertsSkew(ground, kit, kShadowSkew);
    pBatch.Layer(figure.tQuad, kKitLayer).SetQuadVerts(figure.vPos, kit);
    pBatch.Layer(figure.tQuad, kSkinLayer).SetQuadVerts(figure.vPos, pSpritePage.GetElement(iSkinBase + frame));
    pBatch.Layer(figure.tQuad, kHairLayer)
        .SetQuadVerts(figure.vPos, pSpritePage.GetElement(iHairBase + figure.iHairOffset + frame));
    // A figure lower on the screen gets a larger key and covers those behind it. The lift is left
    // out, so a jump does not change the order.
    pBatch.Quad_AddToSorted(figure.tQuad, ToInt(-ground.y));
}

void KytVisual::DrawBall(Vec2 ground, float lift, float shadowDistance, float angle)
{
    const SpritePageElement& sprite = pSpritePage.GetElement(BALLFRAME000 + rep.current.tBall.iAnimFrame);
    _ball.vPos = {ground.x, ground.y + lift};
    _ballShadow.vPos = {ground.x + 0.125f * shadowDistance, ground.y + 0.25f * shadowDistance};
    pBatch.Layer(_ball.tQuad).SetQuadVertsRotScale(_ball.vPos, sprite, angle, kBallSize);
    pBatch.Layer(_ballShadow.tQuad).SetQuadVertsRotScale(_ballShadow.vPos, sprite, angle, kBallSize);
    // Here the lift counts: a ball at y 100 raised by 30 has key -70 and passes over a figure at y
    // 80, whose key is -80.
    pBatch.Quad_AddToSorted(_ball.tQuad, ToInt(lift - ground.y));
    pBatch.Quad_AddToSorted(_ballShadow.tQuad, kBallShadowKey);
}

// The goals must be queued before the sort to take their place among the players, while anything
// the sky queues after it lands on top. Needs Load, as value() throws on an empty optional.
void KytVisual::FinishFrame()
{
    _goals.value().Queue(IsCelebrating());
    pBatch.Batch_SortList();
    _sky.value().Render(cam.position);
    pBatch.Batch_AddSorted();
}

std::array<const Mesh*, 4> KytVisual::Meshes() const
{
    return {&_ground.grass, &_ground.lines, &_ground.stadium, &pBatch.GetMesh()};
}

Vec2 KytVisual::CamConstrain(Vec2 position) const
{
    // Keeps the view's edge inside the extent. A view larger than the extent gives 0, which holds
    // the camera at the centre instead of passing Clamp reversed bounds.
    const float across = std::max(0.0f, kYardSize * MaxCameraExtentX - cam.size * cam.aspect);
    const float along = std::max(0.0f, kYardSize * MaxCameraExtentY - cam.size);
    return {Clamp(position.x, -across, across), Clamp(position.y, -along, along)};
}

// With 4 parts, a camera at 0 and a target at 100 moves to 25, then to 43.75. The step is per call
// and ignores the playback rate.
void KytVisual::Follow(Vec2 target, float parts)
{
    const Vec2 to = CamConstrain(target);
    cam.position = {Lerp(cam.position.x, to.x, 1 / parts), Lerp(cam.position.y, to.y, 1 / parts)};
}

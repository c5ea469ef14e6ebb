/*
 * Checks the highlight player from its files up to the finished scene, on small recordings built
 * in memory so that the expected numbers can be worked out by hand. The first tests take the parts
 * alone: reading, searching, recolouring, turning and the nets. HighlightScene then puts them
 * together: it dresses both teams and loads the scene, Play hands over a recording and starts it,
 * and StepUntil advances it one step at a time while a test watches for an event. A recording unit
 * is 1.875 scene units, so 12 units, or a yard, are 22.5.
 */
#include "screens/matchday/highlights/Colourizer.h"
#include "screens/matchday/highlights/Goals.h"
#include "screens/matchday/highlights/HighlightQuery.h"
#include "screens/matchday/highlights/KytVisual.h"
#include "support/DeviceTest.h"

using namespace KytData;

namespace {

using Outcome = HighlightsDB::Outcome;

/// Slot s stands at (10 s, 100). The ball rolls up the pitch by one unit a frame.
Bytes RecordingFile(int frames, const std::map<int, int>& events = {}, int key = 9)
{
    Replay::TReplayPositions start;
    Replay::TReplayFrameDelta change;
    // The players' changes hold no movement, so they stay exactly where they start and the scene
    // tests can compare positions without a tolerance.
    for (int slot = 0; slot < kFigures; ++slot) {
        start.tPlayers[slot] = {static_cast<int16_t>(10 * slot), 0, 100, Frame::STAND(0)};
        change.tPlayers[slot].iAnimFrame = Frame::STAND(0);
    }
    change.tBall.iPZ = 1;
    ByteWriter file;
    for (const int value : {frames, key, -1})
        file.Write<int32_t>(value);
    file.Write<Replay::TReplayPositions>(start);
    // Changes are numbered from 1 because the starting positions are frame 0. An event keyed 0 or
    // beyond the last frame is never written.
    for (int frame = 1; frame <= frames; ++frame) {
        change.iFlags = static_cast<uint16_t>(events.contains(frame) ? events.at(frame) : 0);
        file.Write<Replay::TReplayFrameDelta>(change);
    }
    return file.Release();
}

TEST(HighlightFiles, ACatalogueMayStopEarlyAndIsSearchedByBitNumberAndByQualityBits)
{
    const Bytes file = {2, 0, 0, 0, 'L', 'O', 'N', 'G', '1', 1, 0, 5, 'W', 'I', 'D', 'E', '1', 8, 0, 1};
    const HighlightsDB catalogue = HighlightsDB::Read(file);
    EXPECT_TRUE(catalogue.Search(Outcome::OffsideGoal, 255, 255, 255).empty());
    EXPECT_TRUE(catalogue.Search(Outcome::Goal, 37, 255, 255).empty());
    EXPECT_TRUE(catalogue.Search(Outcome::Goal, 2, 2, 255).empty());
    EXPECT_TRUE(catalogue.Search(Outcome::Goal, 2, 1, 2).empty());

    auto found = catalogue.Search(Outcome::Goal, 255, 255, 4 | 8);
    // Sharing one of the asked quality bits is enough for Search, while MatchAllQuality wants both
    // 4 and 8 and so drops the same entry.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].sName, "LONG1");
    HighlightsDB::MatchAllQuality(found, 4 | 8);
    EXPECT_TRUE(found.empty());
}

TEST(HighlightFiles, DamagedRecordingsAndPicturesAreRefused)
{
    Bytes file = RecordingFile(3);
    ASSERT_EQ(file.size(), 242u + 96 * 3);
    EXPECT_THROW(Replay::Read(std::span(file).first(file.size() - 1)), ReadError);
    // The header and starting positions take 242 bytes, so this lands in the first change, on the
    // animation frame of slot 0. A frame number equal to the count is one past the last.
    file[242 + 3] = iPlayerFrameCount;
    EXPECT_THROW(Replay::Read(file), ReadError);
    EXPECT_THROW(Replay::Read(RecordingFile(0)), ReadError);
    // A celebration needs a key player to perform it, so one without is refused.
    EXPECT_THROW(Replay::Read(RecordingFile(3, {{1, CELEBRATION}}, -1)), ReadError);

    Bitmap picture(200, 2, {1, 2, 3, 4});
    picture.At(7, 1) = {9, 8, 7, 6};
    Bytes tga = picture.ToTga();
    EXPECT_EQ(Bitmap::FromTga(tga).pixels, picture.pixels);
    // Byte 12 of a TGA header is the low byte of the width, so a picture 200 wide now claims 150.
    tga[12] = 150; // Narrower than its runs.
    EXPECT_THROW(Bitmap::FromTga(tga), ReadError);
}

TEST(HighlightQueries, CornersShootOutsAndOtherEventsChangeTheMasks)
{
    RandomSource random;
    // Keeps only the three masks, so the outcome of the query is not checked here.
    const auto ask = [&random](MatchEvent event, ShotType shotType, bool shootout, bool corner) {
        const HighlightQuery query = HighlightQuery::ForShot(event, shotType, shootout, corner, random);
        return std::array{query.action, query.buildUp, query.quality};
    };
    EXPECT_EQ(ask(MatchEvent::SavedShot, ShotType::ShortShot, false, false), (std::array{37, 141, 11}));
    EXPECT_EQ(ask(MatchEvent::SavedShot, ShotType::Freekick, false, true), (std::array{55, 32, 16}));
    EXPECT_EQ(ask(MatchEvent::SavedShot, ShotType::Penalty, true, false), (std::array{8, 64, 1}));
    EXPECT_EQ(ask(MatchEvent::Goal, ShotType::Penalty, true, false), (std::array{8, 64, 255}));
    EXPECT_EQ(ask(MatchEvent::Tackle, ShotType::LongShot, false, false), (std::array{0, 0, 255}));
}

TEST(HighlightArt, MirrorsTurnFiguresAndSwapTheSideOfADive)
{
    // A running frame is 136 + 8 × direction + phase. Direction 3 becomes 5 when flipped in X and
    // 1 when flipped in Y, while phase 5 stays: 165 goes to 181 and 149.
    EXPECT_EQ(iFlipX[136 + 8 * 3 + 5], 136 + 8 * 5 + 5);
    EXPECT_EQ(iFlipY[136 + 8 * 3 + 5], 136 + 8 * 1 + 5);
    // For a dive, X moves between the sets at 24 and 32, and Y drops the 4 within a set: frame 30
    // goes to 38 and 26.
    EXPECT_EQ(iFlipX[24 + 4 + 2], 32 + 4 + 2);
    EXPECT_EQ(iFlipY[24 + 4 + 2], 24 + 2);
}

TEST(HighlightArt, RecolouringKeepsShadingAndLeavesOtherColoursAlone)
{
    const Rgba blue = {0, 0, 255, 255}, grey = {200, 200, 200, 255};
    // The shades fit lightness taken as half the sum of the largest and smallest channels. A red
    // of 200 has 100, which is 28 under 128; blue at lightness 100 is (0, 0, 200), and the grey
    // ends at 200 − 52 = 148. Alpha is carried over.
    const struct {
        Rgba pixel, dye, expected;
    } cases[] = {
        {{255, 0, 0, 77}, blue, {1, 1, 255, 77}},
        {{255, 0, 12, 255}, blue, {1, 1, 255, 255}},    // Hue 253 is near 0.
        {{200, 0, 0, 255}, blue, {0, 0, 200, 255}},     // 28 darker,
        {{200, 0, 0, 255}, grey, {148, 148, 148, 255}}, // which a light dye deepens to 52.
        {{255, 40, 0, 255}, blue, {255, 40, 0, 255}},
        {{90, 90, 90, 255}, blue, {90, 90, 90, 255}},
        {{255, 0, 0, 0}, blue, {255, 0, 0, 0}},
    };
    for (const auto& [pixel, dye, expected] : cases) {
        // The rule takes hues within 3 of 0 on a circle of 256. Hue 253 is 3 away across the wrap
        // and is dyed; (255, 40, 0) has a hue of about 7 and is not.
        const Colourizer::TColourizer rules[] = {{0, 3, dye}};
        EXPECT_EQ(Colourizer::Colourize_Image(Bitmap(1, 1, pixel), rules).pixels[0], expected);
    }
}

TEST(HighlightFigures, AFigureTurnsBeforeItRunsAndAKeeperHasHisOwnFrames)
{
    KytPlayer keeper(0, {}, 0);
    const auto step = [&keeper] {
        keeper.RunToPos({100, 0, 0}, 0);
        keeper.Update(1);
    };
    // A quarter turn is 1024. At 98 a step, four steps bring it within 724.
    for (int i = 0; i < 4; ++i)
        step();
    // The fourth step still found 1024 − 3 × 98 = 730 left to turn, which is over 724, so he
    // stands. The fifth finds 632 and sets off.
    EXPECT_EQ(keeper.iHeading, 392);
    EXPECT_EQ(keeper.tAnim.iFF, Frame::G_STAND(1));
    step();
    EXPECT_FLOAT_EQ(keeper.fSpeed, 2 / 15.36f);
    EXPECT_EQ(keeper.tAnim.iFF, Frame::G_RUN(1));
}

using HighlightNets = DeviceTest;

TEST_F(HighlightNets, ANetShakesFromWhereverItsPhaseHasRunOnTo)
{
    const TSpritePage page = TSpritePage::Load("KYT/INGAME");
    QuadBatch batch(40);
    Goals goals(batch, page);
    // After the shadows and the bottom net: the top right corner of the top net's first column.
    const auto seam = [&batch] { return batch.GetMesh().vertices[4 + 4 + 32 + 1].position.y; };
    const float rest = Goals::kGoalLine + 2 * 47.25f - 12;
    // The phase runs on even while the net is still: twenty renders at 0.1 each account for the
    // sin(2.0) that the first shaken one shows.
    for (int step = 0; step < 20; ++step)
        goals.Pitch_RenderGoals();
    EXPECT_FLOAT_EQ(seam(), rest);

    goals.Shake(NORTH);
    goals.Pitch_RenderGoals();
    EXPECT_NEAR(seam(), rest + 12 * std::sin(2.0f), 1e-3);
    for (int step = 1; step < 94; ++step)
        goals.Pitch_RenderGoals();
    // The shake lasts 94 renders. The net then stays where the last one left it and does not swing
    // back to rest.
    const float last = seam();
    EXPECT_NE(last, rest);
    goals.Pitch_RenderGoals();
    EXPECT_EQ(seam(), last);
}

class HighlightScene : public DeviceTest {
protected:
    HighlightScene()
    {
        const Rgba red = {255, 0, 0, 255}, blue = {0, 0, 255, 255};
        scene.SetTeam(HOME, KYTKIT_PLAIN, {red, red, red, red, red});
        scene.SetTeam(AWAY, KYTKIT_PLAIN, {blue, blue, blue, blue, blue});
        scene.Load();
        scene.SetFocusTeamEnd(HOME, NORTH);
    }

    void Play(const Bytes& file)
    {
        scene.LoadHighlight(Replay::Read(file));
        scene.SetActive(true);
    }

    /// Answers how many steps that took.
    int StepUntil(const std::function<bool()>& stop = [] { return false; })
    {
        // Counts the calls to Update, including the one that ends the loop, and gives up at 1000.
        // With the default stop it runs until Update reports the end. Frame events are taken after
        // each step that does not end the loop.
        int steps = 1;
        for (; !scene.Update(1) && !stop() && steps < 1000; ++steps)
            scene.GetFrameEvents();
        return steps;
    }

    // The scene is built from the camera and the random source, so both must be declared before
    // it.
    MeshCamera camera = {.size = 320};
    RandomSource random;
    KytVisual scene{camera, random};
};

TEST_F(HighlightScene, TheRealScorerPlaysTheLeadInHisOwnKitAtHisOwnEnd)
{
    scene.SetFocusTeamEnd(AWAY, SOUTH);
    Play(RecordingFile(10));
    scene.SetKeyPlayer(4);
    scene.Update(1);
    // Players 4 and 9 trade slots: 4 takes the lead's place at x = 90 and 9 gets the one at 40.
    // The other side starts at slot 11, hence 110 for its first man. Playing towards the south
    // negates y but leaves x.
    EXPECT_EQ(scene.GetSprite(AWAY, 4).vPos.x, 90 * 1.875f);
    EXPECT_EQ(scene.GetSprite(AWAY, 9).vPos.x, 40 * 1.875f);
    EXPECT_EQ(scene.GetSprite(HOME, 0).vPos.x, 110 * 1.875f);
    EXPECT_EQ(scene.GetSprite(AWAY, 4).vPos.y, -100 * 1.875f);

    // His shirt is some 26 units above his feet, and in his neighbour's shadow.
    const Vec2 feet = scene.GetSprite(AWAY, 4).vPos;
    const Rgba shirt = Rasterise(scene.Meshes(), {.position = {feet.x, feet.y + 26}, .size = 1}, 1, 1).pixels[0];
    EXPECT_TRUE(shirt.b > 80 && shirt.r < 30 && shirt.g < 30);
}

TEST_F(HighlightScene, AnOffsideIsShownAgainInSlowMotionUntilJustAfterTheFlag)
{
    Play(RecordingFile(201, {{30, INTENTPASS}, {100, INTENTPASS}, {120, FLAG_UP}, {150, INTENTPASS}}));
    EXPECT_EQ(StepUntil([this] { return scene.ShowOffSideReplay(); }), 200);
    // The replay picks the last pass before the flag, at 100 and not at 30 or 150, and starts 60
    // frames ahead of it.
    EXPECT_EQ(scene.Progress(), 40);
    EXPECT_FALSE(scene.ShowFlagUp());
    // 59 steps at full speed, a frame at a twentieth, and 19 frames at a half.
    EXPECT_NEAR(StepUntil([this] { return scene.ShowFlagUp(); }), 59 + 20 + 38, 1);
    StepUntil();
    // The replay runs on for some 40 frames after the flag at 120, short of the recording's end.
    EXPECT_NEAR(scene.Progress(), 160.5, 0.6);
}

TEST_F(HighlightScene, ACelebrationTakesOverAndSendsTheScorerTowardsTheCorner)
{
    // The celebration comes on the tenth step, so the runs take 49 and 169 steps, well short of
    // the 500 recorded. The true case must stay last, as the checks after the loop look at the
    // scene it leaves.
    for (const auto& [celebrate, length] : {std::pair{false, 40}, {true, 160}}) {
        scene.bShowCelebration = celebrate;
        Play(RecordingFile(500, {{10, CELEBRATION}}));
        EXPECT_EQ(StepUntil(), 9 + length);
    }
    const Vec2 scorer = scene.GetSprite(HOME, 9).vPos;
    EXPECT_GT(std::hypot(scorer.x - 90 * 1.875f, scorer.y - 100 * 1.875f), 200);
    EXPECT_GT(scorer.x, 90 * 1.875f);
    EXPECT_NEAR(scene.GetSprite(AWAY, 5).vPos.y, 100 * 1.875f, 1);
    EXPECT_NEAR(camera.position.y, scorer.y, 30);
}

TEST_F(HighlightScene, TheCameraStopsAtTheEdgeOfTheGround)
{
    MaxCameraExtentY = 68;
    Play(RecordingFile(800));
    StepUntil();
    // The view reaches 320 above and below its centre, so its top edge stops at 68 × 22.5 = 1530
    // and its centre at 1210. The ball's 800 frames carry it past that.
    EXPECT_NEAR(camera.position.y, 68 * 22.5f - 320, 0.01);
}

} // namespace

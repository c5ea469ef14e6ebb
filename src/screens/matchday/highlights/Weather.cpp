/*
 * Keeps a fixed set of particles for rain or snow and uses them again and again. The constructor
 * creates their quads with staggered counts. At each Render, Age counts every particle down by one
 * and, when its life is over, places it anew near the camera. The particles that Age calls alive
 * are then queued for drawing. SplashAt starts a splash at a given place instead of a random one.
 */
#include "screens/matchday/highlights/Weather.h"

#include "base/Random.h"
#include "base/Rounding.h"

using namespace KytData;

namespace {

constexpr int kDrops = 64, kSplashes = 12, kFlakes = 64;
// A life in steps, and the count at which the first one begins.
constexpr int kFallLife = 59, kFallBirth = 61;
constexpr int kSplashLife = 11, kSplashBirth = 14;
constexpr uint8_t kWaterAlpha = 168;
constexpr Vec2 kRainFall = {-4.8f, -12};

/// In sizes of the flake.
Vec2 SnowDrift(int count)
{
    // A flake sways as its count falls: left from 58 to 48, right from 47 to 32, left to 16, then
    // right to 0. On the way right, each multiple of 8 takes a wider, flatter step.
    return count & 16 ? Vec2{-0.1f, -0.2f} : count % 8 != 0 ? Vec2{0.1f, -0.2f} : Vec2{0.2f, -0.1f};
}

} // namespace

Weather::Weather(EWeather weather, QuadBatch& batch, const TSpritePage& page, RandomSource& random)
    : _batch(batch), _page(page), _random(random)
{
    if (weather == EWeather::Rain) {
        tRain = Scatter(kDrops, 60, 149, IG_NOTEXTURE, kWaterAlpha);
        tSplashes = Scatter(kSplashes, 13, 44, IG_NOTEXTURE, kWaterAlpha);
    } else if (weather == EWeather::Snow) {
        tSnow = Scatter(kFlakes, 60, 149, IG_SNOW, 255, 2.0f, 6.0f);
    }
}

std::vector<Weather::Particle> Weather::Scatter(int count, int soonest, int latest, int sprite, uint8_t alpha,
                                                float smallest, float largest)
{
    std::vector<Particle> particles(count);
    for (Particle& particle : particles) {
        particle = {_batch.Quad_Create(1), _random.Range(soonest, latest + 1)};
        // Rain and splashes pass no sizes, so they draw no random number here.
        if (largest > 0)
            particle.fSize = _random.Range(smallest, largest);
        _batch.Layer(particle.pQ).SetQuadUVCrop(_page.GetElement(sprite));
        _batch.Layer(particle.pQ).SetAlpha(alpha);
    }
    return particles;
}

Weather::Stage Weather::Age(Particle& particle, int life, int firstBirth, Vec2 camera)
{
    // The old count decides on a birth, the lowered one on being alive. A drop that starts at 100
    // waits for 39 steps, is born at count 61, and is then alive for 59 steps until count 0 brings
    // the next birth.
    const int count = particle.iCount--;
    if (count != firstBirth && count != 0)
        return particle.iCount <= life ? Stage::Alive : Stage::Waiting;
    // Births reach further up than down, since rain and snow lower y as they fall.
    particle.position = {camera.x + kYardSize * _random.Range(-30.0f, 30.0f),
                         camera.y + kYardSize * _random.Range(-10, 30)};
    particle.iCount = life;
    return Stage::Reborn;
}

void Weather::Render(Vec2 camera)
{
    Rain_Render(camera);
    Splashes_Render(camera);
    Snow_Render(camera);
}

void Weather::Rain_Render(Vec2 camera)
{
    for (Particle& drop : tRain) {
        if (Age(drop, kFallLife, kFallBirth, camera) != Stage::Alive)
            continue;
        // The drop is queued where it is and moved afterwards, so its first picture is at its
        // birthplace.
        _batch.Layer(drop.pQ).SetQuadSpecial(drop.position, 2, 12);
        _batch.Quad_AddToSorted(drop.pQ, 0);
        drop.position = {drop.position.x + kRainFall.x, drop.position.y + kRainFall.y};
    }
}

void Weather::Splashes_Render(Vec2 camera)
{
    for (Particle& splash : tSplashes) {
        if (Age(splash, kSplashLife, kSplashBirth, camera) != Stage::Alive)
            continue;
        // The count runs from 10 to 0 while alive, so the sprite goes from IG_SPLASH5 - 5 up to
        // IG_SPLASH5. This needs the splash sprites to follow one another in the page.
        _batch.Layer(splash.pQ).SetQuad(splash.position, _page.GetElement(IG_SPLASH5 - splash.iCount / 2));
        _batch.Quad_AddToSorted(splash.pQ, 0);
    }
}

void Weather::SplashAt(Vec2 position)
{
    // Without rain there are no splashes, and the remainder below would divide by zero.
    if (tSplashes.empty())
        return;
    // Splashes are taken in turn, so the thirteenth call takes over the first one, even if it is
    // still showing.
    tSplashes[iSplashReuse].position = position;
    tSplashes[iSplashReuse].iCount = kSplashLife;
    iSplashReuse = (iSplashReuse + 1) % tSplashes.size();
}

void Weather::Snow_Render(Vec2 camera)
{
    constexpr float kFadeIn = 0.1f, kMelting = 0.985f;
    for (Particle& flake : tSnow) {
        const Stage stage = Age(flake, kFallLife, kFallBirth, camera);
        // A reborn flake is not drawn in this step, so it first appears in the next one, still
        // faint.
        if (stage == Stage::Reborn) {
            flake.fSize = _random.Range(3.0f, 8.0f);
            flake.fAlpha = 0;
        }
        if (stage != Stage::Alive)
            continue;
        // Each step closes a tenth of the gap to full: 0.1, 0.19, and about 0.65 after ten steps.
        // Over a life of 59 steps, melting leaves about 41% of the size.
        flake.fAlpha += (1 - flake.fAlpha) * kFadeIn;
        flake.fSize *= kMelting;
        const Vec2 drift = SnowDrift(flake.iCount);
        flake.position = {flake.position.x + drift.x * flake.fSize, flake.position.y + drift.y * flake.fSize};
        _batch.Layer(flake.pQ).SetQuadPosSize(flake.position, flake.fSize);
        _batch.Layer(flake.pQ).SetAlpha(static_cast<uint8_t>(ToInt(255 * flake.fAlpha)));
        _batch.Quad_AddToSorted(flake.pQ, 0);
    }
}

#pragma once

#include "screens/matchday/highlights/KytData.h"
#include "screens/matchday/highlights/QuadBatch.h"

class RandomSource;

/// Rain with its splashes, or snow, falling around the camera.
class Weather {
public:
    Weather(KytData::EWeather weather, QuadBatch& batch, const TSpritePage& page, RandomSource& random);

    /// Moves everything by one step and queues it.
    void Render(Vec2 camera);
    void SplashAt(Vec2 position);

private:
    struct Particle {
        TQuadEle pQ;
        /// Steps left. It stays hidden while they are more than a life, so that all do not start at once.
        int iCount = 0;
        Vec2 position;
        float fAlpha = 0;
        float fSize = 0;
    };
    enum class Stage { Waiting, Reborn, Alive };

    /// Each particle draws its count, and then its size when it has one.
    std::vector<Particle> Scatter(int count, int soonest, int latest, int sprite, uint8_t alpha, float smallest = 0,
                                  float largest = 0);
    Stage Age(Particle& particle, int life, int firstBirth, Vec2 camera);
    void Rain_Render(Vec2 camera);
    void Splashes_Render(Vec2 camera);
    void Snow_Render(Vec2 camera);

    QuadBatch& _batch;
    const TSpritePage& _page;
    RandomSource& _random;
    std::vector<Particle> tRain, tSplashes, tSnow;
    size_t iSplashReuse = 0;
};

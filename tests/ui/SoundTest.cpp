/*
 * Checks the packaged clips and the rules of playing, stopping and muting them, on the one shared
 * SoundManager. The fixture resets it before each test body, and time passes for it through
 * Update.
 */
#include "base/Enums.h"
#include "support/DeviceTest.h"
#include "ui/SoundManager.h"

namespace {

class Sound : public DeviceTest {
protected:
    Sound() { sounds.Reset(); }
    SoundManager& sounds = SoundManager::Get();
};

std::vector<float> SamplesOf(const std::string& file)
{
    const Bytes wave = Platform::ReadPackagedFile(file);
    ByteReader reader(wave);
    // Drops the first 44 bytes and reads the rest as 16-bit samples, scaled to run from -1 to just
    // under 1: 16384 becomes 0.5.
    reader.Take(44);
    std::vector<float> samples;
    while (!reader.AtEnd())
        samples.push_back(reader.Read<int16_t>() / 32'768.0f);
    return samples;
}

} // namespace

TEST_F(Sound, EverySlotHasAClipAndNoClipIsFaintClippedOrClicksWhenItRepeats)
{
    for (const SFX slot : EnumsBelow<SFX::COUNT>())
        EXPECT_TRUE(sounds.PlaySoundEffect(slot)) << EnumName<SFX::COUNT>(slot);
    for (const std::string& file : Platform::ListPackagedFiles("sounds")) {
        const std::vector<float> samples = SamplesOf(file);
        EXPECT_THAT(std::ranges::max(samples), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.9f))) << file;
        // A repeating clip runs from its last sample straight into its first, so a wide step
        // between them would be heard as a click.
        EXPECT_NEAR(samples.front(), samples.back(), 0.03f) << file;
    }
}

TEST_F(Sound, EffectsThatAreOffRunSilentlyAndTheChoiceIsRemembered)
{
    const SoundManager::Source ring = sounds.PlaySoundEffect(SFX::incomingCall, true);
    sounds.ToggleSFX(false);
    EXPECT_EQ(ring->Gain(), 0);
    sounds.Reset();

    // A muted effect returns nothing to hold, yet counts as playing until its time has run out.
    EXPECT_FALSE(sounds.PlaySoundEffect(SFX::buttonclick));
    EXPECT_TRUE(sounds.IsSoundEffectPlaying(SFX::buttonclick));
    sounds.Update(0.6f);
    EXPECT_FALSE(sounds.IsSoundEffectPlaying(SFX::buttonclick));
}

TEST_F(Sound, TheMusicOutlastsASceneUntilItIsStopped)
{
    sounds.PlayMusic(SFX::CrowdLa);
    sounds.PlaySoundEffect(SFX::CrowdDrums, true);
    sounds.Update(1);
    // Ends even a looping effect, but leaves what PlayMusic started.
    sounds.StopEffects();
    EXPECT_TRUE(sounds.IsSoundEffectPlaying(SFX::CrowdLa));
    EXPECT_FALSE(sounds.IsSoundEffectPlaying(SFX::CrowdDrums));
    sounds.StopSoundEffect(SFX::CrowdLa);
    sounds.Update(1);
    EXPECT_FALSE(sounds.IsSoundEffectPlaying(SFX::CrowdLa));
}

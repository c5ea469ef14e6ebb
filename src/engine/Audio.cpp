/*
 * Loads WAV sounds into OpenAL buffers and plays them through sources, on one device and one
 * context shared by the whole program. A clip owns a buffer and a voice owns a source; the voice
 * also holds its clip, so the buffer outlasts the source that plays it. Both call OpenAL only
 * while the context exists, so a clip made before `Open` knows its length but stays silent
 * afterwards.
 */
#include "engine/Audio.h"

#include "base/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <utility>

namespace {

ALCdevice* s_device = nullptr;
ALCcontext* s_context = nullptr;

struct Wave {
    int channels = 0;
    int rate = 0;
    ByteSpan samples;
};

Wave ReadWave(ByteSpan file)
{
    constexpr int kPcm = 1;
    constexpr size_t kFileHeader = 12;
    Wave wave;
    ByteReader reader(file);
    reader.Take(kFileHeader);
    // An empty data chunk is passed over. The format must come before the samples: reading stops
    // at them, and channels still at 0 are then refused below.
    while (wave.samples.empty()) {
        const std::string_view name = AsText(reader.Take(4));
        const ByteSpan chunk = reader.Take(reader.Read<uint32_t>());
        if (name == "data")
            wave.samples = chunk;
        if (name != "fmt ")
            continue;
        ByteReader format(chunk);
        const int encoding = format.Read<uint16_t>();
        wave.channels = format.Read<uint16_t>();
        wave.rate = format.Read<int32_t>();
        // Skips the byte rate and the block size, 4 and 2 bytes, to reach the bits per sample.
        format.Take(6);
        if (encoding != kPcm || format.Read<uint16_t>() != 16)
            throw ReadError("A sound is not 16-bit PCM");
    }
    if (wave.channels < 1 || wave.channels > 2 || wave.rate <= 0)
        throw ReadError("A sound has no usable format");
    return wave;
}

} // namespace

void Audio::Open()
{
    s_device = alcOpenDevice(nullptr);
    s_context = s_device ? alcCreateContext(s_device, nullptr) : nullptr;
    if (s_context)
        alcMakeContextCurrent(s_context);
    else
        Log::Info("There is no sound device, so the game is silent");
}

void Audio::Close()
{
    if (s_context) {
        alcMakeContextCurrent(nullptr);
        // Clearing the pointers keeps clips and voices destroyed later from calling OpenAL, and
        // makes a second `Close` do nothing.
        alcDestroyContext(std::exchange(s_context, nullptr));
    }
    if (s_device)
        alcCloseDevice(std::exchange(s_device, nullptr));
}

Audio::Clip::Clip(ByteSpan wav)
{
    const Wave wave = ReadWave(wav);
    // A sample takes 2 bytes: 176400 bytes in stereo at 44100 Hz give 176400 / (2 * 2 * 44100) = 1
    // second.
    _seconds = static_cast<float>(wave.samples.size()) / (2.0f * wave.channels * wave.rate);
    if (!s_context)
        return;
    alGenBuffers(1, &_buffer);
    alBufferData(_buffer, wave.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wave.samples.data(),
                 static_cast<ALsizei>(wave.samples.size()), wave.rate);
}

Audio::Clip::~Clip()
{
    if (s_context && _buffer)
        alDeleteBuffers(1, &_buffer);
}

Audio::Voice::Voice(std::shared_ptr<const Clip> clip, float gain, float pitch, bool loop)
    : _clip(std::move(clip)), _gain(gain)
{
    if (s_context && _clip->_buffer)
        alGenSources(1, &_source);
    if (!_source)
        return;
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(_clip->_buffer));
    alSourcef(_source, AL_GAIN, gain);
    alSourcef(_source, AL_PITCH, pitch);
    alSourcei(_source, AL_LOOPING, loop);
    alSourcePlay(_source);
}

Audio::Voice::~Voice()
{
    if (s_context && _source)
        alDeleteSources(1, &_source);
}

void Audio::Voice::SetGain(float gain)
{
    _gain = gain;
    if (s_context && _source)
        alSourcef(_source, AL_GAIN, gain);
}

void Audio::Voice::SetPaused(bool paused)
{
    // Playing resumes a paused source where it stopped, but starts a playing or finished one from
    // its beginning.
    if (s_context && _source)
        paused ? alSourcePause(_source) : alSourcePlay(_source);
}

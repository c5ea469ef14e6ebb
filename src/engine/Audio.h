#pragma once

#include "base/Bytes.h"

#include <memory>

/// Sound through OpenAL. Without a device everything works and nothing is heard.
namespace Audio {

/// Opens the default device. Until then, and after `Close`, all is silent.
void Open();
void Close();

class Clip {
public:
    /// From a 16-bit PCM WAV file; anything else throws `ReadError`.
    explicit Clip(ByteSpan wav);
    Clip(const Clip&) = delete;
    ~Clip();

    float Seconds() const { return _seconds; }

private:
    friend class Voice;
    unsigned _buffer = 0;
    float _seconds = 0;
};

/// One playing of a clip. It starts at once and falls silent when destroyed.
class Voice {
public:
    Voice(std::shared_ptr<const Clip> clip, float gain, float pitch, bool loop);
    Voice(const Voice&) = delete;
    ~Voice();

    float Gain() const { return _gain; }
    void SetGain(float gain);
    void SetPaused(bool paused);

private:
    std::shared_ptr<const Clip> _clip;
    unsigned _source = 0;
    float _gain = 0;
};

} // namespace Audio

#include "ui/TalkText.h"

#include "base/Utf8.h"
#include "ui/SoundManager.h"

TalkText::TalkText(Text textField, Setup setup, BasePanel* parentPanel)
    : m_textField(std::move(textField)), _setup(std::move(setup))
{
    if (parentPanel)
        _bringIn = parentPanel->BringInComplete.Connect([this] { _greetings.Start(MadeActive()); });
}

Routine TalkText::MadeActive()
{
    co_await Seconds(_setup.m_initialDelay);
    Say(_setup.m_initialText);
}

void TalkText::Say(std::string text)
{
    m_speechQueue.push_back(std::move(text));
    StartSpeaking();
}

void TalkText::StartSpeaking()
{
    if (!m_speechStopped && !m_speechQueue.empty() && !_speech.IsRunning())
        _speech.Start(SpeakQueue());
}

void TalkText::SayImmediate(std::string text)
{
    _stops.Start(Stop(std::move(text)));
}

void TalkText::StopCurrentSpeech()
{
    _stops.Start(Stop(std::nullopt));
}

Routine TalkText::Stop(std::optional<std::string> next)
{
    // One stop at a time: a second waits for the first to have finished.
    while (m_speechStopped)
        co_await NextFrame();
    m_speechStopped = true;
    _speech.StopAll();
    m_bSpeaking = false;
    m_textField.SetText("");
    if (next)
        m_speechQueue.clear();
    else if (!m_speechQueue.empty())
        m_speechQueue.pop_front();

    // The field stays empty for a whole frame, so the next text starts two frames after the stop.
    co_await NextFrame();
    if (next)
        m_speechQueue.push_front(std::move(*next));
    m_speechStopped = false;
    StartSpeaking();
}

Routine TalkText::SpeakQueue()
{
    for (co_await NextFrame(); !m_speechQueue.empty(); co_await NextFrame()) {
        m_bSpeaking = true;
        co_await Type(m_speechQueue.front());
        co_await Hold();
        m_speechQueue.pop_front();
        m_bSpeaking = false;
    }
}

Routine TalkText::Type(std::string text)
{
    m_textField.SetText("");
    const std::u32string letters = Utf8::Decode(text);
    bool first = true;
    for (size_t shown = 1; shown <= letters.size(); ++shown) {
        // A letter beyond the first 65,536 is typed in two steps, each with its sound, as two units of 16 bits; the
        // field shows it whole at the second, since half of it is no letter at all.
        const int steps = letters[shown - 1] > 0xFFFF ? 2 : 1;
        for (int step = 1; step <= steps; ++step) {
            if (!first && _setup.m_letterdelay > 0)
                co_await Seconds(_setup.m_letterdelay);
            first = false;
            m_textField.SetText(
                Utf8::Encode(std::u32string_view(letters).substr(0, step == steps ? shown : shown - 1)));
            SoundManager::Get().PlaySoundEffect(_setup.m_letterSound);
        }
    }
}

Routine TalkText::Hold()
{
    // The frame that showed the last letter counts towards the hold. A frame is a real number of seconds, so a hold
    // that frames of its length fill exactly is met even when their sum falls a rounding short of it.
    constexpr float kRoundingAllowance = 1e-4f;
    float held = Scheduler::FrameTime();
    while (held + kRoundingAllowance < _setup.m_minTextDisplayTime) {
        co_await NextFrame();
        held += Scheduler::FrameTime();
    }
}

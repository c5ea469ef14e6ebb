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
    if (!_speech.IsRunning())
        _speech.Start(SpeakQueue());
}

void TalkText::SayImmediate(std::string text)
{
    m_speechQueue = {std::move(text)};
    Restart();
}

void TalkText::StopCurrentSpeech()
{
    if (!m_speechQueue.empty())
        m_speechQueue.pop_front();
    Restart();
}

void TalkText::Restart()
{
    _speech.StopAll();
    m_bSpeaking = false;
    m_textField.SetText("");
    _speech.Start(SpeakQueue());
}

Routine TalkText::SpeakQueue()
{
    for (co_await NextFrame(); !m_speechQueue.empty(); co_await NextFrame()) {
        m_bSpeaking = true;
        co_await Type(m_speechQueue.front());
        co_await Seconds(_setup.m_minTextDisplayTime);
        m_speechQueue.pop_front();
        m_bSpeaking = false;
    }
}

Routine TalkText::Type(std::string text)
{
    m_textField.SetText("");
    for (int letters = 1; letters <= Utf8::Length(text); ++letters) {
        if (letters > 1 && _setup.m_letterdelay > 0)
            co_await Seconds(_setup.m_letterdelay);
        m_textField.SetText(Utf8::Substring(text, 0, letters));
        SoundManager::Get().PlaySoundEffect(_setup.m_letterSound);
    }
}

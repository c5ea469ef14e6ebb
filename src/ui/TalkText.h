#pragma once

#include "ui/BasePanel.h"

#include <deque>
#include <optional>

/// Types a queue of texts into a `Label` letter by letter, and holds each for a moment before the next.
class TalkText {
public:
    struct Setup {
        float m_letterdelay = 0.03f;
        float m_minTextDisplayTime = 1;
        /// Said a little after each time that the parent panel has come in.
        std::string m_initialText;
        float m_initialDelay = 0.5f;
        SFX m_letterSound = SFX::COUNT;
    };

    TalkText(Text textField, Setup setup, BasePanel* parentPanel = nullptr);

    void Say(std::string text);
    /// In place of everything that is being said or waits to be.
    void SayImmediate(std::string text);
    /// Drops the first text; the queue goes on with the next.
    void StopCurrentSpeech();
    bool IsSpeaking() const { return m_bSpeaking; }

private:
    Routine MadeActive();
    /// Clears the field and drops the text being said, or with `next` everything, which `next` then replaces.
    Routine Stop(std::optional<std::string> next);
    void StartSpeaking();
    Routine SpeakQueue();
    Routine Type(std::string text);
    /// Keeps the finished text for its least time.
    Routine Hold();

    Text m_textField;
    Setup _setup;
    std::deque<std::string> m_speechQueue;
    bool m_bSpeaking = false;
    bool m_speechStopped = false; ///< Nothing new starts while a stop is under way.
    Connection _bringIn;
    RoutineOwner _speech, _stops, _greetings;
};

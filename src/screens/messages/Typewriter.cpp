/*
 * Reveals a text letter by letter: Start resets the clock, and Update turns the elapsed time into
 * a letter count, which Show passes on only when it has changed.
 */
#include "screens/messages/Typewriter.h"

#include "base/Rounding.h"
#include "base/Routine.h"
#include "base/Utf8.h"
#include "engine/Window.h"

void Typewriter::Start(std::string words)
{
    displayText = std::move(words);
    _length = Utf8::Length(displayText);
    timeOnScreen = 0;
    Show(0);
    TapGuard::WhileTyping(
        *this, [this] { return IsTyping(); }, [this] { OnClickThrough(); });
}

void Typewriter::Update()
{
    // The tap that brought these words up must not also finish them.
    if (timeOnScreen > 0 && Window::Instance().PointerWasPressed())
        OnClickThrough();
    timeOnScreen += Scheduler::FrameTime();
    if (const int letters = std::min(ToInt(timeOnScreen / secondsPerLetter), _length); letters != _shown)
        Show(letters);
}

void Typewriter::OnClickThrough()
{
    // Moves the clock, not the letters, so Update does the showing. With 10 letters at 0.015 s the
    // clock jumps to 0.165 s, 11 letters' worth, which Update caps at 10; the spare letter absorbs
    // rounding.
    timeOnScreen = std::max(timeOnScreen, static_cast<float>(_length + 1) * secondsPerLetter);
}

void Typewriter::Show(int letters)
{
    _shown = letters;
    Reveal(displayText, letters);
}

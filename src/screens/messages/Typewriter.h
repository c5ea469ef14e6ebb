#pragma once

#include "engine/Widgets.h"

/// A `Label` whose words are laid out at once and appear letter by letter. A tap anywhere shows the rest, and a
/// button tapped while the letters are still coming only does that (see `TapGuard::WhileTyping`).
class Typewriter : public Text {
public:
    using Text::Text;

    float secondsPerLetter = 0.015f;

    void Start(std::string words);
    /// Each frame.
    void Update();
    void OnClickThrough();

    bool IsTyping() const { return _shown < _length; }
    float TimeOnScreen() const { return timeOnScreen; }
    const std::string& Words() const { return displayText; }

private:
    void Show(int letters);

    std::string displayText;
    float timeOnScreen = 0;
    int _length = 0;
    int _shown = 0;
};

#pragma once

#include "engine/Widgets.h"

/// A drop-down that changes the game's language at once, and remembers it.
struct LanguageChoice : Dropdown {
    using Dropdown::Dropdown;

    void ShowLanguages() const;
};

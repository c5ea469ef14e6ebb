#pragma once

#include "base/Format.h"
#include "engine/Widgets.h"

#include <string>
#include <string_view>

/// A row or a card whose many figures are filled by name. Those that its layout lacks are skipped.
struct Figures : Button {
    using Button::Button;

    void Put(std::string_view name, std::string_view text) const { Text(FindOptional(name)).SetText(text); }
    void Put(std::string_view name, int number) const { Put(name, FormatNumber(number, "N0")); }
    void Offer(std::string_view name, bool shown) const { FindOptional(name).SetVisible(shown); }
};

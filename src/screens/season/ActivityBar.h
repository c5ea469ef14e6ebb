#pragma once

#include "engine/Widgets.h"

#include <cstdint>

enum class DiaryEvent : std::uint8_t;

/// `season/Effects`: what a diary activity does to the squad.
struct ActivityBar : Widget {
    using Widget::Widget;

    void SetActivity(DiaryEvent activity) const;
};

#pragma once

#include "game/core/Country.h"
#include "ui/Lists.h"

#include <span>

// One choice out of many that are all in view. Each marks its choice, and tells `choose` when the user makes another.

/// career/Countries.qml: the countries that have leagues.
struct CountryPicker : ScrollList<Button> {
    using ScrollList::ScrollList;

    void SetChoice(Country chosen, const std::function<void(Country)>& choose);
};

/// career/Swatches.qml.
struct Swatches : ScrollList<Button> {
    using ScrollList::ScrollList;

    void SetChoices(std::span<const Colour> colours, int chosen, const std::function<void(int)>& choose);
};

/// career/PictureChoice.qml.
struct PictureChoice : ScrollList<Button> {
    using ScrollList::ScrollList;

    void SetChoices(int count, int chosen, const std::function<std::string(int)>& pictureOf,
                    const std::function<void(int)>& choose);
};

#pragma once

#include "base/Random.h"

#include <iterator>
#include <utility>

/// The starting world's own shuffle: it fills the places from the last down, so that the packaged clubs, players
/// and staff come out as they always have.
template <class List>
void ShuffleFromTheBack(List& list)
{
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i)
        std::swap(list[i], list[Random::Range(0, i + 1)]);
}

#pragma once

#include "game/core/Player.h"

/// A free agent of that position, level and age, with no id and no name yet.
Player MakeFootballer(PlayingPosition position, float overall, int age, Country nationality);

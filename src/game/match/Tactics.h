#pragma once

// The tactical and match enumerations. Their values are saved with players, staff and clubs: never renumber them.

enum class FormationID {
    Preset_352,
    Preset_343,
    Preset_334,
    Preset_3412,
    Preset_3421,
    Preset_343D,
    Preset_451,
    Preset_442,
    Preset_442D,
    Preset_424,
    Preset_433,
    Preset_4231,
    Preset_4321,
    Preset_4411,
    Preset_4141,
    Preset_4132,
    Preset_4222,
    Preset_433F,
    Preset_4213,
    Preset_532,
    Preset_541,
    Count
};

/// There is no style 0; `max` stands for "any style" in searches.
enum class PlayStyle { Possession = 1, Direct, LongBall, Counter, max };

enum class DefensiveTactic { DropOff, Balanced, HighPressing };

enum class Mentality { Cautious, Balanced, Attacking };

/// How the state of the match bends the chosen tactics.
enum class GamePlan { VeryDefensive, Cautious, Normal, Attacking, AllOutAttack };

enum class MatchSpeed { Slow, Normal, Fast, Ultra };

enum class ShotType { ShortShot, LongShot, Cross, Corner, Freekick, Penalty, Rebound };

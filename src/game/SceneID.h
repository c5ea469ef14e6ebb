#pragma once

/// The scenes of the game, each with its own screens. `PostLogin` names no scene: going to it loads nothing.
enum class SceneID {
    Startup,
    UserCreation,
    Loading,
    Hub,
    Unemployment,
    MatchDay,
    PostMatch,
    Stadium,
    PostLogin,
    Restart
};

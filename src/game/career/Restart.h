#pragma once

#include "base/Routine.h"

/// The scene through which a career is left, so that no screen is still looking at the world when it is emptied.
class Restart {
public:
    /// Set before the scene is loaded.
    static inline bool preserveRep = false;
    static inline int saveSlot = 1;

    /// Goes back to the title when the restart cycle is `GameReload`. Otherwise wipes the slot for a new career.
    static Routine Run();
};

#pragma once

#include "base/Routine.h"

#include <string>

/// The two ways out of a career, which both pass through `SceneID::Restart`.
class Restart {
public:
    /// What starting again costs, and what the user would start with.
    struct Offer {
        int cost = 0; ///< Coins.
        int coinsLeft = 0;
        int rating = 0;
        std::string coachingLevel;
    };

    static inline bool preserveRep = false;
    static inline int saveSlot = 1;

    /// A soft restart keeps the user's reputation; a full one does not.
    static Offer GetOffer(bool soft);
    /// Pays for the restart and leaves the career. False when the user cannot pay.
    static bool Accept(bool soft);
    /// Throws, and stays in the career, when the save fails.
    static void SaveAndQuit();

    /// What the restart scene does on its first frame.
    static Routine Run();
};

#pragma once

/// Remembers, on the device and for each save slot, that the user is in a match that is not going well. A career that
/// comes back with the mark set has walked out on that match, and loses it.
class LeftMatchMark {
public:
    /// The day loop has recorded the loss; the mark stays until that result is saved.
    static inline bool s_lossForced = false;

    static bool IsSet();
    /// Writes the mark and saves the settings at once.
    static void Set(bool set);
    /// Lifts the mark of a loss that has been recorded. Every save ends with this.
    static void ClearForcedLoss();
};

#pragma once

/// Asks for a rating at a moment of success, once the user has won enough matches on this device to have an opinion.
class RateAppManager {
public:
    /// The user's club has won a match.
    static void CountWin();
    static bool CanRateOurApp();
    /// A success: lets the prompt wait for its turn among the pop-ups, if it may be shown at all.
    static void RateOurApp();
    static bool IsRatingPending() { return ratingPending; }
    /// Brings the prompt up. It takes as many wins again before the next one.
    static void DoRateOurApp();
    static bool IsShowingRatingPopUp();
    /// The user has rated the game, or refused to.
    static void StopAsking();
    static void HardReset() { ratingPending = false; }

private:
    static inline bool ratingPending = false;
};

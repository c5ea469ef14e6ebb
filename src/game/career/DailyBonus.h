#pragma once

/// The reward for coming back to the game on a new day of the real calendar.
class DailyBonus {
public:
    /// The check has been made in this run of the program.
    static inline bool loginMsgsMsgChecked = false;

    /// Once in a run: grants the bonus if it is due, and now and then mentions the name packs.
    static void CheckForDailyBonusAndLoginMsgs();
};

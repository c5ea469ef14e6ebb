#pragma once

#include <deque>
#include <string>

class Club;
class Player;
class Staff;

/// One item of the league's news feed. Subjects that its type does not use are left empty.
struct SocialMediaNewsEntry {
    enum class EntryType {
        NewsBarEndofDec,
        NewsBarEndofSeason,
        NewsBarFreeTransfer,
        NewsBarLoan,
        NewsBarLoan1m,
        NewsBarLoan3m,
        NewsBarTransfer,
        NewsBarYouthPromoted,
        NewsBarManagerAppointed,
        NewsBarStaffAppointed,
        NewsBarStaffLeft,
        NewsBarManagerSacked,
        NewsBarInjury,
        NewsNoRenew,
    };

    /// At most one of the two is set.
    struct Subject {
        const Staff* staff = nullptr;
        const Player* player = nullptr;
    };

    EntryType entryType = EntryType::NewsBarTransfer;
    const Club* club1 = nullptr; ///< The club that acts.
    const Club* club2 = nullptr; ///< The club that the player came from.
    const Player* player = nullptr;
    const Staff* staff = nullptr;
    int arg1 = -1; ///< The fee, or the staff role.
    int arg2 = -1; ///< The contract's years.
    int daysInFeed = 0;

    /// Empty when a subject is missing.
    std::string GetNews() const;
    /// Whose portrait goes with the item.
    Subject GetAvatar() const;
};

/// The last week's news of the user's league, oldest first. It is not saved.
class SocialMediaNews {
public:
    /// `NewMessage({.entryType = ..., .club1 = &club, .player = &player})`
    static void NewMessage(const SocialMediaNewsEntry& entry);
    static void AdvanceDay();
    static int GetNewsFeedItems();
    static const SocialMediaNewsEntry* GetNewsFeedItem(int idx);
    /// Whether the feed covers that club: it plays in the same league as the user's.
    static bool Covers(const Club* club);
    /// The feed points into the world, so it must be emptied whenever the world is.
    static void HardReset();

private:
    static inline std::deque<SocialMediaNewsEntry> newsFeed;
};

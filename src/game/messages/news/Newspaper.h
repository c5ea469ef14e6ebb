#pragma once

#include "game/messages/news/NewspaperData.h"

#include <string>

class NewspaperPage;

/// A headline's subjects (ids or amounts, by its kind) and the days until it is printed.
struct HeadlineOptions {
    int param1 = -1;
    std::string text{};
    int param2 = -1;
    int param3 = -1;
    int delay = 1;
};

/// The queue of headlines, kept in the career's message memory, and the showing of at most two of them a day.
class Newspaper {
public:
    using NewsPaperHeadline = ::NewsPaperHeadline;

    static inline int headlineNum = 0; ///< 1 once the day's second headline has been shown.
    static inline int paperUsed = 0;   ///< Which of the two papers printed the last headline.
    static inline bool showingHeadline = false;

    /// The queue holds three headlines; any more are dropped.
    static void SetPendingNewspaper(NewsPaperHeadline pendingHeadline, HeadlineOptions options = {});
    static void ClearNewspaperHeadlines();
    static void ClearNewspaperHeadline(NewsPaperHeadline headline);
    /// Whether one of that kind is queued, due or not.
    static bool IsNewspaperHeadlinePending(NewsPaperHeadline headline);
    /// The first due headline, or none.
    static const NewspaperData* GetNextNewspaperHeadline();
    /// Whether a headline is due and may still be shown today.
    static bool IsPendingNewsPaperHeadline();
    static void AdvanceDay();

    /// Takes the next due headline off the queue, prints it and opens the newspaper screen, whose request
    /// carries `paperUsed` as its value.
    static void ShowHeadline(bool firstHeadline);
    /// The page being read, or none.
    static const NewspaperPage* CurrentPage();
    /// The reader puts the paper down: the story has its effect on morale and confidence, and the screen closes.
    static void OnDismiss();
    /// The paper has left the screen: the day's second headline or the next message follows.
    static void DismissCompleteEvent();
    /// The paper's screen went away with its scene.
    static void StopShowing();

    static void HardReset();
};

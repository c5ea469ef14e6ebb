#pragma once

#include "base/Date.h"
#include "ui/BasePanel.h"
#include "ui/ClubBadge.h"
#include "ui/Lists.h"

/// The strip of days. Its arrival starts the day loop, each day waits for its slide, and a tap asks the loop to stop.
class CalendarDisplay : public BasePanel {
public:
    CalendarDisplay();

private:
    struct CalendarEntry : Widget {
        void SetDate(Date date);
        void ShowPlans(const Club& club) const;

        Text _dateText = Find("date");
        ClubBadge _badge = Find("badge");
        Text _caption = Find("caption");
        Date _date;
    };

    void Refresh() override;
    void BringInCompleteEvent() override;
    void ActivePanelUpdate() override;
    void OnDismissed() override;
    void DismissCompleteEvent() override;

    Routine FollowTheDays();
    Routine SlideOneDay();
    void PlaceCards(float progress);
    void ShowMonth();

    /// A ring: the card that leaves on the left comes back on the right.
    ScrollList<CalendarEntry> _entries = Find("days");
    Text _monthText = Find("month");
    Text _advice = Find("advice");
    Date _activeDate;
};

/// Names the stages of a new season's preparation.
class ProcessingPanel : public BasePanel {
public:
    ProcessingPanel();

private:
    void Refresh() override { StageUpdated(0); }
    void StageUpdated(int stage);

    Meter _currentStage = Find("stage");
};

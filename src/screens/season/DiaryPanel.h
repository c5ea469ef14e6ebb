#pragma once

#include "game/calendar/diary/DiaryPlan.h"
#include "screens/season/DiaryPanelEntry.h"
#include "screens/season/PurchasePopup.h"

/// A month day by day: this one to look at, as a page, or the next to plan, as a pop-up.
class DiaryPanel : public BasePanel {
public:
    explicit DiaryPanel(DiaryView view);

    /// Only while the panel is open.
    DiaryPlan& Plan() { return *_plan; }
    /// Draws the plan as it now stands.
    void SetupDiaryEntries();

private:
    void Refresh() override;
    void OnDismissed() override;
    void ShowCosts();
    void ShowWhenPlanningOpens();
    void OnConfirm();

    const DiaryView diaryView;
    const bool readOnly = diaryView == DiaryView::currentMonth;
    std::optional<DiaryPlan> _plan;
    bool _confirmed = false;
    std::optional<Date> _todayShown;
    ScrollList<DiaryPanelEntry> diaryEntries = Find("days");
    ScrollList<Widget> _legend = Find("legend");
};

struct EventsButton : Widget {
    ActivityBar effects = Find("effects");
    Button add = Find("add");
    Button remove = Find("remove");
    Button edit = Find("edit");

    /// A booked activity names both what the user pays and what the club pays, and says so when the staff booked it.
    void SetupButton(DiaryEvent eventType, bool booked = false, bool pencilledIn = false) const;
};

/// What can be booked on a day of the plan, or taken off it.
class DiaryAddRemoveEventPopUp : public BasePanel {
public:
    DiaryAddRemoveEventPopUp() : BasePanel("season/DayOptions") {}

    void SetupOptions(DiaryPanel& planner, Date date);

private:
    void Refresh() override;
    void OnAddEvent(DiaryEvent activity);
    void OnEditFriendly();
    void OnRemoveEvent();

    DiaryPanel* _planner = nullptr;
    Date today;
    DiaryPanelEntry _day{Find("day")};
    ScrollList<EventsButton> eventsBtns = Find("events");
};

struct FriendlyTeam : Widget {
    ClubBadge crest = Find("crest");
    Button book = Find("book");

    void SetTeam(const Friendlies::Offer& offer, bool isFixed) const;
};

/// The clubs that would play a friendly on a day of the plan.
class FriendlyTeamSelect : public BasePanel {
public:
    FriendlyTeamSelect() : BasePanel("season/Friendlies") {}

    void SetGameDate(DiaryPanel& planner, Date date);

private:
    void Refresh() override;
    void OnSelectTeam(const Friendlies::Offer& offer);

    DiaryPanel* _planner = nullptr;
    Date diaryDate;
    ManagedScrollList<FriendlyTeam> teams = Find("teams");
};

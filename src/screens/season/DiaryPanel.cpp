/*
 * Shows a month of the diary, either to look at or to plan, and holds the pop-ups that change the
 * plan. DiaryPanel owns the DiaryPlan; the day pop-up and the opponent list keep a pointer to the
 * panel and a date, alter the plan through Plan(), and then call SetupDiaryEntries to redraw days
 * and costs. Changes stay in the plan until it is confirmed, and leaving the planner unconfirmed
 * clears the plan and confirms it empty.
 */
#include "screens/season/DiaryPanel.h"

#include "base/Enums.h"
#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/World.h"
#include "screens/career/Facts.h"
#include "text/Dates.h"
#include "text/Localization.h"
#include "ui/Emblems.h"
#include "ui/PanelManager.h"

namespace {

constexpr int kDaysInWeek = 7;
constexpr int kFewestDaysShown = 31;

// The weekday index starts at Sunday, so Monday, 1, gives (1 + 6) % 7 = 0 and Sunday, 0, gives 6.
int DaysSinceMonday(Date date)
{
    return (Index(date.Weekday()) + kDaysInWeek - 1) % kDaysInWeek;
}

} // namespace

// The member readOnly takes its value from diaryView, so diaryView must stay declared before it.
DiaryPanel::DiaryPanel(DiaryView view)
    : BasePanel(view == DiaryView::currentMonth ? "season/Diary" : "season/Planner"), diaryView(view)
{
    // The page for the current month redraws when the diary or the date changes and gets no
    // handlers for confirming or clearing.
    if (readOnly) {
        RefreshOn(DiaryManager::DiaryChanged);
        RefreshOn(DateManager::DateChanged);
        return;
    }
    OnClick("confirm", [this] { OnConfirm(); });
    OnClick("clearAll", [this] {
        _plan->OnClearAll();
        SetupDiaryEntries();
    });
}

void DiaryPanel::Refresh()
{
    // A second invitation must not turn the friendlies booked so far into free ones.
    if (readOnly || !_plan || _confirmed)
        _plan.emplace(diaryView);
    // Reset only after the test above, which uses it to tell a finished plan from one still being
    // edited.
    _confirmed = false;
    Root().Set("title",
               Localization::Format(readOnly ? "Diary.Title" : "Diary.Plan", Dates::MonthAndYear(_plan->StartDate())));
    SetupDiaryEntries();
    if (readOnly)
        ShowWhenPlanningOpens();
    DiaryPanelEntry::ShowLegend(_legend);
    // The month opens at today, and follows the days as they pass.
    if (readOnly && _todayShown != Today()) {
        // An empty optional differs from every date, so the first Refresh after opening scrolls,
        // and later ones do so only when the day has changed.
        _todayShown = Today();
        diaryEntries.Call("scrollToToday");
    }
}

void DiaryPanel::SetupDiaryEntries()
{
    const Date first = _plan->StartDate();
    DiaryManager::Month days = _plan->GetDiaryWithChanges();
    // Taken before the following month is appended, since it marks where the planned month ends.
    const int daysInMonth = Count(days);
    Append(days, _plan->FollowingMonth());

    const int indent = DaysSinceMonday(first);
    // Rounds up to whole weeks that hold the indent and at least 31 days. A month starting on a
    // Wednesday has indent 2, so (2 + 31 + 6) / 7 = 5 weeks and 35 - 2 = 33 days are shown. One
    // starting on a Sunday has indent 6, which gives 6 weeks and 36 days.
    const int weeks = (indent + kFewestDaysShown + kDaysInWeek - 1) / kDaysInWeek;
    // The smaller count keeps the index within the days at hand.
    diaryEntries.Show(std::min(weeks * kDaysInWeek - indent, Count(days)), [&](const DiaryPanelEntry& row, int index) {
        const Date date = first.AddDays(index);
        row.SetEntry(date, days[index], DiaryManager::GetMatchTrainedTowards(days, first, date, MyClub()));
        // The cell in the week grid: with indent 2 the first day takes place 2, and the two cells
        // before it stay empty.
        row.Set("place", indent + index);
        row.Set("thisMonth", index < daysInMonth);
        // Days of the following month fill up the last week but cannot be tapped.
        row.SetEnabled(!readOnly && index < daysInMonth);
        row.OnClick([this, date] { Panel<DiaryAddRemoveEventPopUp>().SetupOptions(*this, date); });
    });
    ShowCosts();
}

void DiaryPanel::ShowWhenPlanningOpens()
{
    const Date opens = DiaryManager::DayToPlanNextMonth(Today());
    Text(Find("planning"))
        .SetText(Localization::Format(Today() < opens ? "CalText" : "Diary.PlanningOpened", Dates::Short(opens)));
}

void DiaryPanel::ShowCosts()
{
    const int coins = _plan->CoinCost();
    Text(Find("moneyCost")).SetText(Utils::GetFormattedCurrency(_plan->MoneyCost()));
    Text(Find("coinCost")).SetText(FormatNumber(coins, "N0"));
    if (readOnly)
        return;
    // Positive when the balance falls short: a cost of 300 against 250 coins lacks 50 and disables
    // the button, while an exact balance gives 0 and passes.
    const int lacking = coins - User().GetCoinBalance();
    const Text advice = Find("advice");
    advice.SetText(lacking > 0 ? Localization::Format("Boost.Lacking", Facts::Coins(lacking))
                               : Localization::Text("Diary.Advice"));
    advice.SetTone(lacking > 0 ? Tone::Caution : Tone::Quiet);
    const Button confirm = Find("confirm");
    // The one tap that spends the user's own coins names them.
    confirm.Set("detail", coins > 0 ? Facts::Coins(coins) : "");
    confirm.SetEnabled(_plan->CanPlayerProceed() && lacking <= 0);
}

void DiaryPanel::OnConfirm()
{
    // A second tap after success does nothing, and a plan that refuses to be confirmed leaves the
    // panel open as it was.
    if (_confirmed || !_plan->OnConfirm())
        return;
    // Set before leaving, because OnDismissed would otherwise clear the plan just paid for.
    _confirmed = true;
    Dismiss();
}

/// Whoever leaves without paying gets a month with nothing booked.
void DiaryPanel::OnDismissed()
{
    // Makes the page scroll to today again when it is next opened.
    _todayShown.reset();
    // A confirmed plan is left alone. Otherwise the flag becomes true here, so that the next
    // Refresh starts a new plan.
    if (readOnly || std::exchange(_confirmed, true))
        return;
    // Clearing comes first, so that what is confirmed holds none of the player's bookings.
    _plan->OnClearAll();
    _plan->OnConfirm();
}

void EventsButton::SetupButton(DiaryEvent eventType, bool booked, bool pencilledIn) const
{
    // A friendly has no price of its own here, because its fee depends on the opponent and is
    // shown on each row of the opponent list.
    const bool isFriendly = eventType == DiaryEvent::friendly;
    const int days = DiaryManager::GetActivityDuration(eventType);
    const int coins = isFriendly ? 0 : DiaryManager::GetActivityIAPCost(eventType, true);
    Set("iconName", DiaryPanelEntry::IconOf(eventType));
    Text(Find("name")).SetText(DiaryPanelEntry::NameOf(eventType));
    Text(Find("duration")).SetText(Localization::Format(days == 1 ? "Diary.OneDay" : "Diary.Days", days));
    add.Set("detail", isFriendly ? "" : Facts::Coins(coins));
    // The coins on the book button are the user's, and the club's own share is paid from its accounts beside them.
    // Once booked, that button is gone, so the line names both.
    const int clubCost = isFriendly ? 0 : DiaryManager::GetActivityCostToClub(eventType);
    std::string costs;
    // What the staff planned costs the user no coins, so only the club's share is named.
    if (booked && coins > 0 && !pencilledIn)
        costs = Localization::Format("Diary.BookedCosts", Facts::Coins(coins), Utils::GetFormattedCurrency(clubCost));
    else if (clubCost > 0)
        costs = Localization::Format("Diary.ClubShare", Utils::GetFormattedCurrency(clubCost));
    if (booked && pencilledIn)
        costs += "\n" + Localization::Text("Diary.Pencilled");
    const Text clubShare = Find("clubCost");
    clubShare.SetVisible(!costs.empty());
    clubShare.SetText(costs);
    effects.SetVisible(!isFriendly);
    effects.SetActivity(eventType);
}

void DiaryAddRemoveEventPopUp::SetupOptions(DiaryPanel& planner, Date date)
{
    // Planner and date are stored before the pop-up is brought in, since Refresh reads both.
    _planner = &planner;
    today = date;
    BringIn();
}

void DiaryAddRemoveEventPopUp::Refresh()
{
    const DiaryPlan& plan = _planner->Plan();
    const DiaryEntry& entry = plan.EntryOf(today);
    Root().Set("title", Dates::Long(today));
    // The following month is appended so that a training day late in the month can be matched to a
    // fixture that falls after its end.
    DiaryManager::Month days = plan.GetDiaryWithChanges();
    Append(days, plan.FollowingMonth());
    _day.SetEntry(today, entry, DiaryManager::GetMatchTrainedTowards(days, plan.StartDate(), today, MyClub()));
    // The row is left out for a booked activity other than a match, which the button below already
    // names, and for a day without text.
    _day.SetVisible(!_day.GetText().empty() && (entry.IsMatch() || !entry.IsActivity()));

    const bool booked = entry.IsActivity();
    const bool isFriendly = entry.todaysEvent == DiaryEvent::friendly;
    // A booked day lists just its own event, to be removed or edited. A free day lists what the
    // plan offers, which may be nothing.
    const std::vector<DiaryEvent> events = booked ? std::vector{entry.todaysEvent} : plan.OfferedOn(today);
    Find("noRoom").SetVisible(events.empty());
    eventsBtns.SetListData(events, [&](const EventsButton& button, DiaryEvent activity) {
        button.SetupButton(activity, booked, booked && plan.IsPencilledIn(today));
        button.add.SetVisible(!booked);
        // A friendly that the plan holds as fixed cannot be taken off, but its edit button stays.
        button.remove.SetVisible(booked && !(isFriendly && plan.IsFriendlyFixed(entry.eventParam)));
        button.edit.SetVisible(isFriendly);
        button.add.OnClick([this, activity] { OnAddEvent(activity); });
        button.remove.OnClick([this] { OnRemoveEvent(); });
        button.edit.OnClick([this] { OnEditFriendly(); });
    });
}

void DiaryAddRemoveEventPopUp::OnAddEvent(DiaryEvent activity)
{
    // A friendly needs an opponent first, so nothing is booked until a team is selected.
    if (activity == DiaryEvent::friendly)
        return OnEditFriendly();
    _planner->Plan().OnSetEvent(today, activity);
    _planner->SetupDiaryEntries();
    Dismiss();
}

void DiaryAddRemoveEventPopUp::OnEditFriendly()
{
    Panel<FriendlyTeamSelect>().SetGameDate(*_planner, today);
}

void DiaryAddRemoveEventPopUp::OnRemoveEvent()
{
    // The plan changes before the planner redraws, so that the days and costs shown already
    // reflect the removal.
    _planner->Plan().OnClearEvent(today);
    _planner->SetupDiaryEntries();
    Dismiss();
}

// The offer must have an opponent, which is dereferenced at once. A club without a current league
// gets an empty league text, and a fee of 0 is put into words instead of coins.
void FriendlyTeam::SetTeam(const Friendlies::Offer& offer, bool isFixed) const
{
    const Club& club = *offer.opponent;
    const League* league = club.GetCurrentLeague();
    crest.SetBadge(&club);
    Flag(Find("flag")).SetCountry(club.GetCountry());
    Text(Find("name")).SetText(club._clubName);
    Text(Find("league")).SetText(league ? CompetitionManager::GetCompetitionName(league->_compID) : "");
    book.SetText(Localization::Text(offer.atHome ? "Diary.AtHome" : "Diary.Away"));
    const int fee = Friendlies::GetFriendlyOpponentFee(MyClub(), &club, offer.atHome, isFixed);
    book.Set("detail", fee == 0 ? Localization::Text("Diary.NoFee") : Facts::Coins(fee));
}

void FriendlyTeamSelect::SetGameDate(DiaryPanel& planner, Date date)
{
    _planner = &planner;
    diaryDate = date;
    BringIn();
}

void FriendlyTeamSelect::Refresh()
{
    // Plan() may be called only while the planner is open, so without a current planner the list
    // is emptied and the plan left untouched.
    if (!_planner || !_planner->IsCurrent())
        return teams.ClearList();
    const DiaryPlan& plan = _planner->Plan();
    const bool isFixed = plan.IsFriendlyFixed(plan.FriendlyOn(diaryDate));
    Root().Set("title", Localization::Format("Diary.FriendlyOn", Dates::Short(diaryDate)));
    const std::vector<Friendlies::Offer> offers = Friendlies::DrawOffers(diaryDate);
    // The offers come with the biggest following first, which the rows do not show.
    Text(Find("order")).SetTextOrHide(offers.empty() ? "" : Localization::Text("Diary.OpponentOrder"));
    // The click handler copies the offer, because the list of offers is local to Refresh and gone
    // by the time of a tap.
    teams.SetListData(offers, [this, isFixed](const FriendlyTeam& row, Friendlies::Offer offer) {
        row.SetTeam(offer, isFixed);
        row.book.OnClick([this, offer] { OnSelectTeam(offer); });
    });
}

void FriendlyTeamSelect::OnSelectTeam(const Friendlies::Offer& offer)
{
    // A tap after the planner has closed is dropped before the plan is reached, and a selection
    // the plan turns down leaves the list open for another choice.
    if (!_planner->IsCurrent() || !_planner->Plan().OnSelectTeam(diaryDate, offer))
        return;
    _planner->SetupDiaryEntries();
    Dismiss();
}

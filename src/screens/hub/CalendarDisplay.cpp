/*
 * Plays the passing days as a strip of sliding cards, and shows the progress of a new season's
 * preparation. The calendar starts the day loop once it has arrived, and a routine then follows
 * it: when the game's date moves ahead of _activeDate, the cards slide one day, and the loop is
 * told to resume once they have caught up. Input stays locked from arrival to dismissal. The
 * processing panel merely listens for stage numbers and closes at the last.
 */
#include "screens/hub/CalendarDisplay.h"

#include "base/Log.h"
#include "engine/Window.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/GameController.h"
#include "game/calendar/Months.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "screens/season/DiaryPanelEntry.h"
#include "text/Dates.h"
#include "text/ScriptLocalization.h"
#include "ui/PanelManager.h"

namespace {

constexpr int kCards = 7;
constexpr float kDayLength = 0.25f;
constexpr float kSecondsBeforeLeaving = 0.3f;

// Stage numbers index this table, so its order must match the stages, and its length is the number
// that ends the panel.
constexpr Term kStages[] = {ScriptLocalization::Preparing_Fixtures, ScriptLocalization::Initialising_Budgets,
                            ScriptLocalization::Resolving_Contracts, ScriptLocalization::Updating_Rosters,
                            ScriptLocalization::Cleaning_Up};

bool IsAdvancing()
{
    return GameController::Exists() && GameController::Instance().IsAdvancing();
}

} // namespace

void CalendarDisplay::CalendarEntry::SetDate(Date date)
{
    _date = date;
    _dateText.SetText(Dates::DayName(date) + " " + std::to_string(date.Day()));
    Set("transferWindow", IsOneOf(date.Month(), July, August, January));
    Set("internationalBreak", CompetitionManager::IsInternationalBreak(date));
    // Cards are reused for new dates, so the marks of the old day are cleared before the plans are
    // looked up.
    Set("activity", "");
    _badge.SetVisible(false);
    _caption.SetText("");
    if (MyClub())
        ShowPlans(*MyClub());
}

// The first match wins: a fixture hides any diary entry, and after it come activity, recovery, day
// off and training. A day with none of these keeps the cleared card.
void CalendarDisplay::CalendarEntry::ShowPlans(const Club& club) const
{
    if (const auto matches = FixtureManager::GetAllFixturesForClubBetweenDates(club._clubID, _date, _date);
        !matches.empty()) {
        const Club* opponent = matches[0]->_homeTeam == &club ? matches[0]->_awayTeam : matches[0]->_homeTeam;
        _badge.SetVisible(true);
        _badge.SetBadge(opponent);
        return _caption.SetText(opponent ? opponent->_clubName : "");
    }
    const DiaryEntry* entry = User().diary.GetDaysEvent(_date);
    if (!entry)
        return;
    const auto show = [this](const char* icon, const char* tone, const char* caption) {
        Set("activity", icon);
        Set("activityTone", tone);
        _caption.SetText(Localization::Text(caption));
    };
    if (entry->IsActivity() && !entry->IsMatch())
        show(DiaryPanelEntry::IconOf(entry->todaysEvent), "info", "Calendar.Activity");
    else if (entry->todaysEvent == DiaryEvent::recovery)
        show("self_improvement", DiaryPanelEntry::ToneOf(*entry), "Calendar.Recovery");
    else if (entry->IsDayOff())
        show("weekend", DiaryPanelEntry::ToneOf(*entry), "Calendar.DayOff");
    else if (entry->todaysEvent == DiaryEvent::training)
        show("directions_run", DiaryPanelEntry::ToneOf(*entry), "Calendar.Training");
}

CalendarDisplay::CalendarDisplay() : BasePanel("hub/Calendar")
{
    m_allowBackOnEsc = false;
}

void CalendarDisplay::Refresh()
{
    _activeDate = Today();
    _advice.SetText(Localization::Text("Calendar.TapToStop"));
    // The strip begins a day early: card 0 is yesterday, card 1 today and cards 2 to 6 the five
    // days after.
    _entries.Show(kCards, [this](CalendarEntry& card, int i) { card.SetDate(_activeDate.AddDays(i - 1)); });
    ShowMonth();
    PlaceCards(0);
    // Of all the pages, only the home page follows the days.
    Presenter::Current().Open({.screen = Screen::Home});
}

void CalendarDisplay::BringInCompleteEvent()
{
    UIManager::Instance().LockInput();
    // Advance comes before the routine, whose loop ends at once if nothing is advancing and the
    // cards already stand at today.
    if (GameController::Exists())
        GameController::Instance().Advance();
    StartRoutine(FollowTheDays());
}

void CalendarDisplay::ActivePanelUpdate()
{
    // The press is read straight from the window, as input is locked. Halt only asks: the panel
    // stays until the loop has stopped and the cards have caught up.
    if (IsAdvancing() && (Window::Instance().PointerWasPressed() || Window::Instance().TakeBackKey())) {
        GameController::Halt();
        _advice.SetText(Localization::Text("Calendar.Stopping"));
    }
}

Routine CalendarDisplay::FollowTheDays()
{
    // Both conditions matter: the loop may stop with a day still to slide, or be running with no
    // new day yet.
    while (IsAdvancing() || _activeDate < Today()) {
        if (_activeDate < Today()) {
            // The days outran the cards, which catch up one slide at a time.
            if (Today() - _activeDate > 1)
                Log::Error("Skipped an anim");
            co_await SlideOneDay();
            if (_activeDate != Today())
                Log::Error("El Problemo");
        } else {
            co_await NextFrame();
        }
        // Resuming only when the cards have reached today keeps the game from running ahead of the
        // strip.
        if (_activeDate >= Today())
            GameController::Instance().ResumeAdvance();
    }
    co_await Seconds(kSecondsBeforeLeaving);
    Dismiss();
}

Routine CalendarDisplay::SlideOneDay()
{
    for (float elapsed = 0; elapsed < kDayLength; elapsed += Scheduler::FrameTime()) {
        PlaceCards(Tweener::Tween(Tweener::Type::Sinusoidal_EaseInOut, elapsed, 0, 1, kDayLength));
        co_await NextFrame();
    }
    _activeDate = _activeDate.AddDays(1);
    for (int i = 0; i < kCards; ++i) {
        // After sliding to 10 June, the card of 8 June is two days behind and becomes 15 June,
        // next after 14 June. The others keep their dates.
        if (CalendarEntry& card = _entries.GetItem(i); _activeDate - card._date > 1)
            card.SetDate(card._date.AddDays(kCards));
    }
    // With the date moved on, progress 0 puts each remaining card where progress 1 had it, so
    // nothing jumps.
    PlaceCards(0);
    ShowMonth();
}

void CalendarDisplay::ShowMonth()
{
    _monthText.SetText(Dates::MonthAndYear(_activeDate));
    // A day of another month names its month, so that 31 May never reads as a day of June.
    for (int i = 0; i < kCards; ++i) {
        const CalendarEntry& card = _entries.GetItem(i);
        const bool sameMonth = card._date.Month() == _activeDate.Month() && card._date.Year() == _activeDate.Year();
        card.Set("month", sameMonth ? std::string() : Dates::ShortMonth(card._date));
    }
}

void CalendarDisplay::PlaceCards(float progress)
{
    for (int i = 0; i < kCards; ++i) {
        const CalendarEntry& card = _entries.GetItem(i);
        // Today's card stands at slot 1 and yesterday's at 0. At progress 0.5 they are at 0.5 and
        // -0.5.
        card.Set("slot", static_cast<float>(card._date - _activeDate + 1) - progress);
    }
}

void CalendarDisplay::OnDismissed()
{
    // The routine is stopped however the panel goes, and the unlock answers the lock taken on
    // arrival.
    StopRoutines();
    UIManager::Instance().UnlockInput();
}

void CalendarDisplay::DismissCompleteEvent()
{
    if (GameController::Exists())
        GameController::Instance()._awaitingRating = false;
    TickerTapeList::ShowNextMessage();
}

ProcessingPanel::ProcessingPanel() : BasePanel("hub/Processing")
{
    m_allowBackOnEsc = false;
    Listen(GameController::ProcessingStageChanged, [this](int stage) { StageUpdated(stage); });
}

void ProcessingPanel::StageUpdated(int stage)
{
    // There are five stages, so 5 closes the panel, while 2 shows the third caption with the meter
    // at 0.4. Other numbers outside the table get the general waiting text.
    if (stage == Count(kStages))
        return Dismiss();
    const bool known = stage >= 0 && stage < Count(kStages);
    _currentStage.Set("caption", known ? kStages[stage]() : ScriptLocalization::Please_Wait_Processing());
    _currentStage.SetValue(static_cast<float>(stage) / Count(kStages));
}

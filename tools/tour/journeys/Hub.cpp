// The home page and the calendar.

#include "game/calendar/AdvanceButton.h"
#include "game/core/World.h"
#include "game/messages/mail/MailManager.h"
#include "screens/hub/CalendarDisplay.h"
#include "screens/hub/HintsAndTipsPanel.h"
#include "screens/hub/HomeScreen_Panel.h"
#include "screens/messages/MailBox_Panel.h"
#include "text/Localization.h"
#include "tour/Tour.h"

namespace {

// The manager's home page comes first: a chairman's has no board card.
const Journey kInSeason([](Tour& tour) {
    tour.StartCareer();
    tour.SkipTo({2022, 8, 28});
    tour.Picture("HomeScreen_Panel-in-season");
    // The finance card's longest captions, with a wage budget overspent and a season's loss, leave the whole page in
    // view in landscape, the news under the cards included.
    tour.Find("finances/wages").Set("overspent", true);
    tour.Find("finances/wages").Set("text", "£300");
    tour.Find("finances/wages").Set("tone", "bad");
    tour.Find("finances/net").Set("text", "−£20,596");
    tour.Find("finances/net").Set("tone", "bad");
    tour.Settle();
    tour.Picture("HomeScreen_Panel-overspent");
    const Node page = tour.Find("page");
    tour.Require(tour.IsPortrait() || page.GetFloat("contentHeight") <= page.GetFloat("height") + 0.5f,
                 "the home page fits the window whole");
    tour.OpenTab("Hints.Tab");
    tour.Expect<HintsAndTipsPanel>();
    tour.OpenTab("Messages.LeagueNews");
    tour.OpenTab("Area.Home");

    const Date start = Today();
    tour.Tap("advance");
    tour.Expect<CalendarDisplay>();
    tour.Picture("CalendarDisplay-in-season");
    tour.Tap("month");
    tour.WaitUntil([&] { return !tour.Showing<CalendarDisplay>(); }, "the strip to leave");
    tour.Require(Today() > start && Today() - start <= 2, "a tap stops the calendar");
});

const Journey kToTheFirstMatch([](Tour& tour) {
    tour.StartCareer(UserRole::Chairman);
    tour.Expect<HomeScreen_Panel>();
    tour.Require(!tour.FindOptional("board"), "a chairman has no board to please");
    tour.Picture("HomeScreen_Panel-chairman");
    // The inbox is looked at as the first mail comes in, before the mail is opened and answered.
    tour.AdvanceUntil([] { return MailManager::GetMailWaitingForUser() != nullptr; });
    tour.OpenTab("Mail.Title");
    tour.Expect<MailBox_Panel>();
    tour.Picture("MailBox_Panel");
    tour.AdvanceUntil();
    tour.Require(AdvanceButton::NextStep() == AdvanceButton::Step::Match && tour.Sees(Words("Hub.MatchDay")),
                 "it is match day");
    tour.Picture("HomeScreen_Panel-match-day");
});

const Journey kOutOfWork([](Tour& tour) {
    tour.StartCareer(UserRole::Director, [] { return nullptr; });
    const Date start = Today();
    tour.AdvanceUntil([&] { return Today() - start >= 3; });
    tour.Require(tour.Find("user/role").GetText("text") == Localization::Text("Hub.OutOfWork"),
                 "somebody without a club holds no post");
    tour.Picture("out-of-work");
});

} // namespace

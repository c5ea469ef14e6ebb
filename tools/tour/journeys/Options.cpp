// The options and all that lies behind them.

#include "engine/Window.h"
#include "game/clubs/Club.h"
#include "game/core/DataManager.h"
#include "game/core/World.h"
#include "game/messages/RateAppManager.h"
#include "game/messages/SupportCode.h"
#include "game/messages/mail/MailManager.h"
#include "game/rewards/RewardsList.h"
#include "platform/Platform.h"
#include "screens/hub/HomeScreen_Panel.h"
#include "screens/hub/LeavingQuestions.h"
#include "screens/hub/OptionsPanel.h"
#include "screens/hub/RateAppPopUp.h"
#include "screens/hub/SettingsPanel.h"
#include "screens/messages/TickerTapePopUp.h"
#include "text/Dates.h"
#include "tour/Tour.h"
#include "ui/SoundManager.h"

namespace {

// Four journeys play the game through a Tour: they tap and choose on nodes by name, then check
// with Require what the game's own state says. Each starts a career of its own. Platform settings,
// the mail, the rewards and save slot 1 are reached through shared objects, so a journey sets what
// it needs before the step that reads it. The paths covered are the settings, resigning, saving
// with a restart, and the rating prompt.
const Journey kSettings([](Tour& tour) {
    tour.StartCareer();
    // The address is set before the help page opens, because the page offers the forum on the
    // strength of it. No address is given here for the other link, which must be absent.
    Platform::Settings().SetString("ForumLink", "https://forum.example.org");
    tour.Tap("options");
    tour.Tap("help");
    tour.Require(tour.FindOptional("forum") && !tour.FindOptional("twitter"), "only a link with an address is offered");
    tour.Back();
    tour.Tap("settings");
    // Choose takes an index into the picker: 3 has to give Ultra, 4 Spain and 1 true, so
    // reordering a picker's entries shifts these numbers.
    tour.Choose("speed", 3);
    tour.Choose("country", 4);
    tour.Choose("loans", 1);
    tour.Require(User().matchSpeed == MatchSpeed::Ultra && User()._prefCountry == Country::Spain &&
                     User().leaveLoaningOutPlayersToStaff,
                 "the career keeps the choices");
    tour.Tap("audio");
    // One tap must turn off both the live flag and the stored setting. The fallback of 1 makes a
    // setting that was never written read as on, so only a stored 0 passes.
    tour.Require(!SoundManager::Get().m_bSFXEnabled && Platform::Settings().GetInt("playAudio", 1) == 0,
                 "all is quiet");
    // The index is kept before French is chosen, so that the journey can go back to the tour's own
    // language for the steps after.
    const int tourLanguage = tour.Find("language").GetInt("selected");
    tour.Choose("language", 2);
    tour.Require(Platform::Settings().GetString("prefLanguage") == "fr-FR", "the language is kept");
    // Words is looked up after the choice, so both texts are sought in the new language while the
    // settings are still open.
    tour.Require(tour.Sees(Words("Settings.Title")) && tour.Sees(Words("Area.Home")), "the screen speaks it at once");
    tour.Picture("Settings-in-French");
    tour.Choose("language", tourLanguage);
    tour.Tap("graphics");
    tour.Back();

    // A mail is added first so that the inbox has something to lose. Without it, an empty inbox
    // after the code could prove nothing.
    MailManager::AddMail(MailType::EndOfYearFinance, "The Board");
    tour.Tap("support");
    tour.Type("code", std::to_string(SupportCode::GetCurrentCode()));
    tour.Tap("okay");
    tour.Require(MailManager::GetMail().empty(), "today's code empties the inbox");
    tour.Back();

    // The tour's own orientation does not follow the window: a portrait tour chooses 0 and the
    // window must then differ from it. The turn comes last, so no later step meets the other
    // layout.
    tour.Choose("orientation", tour.IsPortrait() ? 0 : 1);
    tour.Require(Window::Instance().IsPortrait() != tour.IsPortrait(), "the window turns");
});

const Journey kLeavingTheClub([](Tour& tour) {
    tour.StartCareer();
    tour.Tap("options");
    tour.Tap("philosophy");
    tour.Expect<TickerTapePopUp>();
    tour.AnswerInterruptions();
    tour.Tap("resign");
    tour.Picture("ResignPopup-too-soon");
    // The day follows from the first day of the career, 7 June 2022: 23 days reach the end of
    // June, July and August bring it to 85, and 5 September is the 90th.
    tour.Require(tour.Sees(Dates::Medium(Date(2022, 9, 5))), "the board names the day from which he may leave");
    tour.Tap("stay");

    // The first ninety days are seen out before he may go.
    tour.SkipTo(Date(2022, 9, 5));
    tour.Tap("options");
    // This journey never taps save, so a date here must come from a save the game made by itself
    // while the days were skipped.
    tour.Require(tour.Find("lastSave").GetText("text") != Words("Options.NeverSaved"),
                 "the career has been saved since the first day");
    tour.Tap("resign");
    tour.Picture("ResignPopup");
    // The first tap on resign opened the question and this one, of the same name, answers it.
    tour.Tap("resign");
    // Resigning must leave no club, yet not mark him as sacked.
    tour.Require(!MyClub() && !User().GetFiredFromJob(), "he has resigned");
    // What he earned before he left is his to claim out of work, as soon as he is back at the hub.
    RewardsList::NewReward(Reward::RewardType::Daily, 1);
    tour.EnterScene(SceneID::Hub);
    tour.AnswerInterruptions();
    tour.Require(!RewardsList::GetNextEntry() && !RewardsList::IsShowingMsg(), "what he earned at the club is claimed");
    const Date left = Today();
    tour.Wait(2);
    // Being out of work must not stop the calendar. If he left on 5 September, this ends once 8
    // September is reached.
    tour.AdvanceUntil([&] { return Today() - left >= 3; });
});

// Two careers use slot 1 in turn. The restart must empty it, so the save found there at the end
// can only be the second career's.
const Journey kSavingAndRestarting([](Tour& tour) {
    tour.StartCareer();
    // The rating that a restart keeps is this career's own, as its profile shows it.
    tour.OpenTab("Profile.Tab");
    tour.Picture("MyProfilePanel-before-restart");
    tour.Back();
    tour.Tap("options");
    tour.Tap("save");
    tour.Wait(3);
    tour.Require(tour.Find("lastSave").GetText("text") == Dates::Long(Date(2022, 6, 7)),
                 "the date of the save is shown");
    tour.Tap("restart");
    tour.Expect<SimpleQuestionPopUp>();
    tour.Tap("soft/accept");
    // The slot is looked at only after the first scene is reached, since the restart is not over
    // when the question is answered.
    tour.WaitUntil([&] { return tour.Scene() == SceneID::Startup; }, "the first scene");
    tour.Require(!DataManager::DoesLocalSaveExist(1), "the slot is wiped");

    tour.StartCareer();
    tour.Tap("options");
    tour.Picture("OptionsPanel");
    tour.Tap("saveAndQuit");
    tour.WaitUntil([&] { return tour.Scene() == SceneID::Startup; }, "the first scene");
    tour.Require(DataManager::DoesLocalSaveExist(1), "the career is saved");
});

const Journey kRating([](Tour& tour) {
    Platform::Settings().SetString("StoreLink", "https://example.org/store");
    Platform::Settings().SetString("ContactLink", "https://example.org/contact");
    tour.StartCareer();
    // The game asks at a success, and once the device has seen a run of wins: on a day after a league win, which
    // any season brings a side of the middle of its league.
    int won = 0;
    // The loop goes week by week until the latest skip has added a win. With 2 wins before a skip
    // and 3 after it, 3 <= 2 fails and the loop ends; a week without a win leaves the two equal
    // and it goes on.
    for (Date day = Date(2022, 8, 20); MyClub()->GetLeagueInfo().won <= won; day = day.AddDays(7)) {
        tour.Require(MyClub() && day < Date(2023, 5, 1), "the season brings a league win");
        // The count is taken before the skip, or a win in that week could not be told from the
        // earlier ones.
        won = MyClub()->GetLeagueInfo().won;
        tour.SkipTo(day);
        // This has to follow the skip at once, because the loop's condition uses the club again
        // without a check.
        tour.Require(MyClub() != nullptr, "he is still at the club");
    }
    // Wins are added only until the prompt is allowed. The limit of 100 ends the loop if that
    // never happens, and the check for a pending prompt then decides.
    for (int win = 0; win < 100 && !RateAppManager::CanRateOurApp(); ++win)
        RateAppManager::CountWin();
    RateAppManager::RateOurApp();
    tour.Require(RateAppManager::IsRatingPending(), "the wins bring the prompt");
    RateAppManager::DoRateOurApp();
    tour.Settle();
    tour.Tap("dislike");
    tour.Picture("RateAppPopUp-disliked");
    tour.Tap("close");
    tour.Require(!tour.Showing<RateAppPopUp>(), "the prompt has gone");
});

} // namespace

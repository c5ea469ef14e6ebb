// The user's own pages, his club's, life without one, and the ways out of a career.

#include "base/Strings.h"
#include "engine/Robot.h"
#include "engine/Window.h"
#include "game/calendar/GameController.h"
#include "game/career/Restart.h"
#include "game/career/jobs/JobSearch.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/DataManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/Player.h"
#include "game/core/World.h"
#include "game/squad/SquadController.h"
#include "platform/Platform.h"
#include "screens/career/ClubOverviewPanel.h"
#include "screens/career/JobsScreen_Panel.h"
#include "screens/career/SelectDataSetPanel.h"
#include "screens/career/TitleQuestions.h"
#include "screens/career/UnemploymentHub.h"
#include "tour/Tour.h"

#include <algorithm>
#include <fstream>

namespace {

// Four journeys take the user through his profile and his club's page, a spell out of work, a save
// that quits the program, and a save that fails before a restart. Each starts its own career and
// then works through taps, stepping in directly where a state would be slow or impossible to reach
// by hand, as with a loan, a lost club or a blocked data folder. Values that a step will change
// are read before it, and the slot, the club and the user are checked after it.
const Journey kProfile([](Tour& tour) {
    tour.StartCareer();
    tour.SkipTo(Date(2022, 7, 4));
    tour.OpenTab("Profile.Tab");
    tour.Tap("editSurname");
    tour.Type("name", "Okafor");
    tour.Tap("confirm");
    // Only the surname was typed, so the initial has to survive from the name he had.
    tour.Require(tour.Sees("A.Okafor"), "the new name shows at once");
    tour.TapRow("delegation", 0);
    tour.Require(User().leaveLoaningOutPlayersToStaff, "the loans are left to the staff");
    tour.Tap("hireAgent");
    // The button is looked up inside the first agent's row, as a bare name would not say which
    // agent is meant. The agent is kept by index, so 0 means hired here.
    tour.Tap(tour.Row("agents", 0).Find("hire"));
    tour.AnswerInterruptions();
    tour.Require(User().currentAgent == 0 && tour.FindOptional("findJobs"), "the agent is hired");
    // The balance is read first because the statement costs 2 points: from 10 it must fall to
    // exactly 8, and the offer must vanish so that it cannot be made twice.
    const int points = User().GetDPBalance();
    tour.TapText(Words("Press.StaffStrong"));
    tour.AnswerInterruptions();
    tour.Require(User().GetDPBalance() == points - 2 && !tour.Sees(Words("Press.StaffStrong")),
                 "the statement is made once");
    tour.Picture("MyProfilePanel-used");
    User().AdjustReputation(3, false);
    // The reputation was changed behind the page's back, so the screen gets time to catch up
    // before its text is read.
    tour.Settle();
    const std::string reputation = std::to_string(ToInt(User().GetReputation(false)));
    const std::string shown = Text(tour.Find("reputation")).GetText();
    // The number may stand alone or be followed by a space and more text. For 54, both "54" and
    // "54 x" pass, while "540" does not, which a bare starts_with would let through.
    tour.Require(shown == reputation || shown.starts_with(reputation + " "), "the reputation shown is the user's");
    tour.OpenTab("Activities.Title");

    tour.OpenTab("Overview.Tab");
    // This is a copy, so the colours tried on the club cannot change what the kit is compared with
    // later.
    const Kit before = MyClub()->GetHomeKit();
    tour.Tap("editor");
    tour.Picture("ClubOverviewPanel-editing");
    tour.Tap("editKit");
    tour.TapRow("palette", 7);
    // The colour reaches the club before anything is applied, which is why cancelling has to
    // restore it rather than just close the editor.
    tour.Require(MyClub()->_color1 == "7A3FB5", "a colour is tried on the club itself");
    tour.Tap("cancel");
    tour.Require(MyClub()->GetHomeKit() == before, "cancelling puts the kit back");
    tour.Tap("editAwayKit");
    tour.TapRow("styles", 6);
    tour.Tap("apply");
    // Styles count from 1 and rows from 0, so row 6 gives style 7.
    tour.Require(MyClub()->GetAwayKit().style == 7, "the away kit is kept");

    // A player lent out for half his wage: the club pays the other half, and the money card names that share.
    Player& lent = *MyClub()->Squad().GetPlayers().back();
    // The borrower is the first other club in the user's own league. The result is dereferenced at
    // once, so the league must hold at least one club besides his.
    Club& borrower = **std::ranges::find_if(AllClubs(), [](const Club* club) {
        return !IsMyClub(club) && club->GetCurrentLeague() == MyClub()->GetCurrentLeague();
    });
    borrower.Squad().Loan(lent, lent._wages / 2, true, false, 12);
    // The overview was opened before the loan, so the journey leaves it and comes back to have it
    // show the new wages.
    tour.OpenTab("Hub.Board");
    tour.OpenTab("Overview.Tab");
    tour.Require(MyClub()->Finances().GetTotalPlayerWageBill(true) > MyClub()->Finances().GetTotalPlayerWageBill(false),
                 "the club still pays part of a lent player's wage");
    Robot::ScrollIntoView(tour.Find("money"));
    tour.Settle();
    tour.Picture("ClubOverviewPanel-loan");
});

const Journey kOutOfWork([](Tour& tour) {
    tour.StartCareer();
    // The club is taken away directly, which spares the journey the days that must pass before he
    // may resign.
    GameController::Instance().SetClub(nullptr, -1, false, false, UserRole::Director);
    tour.Wait(2);
    tour.AnswerInterruptions();
    tour.Expect<JobsScreen_Panel>();
    tour.Tap("area0");
    tour.Expect<UnemploymentHub>();
    // Days can pass with the vacancies in view, and the list, newest first, keeps up with them; every club closes its
    // books on the way.
    const auto topVacancy = [] { return JobSearch::VacanciesNewestFirst().front()->_clubName; };
    // The name is kept as a string of its own, since the list it came from changes as days pass.
    // The list must not be empty here, because its front is read without a check.
    const std::string firstSeen = topVacancy();
    const Date start = Today();
    // The days stop when another club heads the list, or after 100 if none does. The first row is
    // compared with the list as it then stands, so the check holds in both cases.
    tour.AdvanceUntil([&] { return topVacancy() != firstSeen || Today() - start >= 100; });
    tour.Expect<UnemploymentHub>();
    tour.Require(Text(tour.Row("jobs", 0).Find("name")).GetText() == topVacancy(), "the list follows the vacancies");
    tour.Picture("UnemploymentHub-jobs");
    tour.TapRow("jobs", 1);
    tour.Tap("seeMore");
    tour.Tap("apply");
    tour.Tap("decline");
    tour.Tap("accept");
    // Both are waited for, as having a club and standing at the hub need not come about together.
    tour.WaitUntil([&] { return MyClub() && tour.Scene() == SceneID::Hub; }, "the new job");
});

// The log is on the disk to its last line the moment the game has gone, whatever happens to the program after.
const Journey kSaveAndExit([](Tour& tour) {
    tour.StartCareer();
    tour.OpenTab("Profile.Tab");
    tour.Tap("saveAndQuit");
    tour.Require(Window::Instance().HasQuit(), "the game has quit");
    tour.Require(SaveSlot(1).IsTaken(), "the career is saved");
    // The log is read from the disk while the tour still runs, so the last line must have been
    // written out already.
    std::ifstream file(tour.LogFile());
    const std::string log((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::vector<std::string> lines = Split(log, '\n');
    // The log ends with a line break, so splitting leaves an empty last piece: "a\nb\n" gives "a",
    // "b" and "", and the last real line is the second from the end. The size is checked first
    // because size() - 2 would wrap round on a shorter list.
    tour.Require(lines.size() >= 2 && lines[lines.size() - 2].ends_with("[info] Quit App"),
                 "the log ends with the quit");
});

const Journey kFailedSaveAndRestart([](Tour& tour) {
    tour.StartCareer();
    // Nothing can be saved below a file.
    const std::string data = Platform::DataFolder();
    // The folder is moved aside and a plain file takes its name, so each path below it stops
    // working while the real saves stay untouched.
    Platform::Files().Rename(data, data + "-aside");
    Platform::Files().WriteText(data, "");
    LoadingScene::GoTo(SceneID::Hub);
    tour.Expect<SaveFailedPopUp>();
    // Confirming tries the save again. The file is still in the way, so the same popup has to come
    // back.
    tour.Tap("confirm");
    tour.Expect<SaveFailedPopUp>();
    // The file must go before the folder can have its name back, and both steps come before play
    // goes on, so that later saves work.
    Platform::Files().Remove(data);
    Platform::Files().Rename(data + "-aside", data);
    tour.Tap("decline");
    tour.WaitUntil([&] { return tour.Scene() == SceneID::Hub; }, "play to go on");

    // The slot is filled first, so that finding it empty after the restart means something.
    DataManager::Instance().SaveGame();
    // The restart takes its orders from these two values, so they are set before its scene is
    // entered.
    Restart::preserveRep = true;
    Restart::saveSlot = 1;
    tour.EnterScene(SceneID::Restart);
    tour.Expect<SelectDataSetPanel>();
    tour.Require(!SaveSlot(1).IsTaken() && !HasUser(), "a restart empties the slot");
});

} // namespace

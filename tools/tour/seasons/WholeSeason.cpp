#include "tour/seasons/WholeSeason.h"

#include "game/calendar/AdvanceButton.h"
#include "game/calendar/GameController.h"
#include "game/core/World.h"
#include "game/match/MatchEngine.h"
#include "game/match/day/TeamSelection.h"
#include "screens/career/InterviewPanel.h"
#include "screens/career/UnemploymentHub.h"
#include "screens/matchday/MatchDayPrePressConference.h"
#include "screens/matchday/PMPressConference_Panel.h"
#include "screens/matchday/TeamSelection_Panel.h"
#include "screens/matchday/live/ActiveMatch_Panel.h"
#include "tour/Tour.h"

#include <fstream>
#include <regex>

namespace {

constexpr int kMostStepsOfAMatchDay = 200;
constexpr float kLongestWait = 240;
constexpr int kMostPagesOfAnInterview = 12;

/// The controls that take a match day on, in the order in which a player would look for them.
constexpr std::string_view kOnwards[] = {"confirm",  "beginMatch", "resume",  "ratings",
                                         "continue", "results",    "advance", "skip"};

bool CanTap(const Node& control)
{
    return control && control.IsVisible() && control.IsEnabled();
}

void AnswerThePress(Tour& tour, MatchDayPrePressConference& press)
{
    using State = MatchDayPrePressConference::ConferenceState;
    constexpr std::string_view kAnswers[] = {"positive", "neutral", "negative"};
    static int asked = 0;
    tour.WaitUntil([&] { return press.State() == State::WaitForResponse || press.State() == State::End; },
                   "a question from the press", kLongestWait);
    if (press.State() == State::WaitForResponse)
        tour.Tap(kAnswers[asked++ % std::size(kAnswers)]);
}

/// Watches for a while, as a player would, and then skips to the result.
void WatchAndSkip(Tour& tour, ActiveMatch_Panel& match)
{
    MatchEngine& engine = *match.GetEngine();
    tour.WaitUntil([&] { return !engine.IsActive() || engine.GetMatchTime() > 10 * 60; }, "ten minutes of the match",
                   kLongestWait);
    tour.WaitUntil([&] { return CanTap(tour.FindOptional("skip")); }, "a moment without a highlight", kLongestWait);
    tour.Tap("skip");
    // The first tap gives the result; the second goes on to full time.
    if (tour.Showing<ActiveMatch_Panel>() && CanTap(tour.FindOptional("skip")))
        tour.Tap("skip");
}

void GoThroughTheMatchDay(Tour& tour)
{
    tour.WaitUntil([&] { return tour.Scene() == SceneID::MatchDay; }, "the match day");
    tour.Settle();
    std::string roomsBoard;
    for (int steps = 0; tour.Scene() != SceneID::Hub; ++steps) {
        tour.Require(steps < kMostStepsOfAMatchDay, "the match day comes to an end");
        tour.AnswerInterruptions();
        if (tour.Showing<TeamBriefingPopUp>()) {
            tour.Tap(TeamSelection::UserPicksTheTeam() ? "makeChanges" : "back");
        } else if (auto* press = dynamic_cast<MatchDayPrePressConference*>(tour.Front())) {
            AnswerThePress(tour, *press);
        } else if (auto* match = dynamic_cast<ActiveMatch_Panel*>(tour.Front());
                   match && match->GetEngine()->IsActive()) {
            WatchAndSkip(tour, *match);
        } else if (auto* conference = dynamic_cast<PMPressConference_Panel*>(tour.Front())) {
            tour.WaitUntil([&] { return conference->HasFinishedSpeaking(); }, "a manager's statement", kLongestWait);
            // Both managers speak in one room, in front of one board.
            const Node room = tour.Find("room");
            const std::string board = room.GetText("shirtSponsor") + " " + room.GetText("kitSponsor");
            if (roomsBoard.empty())
                roomsBoard = board;
            else
                tour.Require(board == roomsBoard,
                             "the visitors speak in front of the board that the hosts spoke before");
            tour.Tap("advance");
        } else {
            const auto onwards =
                std::ranges::find_if(kOnwards, [&](std::string_view name) { return CanTap(tour.FindOptional(name)); });
            if (onwards != std::end(kOnwards))
                tour.Tap(*onwards);
            else
                tour.Wait(0.5f);
        }
    }
}

/// Reads the board's words in full and writes them down beside their picture, as the messages are.
void ReadTheBoard(Tour& tour, const std::string& club, int page)
{
    tour.Tap("words");
    const std::string picture = "Interview-" + club + "-" + std::to_string(page + 1);
    tour.Picture(picture);
    std::ofstream(tour.OutFolder() + "/messages.txt", std::ios::app)
        << picture << "  " << Today().Format("yyyy-MM-dd") << "\n    "
        << std::regex_replace(tour.Find("words").GetText("text"), std::regex("<font color=\"#00000000\">.*</font>$"),
                              "")
        << "\n";
}

/// Out of work, he looks down the vacancies on the home page, visits the first club that would have him, and goes
/// through its interview. A manager then goes back into the dugout. Answers whether he has a job again.
bool ApplyForAJob(Tour& tour, ZEFUser::UserRole role)
{
    // The first day out of work passes by itself, and the job centre opens when it is over.
    tour.WaitUntil([] { return !Presenter::Current().IsShowing(Screen::CalendarStrip); }, "the calendar to stop");
    for (int taps = 0; !tour.Showing<UnemploymentHub>(); ++taps) {
        tour.Require(taps < 3, "the home page shows the vacancies");
        tour.AnswerInterruptions();
        tour.Tap("area0");
        tour.AnswerInterruptions();
    }
    const int rows = tour.Find("jobs").GetInt("rowCount");
    Node vacancy;
    for (int index = 0; index < rows && !vacancy; ++index) {
        Node row;
        try {
            row = tour.Row("jobs", index);
        } catch (const std::runtime_error&) {
            break; // The rest are out of view.
        }
        if (row.GetBool("open"))
            vacancy = row;
    }
    if (!vacancy)
        return false;

    const std::string club = vacancy.Find("name").GetText("text");
    tour.Tap(vacancy);
    tour.Tap("seeMore");
    tour.Tap("apply");
    tour.Expect<InterviewPanel>();
    for (int page = 0; tour.Showing<InterviewPanel>(); ++page) {
        tour.Require(page < kMostPagesOfAnInterview, "the interview comes to an end");
        ReadTheBoard(tour, club, page);
        tour.Tap(CanTap(tour.FindOptional("accept")) ? "accept" : "decline");
    }
    tour.WaitUntil([&] { return tour.Scene() == SceneID::Hub && !tour.Showing<InterviewPanel>(); }, "the hub");
    if (!MyClub())
        return false;
    tour.AnswerInterruptions();
    if (role == ZEFUser::UserRole::Manager) {
        tour.OpenTab("Profile.Tab");
        tour.Tap("switchRole");
        tour.Tap("confirm");
        tour.Require(User().IsManager(), "he manages the team himself");
    }
    return true;
}

} // namespace

void PlayWholeSeason(Tour& tour, ZEFUser::UserRole role)
{
    tour.Begin();
    tour.StartCareer(role);
    tour.ReadEveryMessage();
    // The season ends on the last weekly day before 7 June and the next is prepared on that day.
    const Date nextSeason(Today().Year() + 1, 6, 8);
    const auto seasonIsOver = [&] { return Today() >= nextSeason; };
    constexpr int kPrepared = 5;
    bool prepared = false;
    const Connection preparation =
        GameController::ProcessingStageChanged.Connect([&](int stage) { prepared = prepared || stage == kPrepared; });
    // A chairman who has lost his club sits out the season; anyone else looks for work.
    const auto outOfWork = [&] { return !MyClub() && role != ZEFUser::UserRole::Chairman; };
    while (!seasonIsOver()) {
        tour.AdvanceUntil([&] { return seasonIsOver() || outOfWork(); });
        if (seasonIsOver())
            break;
        if (outOfWork()) {
            const Date today = Today();
            if (!ApplyForAJob(tour, role))
                tour.AdvanceUntil([&] { return seasonIsOver() || Today() > today; });
        } else if (AdvanceButton::NextStep() == AdvanceButton::Step::Match) {
            tour.Tap("advance");
            GoThroughTheMatchDay(tour);
        }
    }
    tour.Require(prepared, "the next season is prepared");
}

#include "tour/seasons/WholeSeason.h"

#include "game/calendar/AdvanceButton.h"
#include "game/calendar/GameController.h"
#include "game/core/World.h"
#include "game/match/MatchEngine.h"
#include "game/match/day/TeamSelection.h"
#include "screens/career/ClubOverviewPanel.h"
#include "screens/career/InterviewPanel.h"
#include "screens/career/JobList.h"
#include "screens/career/UnemploymentHub.h"
#include "screens/matchday/MatchDayPrePressConference.h"
#include "screens/matchday/PMPressConference_Panel.h"
#include "screens/matchday/TeamSelection_Panel.h"
#include "screens/matchday/live/ActiveMatch_Panel.h"
#include "tour/Tour.h"

namespace {

constexpr int kMostStepsOfAMatchDay = 200;
constexpr float kLongestWait = 240;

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

constexpr int kMostInterviewPages = 12;
constexpr float kSecondsToReadAPage = 4;

/// The first vacancy in view on the home page of a user out of work that he may apply for.
std::optional<int> OpenVacancy(Tour& tour)
{
    const Node jobs = tour.Find("jobs");
    for (int row = 0; row < jobs.GetInt("rowCount"); ++row) {
        try {
            if (tour.Row("jobs", row).GetBool("open"))
                return row;
        } catch (const std::runtime_error&) {
            break; // The rest are out of view.
        }
    }
    return std::nullopt;
}

/// Out of work, a new player looks down the vacancies on his home page and applies for the first that is open to
/// him, reading the board's every page. False when none is, or the season is over.
bool ApplyForAJob(Tour& tour, ZEFUser::UserRole role, const std::function<bool()>& seasonIsOver)
{
    // The first day out of work passes by itself.
    tour.WaitUntil([] { return !GameController::Instance().IsAdvancing(); }, "the day to pass", kLongestWait);
    tour.AnswerInterruptions();
    if (seasonIsOver())
        return false;
    tour.Tap("area0");
    tour.AnswerInterruptions();
    tour.Expect<UnemploymentHub>();
    const std::optional<int> vacancy = OpenVacancy(tour);
    if (!vacancy)
        return false;
    tour.TapRow("jobs", *vacancy);
    tour.Expect<JobPreviewPopUp>();
    tour.Tap("seeMore");
    tour.Expect<ClubOverviewPanel>();
    tour.Tap("apply");
    tour.Expect<InterviewPanel>();
    for (int page = 0; tour.Showing<InterviewPanel>(); ++page) {
        tour.Require(page < kMostInterviewPages, "the interview comes to an end");
        tour.Wait(kSecondsToReadAPage);
        tour.Picture("Interview-" + std::to_string(page));
        tour.Tap("accept");
    }
    tour.WaitUntil([&] { return MyClub() && tour.Scene() == SceneID::Hub; }, "the new job");
    tour.AnswerInterruptions();
    // A board hires a director; a manager steps into the dugout from his profile.
    if (role == ZEFUser::UserRole::Manager && !User().IsManager()) {
        tour.OpenTab("Profile.Tab");
        tour.Tap("switchRole");
        tour.Tap("confirm");
        tour.AnswerInterruptions();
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
    while (!seasonIsOver()) {
        if (!MyClub() && role != ZEFUser::UserRole::Chairman && ApplyForAJob(tour, role, seasonIsOver))
            continue;
        const Date today = Today();
        tour.AdvanceUntil([&] { return seasonIsOver() || (!MyClub() && Today() > today); });
        if (!seasonIsOver() && AdvanceButton::NextStep() == AdvanceButton::Step::Match) {
            tour.Tap("advance");
            GoThroughTheMatchDay(tour);
        }
    }
    tour.Require(prepared, "the next season is prepared");
}

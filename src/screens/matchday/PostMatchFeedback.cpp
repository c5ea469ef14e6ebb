/*
 * Lists the assistant manager's points on today's match and lets them appear one below the other.
 * Refresh shows the fixture and the assistant, then fills the rows, all of them shrunk.
 * ActivePanelUpdate grows them in order, and the continue button loads the post-match scene.
 */
#include "screens/matchday/PostMatchFeedback.h"

#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/match/day/MatchDay.h"
#include "game/match/day/MatchFeedback.h"
#include "screens/matchday/MatchCards.h"

namespace {
constexpr int kRows = 6;
constexpr int kFeedbackTopic = 7;
} // namespace

PostMatchFeedback::PostMatchFeedback() : BasePanel("matchday/Feedback")
{
    m_allowBackOnEsc = false;
    OnClick("continue", [] { Presenter::Current().LoadScene(SceneID::PostMatch); });
}

void PostMatchFeedback::Refresh()
{
    const Fixture* fixture = MatchDay::TodaysMatch();
    if (!fixture || !MyClub())
        return;
    VersusCard(Find("versus")).SetFixture(*fixture);
    const Avatar assistantMgrAvatar = Find("portrait");
    const Staff* assistant = MyClub()->GetAssistantManager();
    // A club may have no assistant: the portrait and the name are then blank, but the points are
    // still shown.
    if (assistant)
        assistantMgrAvatar.SetStaff(*assistant);
    else
        assistantMgrAvatar.SetNullAvatar();
    Text(Find("name")).SetText(assistant ? assistant->_name : "");
    SetUpFeedbackMessages(*fixture, *MyClub());
}

void PostMatchFeedback::SetUpFeedbackMessages(const Fixture& fixture, const Club& club)
{
    RandomSource dice = MatchDice(fixture, kFeedbackTopic);
    const std::vector<MatchFeedback::Point> points = MatchFeedback::Review(fixture, club).Choose(kRows, dice);
    feedbackMessages.SetListData(points, [](PostMatchFeedbackMessage& row, const MatchFeedback::Point& point) {
        row.feedbackMsg.SetText(point.text);
        row.Set("positive", point.positive);
        // Rows start shrunk, since ActivePanelUpdate is what opens them.
        row.Shrink();
    });
    Find("nothingToSay").SetVisible(points.empty());
}

void PostMatchFeedback::ActivePanelUpdate()
{
    // Each frame works on the first row that is not yet done, and then returns. With rows 0 and 1
    // complete, row 2 is started or grown and row 3 waits. Nothing moves while the panel itself is
    // in transition.
    for (int i = 0; i < feedbackMessages.Count() && !IsTransitioning(); ++i) {
        PostMatchFeedbackMessage& row = feedbackMessages.GetItem(i);
        if (!row.CanAdvance())
            return row.IsStarted() ? row.Grow() : row.StartLerp();
    }
}

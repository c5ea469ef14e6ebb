/*
 * Runs the press conference before a match as a chain of timed states. OnBeginMatch prepares the
 * conference and brings the panel in, or goes straight to the kick-off if there is nothing to ask.
 * From then on ActivePanelUpdate measures the time in the current state and moves on through
 * NextState, except while an answer is awaited, when only a response button leads further.
 * SetState is the single place where a state is entered, and entering the last one kicks off.
 */
#include "screens/matchday/MatchDayPrePressConference.h"

#include "base/Enums.h"
#include "base/Utf8.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "game/match/day/MatchDay.h"
#include "screens/career/ClubWidgets.h"
#include "screens/matchday/MatchDayPanels.h"
#include "text/ScriptLocalization.h"
#include "ui/PanelManager.h"

namespace {

using enum MatchDayPrePressConference::ConferenceState;
using Response = PreMatchConference::Response;

constexpr float kSecondsPerLetter = 0.016f;
constexpr float kPauseSeconds = 0.5f;
// After the closing words the user's answer and what it drew stay up long enough to be read, unless he kicks off.
constexpr float kLettersReadPerSecond = 15;
constexpr float kLeastReadingSeconds = 3;

} // namespace

MatchDayPrePressConference::MatchDayPrePressConference() : BasePanel("matchday/PreMatchConference")
{
    m_allowBackOnEsc = false;
    OnClick("skip", [this] { OnClickThrough(); });
    for (int answer = 0; answer < Count(responseBtns); ++answer) {
        // ShowReply comes before the change of state, because it sets the reading time that the
        // delay after the closing words waits for.
        responseBtns[answer].OnClick([this, answer] {
            const auto response = static_cast<Response>(answer);
            _conference->Respond(response);
            ShowReply(response);
            SetState(Finish);
        });
    }
}

void MatchDayPrePressConference::OnBeginMatch()
{
    auto& panel = Panel<MatchDayPrePressConference>();
    if (panel.ShowPressConference())
        panel.BringIn();
    else
        KickOff();
}

bool MatchDayPrePressConference::ShowPressConference()
{
    const Fixture* fixture = MatchDay::TodaysMatch();
    if (!fixture || !MyClub())
        return false;
    const PreConferenceType question = PreMatchConference::ChooseQuestion(*fixture, *MyClub());
    // The conference is replaced on each call, even when no question was chosen; only the result
    // tells the caller whether to show it.
    _conference.emplace(*MyClub(), question);
    return question != PreConferenceType::None;
}

void MatchDayPrePressConference::Refresh()
{
    const Fixture* fixture = MatchDay::TodaysMatch();
    if (!fixture || !_conference)
        return;
    const PressRoom room = Find("room");
    room.SetupAdBoard(*fixture->_homeTeam, AdBoard::BeforeMatch(*fixture, *MyClub()));
    room.Seat(User().GetFormalName(), PostOf(User()) + " · " + MyClub()->_clubName).SetUser();
    managerAvatar.SetFromSeed(ReporterPortrait());
    Text(Find("name")).SetText(ScriptLocalization::SportsPress());
    Text(Find("role")).SetText(Localization::Text("LineUp.Reporter"));
    Root().Set("replied", false);
    // A short default, which ShowReply replaces once an answer is given.
    _readingSeconds = kPauseSeconds;
    SetState(StartDelay);
    TapGuard::WhileTyping(
        introText, [this] { return IsTyping(); }, [this] { OnClickThrough(); });
}

void MatchDayPrePressConference::ShowReply(Response response)
{
    const std::string reply = _conference->GetResponseText(response);
    std::string reactions;
    for (const std::string& reaction : _conference->GetReactions(response))
        reactions += (reactions.empty() ? "" : "\n") + reaction;
    Text(Find("reply")).SetText(reply);
    Text(Find("reaction")).SetText(reactions);
    Root().Set("replied", true);
    // Reply and reactions are timed together: 90 letters stay for 6 seconds, while 30 would need
    // only 2 and get the minimum of 3.
    _readingSeconds =
        std::max(static_cast<float>(Utf8::Length(reply) + Utf8::Length(reactions)) / kLettersReadPerSecond,
                 kLeastReadingSeconds);
}

bool MatchDayPrePressConference::IsTyping() const
{
    return IsOneOf(state, Intro, Question, Finish);
}

void MatchDayPrePressConference::SetState(ConferenceState next)
{
    // The state and its clock are set first, since IsTyping below reads the new state.
    state = next;
    timeInState = 0;
    managerAvatar.Speak(IsTyping());
    Root().Set("answering", state == WaitForResponse);
    // The line is wiped only at the start and before new text is typed, so it stays readable
    // during the pauses and while the user chooses.
    if (state == StartDelay || IsTyping())
        introText.SetText("");

    if (state == Intro)
        showText = _conference->GetIntroText();
    else if (state == Question)
        showText = _conference->GetQuestionText();
    else if (state == Finish)
        showText = _conference->GetFinishText();
    else if (state == End)
        KickOff();

    // The state is part of the loop's condition, so the buttons are labelled only when an answer
    // is due.
    for (int answer = 0; state == WaitForResponse && answer < Count(responseBtns); ++answer)
        responseBtns[answer].SetText(_conference->GetResponseText(static_cast<Response>(answer)));
}

void MatchDayPrePressConference::NextState()
{
    // Relies on the order in which the states are declared: a new state must stand where it is to
    // be played.
    SetState(static_cast<ConferenceState>(Index(state) + 1));
}

void MatchDayPrePressConference::ActivePanelUpdate()
{
    timeInState += Scheduler::FrameTime();
    if (IsTyping()) {
        const int length = Utf8::Length(showText);
        // The count comes from the total time and not from the frames, so typing keeps its pace at
        // any frame rate; 0.8 seconds give about 50 letters.
        const int letters = std::min(ToInt(timeInState / kSecondsPerLetter), length);
        introText.Reveal(showText, letters);
        // An empty text is complete at once and moves on in its first frame.
        if (letters == length)
            NextState();
    } else if (IsOneOf(state, StartDelay, IntroPause) && timeInState > kPauseSeconds) {
        NextState();
    } else if (state == EndDelay && timeInState > _readingSeconds) {
        NextState();
    }
}

void MatchDayPrePressConference::OnClickThrough()
{
    // A click only moves the clock, and the next update makes the change of state. While typing,
    // one letter's time is added so that rounding cannot hold back the last letter. The pauses are
    // set to their exact limit, which the next frame's time carries past. Waiting for an answer is
    // not among the cases, so a click cannot skip the question.
    if (IsTyping())
        timeInState = static_cast<float>(Utf8::Length(showText) + 1) * kSecondsPerLetter;
    else if (IsOneOf(state, StartDelay, IntroPause))
        timeInState = kPauseSeconds;
    else if (state == EndDelay)
        timeInState = _readingSeconds;
}

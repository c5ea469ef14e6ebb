/*
 * Plays two statements about today's match, the home side's and then the visitors', typing each
 * out letter by letter. Refresh hands the fixture to ConferenceBringIn, which composes the
 * statement for the side that homeTeamScreen names, seats its speaker and rewinds the speech. From
 * then on ActivePanelUpdate moves the speech through its states by the time spent in the current
 * one. OnAdvance runs the whole path again for the visitors, and on the next press leaves for the
 * hub.
 */
#include "screens/matchday/PMPressConference_Panel.h"

#include "base/Utf8.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/match/day/MatchDay.h"
#include "game/match/day/PostMatchStatement.h"
#include "screens/matchday/PMResults_Panel.h"
#include "text/ScriptLocalization.h"

namespace {

constexpr float kStartDelay = 1;
// Seconds for one letter, so about 40 letters a second: a part of 200 letters takes some 5
// seconds.
constexpr float timeToNextLetter = 0.025f;
constexpr float speechPauseDuration = 0.8f;

std::string ResultLine(const Fixture& fixture)
{
    const std::string& home = fixture._homeTeam->_clubName;
    const std::string& away = fixture._awayTeam->_clubName;
    // The stored score includes the shoot-out, so its penalties come off to leave the goals. A
    // home score of 5 with 4 penalties against 4 with 3 is written as 1 (4) - 1 (3).
    const int homeGoals = fixture._homeScore - fixture._homePenalties;
    const int awayGoals = fixture._awayScore - fixture._awayPenalties;
    // A club's goals stay on the line of its name: a line that breaks, breaks at the dash or inside a long name.
    if (!fixture.WentToPenalties())
        return Utils::StringFormat("{0}\u00A0{1} - {2}\u00A0{3}", home, homeGoals, away, awayGoals);
    return Utils::StringFormat("{0}\u00A0{1}\u00A0({2}) - {3}\u00A0{4}\u00A0({5})", home, homeGoals,
                               fixture._homePenalties, away, awayGoals, fixture._awayPenalties);
}

} // namespace

PMPressConference_Panel::PMPressConference_Panel() : BasePanel("matchday/PostMatchConference")
{
    m_allowBackOnEsc = false;
    OnClick("advance", [this] { OnAdvance(); });
}

void PMPressConference_Panel::Refresh()
{
    // Without a match or a club of the user nothing is composed, and the speech stays in
    // speechFinished, for which ActivePanelUpdate has no step.
    if (const Fixture* fixture = MatchDay::TodaysMatch(); fixture && MyClub())
        ConferenceBringIn(*fixture);
}

void PMPressConference_Panel::ConferenceBringIn(const Fixture& fixture)
{
    // Both managers speak in one room: strangers drawn for the hosts' board stay on it for the visitors.
    if (homeTeamScreen || !_board)
        _board = AdBoard::AfterMatch(fixture, *MyClub());
    // The room is set up for the home club on both turns; only the person seated in it changes.
    _room.SetupAdBoard(*fixture._homeTeam, *_board);
    const PostMatchStatement statement = PostMatchStatement::Compose(fixture, homeTeamScreen);
    // Either a player or the manager speaks, so managerAvatar may show a player. Without a player
    // the manager is dereferenced unchecked: a statement must carry one of the two.
    if (statement.player) {
        managerAvatar = _room.Seat(statement.player->_playerName, statement.club._clubName);
        managerAvatar.SetPlayer(*statement.player);
    } else {
        managerAvatar = _room.Seat(statement.manager->_name, ScriptLocalization::Manager());
        managerAvatar.SetStaff(*statement.manager);
    }
    // The caption is written on both turns, empty when somebody else speaks, so that the first
    // speaker's caption does not stay on for the second.
    const bool userSpeaks = !statement.player && statement.manager->_staffID == ZEFUser::kYourselfAsManagerID;
    Text(Find("saidBy")).SetText(userSpeaks ? Localization::Text("LineUp.YouSaid") : std::string());
    Image(Find("speakersCrest")).SetPicture(PictureOf::Crest(&statement.club));
    Text(Find("speakersClub")).SetText(statement.club._clubName);
    Text(Find("result")).SetText(ResultLine(fixture));
    Text(Find("advance")).SetText(Localization::Text(homeTeamScreen ? "LineUp.NextSpeaker" : "Continue"));

    displayText1 = statement.displayText1;
    displayText2 = statement.displayText2;
    // The blank line between the parts counts as two letters of the whole. Parts of 10 and 20
    // letters make 32, and the second part, which ends at 32, begins after letter 12.
    fullDisplayText = displayText1 + "\n\n" + displayText2;
    managerSpeech.Reveal(fullDisplayText, 0);
    SetState(SpeechState::startDelay);
    // A tap while he is still speaking shows all he says; the next goes on.
    TapGuard::WhileTyping(
        managerSpeech, [this] { return !HasFinishedSpeaking(); },
        [this] {
            // The state has to change together with the text: left in a typing state, the next
            // frame would cut the words back to the letters that are due by then.
            managerSpeech.Reveal(fullDisplayText, Utf8::Length(fullDisplayText));
            SetState(SpeechState::speechFinished);
        });
}

// Each change restarts the clock, from which Type counts its letters. The avatar speaks in the two
// typing states and is still in the pause and at the end.
void PMPressConference_Panel::SetState(SpeechState newState)
{
    speechState = newState;
    timeInState = 0;
    managerAvatar.Speak(IsOneOf(newState, SpeechState::speechPartOne, SpeechState::speechPartTwo));
}

bool PMPressConference_Panel::Type(const std::string& part, int lastLetter)
{
    // With 20 letters and 0.26 seconds gone, 10 are due and 10 are left; if the part ends at
    // letter 32, 22 are shown. The floor of 0 keeps a long frame from running past the end of the
    // part, and makes an empty part complete at once.
    const int lettersLeft = std::max(Utf8::Length(part) - ToInt(timeInState / timeToNextLetter), 0);
    managerSpeech.Reveal(fullDisplayText, lastLetter - lettersLeft);
    return lettersLeft == 0;
}

void PMPressConference_Panel::ActivePanelUpdate()
{
    using enum SpeechState;
    // At most one change of state happens in a frame. Type stands after the state check in its
    // condition because it also draws the letters, so it must run for the current part alone. An
    // empty second part skips the pause as well.
    timeInState += Scheduler::FrameTime();
    if (speechState == startDelay && timeInState > kStartDelay)
        SetState(speechPartOne);
    else if (speechState == speechPartOne && Type(displayText1, Utf8::Length(displayText1)))
        SetState(displayText2.empty() ? speechFinished : speechPause);
    else if (speechState == speechPause && timeInState > speechPauseDuration)
        SetState(speechPartTwo);
    else if (speechState == speechPartTwo && Type(displayText2, Utf8::Length(fullDisplayText)))
        SetState(speechFinished);
}

void PMPressConference_Panel::OnAdvance()
{
    // The flag is cleared before Refresh runs, which is how the same code then composes the
    // visitors' statement.
    if (std::exchange(homeTeamScreen, false))
        Refresh();
    else
        PMResults_Panel::LoadScene();
}

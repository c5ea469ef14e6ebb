/*
 * Fills the break screen from the running match and gives three staff cards the chance to speak on
 * it. ShowBreak stores the period before it brings the panel in, because Refresh picks its
 * captions by that number. Refresh takes the engine from the live match panel, shows score and
 * scorers, sets up the cards and draws the figures. The resume button and the back action both end
 * in OnResume, which brings the live match panel in again.
 */
#include "screens/matchday/live/HalfTimePanel.h"

#include "base/Lists.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/match/live/MatchChanges.h"
#include "screens/matchday/MatchCards.h"
#include "screens/matchday/live/ActiveMatch_Panel.h"
#include "screens/matchday/live/LiveDice.h"
#include "text/Localization.h"
#include "ui/Avatar.h"
#include "ui/PanelManager.h"

namespace {

struct Break {
    const char* name;
    const char* next;
};

/// After each of the four periods.
constexpr Break kBreaks[] = {{"Live.HalfTime", "Live.SecondHalf"},
                             {"Live.NinetyMinutes", "Live.ExtraTime"},
                             {"Live.HalfTime", "Live.SecondHalf"},
                             {"Live.AfterExtraTime", "Live.Penalties"}};

} // namespace

void HalfTimeMsg::SetMessage(const MatchEngine& engine, const Club& myClub, RandomSource& dice)
{
    Shrink();
    _choices.SetVisible(false);
    // The user's own manager card returns here, so Compose is not called for it and its words stay
    // empty until a line is picked.
    if (msgType == HalfTimeTalk::MsgType::Manager && HalfTimeTalk::IsTheUsersToSay(myClub))
        return OfferChoices(myClub, HalfTimeTalk::LinesToChooseFrom(engine, myClub, dice));
    const auto message = HalfTimeTalk::Compose(msgType, engine, myClub, dice);
    SetVisible(message.has_value());
    if (!message)
        return;
    Avatar(Find("portrait")).SetStaff(*message->sender);
    Text(Find("name")).SetText(message->sender->_name);
    Text(Find("words")).SetText(message->text);
}

void HalfTimeMsg::OfferChoices(const Club& myClub, std::vector<std::string> lines)
{
    // The lines move into the member because the click handlers look them up by index after this
    // call has returned.
    _lines = std::move(lines);
    SetVisible(!_lines.empty());
    const Staff& you = *myClub.GetManager();
    Avatar(Find("portrait")).SetStaff(you);
    Text(Find("name")).SetText(you._name);
    Text(Find("words")).SetText("");
    _choices.SetVisible(true);
    _choices.Show(Count(_lines), [this](Button& choice, int index) {
        choice.SetText(_lines[index]);
        choice.OnClick([this, index] {
            Text(Find("words")).SetText(_lines[index]);
            _choices.SetVisible(false);
        });
    });
}

HalfTimePanel::HalfTimePanel() : BasePanel("matchday/live/HalfTime")
{
    OnClick("resume", [this] { OnResume(); });
    OnClick("makeChanges", [] { Panel<ActiveMatch_Panel>().MakeChanges_Pressed(); });
}

void HalfTimePanel::ShowBreak(int half)
{
    _half = half;
    BringIn();
}

void HalfTimePanel::Refresh()
{
    const ActiveMatch_Panel& match = Panel<ActiveMatch_Panel>();
    MatchEngine* engine = match.GetEngine();
    if (!engine)
        return;
    const Fixture& fixture = *engine->GetFixture();
    Find("makeChanges").SetVisible(MatchChanges::AreAllowed(fixture));
    // Periods count from 1 and the table from 0: after period 2, entry 1 gives "Live.ExtraTime"
    // for the button and "Live.NinetyMinutes" for the clock. A period outside 1 to 4 would read
    // past the table.
    Text(Find("resume")).SetText(Localization::Text(kBreaks[_half - 1].next));
    _scoreboard.SetFixture(fixture);
    _scoreboard.SetClock(Localization::Text(kBreaks[_half - 1].name));
    _scoreboard.SetScore(
        MatchReport::RunningScore(fixture, engine->GetTeamStats(true)._goals, engine->GetTeamStats(false)._goals));
    _scoreboard.SetScorers(match.GetScorers());
    SetupMessages(*engine);

    // The figures stand still for as long as they are shown here.
    _stats.SetEngine(*engine);
    // This draws the rows and subscribes to the engine, so the engine must be set first. The
    // dismissal that follows drops the subscription and leaves the drawn rows as they are.
    _stats.PanelBringIn();
    _stats.PanelDismiss();
}

void HalfTimePanel::SetupMessages(const MatchEngine& engine)
{
    const bool held = MyClub() && HalfTimeTalk::IsHeld(engine);
    Root().Set("talk", held);
    if (!held)
        return;
    // The three cards draw from this one source in turn, so their order in the array is part of
    // the result.
    RandomSource dice = MatchDice(*engine.GetFixture(), LiveDice::TeamTalk);
    for (HalfTimeMsg& message : _messages)
        message.SetMessage(engine, *MyClub(), dice);
    // A talk can be held and still leave each card hidden, in which case the flag goes back to
    // false.
    Root().Set("talk", std::ranges::any_of(_messages, &HalfTimeMsg::IsVisible));
}

void HalfTimePanel::ActivePanelUpdate()
{
    if (!IsTransitioning())
        StartNextCard(_messages);
    for (HalfTimeMsg& message : _messages)
        message.Grow();
}

void HalfTimePanel::OnResume()
{
    Panel<ActiveMatch_Panel>().BringIn();
}

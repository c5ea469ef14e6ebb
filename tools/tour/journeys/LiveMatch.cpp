// The user's matches from the hub and back to it: in the league, in a cup, with the under-23s, and walking out on one.

#include "base/Format.h"
#include "engine/Robot.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/GameController.h"
#include "game/calendar/LeftMatchMark.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/DataManager.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/World.h"
#include "game/match/day/LineUp.h"
#include "game/messages/mail/MailManager.h"
#include "screens/career/LoadSaveGamePanel.h"
#include "screens/matchday/MatchDayPrePressConference.h"
#include "screens/matchday/PMResults_Panel.h"
#include "screens/matchday/PostMatchFeedback.h"
#include "screens/matchday/PostMatchSummary_Panel.h"
#include "screens/matchday/TeamSelection_Panel.h"
#include "screens/matchday/live/ActiveMatch_Panel.h"
#include "screens/matchday/live/EndGameStats_Panel.h"
#include "screens/matchday/live/EndMatchPanel.h"
#include "screens/matchday/live/HalfTimePanel.h"
#include "screens/matchday/live/MatchChangesPanel.h"
#include "screens/matchday/live/Scoreboard.h"
#include "screens/season/DiaryPanel.h"
#include "screens/season/FixtureList.h"
#include "text/Localization.h"
#include "tour/Tour.h"

#include <set>

namespace {

/// A frame long enough to pass every hold, so that each update of a match plays a tick.
constexpr float kPastEveryHold = 180;

// Numbers from zero only those children that carry a "cellX". For the bench and the pitch, the
// checks use the same number as an index into the squad's reserves and active players.
Node Marker(Tour& tour, std::string_view list, int index)
{
    return Filter(tour.Find(list).Children(), [](const Node& item) { return item.Has("cellX"); }).at(index);
}

// Leaves the career on the day before the club's earliest fixture of this type. The season must
// hold one, as the search result is dereferenced at once. The reference returned is the fixture
// itself, so its score can be read from it after the match.
Fixture& SkipToEveOf(Tour& tour, FixtureType type)
{
    auto fixtures = FixtureManager::GetAllFixturesForClub(MyClub());
    SortBy(fixtures, [](const Fixture* fixture) { return fixture->_matchDate; });
    Fixture& first = *FirstWhere(fixtures, [type](const Fixture* match) { return match->_fixtureType == type; });
    tour.SkipTo(first._matchDate.AddDays(-1));
    return first;
}

// Continues from the eve that SkipToEveOf leaves the career on, and presses on from the hub into
// the match day.
void GoToTheGround(Tour& tour)
{
    tour.AdvanceUntil([] { return GameController::Instance().IsMatchDay(); });
    tour.Tap("advance");
}

/// Drags a substitute into the side, and goes through whatever build-up there is. The team sheet is pictured as it
/// stands once he is in, when `sheet` names the picture: the eleven that kicks off is that one, not the manager's.
MatchEngine& GetUnderWay(Tour& tour, const std::string& sheet = "")
{
    tour.WaitUntil([&] { return tour.Scene() == SceneID::MatchDay; }, "the match day");
    tour.Wait(1);
    if (tour.Showing<TeamBriefingPopUp>())
        tour.Tap("makeChanges");
    const TeamSelection& selection = *tour.Expect<TeamSelection_Panel>().Selection();
    // Noted before the drag, because the bench place changes hands with it. The check at kick-off
    // needs the man and not the place.
    const Player* promoted = selection.GetLineUp().bench[1];
    tour.Drag(Marker(tour, "bench", 1), Marker(tour, "pitch", 3));
    if (!sheet.empty())
        tour.Picture(sheet);
    tour.Tap("confirm");
    // The build-up and the press conference come with some matches and not with others. Each is
    // gone through only when it is there, so that one helper serves the league, the cup and the
    // under-23s.
    if (selection.HasBuildUp()) {
        if (!sheet.empty())
            tour.Picture(sheet + "-fixtures");
        tour.Tap("beginMatch");
    }
    // The cast gives null when another panel is in front, and the conference is then passed over.
    if (auto* press = dynamic_cast<MatchDayPrePressConference*>(tour.Front())) {
        using State = MatchDayPrePressConference::ConferenceState;
        tour.WaitUntil([&] { return press->State() == State::WaitForResponse; }, "the question");
        tour.Tap("positive");
    }
    MatchEngine& engine = *tour.Expect<ActiveMatch_Panel>().GetEngine();
    tour.WaitUntil([&] { return engine.IsActive(); }, "the kick-off");
    // Checked only once the match is active, so that it covers the whole way from the team sheet
    // through the build-up.
    tour.Require(selection.GetSquad().activePlayers[3] == promoted, "the dragged player starts");
    return engine;
}

// Serves for each break that shows the half-time panel, those around extra time included: the cup
// tie calls it four times.
void WatchToTheBreak(Tour& tour, const MatchEngine& engine)
{
    tour.Watch(
        engine, [&] { return tour.Showing<HalfTimePanel>(); }, "the break");
    tour.Wait(1);
}

/// The seconds that a match clock such as "44:06" or "45:36(+2)" reads.
int ClockSeconds(const std::string& clock)
{
    const std::size_t colon = clock.find(':');
    // Stoi stops at the first character that is not a digit, so added time in brackets is left
    // out: "44:06" gives 44 * 60 + 6 = 2,646 and "45:36(+2)" gives 2,736. A text without a colon
    // gives -1, which is earlier than any real clock.
    return colon == std::string::npos ? -1
                                      : std::stoi(clock.substr(0, colon)) * 60 + std::stoi(clock.substr(colon + 1));
}

// Joins the two labels just as they are written, in the same form as ScoreOf and MatchScoreOf, so
// that the checks can compare plain strings.
std::string ScoreOnScreen(Tour& tour)
{
    return tour.Find("homeScore").GetText("text") + "-" + tour.Find("awayScore").GetText("text");
}

std::string ScoreOf(const Fixture& fixture)
{
    return std::to_string(fixture._homeScore) + "-" + std::to_string(fixture._awayScore);
}

/// Without the kicks of a shoot-out.
std::string MatchScoreOf(const Fixture& fixture)
{
    // The fixture's score includes the kicks: a 1-1 draw settled 4-3 on penalties is held as 5 and
    // 4, and taking 4 and 3 away gives "1-1" again.
    return std::to_string(fixture._homeScore - fixture._homePenalties) + "-" +
           std::to_string(fixture._awayScore - fixture._awayPenalties);
}

/// The kicks of a shoot-out that the list of events shows, and those that the tally beside the score has drawn.
std::pair<int, int> KicksListedAndDrawn(Tour& tour)
{
    constexpr int kKickScored = 5, kKickMissed = 6;
    // Hidden entries do not count. Whether an entry has a kind is asked first, as other children
    // of the list may have none.
    const auto isKick = [](const Node& entry) {
        return entry.Has("kind") && entry.IsVisible() &&
               (entry.GetInt("kind") == kKickScored || entry.GetInt("kind") == kKickMissed);
    };
    const auto isDrawn = [](const Node& mark) { return mark.Has("taken") && mark.GetBool("taken"); };
    // The entries are direct children of the list, while the marks are looked for among all the
    // visible items of the scoreboard.
    return {Count(Filter(tour.Find("events").Children(), isKick)),
            Count(Filter(Robot::VisibleItems(tour.Find("scoreboard")), isDrawn))};
}

void ReadTheRatings(Tour& tour)
{
    tour.Tap("ratings");
    tour.Expect<EndGameStats_Panel>();
    // Portrait takes one more tap on continue than landscape to get through the ratings.
    if (tour.IsPortrait())
        tour.Tap("continue");
    tour.Tap("continue");
}

void LeaveTheResults(Tour& tour)
{
    tour.Expect<PMResults_Panel>();
    tour.Wait(1);
    tour.Tap("continue");
    // The number of taps depends on what follows the results, so it goes on until the scene has
    // changed. It may take none at all.
    while (tour.Scene() == SceneID::PostMatch)
        tour.Tap("advance");
    tour.Require(tour.Scene() == SceneID::Hub && !LeftMatchMark::IsSet(), "the match day ends at the hub");
}

// Uses the first half to try what the live screen offers: the camera, the changes page opened just
// after a highlight and during one, the views and the settings. The match runs on through much of
// it, so each step waits for the state it needs instead of counting on a minute.
void LookAround(Tour& tour, const MatchEngine& engine)
{
    const ActiveMatch_Panel& match = tour.Expect<ActiveMatch_Panel>();
    tour.Watch(
        engine, [&] { return match.IsShowingHighlight(); }, "a highlight");
    tour.Wait(1);
    tour.Tap("changeCamera");
    tour.Picture("Live-highlight");
    tour.Watch(
        engine, [&] { return !match.IsShowingHighlight(); }, "the end of the highlight");
    // A tap on Make changes the moment a highlight has ended, before the finger has rested, opens the changes.
    Robot::Tap(tour.Find("makeChanges"));
    tour.Settle();
    tour.Require(tour.Showing<MatchChangesPanel>(), "a tap on Make changes right after a highlight opens the changes");
    // Read on the changes page and compared with the clock after cancelling. The clock may stand
    // still or have moved on, but it may not jump back to an earlier moment.
    const int changedAt = ClockSeconds(tour.Find("scoreboard").GetText("clock"));
    tour.Tap("cancel");
    tour.Expect<ActiveMatch_Panel>();
    tour.Require(ClockSeconds(tour.Find("scoreboard").GetText("clock")) >= changedAt,
                 "back from the changes, the clock reads no earlier than it did there");
    // While a highlight plays, Make changes may be tapped: the highlight ends there and the changes open.
    tour.Watch(
        engine, [&] { return match.IsShowingHighlight(); }, "another highlight");
    // Asked while the highlight is known to be playing. The tap then follows at once, without a
    // wait that might let the highlight end by itself.
    tour.Require(tour.Find("makeChanges").IsEnabled(), "Make changes can be tapped while a highlight plays");
    Robot::Tap(tour.Find("makeChanges"));
    tour.Settle();
    tour.Require(tour.Showing<MatchChangesPanel>() && !match.IsShowingHighlight(),
                 "a tap on Make changes during a highlight ends it and opens the changes");
    const int openedAt = ClockSeconds(tour.Find("scoreboard").GetText("clock"));
    tour.Tap("cancel");
    tour.Expect<ActiveMatch_Panel>();
    tour.Require(ClockSeconds(tour.Find("scoreboard").GetText("clock")) >= openedAt,
                 "back from the changes, the clock reads no earlier than it did there");
    // These two taps and the one on speed further down are what the last check here counts on.
    tour.Tap("highlightMode");
    tour.Tap("highlightMode");

    const int shots = engine.GetTeamStats(true)._shotsOnTarget + engine.GetTeamStats(false)._shotsOnTarget;
    tour.Watch(
        engine,
        [&] {
            // A shot on target by either side will do. After 30 * 60 = 1,800 seconds of play the
            // wait ends without one, so that a quiet half cannot hold up the tour.
            return engine.GetTeamStats(true)._shotsOnTarget + engine.GetTeamStats(false)._shotsOnTarget > shots ||
                   engine.GetMatchTime() > 30 * 60;
        },
        "a shot");
    tour.Picture("Live-chance");
    // A goal reaches the commentary before the scoreboard, and the events list only after its hold: let both land.
    tour.Wait(3);
    tour.Watch(
        engine, [&] { return !match.IsShowingHighlight(); }, "the end of the replay");
    tour.Choose("views", 1);
    tour.Picture("Live-players");
    // Statistics are a view of their own in portrait, but a switch in landscape, which has to be
    // put back afterwards.
    if (tour.IsPortrait())
        tour.Choose("views", 2);
    else
        tour.Tap("toggleStats");
    tour.Picture("Live-statistics");
    if (!tour.IsPortrait())
        tour.Tap("toggleStats");
    tour.Choose("views", 0);
    tour.Tap("speed");
    tour.Require(engine.GetSpeed() == MatchSpeed::Ultra && User().highlightMode == 2, "the settings take effect");
}

/// However many have scored, and however long their names, the scoreboard names every one of them whole.
void ReadTheScorers(Tour& tour)
{
    // The first man is entered twice under the same number, so the text has to hold a scorer with
    // two goals beside three others.
    ScorerLine line;
    line.Add(1, "K.Gorringe-Whitfield", "12'");
    line.Add(2, "A.Featherstonehaugh", "34'");
    line.Add(1, "K.Gorringe-Whitfield", "56'");
    line.Add(3, "M.Ramsden", "78'");
    line.Add(4, "C.Firth", "90'+2");
    // The home side may not have scored yet, and its list is then hidden.
    const Node scorers = tour.Find("home").Find("scorers");
    const std::string before = scorers.GetText("text");
    // Written to the label alone: neither the score nor the match events change, and the old text
    // is put back after the picture.
    scorers.Set("text", line.Text());
    tour.Settle();
    tour.Require(scorers.IsVisible() && !scorers.GetBool("truncated"), "every scorer is named whole");
    tour.Picture("Live-scorers");
    scorers.Set("text", before);
}

/// The longest lines of the commentary, with the longest names, are read whole inside the commentator's box.
void ReadTheCommentary(Tour& tour)
{
    const Node box = tour.Find("commentary");
    const Node line = box.Find("commentaryLine");
    const std::string before = box.GetText("text");
    for (const std::string_view key : {"PS_LB_1", "NO3", "PF_5", "SportSFitness2", "SS_13"}) {
        box.Set("text", Localization::Format(key, "Featherstonehaugh Wanderers", "A.Featherstonehaugh"));
        tour.Settle();
        // One unit of slack allows for rounding between the height of the text and that of its
        // box.
        tour.Require(line.GetFloat("contentHeight") <= line.GetFloat("height") + 1,
                     "the commentator's line is read whole: " + std::string(key));
    }
    tour.Picture("Live-commentary-longest");
    box.Set("text", before);
}

/// Every seat of the bench is wholly in view, or wholly out of it where the row scrolls.
void RequireWholeSeats(Tour& tour, std::string_view when)
{
    const Node seats = tour.Find("bench");
    // The row itself is wider than what shows, so the seats are measured against the node two
    // levels up, which is the window onto it.
    const Node view = seats.Parent().Parent();
    const float left = view.PositionInWindow().x;
    const float right = left + view.Size().x;
    for (const Node& seat : Filter(seats.Children(), [](const Node& item) { return item.Has("cellX"); })) {
        const float start = seat.PositionInWindow().x;
        const float end = start + seat.Size().x;
        // With a view from 100 to 500, a seat from 100 to 180 is whole and one from 500 to 580 is
        // away. One from 460 to 540 is neither, and fails. The slack of one unit keeps seats that
        // just touch an edge from failing by a rounding.
        const bool whole = start > left - 1 && end < right + 1;
        const bool away = end < left + 1 || start > right - 1;
        tour.Require(whole || away, std::string("the bench shows whole seats ") + std::string(when));
    }
}

// Starts from the break, where it first tries too many changes and takes them back, then makes one
// real change and confirms it. It ends on the live match with the second half running, which the
// caller relies on.
void MakeASubstitution(Tour& tour, const MatchEngine& engine, const MatchSquad& squad)
{
    const int made = squad.stats._subsMade;
    // A side that has had a man sent off closes ranks from the back, and is short at the front.
    int slot = MatchSquad::kSlots - 1;
    // Walks back from the last slot to the first one that is filled: if the last is empty and the
    // one before it is not, that one is used.
    while (slot > 0 && !squad.activePlayers[slot])
        --slot;
    const Player* off = squad.activePlayers[slot];
    // Reserve 3 is the man behind marker 3 of the bench, which is dragged on below.
    const Player* on = squad.reserves[3];
    tour.Tap("makeChanges");
    tour.Expect<MatchChangesPanel>();
    if (!tour.IsPortrait())
        tour.Require(!tour.Find("dragHint").GetBool("truncated"), "the help line is shown whole");
    RequireWholeSeats(tour, "as the page opens");
    if (tour.IsPortrait()) {
        // A short swipe, which could leave the row resting in the middle of a seat.
        Robot::Swipe(tour.Find("bench"), {-90, 0});
        // Lets the row come to rest, but for 20 rounds at most, so that one which never stops
        // fails a check instead of hanging the tour.
        for (int frames = 0; frames < 20 && tour.Find("bench").Parent().Parent().GetBool("moving"); ++frames)
            tour.Settle();
        tour.Settle();
        RequireWholeSeats(tour, "when it comes to rest after a swipe");
        // A longer swipe the other way brings the first seats back into view for the drags that
        // follow.
        Robot::Swipe(tour.Find("bench"), {300, 0});
        for (int frames = 0; frames < 20 && tour.Find("bench").Parent().Parent().GetBool("moving"); ++frames)
            tour.Settle();
        tour.Settle();
    }
    // Seats 1 to 4 go to slots 5 to 8, four changes at once.
    for (int seat = 1; seat <= 4; ++seat)
        tour.Drag(Marker(tour, "bench", seat), Marker(tour, "pitch", seat + 4));
    tour.Require(!tour.Find("confirm").IsEnabled(), "a fourth substitution is one too many");
    tour.Picture("Changes-too-many");
    // All four changes have to go, for the check below counts a single substitution and looks for
    // reserve 3 in his old seat.
    tour.Tap("undo");
    // A quick finger, lifted as soon as it comes over the player's name from below, makes the change too.
    Robot::DragBetween(Marker(tour, "bench", 3), {0.5f, 0.3f}, Marker(tour, "pitch", slot), {0.5f, 0.9f});
    tour.Settle();
    tour.Require(Marker(tour, "pitch", slot).GetText("name") == on->_playerName, "the substitute takes his place");
    tour.Picture("Changes-one");
    const int changedAt = ClockSeconds(tour.Find("scoreboard").GetText("clock"));
    tour.Tap("confirm");
    tour.Expect<ActiveMatch_Panel>();
    tour.Require(ClockSeconds(tour.Find("scoreboard").GetText("clock")) >= changedAt,
                 "the clock reads no earlier than it did on the changes screen");
    constexpr int kSubstitution = 4;
    // The entry must name the man who came on, so another substitution in the list does not
    // satisfy this.
    tour.Require(std::ranges::any_of(tour.Find("events").Children(),
                                     [&](const Node& entry) {
                                         return entry.Has("kind") && entry.IsVisible() &&
                                                entry.GetInt("kind") == kSubstitution &&
                                                entry.GetText("text").find(on->_playerName) != std::string::npos;
                                     }),
                 "his substitution is listed among the match events at once");
    // Looks beyond the screen: the squad holds the new man, the one who went off has been given an
    // end time, and the count has risen by exactly one.
    tour.Require(squad.activePlayers[slot] == on && off->_lastMatchStats._endTime >= 0 &&
                     squad.stats._subsMade == made + 1 && engine.GetMeddlingCost() == 3,
                 "the substitution is made");
    // Confirming resumes the match by itself, so nobody has to tap resume after this.
    tour.Require(!engine.IsPaused(), "changes at the break end the break");
    tour.Picture("Live-substitution");
    ReadTheScorers(tour);
    ReadTheCommentary(tour);
}

// Follows one league match from its eve back to the hub. The halves are split between helpers,
// each of which takes over the screen that the one before it left: LookAround the live match,
// WatchToTheBreak the way to half-time, and MakeASubstitution the break.
void PlayTheLeagueMatch(Tour& tour)
{
    const Fixture& fixture = SkipToEveOf(tour, FixtureType::League);
    GoToTheGround(tour);
    const MatchEngine& engine = GetUnderWay(tour, "TeamSelection-changed");
    // Team 0 is the home side and team 1 the away side, so the user's side depends on where the
    // match is played.
    const MatchSquad& ours = engine.GetTeam(IsMyClub(fixture._homeTeam) ? 0 : 1);
    LookAround(tour, engine);
    WatchToTheBreak(tour, engine);
    tour.Picture("HalfTime-talk");
    MakeASubstitution(tour, engine, ours);

    // Back on the live match opens the changes page here, where the user has charge of the side.
    tour.Back();
    tour.Expect<MatchChangesPanel>();
    const FormationID formation = ours.GetFormation(true);
    tour.Tap("tactics");
    // Row 2 is Preset_334. When the side already plays that, row 1 is taken instead, since the
    // checks below need a formation that differs.
    tour.TapRow("formations", formation == FormationID::Preset_334 ? 1 : 2);
    tour.Tap("done");
    tour.Picture("Changes-second-half");
    // Each figure on the pitch is the player's in the place that he fills, reckoned as on the team selection.
    for (int slot = 0; slot < MatchSquad::kSlots; ++slot) {
        const Player* player = ours.activePlayers[slot];
        // The place is worked out from the formation just picked, so a player who keeps his slot
        // may be rated for another role than before.
        const PlayingPosition place = IdealRole(ours.GetFormation(true), slot);
        // An empty slot, as after a sending-off, has no figure to compare. The rating is cut and
        // not rounded: 78.9 is shown as 78.
        tour.Require(!player || Marker(tour, "pitch", slot).Find("rating").GetText("text") ==
                                    std::to_string(
                                        static_cast<int>(std::floor(player->GetRatingForPosition(place, true, true)))),
                     "a player's figure is for his place in the new formation");
    }
    // The new formation already stands in the squad while the page is open, so cancelling has to
    // put the old one back and not merely close the page.
    tour.Require(engine.IsPaused() && ours.GetFormation(true) != formation, "the match waits for the new tactics");
    tour.Tap("cancel");
    tour.Require(!engine.IsPaused() && ours.GetFormation(true) == formation, "cancelling takes them back");

    tour.Watch(
        engine, [&] { return !engine.IsActive(); }, "the final whistle");
    tour.Wait(1.5f);
    tour.Picture("Live-final-whistle");
    const LeagueInfo& table = fixture._homeTeam->GetLeagueInfo();
    tour.Require(ScoreOnScreen(tour) == ScoreOf(fixture), "the scoreboard has the fixture's score");
    // The record is the home club's, so its goals for are the home score whichever side the user
    // has. Played is 1 because this is the first league match of the career.
    tour.Require(table.played == 1 && table.goalsFor == fixture._homeScore && table.goalsAgainst == fixture._awayScore,
                 "the table has the fixture's score");
    tour.Tap("skip");
    tour.Expect<EndMatchPanel>();
    tour.Wait(1);
    tour.Picture("FullTime-reaction");
    tour.Require(ScoreOnScreen(tour) == ScoreOf(fixture), "the full-time score is the fixture's");
    ReadTheRatings(tour);
    tour.Expect<PostMatchFeedback>();
    tour.Wait(2);
    tour.Tap("continue");
    LeaveTheResults(tour);
}

/// Plays a copy of the match for as long as it may still end level, and puts everybody back as he was, withdrawing
/// the mails that the copy's cards and injuries posted.
bool WouldGoToPenalties(MatchEngine rehearsal)
{
    // Collects the ids of delivered and pending mail alike, as the rehearsal may post to either.
    // Mails whose ids are not in the first collection are withdrawn at the end.
    const auto mailsNow = [] {
        std::set<std::uint32_t> ids;
        for (const auto& mail : MailManager::GetMail())
            ids.insert(mail->_mailID);
        for (const auto& mail : MailManager::GetPendingMail())
            ids.insert(mail->_mailID);
        return ids;
    };
    const std::set<std::uint32_t> mailsBefore = mailsNow();
    // The engine comes in as a copy, but it shares the fixture, the squads and the players with
    // the real match, and the dice are global. All of these are saved here by value before the
    // first update.
    const RandomSource dice = Random::source;
    const Fixture fixture = *rehearsal.GetFixture();
    const std::array<MatchSquad, 2> sides{rehearsal.GetTeam(0), rehearsal.GetTeam(1)};
    std::vector<std::pair<Player*, Player>> players;
    // The bench is saved along with the eleven, since a reserve may be brought on during the
    // rehearsal.
    for (const MatchSquad& side : sides) {
        std::vector<Player*> squad = side.reserves;
        Append(squad, side.activePlayers);
        for (Player* player : squad)
            players.emplace_back(player, *player);
    }

    const auto isDecided = [&] {
        // A lead after 85 * 60 = 5,100 seconds is taken as settled, in extra time too. A late
        // equaliser is missed that way, which costs one try but spares playing many matches to the
        // end.
        return rehearsal.GetMatchTime() > 85 * 60 && rehearsal.GetHomeScore() != rehearsal.GetAwayScore();
    };
    while (rehearsal.IsActive() && !rehearsal.IsShootOut() && !isDecided())
        rehearsal.Update(kPastEveryHold);

    // The whole Player is copied back over the same object, so pointers to him elsewhere stay
    // good.
    for (const auto& [player, before] : players)
        *player = before;
    for (int side : {0, 1})
        rehearsal.GetTeam(side) = sides[side];
    *rehearsal.GetFixture() = fixture;
    // This makes the rehearsal a forecast: the real match goes on with the very dice that the copy
    // started from.
    Random::source = dice;
    for (const auto& mail : MailManager::GetMail())
        if (!mailsBefore.contains(mail->_mailID))
            MailManager::DestroyMail(*mail);
    for (const auto& mail : MailManager::Mails(MailManager::GetPendingMail()))
        if (!mailsBefore.contains(mail->_mailID))
            MailManager::DestroyPendingMail(*mail);
    return rehearsal.IsShootOut();
}

// Looks for luck that leads to a shoot-out, watches the real match reach it, and then compares the
// score on each screen that reports it. The fixture counts the kicks as goals, so each check has
// to say which of the two scores it means.
void PlayTheCupTieOnPenalties(Tour& tour)
{
    User().matchSpeed = MatchSpeed::Ultra;
    User().highlightMode = 2;
    const Fixture& fixture = SkipToEveOf(tour, FixtureType::DomCup);
    GoToTheGround(tour);
    const MatchEngine& engine = GetUnderWay(tour, "TeamSelection-cup");
    // A second-tier side at home beats a fourth-tier one nearly every time: on some worlds fewer than one try in a
    // hundred still stands level after extra time.
    constexpr int kMostTries = 2000;
    // The first try takes the dice as they are, and later ones use seeds 1, 2 and so on. The seed
    // is set before the next rehearsal, which puts the dice back when it is done, so the loop ends
    // with the dice that worked. At most 2,000 tries are made, the unseeded one included.
    for (int seed = 1; !WouldGoToPenalties(engine); ++seed) {
        tour.Require(seed < kMostTries, "some luck takes the tie to penalties");
        Random::Seed(seed);
    }

    // The first break is half-time and the fourth comes just before the kicks, with two around
    // extra time between them.
    for (int period = 1; period <= 4; ++period) {
        WatchToTheBreak(tour, engine);
        tour.Require(tour.Front()->Root().GetBool("talk") == (period == 1), "only the first break has a team talk");
        if (period == 4)
            tour.Picture("Break-before-penalties");
        tour.Tap("resume");
    }
    tour.Watch(
        engine, [&] { return engine.IsShootOut() && engine.GetStateIndex() == 5; }, "four kicks");
    tour.Picture("Live-shoot-out");
    const auto [listed, drawn] = KicksListedAndDrawn(tour);
    // At least one kick must have been drawn, or two empty lists would count as equal.
    tour.Require(drawn > 0 && listed == drawn, "every kick in the tally is in the list, missed or scored");
    // The highlight of the deciding kick outlasts the match.
    tour.Tap("highlightMode");
    tour.Watch(
        engine, [&] { return !engine.IsActive(); }, "the last kick");
    // The match is over before its last highlight is, and Skip becomes available only after that.
    tour.Watch(
        engine, [&] { return tour.Find("skip").IsEnabled(); }, "the end of its highlight");
    tour.Wait(1.5f);
    tour.Require(fixture.WentToPenalties() && ScoreOnScreen(tour) == MatchScoreOf(fixture),
                 "the shoot-out settles the tie, and the board keeps the match's score");
    tour.Require(tour.Find("clock").GetText("text") ==
                     Localization::Format("Live.ShootOutScore", fixture._homePenalties, fixture._awayPenalties),
                 "the clock's place holds the shoot-out's score");
    tour.Tap("skip");
    tour.Wait(1);
    tour.Picture("FullTime-penalties");
    // Each label now holds its kicks in brackets, so a shoot-out won 4-3 reads "(4)-(3)" once the
    // two are joined.
    tour.Require(ScoreOnScreen(tour) ==
                     Utils::StringFormat("({0})-({1})", fixture._homePenalties, fixture._awayPenalties),
                 "full time shows the kicks");
    tour.Tap("results");
    tour.Expect<PMResults_Panel>();
    tour.Tap("summary");
    tour.Expect<PostMatchSummary_Panel>();
    tour.Require(tour.Sees(Localization::Format("Live.AfterPenalties", fixture._homeScore - fixture._homePenalties,
                                                fixture._awayScore - fixture._awayPenalties)),
                 "the summary gives the score of the match beside the kicks");
    tour.Picture("PostMatchSummary-penalties");
    // LeaveTheResults expects the results panel in front, so the summary is closed first.
    tour.Back();
    LeaveTheResults(tour);
    // Whatever comes up on reaching the hub is dealt with first, since the fixtures have to be in
    // view for the next check.
    tour.AnswerInterruptions();

    // The hub and the diary are searched for the same text, so they must agree on how a shoot-out
    // is written.
    const std::string afterPenalties = FixtureEntry::ShootOutOf(fixture);
    tour.Require(tour.Sees(afterPenalties), "the hub's fixtures give the score of the match beside the kicks");
    if (tour.IsPortrait())
        tour.ScrollToEnd("fixtures");
    tour.Picture("HomeScreen_Panel-after-penalties");
    tour.OpenTab("Diary.Tab");
    tour.Expect<DiaryPanel>();
    tour.Require(tour.Sees(afterPenalties), "so does the diary's day");
    tour.Picture("DiaryPanel-after-penalties");
}

// The cup tie comes three days after the first league match, in the same career, so that the form, the table and the
// papers of the days between follow from the match that was watched.
const Journey kLeagueMatchAndCupTie([](Tour& tour) {
    tour.StartCareer();
    // This has to come first, as it checks that the table shows a single match played.
    PlayTheLeagueMatch(tour);
    PlayTheCupTieOnPenalties(tour);
});

const Journey kUnder23Match([](Tour& tour) {
    const auto topClub = [](int place) {
        return CompetitionManager::GetLeague(Country::England, 1)->GetLeagueTable()[place];
    };
    // The club is given as a function, so the league table is looked up when StartCareer asks for
    // it and not before.
    tour.StartCareer(ZEFUser::UserRole::Director, [&] { return topClub(0); });
    // The youngsters play in the season, on a day when the first team has no match.
    Date day = SkipToEveOf(tour, FixtureType::League)._matchDate.AddDays(1);
    // Tries one day after another until it finds one on which the club has no fixture.
    while (!FixtureManager::GetAllFixturesForClubBetweenDates(MyClub()->_clubID, day, day).empty())
        day = day.AddDays(1);
    tour.SkipTo(day);
    // The opponent is set before the alert goes out, since the match it offers is the one accepted
    // below.
    User().U23OpponentClubID = topClub(1)->_clubID;
    MyClub()->SendU21MatchAlert();
    tour.Settle();
    tour.Tap("advance");
    tour.Tap("right");
    const MatchEngine& engine = GetUnderWay(tour);
    const Fixture& fixture = *engine.GetFixture();
    // Back opens the changes page in the league match, but here it must leave the live match in
    // front.
    tour.Back();
    tour.Require(tour.Showing<ActiveMatch_Panel>() && !tour.FindOptional("makeChanges"),
                 "the youngsters are left alone");

    // Skip is disabled while a highlight plays, so the tap has to wait for it.
    tour.Watch(
        engine, [&] { return tour.Find("skip").IsEnabled(); }, "a moment without a highlight");
    tour.Tap("skip");
    tour.Require(fixture._played && ScoreOnScreen(tour) == ScoreOf(fixture), "skipping shows the result");
    // The finger that skipped goes on tapping where Skip to the end stood, which now says Continue.
    for (int tap = 0; tap < 6; ++tap) {
        // Looked up again for each tap, as the same button has changed its meaning once the match
        // has been skipped.
        Robot::Tap(tour.Find("skip"));
        tour.Hurry(15);
    }
    tour.Require(tour.Showing<ActiveMatch_Panel>() && !tour.Showing<EndMatchPanel>(),
                 "the taps that skipped the match do not run on past its result");
    tour.Picture("Live-skipped");
    // After the picture, one deliberate tap does move on, which shows that the button was only
    // deaf to the hurried ones.
    tour.Tap("skip");
    tour.Picture("FullTime-under23");
    ReadTheRatings(tour);
    tour.Require(tour.Scene() == SceneID::Hub && MailManager::GetMail(MailType::U23Game), "the report is waiting");
});

const Journey kWalkingOut([](Tour& tour) {
    tour.StartCareer();
    User().matchSpeed = MatchSpeed::Ultra;
    User().highlightMode = 2;
    // A copy of the date and not a reference to the fixture, because it is needed after the
    // relaunch, when the career has been loaded afresh.
    const Date matchDay = SkipToEveOf(tour, FixtureType::League)._matchDate;
    // Saved on the eve, so the career that is loaded later knows nothing of the match. Only the
    // mark can tell that it was begun.
    DataManager::Instance().SaveGame();
    GoToTheGround(tour);
    const MatchEngine& engine = GetUnderWay(tour);
    // Down to three men, the side is soon behind.
    MatchSquad& ours = engine.GetTeam(IsMyClub(&engine.ClubOf(0)) ? 0 : 1);
    // Slots 0 to 2 keep their men and the others are emptied, directly in the squad that the
    // engine is playing with.
    std::fill(ours.activePlayers.begin() + 3, ours.activePlayers.end(), nullptr);
    // The relaunch must wait for the mark, for without it there would be no trace of the match
    // that was left.
    tour.Watch(
        engine, [] { return LeftMatchMark::IsSet(); }, "the match to go badly");

    tour.Relaunch();
    tour.WaitUntil([&] { return tour.Front() != nullptr; }, "the first screen");
    // A choice of orientation may come before the saved games. The one already in use is tapped,
    // so that the rest of the journey keeps its layout.
    if (tour.FindOptional("landscape"))
        tour.Tap(tour.IsPortrait() ? "portrait" : "landscape");
    tour.Expect<LoadSaveGamePanel>();
    tour.Tap("slot1/load");
    tour.WaitUntil([&] { return tour.Scene() == SceneID::Hub; }, "the hub");
    tour.AnswerInterruptions();
    // Goes past the match day and not merely up to it, so that a match offered again would show
    // itself on the way.
    tour.AdvanceUntil([&] { return Today() > matchDay; });
    const LeagueInfo& record = MyClub()->GetLeagueInfo();
    // One match played and one lost: the defeat is entered once, and the fixture has not been
    // counted a second time.
    tour.Require(record.played == 1 && record.lost == 1, "the abandoned match is lost without being shown again");
});

} // namespace

// A user who manages his side himself: his squad report, a player's profile, his own profile, his shortlist, his words
// at half time and his changes during a match.

#include "base/Lists.h"
#include "engine/Robot.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/GameController.h"
#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/match/MatchEngine.h"
#include "game/messages/advisor/AdvisorDialogue.h"
#include "game/messages/advisor/AnswerButtons.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/squad/SquadController.h"
#include "game/squad/SquadNeeds.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/morale/UserMoraleData.h"
#include "screens/Links.h"
#include "screens/matchday/MatchDayPrePressConference.h"
#include "screens/matchday/PMPressConference_Panel.h"
#include "screens/matchday/PMResults_Panel.h"
#include "screens/matchday/PostMatchFeedback.h"
#include "screens/matchday/TeamSelection_Panel.h"
#include "screens/matchday/live/ActiveMatch_Panel.h"
#include "screens/matchday/live/EndGameStats_Panel.h"
#include "screens/matchday/live/EndMatchPanel.h"
#include "screens/matchday/live/HalfTimePanel.h"
#include "screens/matchday/live/MatchChangesPanel.h"
#include "screens/messages/TickerTapePopUp.h"
#include "text/ScriptLocalization.h"
#include "tour/Tour.h"

#include <utility>

namespace {

namespace T = ScriptLocalization;
using UserRole = ZEFUser::UserRole;

Node Marker(Tour& tour, std::string_view list, int index)
{
    return Filter(tour.Find(list).Children(), [](const Node& item) { return item.Has("cellX"); }).at(index);
}

std::vector<Node> VisibleTexts(const Node& root)
{
    return Filter(Robot::VisibleItems(root), [](const Node& item) { return Robot::IsText(item); });
}

std::vector<Node> VisibleNamed(Tour& tour, std::string_view name)
{
    return Filter(Robot::VisibleItems(tour.Front()->Root()), [&](const Node& item) { return item.Name() == name; });
}

void ReadHisOwnReport(Tour& tour)
{
    tour.OpenTab("Report.Title");
    tour.Require(tour.Sees(Words("Report.OthersOwn")) && !tour.Sees(Words("Report.Others")),
                 "the plans in the report are his own");
    const std::vector<Node> shapes = VisibleTexts(tour.Find("formation"));
    tour.Require(Count(shapes) == 1 && shapes[0].GetText("text") ==
                                           Utils::GetFormationString(MyClub()->GetManager()->_preferredFormation),
                 "the report plans for the one formation that he picks");
    tour.Require(Text(tour.Find("managersName")).GetText() == MyClub()->GetAssistantManager()->_name,
                 "his assistant reads the report to him");
    tour.Picture("SquadReport-own-manager");
    // The squad list labels each man as the report plans him.
    tour.OpenTab("Squad.Tab");
    tour.Picture("SquadDisplay-own-manager");

    Player& player = *MyClub()->Squad().GetHighestRatedPlayer();
    Links::OpenPlayer(player);
    tour.Settle();
    tour.Require(!tour.Sees(T::ManagersThoughtsFirstString()) && !tour.Sees(T::ManagersThoughtsReserves()) &&
                     !tour.Sees(T::ManagersThoughtsSurplus()) && !tour.Sees(T::ManagersThoughtsProspects()),
                 "nobody tells him his own thoughts");
    tour.Picture("Profile-own-manager");

    // His own card as manager speaks of no plan B: he plays the shape he picks.
    Staff& you = *MyClub()->GetManager();
    Links::OpenStaff(you);
    tour.Settle();
    tour.Require(!tour.Sees(T::ManagerFormInfo(you._name, Utils::GetFormationString(you._preferredFormation),
                                               Utils::GetFormationString(you._preferredFormation))),
                 "his card names no second formation");
    tour.Require(tour.Find("agentName").GetText("text") ==
                     (User().HasAgent() ? Utils::GetAgentName(User().GetAgent()) : T::None()),
                 "his card names his own agent, or none");
    tour.Require(!tour.FindOptional("temper") && !tour.FindOptional("selection"),
                 "his card draws him no temper and no selection policy");
    tour.Require(
        tour.Sees(T::ManagerOwnStyle(Utils::GetPlayingStyleString(static_cast<int>(User().PreferredPlaystyle)))),
        "his teams play the way he said they should");
    tour.Picture("StaffCard-own-manager");
}

// His assistant tells him, not of him, that his head coach teaches another game; the coach's card says so too. The
// board would back him as its manager.
void HearOfHisHeadCoach(Tour& tour)
{
    Staff& coach = *MyClub()->GetStaffMember(StaffType::HeadCoach);
    Staff& you = *MyClub()->GetManager();
    coach.preferredPlayStyle = you.GetPreferredPlaystyle(true) % 4 + 1;
    TickerTapeList::NewMessage(MyClub()->GetAssistantManager(), MessageType::CoachDoesntSuitManager);
    tour.Expect<TickerTapePopUp>();
    tour.Tap("words");
    tour.Require(AdvisorDialogue::Instance().GetText() == T::CoachDoesntSuitManagerManager() &&
                     tour.Sees(AdvisorDialogue::Instance().GetText()),
                 "his assistant speaks to him of the way he wants to play");
    tour.Picture("TickerTapePopUp-coach-clash-own-manager");
    tour.AnswerInterruptions();

    // With the team's results in doubt, the board would stand by him as its manager.
    const float results = std::exchange(UserMorale().boardConfidenceInManager, 20.0f);
    TickerTapeList::NewMessage(MyClub(), MessageType::TalkToBoardIntro);
    tour.Expect<TickerTapePopUp>();
    tour.Tap("words");
    tour.Require(tour.Sees(T::BackMeAsManager()) &&
                     !FindRow(AdvisorDialogue::Instance().GetButtons(), &AnswerButton::caption, T::BackManager()),
                 "the board offers to stand by him as its manager");
    tour.Picture("TickerTapePopUp-board-own-manager");
    tour.AnswerInterruptions();
    UserMorale().boardConfidenceInManager = results;

    Links::OpenStaff(coach);
    tour.Settle();
    tour.Require(tour.Sees(T::TacticalString2You(Utils::GetPlayingStyleString(coach.GetPreferredPlaystyle(true)),
                                                 Utils::GetPlayingStyleString(you.GetPreferredPlaystyle(true)))),
                 "the head coach's card compares his football with the user's own");
    Robot::ScrollIntoView(tour.Find("notes"));
    tour.Settle();
    tour.Picture("StaffCard-head-coach-own-manager");
}

// What he may tell the press is priced in the points of the top bar, and none of it is praise of himself.
void TellThePress(Tour& tour)
{
    UserMorale().boardConfidenceInManager = 30;
    tour.OpenTab("Profile.Tab");
    tour.Require(tour.Sees(Words("Press.StaffStrong")), "the press will hear him out");
    tour.Require(!tour.Sees(Words("Press.ManagerDoingGood")), "he is not offered to praise himself");
    const std::vector<Node> statements = Filter(tour.Find("statements").Children(), &Node::IsVisible);
    tour.Require(!statements.empty() && std::ranges::all_of(statements,
                                                            [](const Node& statement) {
                                                                const std::string price = statement.GetText("detail");
                                                                return statement.GetText("picture") == "points" &&
                                                                       !price.empty() &&
                                                                       std::ranges::all_of(price, ::isdigit);
                                                            }),
                 "each statement shows its price beside the emblem of the points");
    Robot::ScrollIntoView(tour.Find("statements"));
    tour.Settle();
    tour.Picture("Profile-press-own-manager");
}

// The targets that come to him through his assistant are the assistant's on his shortlist.
void ReadHisShortlist(Tour& tour)
{
    Player& target = *Filter(AllPlayers(), [](const Player* player) {
                          return player->GetClub() && !IsMyClub(player->GetClub()) &&
                                 player->GetApproachResponsForRole(MyClub()) == ClubApproachResponse::Interested;
                      }).front();
    TransferMarket::AddShortlistedPlayer(target, StaffType::Manager);
    tour.OpenTab("Market.Shortlist");
    const auto tagged = [&](Term role) {
        return std::ranges::any_of(VisibleNamed(tour, "listedBy"),
                                   [&](const Node& tag) { return tag.GetText("text") == role(); });
    };
    tour.Require(tagged(T::Assistant_Manager) && !tagged(T::_1stteammanager),
                 "the targets on his shortlist are tagged as his assistant's");
    tour.Picture("Shortlist-own-manager");
}

MatchEngine& KickOff(Tour& tour)
{
    auto fixtures = FixtureManager::GetAllFixturesForClub(MyClub());
    SortBy(fixtures, [](const Fixture* fixture) { return fixture->_matchDate; });
    const Fixture& first =
        *FirstWhere(fixtures, [](const Fixture* match) { return match->_fixtureType == FixtureType::League; });
    tour.SkipTo(first._matchDate.AddDays(-1));
    tour.AdvanceUntil([] { return GameController::Instance().IsMatchDay(); });
    tour.Tap("advance");
    tour.WaitUntil([&] { return tour.Scene() == SceneID::MatchDay; }, "the match day");
    tour.Wait(1);
    if (tour.Showing<TeamBriefingPopUp>())
        tour.Tap("makeChanges");
    const TeamSelection& selection = *tour.Expect<TeamSelection_Panel>().Selection();
    // Landscape shows the day's thoughts on the side beside the pitch; portrait keeps them behind a button.
    if (const Node speaker = tour.FindOptional("manager/name")) {
        tour.Require(Text(speaker).GetText() == MyClub()->GetAssistantManager()->_name,
                     "the day's thoughts on the side come from his assistant");
        // The assistant says whom he would pick. The shape is the user's, and a new one puts no words in his mouth.
        const std::string advice = Text(tour.Find("manager/words")).GetText();
        tour.Tap("nextFormation");
        const std::string shape = Utils::GetFormationString(selection.GetSquad().GetFormation(true));
        tour.Require(Text(tour.Find("manager/words")).GetText() == advice && advice.find(shape) == std::string::npos,
                     "the assistant does not take the shape he picks for his own");
        tour.Picture("TeamSelection-own-manager");
        tour.Tap("previousFormation");
    }
    tour.Tap("confirm");
    if (selection.HasBuildUp())
        tour.Tap("beginMatch");
    if (auto* press = dynamic_cast<MatchDayPrePressConference*>(tour.Front())) {
        using State = MatchDayPrePressConference::ConferenceState;
        tour.WaitUntil([&] { return press->State() == State::WaitForResponse; }, "the question");
        tour.Tap("positive");
    }
    MatchEngine& engine = *tour.Expect<ActiveMatch_Panel>().GetEngine();
    tour.WaitUntil([&] { return engine.IsActive(); }, "the kick-off");
    return engine;
}

// Changes that cost as much as three substitutions at once, which a strict manager would refuse from a director: as
// many substitutions as are left, and players swapped on the pitch for the rest.
void ChangeHisSide(Tour& tour, const MatchEngine& engine)
{
    // A substitution takes a man off, puts one on and fills a place anew; a swap fills two places anew.
    constexpr int kCostOfASubstitution = 3, kCostOfASwap = 2, kCostOfThree = 3 * kCostOfASubstitution;
    const MatchSquad& ours = engine.GetTeam(IsMyClub(&engine.ClubOf(0)) ? 0 : 1);
    ours.manager->_personality = 5;
    tour.Watch(
        engine, [&] { return tour.Showing<HalfTimePanel>(); }, "the break");
    tour.Wait(1);
    // What he says in the dressing room is his to choose.
    const Text words{tour.Front()->Root().Find("manager").Find("words")};
    tour.Require(words.GetText().empty(), "nothing is said in his name before he chooses");
    const std::vector<Node> choices = Filter(tour.Find("manager/choices").Children(), &Node::IsVisible);
    tour.Require(!choices.empty() && Count(choices) <= 3, "he has a few things to choose from");
    const std::string chosen = choices.back().GetText("text");
    tour.Picture("HalfTime-own-manager-choosing");
    tour.Tap(choices.back());
    tour.Require(words.GetText() == chosen && !tour.FindOptional("manager/choices"), "he says what he chose");
    tour.Picture("HalfTime-own-manager");
    // A man may have gone off hurt before the break.
    const int made = ours.stats._subsMade;
    const int substitutions = std::min(3, engine.GetSubCount() - made);
    std::vector<int> places;
    for (int slot = 1; slot < MatchSquad::kSlots; ++slot)
        if (ours.activePlayers[slot])
            places.push_back(slot);
    tour.Tap("makeChanges");
    tour.Expect<MatchChangesPanel>();
    const std::vector<Player*> bench(ours.reserves.begin(), ours.reserves.begin() + substitutions);
    int cost = 0, next = 0;
    for (int seat = 0; seat < substitutions; ++seat, cost += kCostOfASubstitution)
        tour.Drag(Marker(tour, "bench", seat), Marker(tour, "pitch", places.at(next++)));
    std::vector<std::pair<const Player*, int>> moved; // And the place that he moves to.
    for (; cost < kCostOfThree; cost += kCostOfASwap) {
        const int from = places.at(next++), to = places.at(next++);
        moved.emplace_back(ours.activePlayers[from], to);
        moved.emplace_back(ours.activePlayers[to], from);
        tour.Drag(Marker(tour, "pitch", from), Marker(tour, "pitch", to));
    }
    tour.Require(!tour.FindOptional("speech"), "no manager stands between him and his side");
    tour.Picture("Changes-own-manager");
    tour.Tap("confirm");
    tour.Expect<ActiveMatch_Panel>();
    tour.Require(
        ours.stats._subsMade == made + substitutions &&
            std::ranges::all_of(bench, [&](const Player* player) { return Contains(ours.activePlayers, player); }) &&
            std::ranges::all_of(moved, [&](const auto& move) { return ours.activePlayers[move.second] == move.first; }),
        "all his changes are made");
}

// After the match his report has the men he sent out in the places of his shape, and none of them is "not in his
// plans".
void ReadHisReportAfterTheMatch(Tour& tour, const MatchEngine& engine)
{
    std::set<std::string> sentOut;
    for (const Player* starter : MyClub()->Squad().GetLastStartingEleven())
        sentOut.insert(starter->_playerName);
    // Skip to the end, tapped while a replay plays, goes to the whistle at once.
    const ActiveMatch_Panel& match = tour.Expect<ActiveMatch_Panel>();
    tour.Watch(
        engine, [&] { return match.IsShowingHighlight() || !engine.IsActive(); }, "a highlight");
    if (engine.IsActive()) {
        tour.Require(tour.Find("skip").IsEnabled(), "Skip to the end can be tapped while a highlight plays");
        Robot::Tap(tour.Find("skip"));
        tour.Settle();
        tour.Require(!engine.IsActive() && !match.IsShowingHighlight(), "one tap during a replay skips to the whistle");
    }
    tour.Wait(1);
    tour.Tap("skip");
    tour.Expect<EndMatchPanel>();
    tour.Wait(1);
    tour.Tap("ratings");
    tour.Expect<EndGameStats_Panel>();
    if (tour.IsPortrait())
        tour.Tap("continue");
    tour.Tap("continue");
    tour.Expect<PostMatchFeedback>();
    tour.Wait(2);
    tour.Tap("continue");
    tour.Expect<PMResults_Panel>();
    tour.Wait(1);
    tour.Tap("continue");
    while (tour.Scene() == SceneID::PostMatch) {
        // At the press conference after the match, his side's statement is one that he made, and reads as his.
        if (tour.Showing<PMPressConference_Panel>()) {
            const bool his = Text(tour.Find("seatName")).GetText() == MyClub()->GetManager()->_name;
            const Node saidBy = tour.FindOptional("saidBy");
            tour.Require((saidBy && !saidBy.GetText("text").empty()) == his, "only his own words read as said by him");
            if (his)
                tour.Picture("PressConference-own-statement");
        }
        tour.Tap("advance");
    }
    tour.AnswerInterruptions();
    tour.OpenTab("Report.Title");
    const SquadNeeds needs(*MyClub());
    tour.Require(std::ranges::all_of(needs.firstEleven,
                                     [&](const SquadNeeds::Entry& place) {
                                         return place.player && sentOut.contains(place.player->_playerName);
                                     }),
                 "the places of his shape are filled by the men he sent out");
    tour.Require(std::ranges::none_of(
                     Robot::VisibleItems(tour.Find("surplus")),
                     [&](const Node& item) { return Robot::IsText(item) && sentOut.contains(item.GetText("text")); }),
                 "none of the men he sent out is listed as not in his plans");
    tour.Picture("SquadReport-own-manager-after-a-match");
}

} // namespace

const Journey kDugout([](Tour& tour) {
    tour.StartCareer(UserRole::Manager);
    tour.SkipTo(Date(2022, 7, 4));
    ReadHisOwnReport(tour);
    HearOfHisHeadCoach(tour);
    TellThePress(tour);
    ReadHisShortlist(tour);
    const MatchEngine& engine = KickOff(tour);
    ChangeHisSide(tour, engine);
    ReadHisReportAfterTheMatch(tour, engine);
});

// A scout's search from its brief to its finds, a report on one player, and the search by name.

#include "base/Format.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/rewards/StoreManager.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/TransferMarket.h"
#include "screens/Links.h"
#include "screens/squad/PlayerInfoBarItem.h"
#include "screens/squad/PlayerInfo_Panel.h"
#include "screens/squad/ScoutPanels.h"
#include "text/ScriptLocalization.h"
#include "tour/Tour.h"
#include "ui/SoundManager.h"

#include <algorithm>

namespace {

// Three journeys cover the scout's work, a player's bar on its own, and a user without a club.
// This helper sends the head scout out with a fixed brief and checks that the market holds it; the
// scouting journey calls it twice, for a search that runs to its finds and for one that is called
// off. It needs the scouting page open and no search under way. In between, paid reports, the
// shortlist and the player pages are checked against TransferMarket and the user's coins.
void BriefTheHeadScout(Tour& tour)
{
    tour.Tap("headScout/newSearch");
    tour.Expect<ScoutSearch_Panel>();
    // The panel opens with the first position already chosen, so this tap takes it away and leaves
    // none.
    tour.Tap(tour.Find("positions").Children().at(0));
    tour.Require(!tour.Find("search").IsEnabled(), "a search needs a position");
    // The sound is asked about right after the tap, since it can be heard only while it plays.
    tour.Require(SoundManager::Get().IsSoundEffectPlaying(SFX::panelout), "a position taken away sounds so");
    tour.Tap(tour.Find("positions").Children().at(1));
    tour.Tap(tour.Find("positions").Children().at(7));
    tour.Choose("age", UserPlayerSearchRequest::Prime);
    tour.Tap("search");
    tour.AnswerInterruptions();
    const UserPlayerSearchRequest* search = TransferMarket::GetScoutSearch(StaffType::HeadScout);
    // The pointer is tested first, as there may be no search. The lists must match in order and
    // length, so children 1 and 7 have to give CB and CM, and the position taken away must be
    // gone.
    tour.Require(search && search->_positions == std::vector{PlayingPosition::CB, PlayingPosition::CM} &&
                     search->_age == UserPlayerSearchRequest::Prime,
                 "the scout goes out with the brief");
}

const Journey kScouting([](Tour& tour) {
    tour.StartCareer();
    // The fifth player of the fourth club; at() throws if either list is shorter.
    Player& watched = *AllClubs().at(3)->Squad().GetPlayers().at(4);
    tour.Require(MyClub()->GetPermanentStaffMember(StaffType::HeadScout), "the club has a head scout");
    // One who knows the market at his club's level, whatever the draw made of him, so that his search finds someone.
    Staff& scout = *MyClub()->GetPermanentStaffMember(StaffType::HeadScout);
    const auto level = static_cast<float>(MyClub()->GetClubRating());
    // The level is only a floor: at a club rated 70, a 55 rises to 70 and an 80 stays as it is.
    scout._attribute1 = std::max(scout._attribute1, level);
    scout._attribute2 = std::max(scout._attribute2, level);
    tour.OpenTab("Scouting.Title");
    // Commissioned as the profile's "Scout him" does, so the coins in view are those left after paying for it.
    const int coins = User().GetCoinBalance();
    // The price is read before the purchase, because it goes up with the reports a scout already
    // has running.
    const int cost = TransferMarket::GetScoutReportCost(watched, StaffType::HeadScout);
    tour.Require(cost > 0 && StoreManager::PurchaseScoutReport(watched, StaffType::HeadScout) &&
                     coins - User().GetCoinBalance() == cost,
                 "a report is paid for when it is commissioned");
    BriefTheHeadScout(tour);
    tour.Require(tour.Sees(watched._playerName), "a new search leaves the reports in view");
    tour.Picture("Scouting-busy");

    // A second report asked of the same scout while the first is still running costs more, on the day it is asked.
    Player& freeAgent =
        *FirstWhere(AllPlayers(), [](const Player* p) { return p->IsFreeAgent() && !p->PlayerScouted(); });
    // The first free agent without a report is opened. One must exist, as the search's result was
    // dereferenced unchecked.
    Links::OpenPlayer(freeAgent);
    tour.Settle();
    tour.Require(!tour.Sees("??") && tour.Sees(Words("Player.NoFee")),
                 "a free agent has no contract for a scout to find out, and costs no fee");
    // In portrait the page is divided into sections, and the price is in the fourth, index 3.
    if (tour.IsPortrait())
        tour.Choose("sections", 3);
    const int secondCost = TransferMarket::GetScoutReportCost(freeAgent, StaffType::HeadScout);
    // The count must be exactly 1 although the scout is also out on a search: reports and searches
    // are counted apart.
    tour.Require(TransferMarket::GetNumActiveScoutingAssignments(StaffType::HeadScout) == 1 &&
                     tour.Sees(FormatNumber(secondCost, "N0")),
                 "the price in view counts the report still running");
    tour.Picture("Profile-free-agent");
    tour.Tap("scout");
    tour.AnswerInterruptions();

    // The list is emptied while the search still runs, so the players on it afterwards are the
    // ones it found.
    TransferMarket::ClearShortlistedPlayers();
    // The search takes its days on the calendar, and the scout's word that it is over is answered here.
    tour.AdvanceUntil([] { return !TransferMarket::GetScoutSearch(StaffType::HeadScout); }, false);
    const std::vector<int> finds = TransferMarket::GetShortlistedPlayerIDs();
    tour.Require(!finds.empty() && !TransferMarket::GetScoutSearch(StaffType::HeadScout), "the search ends with finds");
    tour.WaitUntil([&] { return tour.Sees(ScriptLocalization::PlayerShortlists()); }, "the scout's return");
    tour.Wait(4);
    tour.TapText(ScriptLocalization::PlayerShortlists());
    tour.AnswerInterruptions();
    tour.Require(Presenter::Current().IsShowing(Screen::Shortlist), "the scout leads to his finds");
    // Taking the first find relies on the check above that there is at least one.
    Links::OpenPlayer(*FindPlayer(finds.front()));
    tour.Expect<PlayerInfo_Panel>();
    tour.Require(!tour.Sees("??"), "a find comes with his report");

    tour.OpenTab("Scouting.Title");
    // The second brief repeats the same taps, which works only if the panel opens afresh. Had CB
    // and CM stayed chosen, taking away the first position would not switch the search off.
    BriefTheHeadScout(tour);
    tour.Tap("headScout/cancel");
    tour.Require(!TransferMarket::GetScoutSearch(StaffType::HeadScout), "the search is called off");

    tour.OpenTab("Search.Title");
    tour.Type("name", "Ma");
    tour.Require(!tour.Find("findPlayer").IsEnabled(), "two letters are too few");
    // Typing replaces what the field held, so it now reads "Mar" and not "MaMar". Two letters kept
    // the button off; the third comes before the tap.
    tour.Type("name", "Mar");
    tour.Tap("findPlayer");
});

const Journey kPlayerBar([](Tour& tour) {
    tour.StartCareer();
    tour.OpenTab("Search.Title");
    // The bar is built by hand inside the page in front, so that it can be tried without any real
    // youth player.
    PlayerInfoBarItem bar(tour.Front()->Root().Load("squad/PlayerBar"), Panel<ScoutHubPanel>());
    bar.Type = PlayerInfoBarItem::PlayerType::Youth;
    bar.PlayerId = "7";
    bar.SetData({"T.Marsh", "GK", "Goalkeeper", "2024", "58", "17", 2, "C8102E", "FFFFFF"});
    // Declared before the connection, the string is destroyed after it, so the listener never
    // writes to a string that has gone.
    std::string heard;
    const Connection listener = PlayerInfoBarItem::Broadcast.Connect(
        [&](const std::string& message, const std::string& id) { heard = message + id; });
    tour.TapText("T.Marsh");
    // The message and the id are joined without a space. The youth type decides the first part and
    // the bar's PlayerId gives the 7.
    tour.Require(heard == "PopulateYouthPlayerDetailsFields7", "the details panel is told whom to show");
});

/// Somebody out of work can look, but not touch.
const Journey kWithoutAClub([](Tour& tour) {
    // The return type is spelled out because a lambda that returns a bare nullptr would not yield
    // a Club pointer.
    tour.StartCareer(UserRole::Director, []() -> Club* { return nullptr; });
    tour.OpenTab("Squad.Nations");
    tour.OpenTab("Leaders.Title");
    Links::OpenSquad(*AllClubs().at(3));
    tour.Settle();
    tour.TapRow("list", 0);
    // The player's page does open for him; just the offer to approach must be absent.
    tour.Require(!tour.Sees(Words("Make Approach")), "there is nothing to bid with");
    tour.Picture("Profile-out-of-work");
});

} // namespace

// The squad's lists, a player's profile and all that can be done from it.

#include "base/Lists.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/Utils.h"
#include "game/core/World.h"
#include "game/squad/SquadController.h"
#include "game/squad/YouthManager.h"
#include "game/squad/dealings/OwnPlayer.h"
#include "game/squad/dealings/PlayerApproach.h"
#include "game/squad/dealings/Retraining.h"
#include "game/squad/market/TransferMarket.h"
#include "screens/Links.h"
#include "screens/squad/InternationalSquadPanel.h"
#include "screens/squad/LoanPanels.h"
#include "screens/squad/PlayerInfo_Panel.h"
#include "screens/squad/SquadList_Panel.h"
#include "tour/Tour.h"

namespace {

// The journey's clock only runs forward: kSquad skips to this day before its first step,
// LendAndRecall then goes on to 12 July and ReadTheReports to 30 August.
constexpr Date kInTheWindow(2022, 7, 4);
// The values double as the index that Show picks in the "sections" control and as the number in a
// picture's name, so Report is section 2 and gives Profile-2. A new entry has to keep to the order
// on the screen.
enum Section { Ability, Form, Report, Actions };

/// The day after the national squads were named for the first break of the season, with the leagues' opening rounds
/// played.
constexpr Date kInTheFirstBreak(2022, 8, 30);
// The first weekend of friendlies has been played.
constexpr Date kAfterTheFirstFriendlies(2022, 7, 12);
// A strain of the second grade in the game's list of injuries.
constexpr int kThighStrain = 16;

// Goes by link and not by a row, so it also reaches players of other clubs, whom none of our lists
// holds. It settles before it returns because callers tap a button straight away.
void OpenProfile(Tour& tour, Player& player)
{
    Links::OpenPlayer(player);
    tour.Settle();
}

// Does nothing in landscape, so callers may ask for a section without looking at the orientation.
void Show(Tour& tour, Section section)
{
    if (tour.IsPortrait())
        tour.Choose("sections", section);
}

// Gives the first player in list order that passes the test. The check has to stand before the
// dereference, since the search yields null when nobody passes.
Player& PlayerWhere(Tour& tour, const std::vector<Player*>& players, auto test)
{
    Player* player = FirstWhere(players, test);
    tour.Require(player != nullptr, "the world has the player that the journey needs");
    return *player;
}

void BrowseTheSquad(Tour& tour)
{
    // The order is copied before the two men are altered, and the list on the screen is expected
    // to agree with it: row 0 is best[0] and row 1 is best[1].
    const std::vector<Player*> best = SquadSummary(*MyClub(), SquadSummary::SquadList::All).players;
    best[1]->_playerName = "A.Featherstonehaugh-Wolstenholme";
    // A first choice out for some weeks, and banned besides, keeps his place in the first eleven.
    best[1]->InjurePlayer(kThighStrain);
    best[1]->_banDuration = 2;
    // Low enough that the programme has something to raise: the check after the purchase expects
    // fitness to have gone from 45 to exactly 95.
    best[0]->_fitness = best[0]->_matchSharpness = best[0]->_morale = 45;

    tour.OpenTab("Squad.Tab");
    tour.Tap("info");
    tour.Back();
    tour.Choose("display", 1);
    tour.Picture("Squad-cards");
    tour.Choose("display", 2);
    tour.Picture("Squad-contracts");
    tour.Choose("display", 0);
    tour.TapRow("list", 0);
    tour.Require(tour.Expect<PlayerInfo_Panel>().GetPlayer() == best[0], "a row opens its player");
    if (tour.IsPortrait()) {
        // Actions comes last, so in portrait that section is the one showing when boostFitness and
        // shirtNumber are tapped below.
        for (const Section section : {Form, Report, Actions}) {
            Show(tour, section);
            tour.Picture("Profile-" + std::to_string(section));
        }
    }
    tour.Tap("boostFitness");
    // Looks at both sides of the purchase: the player's own figure has changed, and the offer has
    // gone from the profile.
    tour.Require(best[0]->_fitness == 95 && !tour.Sees(Words("Player.BoostFitness")), "the programme is bought once");
    tour.Tap("shirtNumber");
    tour.TapText(Words("Player.ShirtFree"));
    tour.Back();
    // This row is the injured and banned man only because neither setback moved him from second
    // place.
    tour.TapRow("list", 1);
    tour.Picture("Profile-injured");
}

void RetrainAPlayer(Tour& tour)
{
    // Count marks an empty slot, so the pupil must have a second potential position as well as be
    // willing to learn.
    Player& pupil = PlayerWhere(tour, MyClub()->Squad().GetPlayers(), [](const Player* player) {
        return Retraining::IsWilling(*player) && player->GetPotentialPositions()[1].position != PlayingPosition::Count;
    });
    OpenProfile(tour, pupil);
    Show(tour, Actions);
    tour.Tap("retrain");
    tour.Tap("option2/buy");
    // Whatever the purchase brings up is answered first, so that the check below reads the profile
    // itself.
    tour.AnswerInterruptions();
    tour.Require(User().IsPlayerRetraining(pupil._pID) && tour.Sees(Words("TrainingInProgress")),
                 "the profile shows the retraining");
}

void StartTalks(Tour& tour)
{
    // Proves that a button leads to its pop-up and then closes it without a deal. Nothing is
    // signed, listed or bid for, so the next search starts from the same squad and the same
    // budget.
    const auto leadsTo = [&](Player& player, const char* button, Screen screen) {
        OpenProfile(tour, player);
        tour.Tap(button);
        tour.Require(Presenter::Current().IsShowing(screen), std::string(button) + " opens its pop-up");
        Presenter::Current().Close(screen);
        tour.Settle();
        tour.AnswerInterruptions();
    };
    const std::vector<Player*>& squad = MyClub()->Squad().GetPlayers();
    // The Check functions answer with what stands in the way, so a negated result picks a man with
    // whom talks can start.
    leadsTo(PlayerWhere(tour, squad, [](const Player* p) { return !PlayerApproach::CheckContractOffer(*p); }), "renew",
            Screen::PlayerTerms);
    leadsTo(PlayerWhere(tour, squad, [](const Player* p) { return OwnPlayer::CanList(*p) && !p->IsTransferListed(); }),
            "sell", Screen::ListPlayer);
    leadsTo(PlayerWhere(tour, AllPlayers(),
                        [](const Player* p) {
                            // A player may be without a club, so that is tested before the club is
                            // compared with ours.
                            return p->GetClub() && !IsMyClub(p->GetClub()) && !PlayerApproach::CheckApproach(*p);
                        }),
            "approach", Screen::MakeBid);

    // The board turns down a man worth more than three times what is left of the transfer budget, and says why.
    FinanceController& books = MyClub()->Finances();
    const int withheld = books._witheldTransfer;
    // Withholds all that is left and 1,870 more. With 40,000 remaining, for example, 41,870 is
    // added and the budget ends 1,870 short, which is the sum that the refusal has to show.
    books._witheldTransfer += books.GetRemainingTransferBudget(true) + 1'870;
    // The search has to follow the change to the books, because the refusal depends on the budget
    // at the moment of asking. Comparing with this one refusal leaves out men who are turned down
    // for other reasons.
    Player& beyond = PlayerWhere(tour, AllPlayers(), [](const Player* p) {
        return p->GetClub() && !IsMyClub(p->GetClub()) &&
               PlayerApproach::CheckApproach(*p) == Refusal::BeyondTransferBudget;
    });
    OpenProfile(tour, beyond);
    tour.Tap("approach");
    tour.Require(tour.Sees(Utils::GetFormattedCurrency(beyond.GetGenericPlayerValuation())) &&
                     tour.Sees(Utils::GetFormattedCurrency(1'870)),
                 "the board's refusal gives his value and how far the transfer budget is over");
    tour.Picture("WarningsPopUp-beyond-budget");
    tour.AnswerInterruptions();
    // Gives the budget back once the refusal has been read, since the journeys' later steps deal
    // with the same club's books.
    books._witheldTransfer = withheld;
}

void LendAndRecall(Tour& tour)
{
    Player& loanee =
        PlayerWhere(tour, MyClub()->Squad().GetPlayers(), [](const Player* p) { return OwnPlayer::IsFitForLoan(*p); });
    User().ClearLoanOffers();
    // Opened before the profile so that the Back further down lands on the loans page, where the
    // offers are.
    tour.OpenTab("Loans.Tab");
    OpenProfile(tour, loanee);
    tour.Tap("loan");
    tour.AnswerInterruptions();
    // Cleared a second time because putting him up for loan may have brought offers of its own.
    // Exactly the two added below should be there.
    User().ClearLoanOffers();
    // 90 and 91 are places in the list of clubs, not club ids, and at() throws if the list is
    // shorter. The borrower's offer goes in first because row 0 is the one accepted.
    Club& borrower = *AllClubs().at(90);
    User().AddLoanOffer(loanee, borrower, 12, 0, 0, 0);
    User().AddLoanOffer(loanee, *AllClubs().at(91), 5, 0, 0, 0);

    tour.Back();
    tour.Picture("LoanOffers-two");
    tour.Tap(tour.Row("offers", 0).Find("accept"));
    tour.Require(loanee.GetClub() == &borrower && User().loanOffers.empty(), "one offer is taken and the other lapses");
    tour.Require(tour.Sees(Words("EH_{0}Loanto{1}finalised")) && tour.Sees(borrower._clubName),
                 "the notice names the club that was accepted");
    // The loan watch reports the games the borrower plays, friendlies among them; the season's figures count only
    // competitive games.
    tour.SkipTo(kAfterTheFirstFriendlies);
    // The search gives null when the loan is not on record, so the check below tests the pointer
    // before it reads the games.
    const ZEFUser::LoanedPlayerData* loan =
        FindRow(User().loanedPlayerData, &ZEFUser::LoanedPlayerData::playerID, loanee._pID);
    tour.Require(loan && !loan->matchStats.empty(), "the borrower has played a game since the loan");
    tour.OpenTab("Loans.Tab");
    tour.Tap("watch");
    tour.TapRow("spells", 0);
    tour.Picture("Profile-lent");
    // The button that offered him for loan now calls him back, as he is away.
    tour.Tap("loan");
    tour.AnswerInterruptions();
    tour.Require(OwnPlayer::IsOursAndHere(loanee), "he is recalled");
    // He is back for the pages that follow, and the profile says so.
    tour.Picture("Profile-recalled");
}

void BorrowAPlayer(Tour& tour)
{
    // Asks for everything at once: a man of another club, loanable to us, fit, with no refusal in
    // the way, and of the playing style that our manager prefers. The club is tested first because
    // the rest presumes one.
    Player& target = PlayerWhere(tour, AllPlayers(), [](const Player* p) {
        return p->GetClub() && !IsMyClub(p->GetClub()) && p->IsPlayerLoanableByClub(MyClub(), true) &&
               OwnPlayer::IsFitForLoan(*p) && !PlayerApproach::CheckLoan(*p) &&
               p->_preferredPlaystyle == MyClub()->GetManager()->_preferredPlaystyle();
    });
    Links::OpenSquad(*target.GetClub());
    tour.Settle();
    tour.Choose("display", 2);
    tour.Require(!tour.Sees(Words("Loan Player")), "another club's players cannot be lent out");
    OpenProfile(tour, target);
    tour.Tap("shortlist");
    tour.Require(TransferMarket::IsShortlisted(target), "he is shortlisted");
    tour.Tap("loan");
    // The terms do not appear at once with the tap, so the journey waits for their text before it
    // takes the picture.
    tour.WaitUntil([&] { return tour.Sees(Words("Loans.CanBuy")); }, "the terms");
    tour.Wait(1);
    tour.Picture("LoanAgreement-terms");
    tour.Tap("options/accept");
    tour.Expect<PlayerInfo_Panel>();
    tour.Require(IsMyClub(target.GetClub()) && tour.Sees(Words("OnLoanFrom")), "he joins on loan");
}

void PromoteAScholar(Tour& tour)
{
    tour.OpenTab("Academy.Title");
    // The test accepts the first entry that is not null, so this is the head of the first-year
    // list and should be the man in row 0 tapped below. The vector is a temporary, but the
    // reference is to the player himself and outlives it.
    Player& scholar =
        PlayerWhere(tour, {YouthManager::firstYearScholars.begin(), YouthManager::firstYearScholars.end()},
                    [](const Player* player) { return player; });
    tour.TapRow("scholars", 0);
    tour.Picture("Academy-chosen");
    tour.Tap("promote");
    tour.Require(IsMyClub(scholar.GetClub()) && !scholar.IsScholar(), "the scholar is promoted");
    tour.WaitUntil([&] { return tour.Sees(Localization::Format("Academy.Promoted", scholar._playerName)); },
                   "the notice of his terms");
    tour.Picture("Academy-promoted");
    tour.AnswerInterruptions();
    tour.Wait(4);
    // Taken after the promotion, so it cannot be a man who has just left the scholars. The list
    // must still hold somebody, as front() has no answer for an empty one.
    Player& senior = *YouthManager::GetScholars().front();
    senior.PotentialScouted();
    OpenProfile(tour, senior);
    tour.Picture("Profile-scholar");
}

void ReadTheReports(Tour& tour)
{
    tour.OpenTab("Squad.ByPosition");
    tour.Picture("SquadByPosition");
    tour.ScrollToEnd("blocks");
    tour.Picture("SquadByPosition-end");
    tour.OpenTab("Report.Title");
    tour.Choose("formation", 1);
    tour.Wait(5);
    tour.Picture("SquadReport-second");
    tour.ScrollToEnd("reserves");
    tour.Picture("SquadReport-cover");
    tour.Tap("reassign");
    // Index 1 was chosen above, before the numbers were dealt out again.
    tour.Require(TabBar(tour.Find("formation")).GetSelected() == 1, "new numbers leave the pitch as it was");
    tour.Wait(4);
    tour.Tap("askManager");
    tour.AnswerInterruptions();

    tour.OpenTab("Leaders.Title");
    tour.Picture("Leaders-before-a-ball-is-kicked");
    // Has to come before the skip to the break. Friendlies have been played by now, yet the page
    // must still say that nothing was, because they do not count.
    tour.Require(tour.Sees(Words("Squad.NoMatchesYet")), "before the first match the leaders say that none was played");
    // The leagues play their opening rounds, and the nations name their squads for the first break.
    tour.SkipTo(kInTheFirstBreak);
    tour.Require(CountIf(AllPlayers(), [](const Player* player) { return player->_onInternationalDuty; }) > 0,
                 "the break has called players up");
    tour.OpenTab("Leaders.Title");
    tour.Picture("Leaders");
    tour.ScrollToEnd("list");
    tour.Picture("Leaders-end");
    tour.Choose("country", 2);
    tour.Choose("statistic", 0);
    tour.TapRow("list", 0);
    tour.Picture("Profile-foreign");
    // The first step back leaves the profile and the second leaves the leaders, so the tab is
    // opened afresh for the check.
    tour.Back();
    tour.Back();
    tour.OpenTab("Leaders.Title");
    tour.Require(Dropdown(tour.Find("statistic")).GetSelected() == 0,
                 "the page opens on the user's division again, and on the statistic last chosen");

    tour.OpenTab("Squad.Nations");
    tour.Tap(tour.Find("countries").Children().at(1));
    tour.Picture("NationalSquad-named");

    // The result is dereferenced at once, so the world needs at least one club with players in its
    // under-23 squad.
    Links::OpenSquad(*FirstWhere(AllClubs(), [](const Club* club) { return !club->Squad().GetU23Squad().empty(); }));
    tour.Settle();
    tour.Choose("selection", 2);
    tour.Picture("Squad-under-23s");
    // In portrait the side's figures open from the list.
    if (tour.IsPortrait()) {
        tour.Tap("info");
        tour.Picture("Squad-under-23s-figures");
        tour.Back();
    }

    Presenter::Current().Open({.screen = Screen::SquadEditor, .club = MyClub()});
    tour.Settle();
    tour.Tap(tour.Row("editorList", 0).Find("editName"));
    tour.Back();
}

// All steps share one career and build on each other, so their order is part of the journey. The
// coins and the counters of days over budget are set after the skip, which overwrites whatever the
// days before did to them.
const Journey kSquad([](Tour& tour) {
    tour.StartCareer();
    tour.SkipTo(kInTheWindow);
    User()._coins = 100'000;
    UserMsgData().DaysOverBudget = UserMsgData().DaysOverTransferBudget = 0;
    BrowseTheSquad(tour);
    RetrainAPlayer(tour);
    StartTalks(tour);
    LendAndRecall(tour);
    BorrowAPlayer(tour);
    PromoteAScholar(tour);
    ReadTheReports(tour);
});

} // namespace

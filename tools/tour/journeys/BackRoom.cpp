// The staff: their cards, the talks with the manager, and finding a new one.

#include "base/Enums.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Contract.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/advisor/AdvisorDialogue.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/MarketSearch.h"
#include "game/squad/staff/OwnStaff.h"
#include "game/squad/staff/StaffController.h"
#include "screens/Links.h"
#include "screens/hub/HubFrame.h"
#include "screens/messages/MailDisplay_Panel.h"
#include "screens/messages/TickerTapePopUp.h"
#include "screens/staff/MyStaffDataCard.h"
#include "screens/staff/StaffPopUps.h"
#include "screens/staff/StaffSearchDataCard.h"
#include "screens/staff/StaffTransferMarket_Panel.h"
#include "screens/transfers/SettlementPopUps.h"
#include "text/Dates.h"
#include "text/Localization.h"
#include "tour/ContractTalks.h"

namespace {

using enum StaffType;

// Gives the journey funds to spend. They are added after the skip, so nothing that happens in the
// skipped days can use them up.
void StartWithMoney(Tour& tour)
{
    tour.StartCareer();
    tour.SkipTo(Date(2022, 6, 12));
    User().AddCoins(500'000);
    User().AddDP(20);
}

// Opens the card by link instead of through the staff tab, which is why the lit area is checked.
// The post must be filled, since the member is dereferenced unchecked.
void OpenCard(Tour& tour, StaffType role)
{
    Links::OpenStaff(*MyClub()->GetStaffMember(role));
    tour.Settle();
    tour.Require(HubFrame::Instance()->AreaInView() == Area::Staff, "a staff member's card lights up the staff");
    // The role's name keeps the pictures apart, as in `Card-Physiotherapist.png`.
    tour.Picture("Card-" + std::string(EnumName<Max>(role)));
}

// Taps the first answer for as long as a ticker pop-up is in front, however many pages the talk
// has. It does nothing if none is showing.
void AgreeToEverything(Tour& tour)
{
    while (tour.Showing<TickerTapePopUp>())
        tour.Tap("answer0");
}

// Sacks the manager, hires another from the market and checks that the change outlives a save and
// a reload.
const Journey kReplacingTheManager([](Tour& tour) {
    StartWithMoney(tour);
    // The id is kept instead of a pointer, because the man is looked up again after the reload.
    const int sacked = MyClub()->GetManager()->_staffID;
    tour.OpenTab("Staff.BackRoom");
    tour.TapRow("keyPosts", 0);
    tour.Tap("terminate");
    tour.Tap("answer0");
    tour.AnswerInterruptions();
    tour.Require(!MyClub()->GetPermanentStaffMember(Manager), "the manager has gone");

    tour.OpenTab("Staff.BackRoom");
    // The same row that opened the manager's card now leads to the market, because the post is
    // vacant.
    tour.TapRow("keyPosts", 0);
    tour.Expect<StaffTransferMarket_Panel>();
    // In portrait the filters have to be unfolded before one can be chosen, and folded away again
    // before a candidate is tapped.
    if (tour.IsPortrait())
        tour.Tap("toggleFilter");
    tour.Choose("contract", 2);
    if (tour.IsPortrait())
        tour.Tap("toggleFilter");
    // The man just sacked may himself head the results, and then the second row is taken. There
    // must be a result at all, or `at` throws.
    tour.TapRow("candidates", Panel<StaffTransferMarket_Panel>().Results().at(0)->_staffID == sacked ? 1 : 0);
    // Read from the open card, so the later check is about the man who was really approached.
    const int hired = tour.Expect<StaffSearchDataCard>().StaffMember()->_staffID;
    tour.Tap("approach");
    tour.TapRow("roles", 0);
    AgreeToEverything(tour);
    AgreeContract(tour, "Contract-manager");

    // Noted before the save, so that the values after the reload have something to be compared
    // with.
    const auto [control, wages] = std::pair(User()._managerHireConditions, MyClub()->Staffing().GetTotalStaffWage());
    DataManager::Instance().SaveGame();
    Reload(tour);
    // The sacked man must still be found in the reloaded world, but without a club. The total wage
    // covers the new manager's pay along with the rest of the staff.
    tour.Require(MyClub()->GetManager()->_staffID == hired && !FindStaff(sacked)->GetClub() &&
                     User()._managerHireConditions == control && MyClub()->Staffing().GetTotalStaffWage() == wages,
                 "the new manager and his terms survive a reload");
});

const Journey kBrowsingTheStaffMarket([](Tour& tour) {
    constexpr int kHeadCoaches = 2, kAnyRole = 5;
    tour.StartCareer();
    tour.OpenTab("Staff.Market");
    const auto& market = tour.Expect<StaffTransferMarket_Panel>();
    // A copy of the unfiltered list, to compare with once the filter has changed what the panel
    // holds.
    const std::vector<Staff*> everybody = market.Results();
    if (tour.IsPortrait())
        tour.Tap("toggleFilter");
    tour.Choose("role", kHeadCoaches);
    tour.Require(market.Results() != everybody, "a role narrows the search");
    tour.Choose("role", kAnyRole);
    // Vectors compare element by element, so the same people must come back in the same order.
    tour.Require(market.Results() == everybody, "any role widens it again");
});

// Opens the cards one after another and uses what they offer, checking the effect in the game's
// own data and not just on the screen.
const Journey kEveryCard([](Tour& tour) {
    StartWithMoney(tour);
    Staff& manager = *MyClub()->GetManager();
    manager._personality = 3; // Headstrong: a controlling one never gives way.
    OpenCard(tour, Manager);
    tour.Tap("instruct");
    tour.TapText(Localization::Text("Staff.SuggestTactics"));
    // The enum's index is used as the row, so the dropdown must list the formations in the order
    // of the enum.
    tour.Choose("formation", Index(FormationID::Preset_343));
    tour.Tap("accept");
    // A headstrong manager argues first and is talked round.
    AgreeToEverything(tour);
    tour.AnswerInterruptions();
    tour.Require(manager._preferredFormation == FormationID::Preset_343, "the manager takes the formation he is given");

    Player& injured = *MyClub()->Squad().GetPlayers().front();
    injured.InjurePlayer(5);
    // Read after the injury and before the treatment; the clinic has to bring the number below
    // this.
    const int days = injured.GetDaysLeftUntilRecovery();
    OpenCard(tour, Physiotherapist);
    // Row 0 is taken to be the player injured above, whose days are checked next.
    tour.TapRow("injured", 0);
    tour.Tap("accept");
    tour.Require(injured.GetDaysLeftUntilRecovery() < days, "the clinic shortens the injury");

    // Neither is the injured player at the front of the squad. Their values are set before the
    // sports scientist's card is opened, so that it has both to name.
    Player& tired = *MyClub()->Squad().GetPlayers().at(2);
    Player& rusty = *MyClub()->Squad().GetPlayers().at(5);
    tired._fitness = 60;
    rusty._matchSharpness = 55;
    // The head coach comes last because the steps after the loop go on with his card, which is
    // still open.
    for (const StaffType role : {AcademyManager, HeadScout, CommercialManager, SportsScientist, HeadCoach}) {
        OpenCard(tour, role);
        if (role == SportsScientist)
            tour.Require(tour.Sees(tired._playerName) && tour.Sees(rusty._playerName),
                         "the sports scientist names the tired and the rusty");
        if (role == CommercialManager) {
            tour.Require(tour.Sees(Localization::Text("Fans.NoGameYet")),
                         "before the first gate the commercial manager quotes no average of a game");
            // In portrait his takings lie below his details.
            if (tour.IsPortrait()) {
                tour.ScrollToEnd("body");
                tour.Picture("Card-CommercialManager-takings");
            }
        }
    }
    Staff& coach = *MyClub()->GetStaffMember(HeadCoach);
    tour.Tap("course");
    tour.Tap("accept");
    tour.AnswerInterruptions();
    tour.Require(!OwnStaff::HasCourseOnOffer(coach), "the coach is on his course");
    tour.Tap("training");
    tour.Tap("focus3");
    tour.Tap("intensity2");
    // The button's number is the value stored, so `focus3` must give 3. The choice is kept on the
    // user, not on the coach.
    tour.Require(User().TrainingFocus == 3 && User().trainingIntensity == 2, "training is as chosen");

    // These two screens are opened directly. Nothing is asserted about them: coming to rest gives
    // the tour its look at each.
    Presenter::Current().Open({.screen = Screen::SpecialistTraining, .player = &injured});
    tour.Settle();
    tour.Tap("accept");
    Presenter::Current().Open({.screen = Screen::StaffEditor, .club = MyClub()});
    tour.Settle();
});

// Fills a vacant post with a free agent, then pays an employed coach's club for leave to talk. The
// two ways differ in their first button, `hire` or `compensate`.
const Journey kFillingOtherPosts([](Tour& tour) {
    StartWithMoney(tour);
    // Fired directly rather than through his card, which just serves to make a vacancy. The
    // messages this brings are answered before the tab is opened.
    MyClub()->Staffing().Fire(MyClub()->GetPermanentStaffMember(Physiotherapist), false, false, false);
    Staff& scout = *MyClub()->GetStaffMember(HeadScout);
    scout._contractEndDate = Date(Today().Year() + 1, 5, 1); // Written as the June it runs to.
    tour.AnswerInterruptions();
    tour.OpenTab("Staff.BackRoom");
    // The expected words come from the same date helpers, so the check holds in any language of
    // the tour.
    tour.Require(tour.Sees(Dates::MonthAndYear(Contract::WrittenEnd(scout._contractEndDate))),
                 "a contract that runs out is dated in the language of the tour");
    tour.Picture("Staff_Panel-expiring");
    // A vacant support post leads to a mail, unlike the manager's post, which leads to the market.
    tour.TapRow("supportPosts", 0);
    tour.Expect<MailDisplay_Panel>();
    // Searched for in the whole world. One must exist, as the result is dereferenced unchecked.
    Staff* physio = FirstWhere(
        AllStaff(), [](const Staff* staff) { return staff->IsFreeAgent() && staff->_position == Physiotherapist; });
    Links::OpenStaff(*physio);
    tour.Settle();
    tour.Picture("Candidate-physio");
    tour.Tap("hire");
    tour.AnswerInterruptions();
    // Pointers can be compared here because nothing is reloaded in between.
    tour.Require(MyClub()->GetStaffMember(Physiotherapist) == physio, "the physio starts at once");

    // Picks somebody with whom the payment can go through: he has a club, the approach check
    // raises nothing, and his club would not reject an offer outright. His rating is also held to
    // no more than the manager's.
    Staff* employed = FirstWhere(AllStaff(), [](const Staff* staff) {
        return staff->GetClub() && StaffApproach::IsCandidate(*staff) && staff->_position == HeadCoach &&
               !StaffApproach::CheckApproach(*staff) && staff->GetRating() <= MyClub()->GetManager()->GetRating() &&
               staff->GetCompensationValue(*MyClub()).response != Staff::StaffCompensationResponse::RejectOffer;
    });
    Links::OpenStaff(*employed);
    tour.Settle();
    tour.Tap("compensate");
    tour.Wait(2);
    tour.Picture("StaffAgreeCompensationPopUp");
    tour.Tap("accept");
    // Paying lifts the need for compensation. The journey ends there, before terms are discussed
    // with the coach himself.
    tour.Require(!StaffApproach::NeedsCompensation(*employed), "his club lets him talk");
});

} // namespace

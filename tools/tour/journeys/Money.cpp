// The club's money, its board and its fans, as a director and as a chairman.

#include "game/clubs/finance/Money.h"
#include "base/Format.h"
#include "engine/Window.h"
#include "game/calendar/DateManager.h"
#include "game/calendar/GameController.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/AdvertisingSales.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Staff.h"
#include "game/core/Utils.h"
#include "game/core/World.h"
#include "game/messages/advisor/AdvisorDialogue.h"
#include "game/messages/mail/MailManager.h"
#include "screens/club/BudgetsPanel.h"
#include "screens/club/Investors.h"
#include "screens/club/Ticketing.h"
#include "screens/hub/HubFrame.h"
#include "screens/messages/MailDisplay_Panel.h"
#include "screens/messages/TickerTapePopUp.h"
#include "text/Localization.h"
#include "tour/Tour.h"

#include <ranges>

namespace {

FinanceController& Books()
{
    return MyClub()->Finances();
}

void OpenMail(Tour& tour, MailType type, MailOptions options = {})
{
    options.staff = MyClub()->GetStaffMember(StaffType::CommercialManager);
    options.club = MyClub();
    options.answer = MailAnswer::Due;
    MailManager::AddMail(type, options.staff->_name, options);
    Presenter::Current().Open({.screen = Screen::Inbox, .mail = MailManager::GetMail(type)});
    tour.Settle();
}

/// Taps a button that costs coins, and answers with the price that it showed.
int Buy(Tour& tour, const Node& button)
{
    const int price = button.GetInt("price");
    tour.Require(button.GetText("detail") == Facts::Coins(price), "the price is on the button");
    tour.Tap(button);
    return price;
}

/// The board writes back with each budget as it is and as it would be, and going ahead is answered at once.
void ReadTheOfferOfBiggerBudgets(Tour& tour)
{
    const std::shared_ptr<Mail> offer = MailManager::GetMail(MailType::AllBudgetsIncreaseRequest);
    if (!offer)
        return;
    const int weeklyWages = Books().GetTotalWageBudget() / Money::kWeeksPerYear;
    Presenter::Current().Open({.screen = Screen::Inbox, .mail = offer});
    tour.Settle();
    tour.Expect<MailDisplay_Panel>();
    tour.Require(tour.Sees(Utils::GetFormattedCurrency(weeklyWages)), "the offer gives the wage budget a week");
    tour.Picture("Mail-biggerBudgets");
    tour.Tap("right");
    tour.Expect<TickerTapePopUp>();
    tour.Require(AdvisorDialogue::Instance().GetEntry().panelType == MessageType::BoardBudgetsRaised &&
                     tour.Sees(Utils::GetFormattedCurrency(Books().GetTotalWageBudget() / Money::kWeeksPerYear)),
                 "the board confirms the budgets it has raised");
    tour.Picture("TickerTapePopUp-budgetsRaised");
    tour.AnswerInterruptions();
}

void MoveBudget(Tour& tour)
{
    tour.OpenTab("Budgets");
    // The wages may stand at their cap by now: a step back into the transfer budget leaves room for one.
    tour.Tap("funds/move");
    const Ledger before = Books();
    tour.Tap("wages/move");
    const int moved = before._transferBudget - Books()._transferBudget;
    tour.Require(moved > 0 && Books().GetTotalWageBudget() == before.GetTotalWageBudget() + moved,
                 "money moves to wages");

    // The rest of the budget goes on a fee to another club, as a signing would spend it.
    Club* seller = *std::ranges::find_if(AllClubs(), [](const Club* club) { return club != MyClub(); });
    Books().PayTransferFee(seller, Books().GetRemainingTransferBudget(true), false);
    tour.OpenTab("Budgets");
    tour.Picture("BudgetsPanel-spent");
    const Ledger spentUp = Books();
    tour.Tap("wages/move");
    tour.Expect<NotEnoughFundsPopUp>();
    tour.Tap("cancel");
    tour.Require(Books() == spentUp && tour.Sees(Words("Budgets.NoTransferFunds")),
                 "a refusal says why and changes nothing");
    tour.Tap("askForMore");
    tour.Tap("both");
    tour.Tap("meetBoard");
    tour.AnswerInterruptions();
    ReadTheOfferOfBiggerBudgets(tour);
}

/// In portrait the premium partners lie below the boards.
void PicturePartners(Tour& tour, const std::string& name)
{
    if (!tour.IsPortrait())
        return;
    tour.ScrollToEnd("premium");
    tour.Picture(name);
}

void SignAnAdvertiser(Tour& tour)
{
    Books().ClearAllAdvertiseringSlots();
    Books()._remainingStadiumAdvertisingOffers = 0;
    MailManager::ClearMail(true);
    // A user without coins is refused; afterwards his own coins are his again.
    const int coins = User()._coins;
    User()._coins = 0;
    tour.OpenTab("Advertising.Tab");
    PicturePartners(tour, "StadiumAdvertisingPanel-partners");
    Buy(tour, tour.Row("boards", 0).Find("buy"));
    tour.Require(tour.Sees(Words("Money.NotEnoughCoins")) && !AdvertisingSales::AreAdvertisingOffersPending(),
                 "no coins, no campaign");
    tour.AnswerInterruptions();
    User()._coins = coins;
    const int price = Buy(tour, tour.Row("boards", 0).Find("buy"));
    tour.Require(User()._coins == coins - price && AdvertisingSales::AreAdvertisingOffersPending(),
                 "the campaign costs what it said");

    OpenMail(tour, MailType::AdvertisingOffer, {.value1 = 3, .value2 = 400});
    tour.Tap("right");
    tour.AnswerInterruptions();
    Books()._remainingStadiumAdvertisingOffers = 0;
    // Sold by accepting an offer by mail, for what the tile said the deal was worth.
    const int dealWorth =
        Utils::RoundToSignificantFigure(Books().GetBaseSponsorshipAmount(SponsorshipType::NamingRights, true));
    OpenMail(tour, MailType::NamingRightsOffer, {.value1 = 5, .value2 = dealWorth, .value3 = 2025});
    tour.Tap("right");
    tour.AnswerInterruptions();
    tour.Require(Books().GetSponsor(SponsorshipType::NamingRights) == 5, "the naming rights are sold");
    tour.OpenTab("Advertising.Tab");
    tour.Require(Books().GetStadiumAdvertiser(0) == 3 && !tour.Row("boards", 0).Find("buy").IsVisible(),
                 "a board that is sold shows no price");
    tour.Picture("StadiumAdvertisingPanel-sold");
    PicturePartners(tour, "StadiumAdvertisingPanel-sold-partners");
}

void SetTicketPrices(Tour& tour)
{
    OpenMail(tour, MailType::SetSeasonTicketPrice);
    // The mail says what a season ticket costs now, and the pop-up opens on that same price.
    const std::string seasonTicket = Cash(MyClub()->Finances().GetDefaultSeasonTicketPrice());
    tour.Require(Text(tour.Find("words")).GetText().find(seasonTicket) != std::string::npos,
                 "the mail gives the season ticket's price now");
    tour.Picture("Mail-season-tickets");
    tour.Tap("right");
    tour.Expect<SetTicketPricePopUp>();
    tour.Require(Text(tour.Find("price")).GetText() == seasonTicket, "the pop-up starts from the mail's price");
    tour.Tap("level/less");
    tour.Tap("confirm");
    tour.Require(User().GatePrice() == GatePriceEnum::Decrease1 &&
                     !MailManager::DoesMailExist(MailType::SetSeasonTicketPrice),
                 "setting the season ticket's price answers the mail");

    // Prices change from December on: the season plays on to then, so the books behind the pop-up move with it.
    tour.SkipTo(Date(2022, 12, 1));
    tour.OpenTab("Finances.Tab");
    tour.Tap("changePrice");
    tour.Tap("level/more");
    tour.Back();
    tour.Require(User().GatePrice() == GatePriceEnum::Decrease1, "backing out keeps the price");
    tour.Tap("changePrice");
    tour.Tap("level/more");
    tour.Tap("level/more");
    tour.Picture("SetTicketPricePopUp-steep");
    const std::string shown = Text(tour.Find("price")).GetText();
    tour.Tap("confirm");
    tour.Require(shown == Cash(FinanceController::GetHomeVenueTicketPrice(*MyClub())) &&
                     Text(tour.Find("tickets/price")).GetText() == shown,
                 "the fans pay the price that was shown");
}

const Journey kDirector([](Tour& tour) {
    tour.StartCareer();
    tour.SkipTo(Date(2022, 8, 16));
    for (const char* tab :
         {"Finances.Tab", "Accounts.Title", "Sponsors.Title", "Raise Finance", "Hub.Board", "Hub.Fans"})
        tour.OpenTab(tab);
    tour.OpenTab("Finances.Tab");
    const std::string lastWeek = tour.Find("balance").GetText("note");
    tour.OpenTab("Hub.Fans");
    tour.Tap(tour.Row("campaigns", 0).Find("start"));
    tour.Tap("answer0");
    tour.AnswerInterruptions();
    tour.Require(User().campaignController.socialMediaCampaignRunning && tour.Sees(Words("Fans.Running")),
                 "the campaign starts");
    tour.OpenTab("Activities.Title");
    tour.Tap("investment");
    tour.Expect<InvestmentPanel>();
    tour.Require(HubFrame::Instance()->AreaInView() == Area::Finances, "the investors light up the finances");
    const int coins = User()._coins;
    const std::string price = tour.Row("investors", 0).GetText("coins");
    tour.TapRow("investors", 0);
    tour.Tap("buy");
    tour.Require(FormatNumber(coins - User()._coins, "N0") == price, "an investor costs what his tile says");
    tour.AnswerInterruptions();
    tour.OpenTab("Finances.Tab");
    tour.Require(tour.Find("balance").GetText("note") == lastWeek, "the investor's money rewrites no week gone by");

    for (const auto& [tab, button, role] :
         {std::tuple{"Finances.Tab", "commercialManager", StaffType::CommercialManager},
          {"Hub.Board", "manager", StaffType::Manager}}) {
        tour.OpenTab(tab);
        tour.Tap(button);
        tour.Require(tour.Sees(MyClub()->GetStaffMember(role)->_name), "the button leads to his card");
    }

    MoveBudget(tour);
    SignAnAdvertiser(tour);
});

const Journey kTicketPrices([](Tour& tour) {
    tour.StartCareer();
    // The commercial manager asks for the season ticket's price on 9 June, before the tickets go on sale.
    tour.SkipTo(Date(2022, 6, 9));
    SetTicketPrices(tour);
});

const Journey kManager([](Tour& tour) {
    tour.StartCareer(UserRole::Manager);
    // The board judges him twice, on how he runs the club and on the team's results, and the home page says which is
    // which.
    tour.Require(tour.Sees(Localization::Text("Hub.RunningTheClub")) &&
                     tour.Sees(Localization::Text("Hub.TeamsResults")),
                 "both of the board's figures");
    // The fans judge him on other grounds, and their card names those, not the board's.
    const bool narrow = Window::Instance().IsPortrait();
    tour.Require(tour.Sees(Localization::Text(narrow ? "Hub.FansOnTheClubShort" : "Hub.FansOnTheClub")) &&
                     tour.Sees(Localization::Text(narrow ? "Hub.FansOnTheTeamShort" : "Hub.FansOnTheTeam")),
                 "both of the fans' figures, captioned as the fans judge");
    tour.Picture("HomeScreen_Panel-manager");
    // A bill over the budget by half of what the board lets it go is read as allowed, not as overspent.
    FinanceController& books = MyClub()->Finances();
    const int netWageChanges = books._netWageChanges;
    const float weekly = books.GetTotalWageBill(true) / (1 + MyClub()->GetBudgetMargin() / 2);
    books._netWageChanges = ToInt(weekly * Money::kWeeksPerYear) - books._wageBudget;
    tour.OpenTab("Finances.Tab");
    tour.OpenTab("Area.Home");
    tour.Require(tour.Sees(Localization::Text("Budget.WagesOverAllowed")) &&
                     !tour.Sees(Localization::Text("Budget.WagesOverspent")),
                 "a wage bill within the board's margin reads as allowed");
    tour.Picture("HomeScreen_Panel-within-limit");
    // So is a transfer budget spent past nothing by half of what the board lets it go.
    const int withheld = books._witheldTransfer;
    books._witheldTransfer += books.GetRemainingTransferBudget(true) + MyClub()->GetTransferOverspendAllowed() / 2;
    tour.OpenTab("Finances.Tab");
    tour.OpenTab("Area.Home");
    tour.Require(tour.Sees(Localization::Text("Budget.FundsOverAllowed")) &&
                     !tour.Sees(Localization::Text("Budget.FundsOverspent")),
                 "a transfer budget within the board's margin reads as allowed");
    tour.Picture("HomeScreen_Panel-funds-within-limit");
    for (const std::string tab : {"Finances.Tab", "Budgets", "Hub.Board", "Overview.Tab", "Hub.Fans"}) {
        tour.OpenTab(tab);
        // Every page that gives his two figures names them as the home page does.
        const bool fans = tab == "Hub.Fans";
        if (fans || tab == "Hub.Board" || tab == "Overview.Tab")
            tour.Require(tour.Sees(Localization::Text(fans ? "Hub.FansOnTheClub" : "Board.OnRunningTheClub")) &&
                             tour.Sees(Localization::Text(fans ? "Hub.FansOnTheTeam" : "Board.OnTeamsResults")),
                         "his two figures named on " + tab);
        if (const Node cards = tour.FindOptional("cards"))
            ScrollView(cards).ScrollToEnd();
        tour.Picture(tour.Front()->Name() + "-manager");
    }
    books._netWageChanges = netWageChanges;
    books._witheldTransfer = withheld;
    GameController::Instance().SetClub(nullptr, -1, false, false, UserRole::Director);
    tour.Wait(2);
    tour.AnswerInterruptions();
    Presenter::Current().Open({.screen = Screen::Budgets});
    tour.Settle();
    tour.Require(tour.Sees(Words("Money.NoClub")), "the pages outlive the job");
});

const Journey kChairman([](Tour& tour) {
    // The biggest club that closed last season in the middle band: the bank lends to it, and a week of works on the
    // ground runs it into the red without its books of last season saying otherwise.
    tour.StartCareer(UserRole::Chairman, [] {
        auto middling =
            AllClubs() | std::views::filter([](const Club* club) { return club->Finances()._financialHealth == 3; });
        return *std::ranges::max_element(middling, {}, &Club::_fanbase);
    });
    tour.OpenTab("Budgets");
    const Ledger before = Books();
    tour.Tap("funds/set/more");
    tour.Require(Books()._transferBudget > before._transferBudget &&
                     Books().GetTotalWageBudget() == before.GetTotalWageBudget(),
                 "a chairman sets his own budget");
    const int bill = Books().GetTotalWageBill(true);
    tour.Tap("salaryLevel/more");
    tour.Require(User().DirectorSalary() == 110 && Books().GetTotalWageBill(true) > bill,
                 "and in June his own salary, which the wage bill counts");
    tour.Picture("BudgetsPanel-chairman");
    // Below the budgets: how the salary follows from its level, and what the forecast leaves out so early.
    ScrollView(tour.Find("cards")).ScrollToEnd();
    tour.Picture("BudgetsPanel-chairman-salary");
    tour.OpenTab("Hub.Board");
    tour.Picture("BoardOfDirectorsPanel-chairman");

    // A club run into the red: works on the ground spend all that it has and a fifth of its threshold more, the week's
    // books close on them.
    Books().SpendDevFunds(Books()._balance + Utils::RoundToSignificantFigure(Books().GetThreshold() / 5));
    tour.SkipTo(Today().AddDays(7));
    tour.Require(Books()._balance < 0, "the works have overdrawn the club");
    User().AddCoins(50'000);
    tour.OpenTab("Raise Finance");
    tour.Picture("RaiseFinanceScreenUtil-bank");
    const int coins = User()._coins;
    const std::string offered = Text(tour.Find("shortLoan")).GetText();
    const int fee = Buy(tour, tour.Find("shortLoan/apply"));
    tour.Tap("answer0");
    tour.Require(User()._coins == coins - fee && Cash(User()._bankLoanOutstanding) == offered,
                 "the loan is the one that was offered");
    tour.AnswerInterruptions();
    tour.Require(tour.Sees(Words("Bank.Owed")) && !tour.Sees(Words("Bank.LongLoan")), "there is one loan at a time");

    // A club that took its new chairman in the middle band came with an overdraft; otherwise he asks the bank for one.
    if (tour.FindOptional("overdraft/apply")) {
        Buy(tour, tour.Find("overdraft/apply"));
        tour.Tap("answer0");
        tour.AnswerInterruptions();
    }
    tour.Require(User().GetOverDraftLimit() > 0, "the overdraft is arranged");
    UserMsgData().OverdraftWarningsTriggered = 3;
    tour.OpenTab("Finances.Tab");
    tour.Picture("FinancesPanel-chairman");
    tour.OpenTab("Accounts.Title");
    tour.Picture("FinancialBreakdown_Panel-chairman");
    tour.OpenTab("Raise Finance");
    tour.Require(tour.FindOptional("fundraiser") && tour.FindOptional("injection"),
                 "a club in trouble has its last resorts");
    tour.Picture("RaiseFinanceScreenUtil-trouble");
});

} // namespace

/*
 * Shows ticket prices and demand, and lets the user change the price level. The card's button
 * opens the pop-up through the Presenter. There the steps only move currentTicketPrice, and every
 * text is worked out from that trial level. Confirming hands it to TicketOffice, announces the
 * change and answers the mail that asked for it, if any.
 */
#include "screens/club/Ticketing.h"

#include "base/Enums.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/TicketOffice.h"
#include "game/core/World.h"
#include "game/messages/mail/OpenedMail.h"
#include "text/ScriptLocalization.h"
#include "ui/PanelManager.h"

namespace {

void ShowCrowd(const Meter& meter, int demand, int capacity)
{
    // ShareOf stops at 1, so a demand of 30,000 for 20,000 seats just fills the meter. The text
    // still gives both numbers.
    meter.SetValue(ShareOf(demand, capacity));
    meter.SetText(Localization::Format("Tickets.OfSeats", FormatNumber(demand, "N0"), FormatNumber(capacity, "N0")));
}

} // namespace

SetTicketPricePopUp::SetTicketPricePopUp() : BasePanel("club/TicketPrice")
{
    _level.OnStep([this](int direction) {
        currentTicketPrice = TicketOffice::Step(currentTicketPrice, direction);
        UpdateTicketPriceText();
    });
    OnClick("confirm", [this] { OnSetTicketPrice(); });
}

void SetTicketPricePopUp::ShowTicketPricePopUp(TicketType forTicketType, std::shared_ptr<Mail> ticketMail)
{
    if (!MyClub())
        return;
    // Type and mail are set before the pop-up comes in, because Refresh chooses its description by
    // the type.
    ticketType = forTicketType;
    _mail = std::move(ticketMail);
    BringIn();
}

void SetTicketPricePopUp::Open(const ScreenRequest& request)
{
    // A request that carries a mail is about season tickets, and one without is about the standard
    // price.
    ShowTicketPricePopUp(request.mail ? TicketType::SeasonTicket : TicketType::StandardTicket, request.mail);
}

void SetTicketPricePopUp::Refresh()
{
    if (!MyClub())
        return;
    clubBadge.SetBadge(MyClub());
    clubName.SetText(MyClub()->_clubName);
    descriptionText.SetText(ticketType == TicketType::SeasonTicket ? ScriptLocalization::SeasonTicketPrice()
                                                                   : ScriptLocalization::Average_Ticket_Price());
    // Starting from the price in force drops steps left unconfirmed at an earlier showing.
    currentTicketPrice = User().GatePrice();
    UpdateTicketPriceText();
}

void SetTicketPricePopUp::UpdateTicketPriceText()
{
    const Club* club = MyClub();
    if (!club)
        return;
    // One level gives two prices: the season ticket's depends on the club's finances, the standard
    // one on the level alone.
    ticketPriceText.SetText(Cash(ticketType == TicketType::SeasonTicket
                                     ? club->Finances().GetSeasonTicketPrice(currentTicketPrice)
                                     : ToInt(FinanceController::GetActualTicketPrice(currentTicketPrice))));
    _level.SetText(Localization::Format("Tickets.Level", Index(currentTicketPrice)));
    // At DecreaseMin the step down is switched off, and at IncreaseMax the step up.
    _level.AllowSteps(currentTicketPrice > GatePriceEnum::DecreaseMin, currentTicketPrice < GatePriceEnum::IncreaseMax);
    // Demand is the fanbase times the desire at the trial level: 40,000 fans at 0.5 would want
    // 20,000 seats.
    ShowCrowd(_demand, ToInt(club->_fanbase * club->GetFanDesireForPlayerClub(currentTicketPrice)),
              club->GetCapacity(false));
    _anger.Set("raised", TicketOffice::WouldAngerFans(currentTicketPrice));
}

// The listeners hear of the change before the pop-up is dismissed. The mail comes last, and the
// exchange empties _mail first, so the same mail cannot be answered twice.
void SetTicketPricePopUp::OnSetTicketPrice()
{
    if (MyClub())
        TicketOffice::SetTicketPrice(currentTicketPrice);
    ticketPriceChanged();
    Dismiss();
    // The mail's left button keeps the current price, which is now the new one.
    if (_mail)
        OpenedMail(std::exchange(_mail, nullptr)).OnBack();
}

TicketsCard::TicketsCard(Node node) : Widget(std::move(node))
{
    ticketPriceBtn.OnClick([] { Presenter::Current().Open({.screen = Screen::TicketPrice}); });
}

void TicketsCard::SetClub(const Club& club)
{
    const FinanceController& books = club.Finances();
    const int demand = TicketOffice::GetMatchdayDemand(club);
    const int spare = TicketOffice::GetSpareSeats(club);
    ticketPrices.SetText(Cash(ToInt(FinanceController::GetActualTicketPrice(User().GatePrice()))));
    ticketPriceBtn.SetVisible(TicketOffice::CanChangeMatchdayPrice());
    // Season ticket holders fill seats too, so the meter adds them to the matchday demand: 15,000
    // and 5,000 show as 20,000. The facts below list the two apart.
    ShowCrowd(_crowd, demand + books._seasonTicketSales, club.GetCapacity(false));
    _facts.SetFacts({
        {"Overview.Fanbase", FormatNumber(club._fanbase, "N0")},
        {"Tickets.SeasonTickets", FormatNumber(books._seasonTicketSales, "N0")},
        {"Tickets.Demand", FormatNumber(demand, "N0")},
        // A shortfall is counted in fans who find no seat, not in seats below zero.
        spare >= 0 ? Facts::Fact{"Tickets.Spare", FormatNumber(spare, "N0")}
                   : Facts::Fact{"Tickets.NoSeat", FormatNumber(-spare, "N0"), Tone::Bad},
        // The season tickets are paid for in June, so a season's gate divided by its games is no match's gate.
        MoneyFact("Tickets.GateThisSeason", books._netGateIncome),
    });
}

#pragma once

#include "game/clubs/finance/GatePrice.h"
#include "screens/club/ClubPage.h"
#include "ui/ClubBadge.h"

/// Sets the price level of the club's tickets. Closing it any other way than by its button changes nothing.
class SetTicketPricePopUp : public BasePanel {
public:
    enum class TicketType { StandardTicket, SeasonTicket };

    SetTicketPricePopUp();

    static inline Event<> ticketPriceChanged;

    /// Setting a price answers the mail, if there is one.
    void ShowTicketPricePopUp(TicketType forTicketType, std::shared_ptr<Mail> ticketMail = nullptr);
    void Open(const ScreenRequest& request) override;

private:
    void Refresh() override;
    void UpdateTicketPriceText();
    void OnSetTicketPrice();

    TicketType ticketType = TicketType::StandardTicket;
    std::shared_ptr<Mail> _mail;
    GatePriceEnum currentTicketPrice = GatePriceEnum::Default;

    ClubBadge clubBadge = Find("badge");
    Text clubName = Find("club");
    Text descriptionText = Find("description");
    Text ticketPriceText = Find("price");
    Stepper _level = Find("level");
    Meter _demand = Find("demand");
    Node _anger = Find("anger");
};

/// club/Tickets.qml: the price, the demand and the seats to meet it.
struct TicketsCard : Widget {
    explicit TicketsCard(Node node);

    void SetClub(const Club& club);

    Text ticketPrices = Find("price");
    Button ticketPriceBtn = Find("changePrice");
    Meter _crowd = Find("crowd");
    Facts _facts = Find("facts");
};

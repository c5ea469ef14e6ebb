/*
 * Sells club actions for coins, through a pop-up that describes one offer or through a button that
 * buys at once. An offer's id travels to the pop-up as a number in the screen request: Prepare
 * turns it back into an offer, Refresh draws that offer against the user's balance, and
 * PurchasePressed buys it. Offers come from StoreManager by id, while the figures of an investment
 * come from Boosts.
 */
#include "screens/season/PurchasePopup.h"

#include "base/DebugLog.h"
#include "base/Enums.h"
#include "base/Log.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/World.h"
#include "game/rewards/Boosts.h"
#include "screens/career/Facts.h"
#include "text/ScriptLocalization.h"

namespace {

using PurchaseID = StoreManager::PurchaseID;
using enum StoreManager::PurchaseID;

struct OfferIcon {
    PurchaseID id;
    const char* icon;
};

// Rows are found by id, so their order is free.
constexpr OfferIcon kIcons[] = {
    {FitnessCamp, "spa"},
    {MoraleCamp, "emoji_people"},
    {PRCampaign, "campaign"},
    {TicketSalesBoost, "local_activity"},
    {FanbaseIncrease, "groups"},
    {ClubRepBoost, "trending_up"},
    {BillionaireInvestment, "diamond"},
    {SquadRehabilitation, "healing"},
    {LuxuryRetreat, "beach_access"},
    {ManagerAwayTrip, "flight_takeoff"},
    {GlobalInvestment, "public"},
    {LocalInvestment, "storefront"},
    {SupportersInvestment, "volunteer_activism"},
    {CelebrityInvestment, "star"},
    {MultiMillionareInvestment, "business_center"},
};

// An investment's text is built from its own figures. The other offers use their stored text, but
// only for a user with a club; the empty string otherwise makes Refresh hide the line.
std::string InfoOf(const StoreManager::CurrencyPurchase& offer)
{
    const auto investment = Boosts::InvestmentOf(offer._type);
    if (!investment)
        return MyClub() ? offer._info : "";
    const std::string funds = Utils::GetFormattedCurrency(investment->addedFunds);
    // An investor who leaves the wage cap alone is not said to raise it by nothing.
    if (investment->wageCapIncrease == 0)
        return Localization::Format("Boost.InvestorNoCap", funds, investment->fanbase);
    return ScriptLocalization::InvestmentBoostInfoNEW(funds, funds, investment->wageCapIncrease, investment->fanbase);
}

} // namespace

PurchasePopup::PurchasePopup() : BasePanel("season/Purchase")
{
    _buy.OnClick([this] { PurchasePressed(); });
    OnClick("earnCoins", [this] {
        Dismiss();
        Presenter::Current().Open({.screen = Screen::EarnCoins});
    });
}

// An id without a row gives an empty string, never null, so callers can pass the result straight
// on.
const char* PurchasePopup::IconOf(PurchaseID id)
{
    const OfferIcon* row = FindRow(kIcons, &OfferIcon::id, id);
    return row ? row->icon : "";
}

void PurchasePopup::SetPurchaseType(PurchaseID id)
{
    _offer = StoreManager::GetPurchaseData(id);
}

void PurchasePopup::Prepare(const ScreenRequest& request)
{
    // The number must be an id's index, as PurchasePopup_Button::SetOffer puts it in the request.
    SetPurchaseType(static_cast<PurchaseID>(request.value));
}

void PurchasePopup::Refresh()
{
    Root().Set("title", _offer._name);
    Text(Find("description")).SetText(_offer._description);
    Text(Find("info")).SetTextOrHide(InfoOf(_offer));

    // The manager's portrait replaces the icon for his away trip. Without a club there is no
    // manager to show, and the icon stays.
    const Staff* traveller = MyClub() && _offer._type == ManagerAwayTrip ? MyClub()->GetManager() : nullptr;
    _portrait.SetVisible(traveller != nullptr);
    if (traveller)
        _portrait.SetStaff(*traveller);
    Root().Set("iconName", traveller ? "" : IconOf(_offer._type));

    const auto activity = StoreManager::GetActivity(_offer._type);
    // Squad rehabilitation gets no effects bar even when it has an activity, and without a club no
    // offer gets one.
    const bool isTrip = MyClub() && activity && _offer._type != SquadRehabilitation;
    _activityBar.SetVisible(isTrip);
    if (isTrip)
        _activityBar.SetActivity(*activity);

    // At a price of 500, a balance of 350 lacks 150: the refusal names 150 and buying is off. A
    // balance of 500 lacks 0 and one of 800 lacks -300, and both can buy.
    const int lacking = _offer.GetPrice() - User().GetCoinBalance();
    Text(Find("cost")).SetText(FormatNumber(_offer.GetPrice(), "N0"));
    Text(Find("refusal"))
        .SetTextOrHide(lacking > 0 ? Localization::Format("Boost.Lacking", Facts::Coins(lacking)) : "");
    _buy.SetEnabled(lacking <= 0);
    Find("earnCoins").SetVisible(lacking > 0 && Presenter::Current().Has(Screen::EarnCoins));
}

void PurchasePopup::PurchasePressed()
{
    if (!IsCurrent())
        return;
    // A refused purchase leaves the pop-up open and reuses the line for missing coins. The next
    // Refresh writes over it.
    if (!StoreManager::MakeCurrencyPurchase(_offer)) {
        Text(Find("refusal")).SetTextOrHide(Localization::Text("Boost.Refused"));
        return;
    }
    Log::Info("Purchase successful");
    Dismiss();
    // The offer is read after Dismiss, so dismissing must not destroy the panel.
    Boosts::Acknowledge(_offer._type);
}

void PurchasePopup_Button::SetOffer(PurchaseID id) const
{
    const StoreManager::CurrencyPurchase offer = StoreManager::GetPurchaseData(id);
    const auto investment = Boosts::InvestmentOf(id);
    // For these three investors the price's place shows the rise in the wage cap. Other offers,
    // smaller investments included, show their coins there.
    const bool raisesWageCap =
        investment && IsOneOf(id, BillionaireInvestment, GlobalInvestment, MultiMillionareInvestment);
    SetText(offer._name);
    SetIcon(PurchasePopup::IconOf(id));
    Set("about",
        investment ? ScriptLocalization::BoostsAvailableFundsAmount(Utils::GetFormattedCurrency(investment->addedFunds))
                   : offer._description);
    Set("price", raisesWageCap ? Localization::Format("Wage Cap Boost", investment->wageCapIncrease)
                               : Facts::Coins(offer.GetPrice()));
    // Only the id is kept, so the pop-up looks the offer up again when it opens.
    OnClick([id] { Presenter::Current().Open({.screen = Screen::Purchase, .value = Index(id)}); });
}

void PurchaseButton::SetProduct(PurchaseID id, std::function<void()> bought) const
{
    const StoreManager::CurrencyPurchase offer = StoreManager::GetPurchaseData(id);
    // An offer without a name leaves the button's present caption.
    if (!offer._name.empty())
        SetText(offer._name);
    Set("detail", Facts::Coins(offer.GetPrice()));
    SetEnabled(User().CanAfford(offer.GetPrice()));
    // The handler keeps its own copy of the offer, the same one that set the shown price. The
    // callback runs only after a purchase that succeeded; a failed one is just logged.
    OnClick([offer, bought = std::move(bought)] {
        if (StoreManager::MakeCurrencyPurchase(offer))
            bought();
        else
            Log::Debug("Can't afford");
    });
}

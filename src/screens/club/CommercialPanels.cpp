/*
 * Fills two pages from the club's books: the sponsorship deals with their revenue, and the
 * advertising spaces at the ground with a button to sell them. ClubPage's Refresh calls Show once
 * it has a club. On the advertising page, ShowSpace writes what sold and vacant tiles have in
 * common and its callers then overwrite some of those texts, so it has to run first. The sales are
 * tallied while the tiles are drawn, which is why the totals are written last. A campaign that
 * starts redraws the page through Refresh.
 */
#include "screens/club/CommercialPanels.h"

#include "base/Enums.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/AdvertisingSales.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/clubs/finance/Money.h"
#include "game/clubs/finance/SponsorshipManager.h"
#include "game/rewards/StoreManager.h"
#include "text/Dates.h"
#include "text/ScriptLocalization.h"

namespace {

using PurchaseID = StoreManager::PurchaseID;

constexpr std::array kMainDeals = {SponsorshipType::Kit, SponsorshipType::ShirtS, SponsorshipType::Partner1,
                                   SponsorshipType::Partner2, SponsorshipType::Partner3};
// Relies on max coming straight after the last partner, so that its index is their number. The
// space added below is the ground's name.
constexpr int kPartners = Index(PremiumAdvertisingType::max);
constexpr int kPremiumSpaces = kPartners + 1;

// Gives an empty text for a vacant deal, which has no end date to show.
std::string Expiry(const FinanceController& books, SponsorshipType type)
{
    if (books.GetSponsor(type) == kNoSponsor)
        return {};
    return Localization::Format("Sponsors.Until", Dates::Medium(books.GetSponsorExpiry(type)));
}

} // namespace

void CommercialSponsorshipPanel::Show(Club& club)
{
    const FinanceController& books = club.Finances();
    _kit.SetShirt(club.GetHomeKit());
    shirtSponsorImageLarge.SetHoarding(books.GetSponsor(SponsorshipType::ShirtS));
    _deals.SetListData(kMainDeals, [&](const Text& row, SponsorshipType type) { SetSponsorInfo(row, club, type); });

    int deals = 0;
    for (const SponsorshipType type : kMainDeals)
        Money::Add(deals, books.GetSponsorshipRevenue(type, true));
    // Naming rights count with the adverts here and not with the main deals, which is why
    // kMainDeals leaves them out.
    int adverts = books.GetSponsorshipRevenue(SponsorshipType::NamingRights, true);
    for (int slot = 0; slot < Ledger::kAdvertisingSlots; ++slot)
        Money::Add(adverts, books.GetStadiumAdvertiserRevenue(slot));

    // The total is asked of the books, with max in place of a single type, and is not added up
    // from the two amounts. Both meters show their share of it.
    const int total = books.GetSponsorshipRevenue(SponsorshipType::max, true);
    SponsorshipRevenue.SetText(Cash(total));
    // The pairs hold copies of the meters, so this relies on a copy writing to the same item on
    // the page.
    for (const auto& [meter, amount] : {std::pair{mainSponsorsRevenue, deals}, {adRevenue, adverts}}) {
        meter.SetText(Cash(amount));
        meter.SetValue(ShareOf(amount, total));
    }
}

// Fills a row for a vacant deal too: the expiry is then blank and the revenue is put at 0 without
// asking the books.
void CommercialSponsorshipPanel::SetSponsorInfo(const Text& row, const Club& club, SponsorshipType type)
{
    const FinanceController& books = club.Finances();
    const int sponsor = books.GetSponsor(type);
    SponsorLogo(row.Find("logo")).SetSponsor(sponsor);
    row.Set("deal", SponsorshipManager::GetSponsorShipTypeString(type));
    row.Set("sponsor", SponsorshipManager::GetSponsorName(sponsor));
    row.Set("expiry", Expiry(books, type));
    row.Set("revenue", Cash(sponsor == kNoSponsor ? 0 : books.GetSponsorshipRevenue(type, true)));
}

// A space is in one of three states. Sold, it shows its income and no button; vacant with offers
// on their way, it shows a note and no button, so that a second campaign is not bought meanwhile;
// vacant without offers, it shows the button and its price.
void StadiumAdvertisingTile::ShowSpace(int sponsor, int amount, bool offersPending, int price) const
{
    const bool sold = sponsor != kNoSponsor;
    // Undoes SetUnavailable, in case the tile was last drawn locked.
    Set("locked", false);
    adLogo.SetHoarding(sponsor);
    Set("income", sold ? Cash(amount) : "");
    costImage.SetVisible(!sold && !offersPending);
    costImage.SetPrice(price);
    Set("note", !sold && offersPending ? Localization::Text("Advertising.OffersComing") : "");
}

void StadiumAdvertisingTile::SetAdvertiser(int sponsor, int amount, bool offersPending) const
{
    ShowSpace(sponsor, amount, offersPending, StoreManager::GetBasePrice(PurchaseID::StadiumAdvertisingPush));
    Set("vacancy", ScriptLocalization::Available());
}

// Clears what ShowSpace may have left on the tile, and uses the note to say what would open the
// space.
void StadiumAdvertisingTile::SetUnavailable() const
{
    Set("locked", true);
    adLogo.SetHoarding(kNoSponsor);
    costImage.SetVisible(false);
    Set("income", "");
    Set("note", ScriptLocalization::StadiumUpgradeRequired());
}

void StadiumAdvertisingTile::SetPremiumAdvertiser(int sponsor, int amount, bool offersPending, int basePrice,
                                                  int possibleIncome, const std::string& expirystring) const
{
    ShowSpace(sponsor, amount, offersPending, basePrice);
    Set("vacancy", ScriptLocalization::PotentialIncome(Cash(possibleIncome)));
    // Has to follow ShowSpace, which blanks the note of a sold space. The partners pass no expiry,
    // so theirs stays blank.
    if (sponsor != kNoSponsor)
        Set("note", expirystring);
}

// A vacant space adds neither to the count nor to the revenue, whatever amount comes with it.
void StadiumAdvertisingPanel::Sales::Add(int sponsor, int amount)
{
    if (sponsor == kNoSponsor)
        return;
    ++sold;
    Money::Add(revenue, amount);
}

void StadiumAdvertisingPanel::Show(Club& club)
{
    const Sales boards = ShowBoards(club);
    const Sales premium = ShowPremiumSpaces(club);
    // Boards sold are set against the slots the club has now, not against the tiles drawn, since
    // the locked ones cannot be sold.
    _boardSales.SetText(Localization::Format("Advertising.Sold", boards.sold,
                                             club.Finances().GetNumStadiumAdvertisingSlots(), Cash(boards.revenue)));
    _premiumSales.SetText(
        Localization::Format("Advertising.Sold", premium.sold, kPremiumSpaces, Cash(premium.revenue)));
    Root().Set("subtitle", club.GetGroundName());
    totalRevenue.SetText(Cash(Money::Sum(boards.revenue, premium.revenue)));
}

StadiumAdvertisingPanel::Sales StadiumAdvertisingPanel::ShowBoards(const Club& club)
{
    const FinanceController& books = club.Finances();
    Sales sales;
    // Draws a tile for each board the ledger has room for and locks those beyond the club's own
    // slots. With 6 slots, tiles 0 to 5 can be sold and tile 6 onwards is locked, with no purchase
    // attached and nothing added to the sales.
    advertisingTiles.Show(Ledger::kAdvertisingBoards, [&](const StadiumAdvertisingTile& tile, int slot) {
        if (slot >= books.GetNumStadiumAdvertisingSlots())
            return tile.SetUnavailable();
        const int sponsor = books.GetStadiumAdvertiser(slot);
        const int revenue = books.GetStadiumAdvertiserRevenue(slot);
        tile.SetAdvertiser(sponsor, revenue, AdvertisingSales::AreAdvertisingOffersPending());
        sales.Add(sponsor, revenue);
        // The slot is captured by value, because the button is pressed after this call has ended.
        Sell(tile, [slot] { return AdvertisingSales::OnSelectAdvertising(slot); });
    });
    return sales;
}

StadiumAdvertisingPanel::Sales StadiumAdvertisingPanel::ShowPremiumSpaces(const Club& club)
{
    const FinanceController& books = club.Finances();
    Sales sales;
    const auto showPartner = [&](const StadiumAdvertisingTile& tile, PremiumAdvertisingType type) {
        const int sponsor = books.GetStadiumAdvertiser(type);
        const int revenue = books.GetStadiumAdvertiserRevenue(type);
        // Any type but DigitalPartner is priced as the scoreboard partner, so a further type needs
        // a case of its own here.
        const PurchaseID campaign =
            type == PremiumAdvertisingType::DigitalPartner ? PurchaseID::DigitalPartner : PurchaseID::ScoreboardPartner;
        tile.Set("heading", SponsorshipManager::GetPremiumAdTypeString(type));
        tile.SetPremiumAdvertiser(sponsor, revenue, AdvertisingSales::ArePremiumAdvertisingOffersPending(type),
                                  StoreManager::GetBasePrice(campaign), books.GetPremiumSponsorshipAmount(type, true));
        sales.Add(sponsor, revenue);
        Sell(tile, [type] { return AdvertisingSales::OnSelectPremiumAdvertising(type); });
    };
    const auto showNamingRights = [&](const StadiumAdvertisingTile& tile) {
        constexpr SponsorshipType naming = SponsorshipType::NamingRights;
        const int revenue = books.GetSponsorshipRevenue(naming, true);
        const int dealWorth = Utils::RoundToSignificantFigure(books.GetBaseSponsorshipAmount(naming, true));
        tile.Set("heading", SponsorshipManager::GetSponsorShipTypeString(naming));
        // Comes before the branches below, which replace the vacancy text of an unsold name, or
        // the income and note of a sold one.
        tile.SetPremiumAdvertiser(books.GetSponsor(naming), revenue, AdvertisingSales::AreNamingRightsOffersPending(),
                                  StoreManager::GetBasePrice(PurchaseID::NamingRights), dealWorth,
                                  Expiry(books, naming));
        // A naming-rights deal runs for seasons and pays a share of its value in each: the tile says which is which.
        if (books.GetSponsor(naming) == kNoSponsor) {
            tile.Set("vacancy", Localization::Format("Advertising.DealWorth", Cash(dealWorth)));
        } else {
            tile.Set("income", Localization::Format("Advertising.ASeason", Cash(revenue)));
            // For naming rights this entry is shown as the worth of the whole deal, while the
            // income above is one season's part.
            tile.Set("note",
                     Localization::Format("Advertising.WholeDeal", Cash(books._sponsorshipRevenueWeekly[Index(naming)]),
                                          Dates::Medium(books.GetSponsorExpiry(naming))));
        }
        sales.Add(books.GetSponsor(naming), revenue);
        Sell(tile, AdvertisingSales::OnSelectNamingRights);
    };
    // The tile's index doubles as the partner's enum value, so the partners must be numbered from
    // 0 without gaps. With two partners, tiles 0 and 1 are theirs and tile 2 is the ground's name.
    premiumAdvertisingTiles.Show(kPremiumSpaces, [&](const StadiumAdvertisingTile& tile, int i) {
        i < kPartners ? showPartner(tile, static_cast<PremiumAdvertisingType>(i)) : showNamingRights(tile);
    });
    return sales;
}

// The button keeps startCampaign, so it must not refer to locals of the method that draws the
// tiles. The page is redrawn only when it returns true; otherwise the tiles stay as they are.
void StadiumAdvertisingPanel::Sell(const StadiumAdvertisingTile& tile, std::function<bool()> startCampaign)
{
    tile.costImage.OnBuy([this, startCampaign = std::move(startCampaign)] {
        if (startCampaign())
            Refresh();
    });
}

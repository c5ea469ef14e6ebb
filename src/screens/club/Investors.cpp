/*
 * Fills a tile for each investor with what his money would bring and its price in coins, and
 * closes the tiles that the caller's lockOf gives a reason for. The tiles hold no rule on who is
 * willing to invest; InvestmentPanel brings its own.
 */
#include "screens/club/Investors.h"

#include "game/clubs/Club.h"
#include "game/clubs/finance/Bank.h"
#include "game/clubs/finance/FinanceController.h"
#include "text/Localization.h"

namespace {

using PurchaseID = StoreManager::PurchaseID;
using InvestmentType = FinanceController::InvestmentType;

// Ties the store's name for an investor to the one the books use, since the price comes from the
// first and the gain from the second.
struct Investor {
    PurchaseID offer;
    InvestmentType type;
};

constexpr std::array kInvestors = {
    Investor{PurchaseID::LocalInvestment, InvestmentType::Local},
    Investor{PurchaseID::SupportersInvestment, InvestmentType::Supporters},
    Investor{PurchaseID::CelebrityInvestment, InvestmentType::Celebrity},
    Investor{PurchaseID::GlobalInvestment, InvestmentType::Global},
    Investor{PurchaseID::MultiMillionareInvestment, InvestmentType::MultiMillionaire},
    Investor{PurchaseID::BillionaireInvestment, InvestmentType::Billionaire},
};

} // namespace

void InvestorTiles::SetClub(const Club& club, bool open, const char* (*lockOf)(PurchaseID))
{
    SetListData(kInvestors, [&](const PurchasePopup_Button& tile, const Investor& investor) {
        const FinanceController::InvestmentIncrease gain = club.Finances().GetInvestmentIncrease(investor.type);
        // With open false, lockOf is not asked, so the tiles are disabled without a reason on
        // them.
        const char* lock = open ? lockOf(investor.offer) : nullptr;
        tile.SetOffer(investor.offer);
        tile.Set("fans", Localization::Format("Investors.Fans", gain.fanbase));
        tile.Set("raisesCap", gain.wageCapIncrease > 0);
        tile.Set("coins", FormatNumber(StoreManager::GetPurchaseData(investor.offer).GetPrice(), "N0"));
        tile.Set("lock", lock ? Localization::Text(lock) : "");
        tile.SetEnabled(open && !lock);
    });
}

void InvestmentPanel::Show(Club& club)
{
    // Must capture nothing, as lockOf is a plain function pointer. Here only the billionaire can
    // stay away.
    _investors.SetClub(club, true, [](PurchaseID id) {
        return id == PurchaseID::BillionaireInvestment && !Bank::IsBillionaireInterested() ? "Investors.TooRich"
                                                                                           : nullptr;
    });
}

/*
 * Offers the ways to a first job: the vacancies, a club of one's own, any club for a price, or a
 * themed search. The buttons look up the panel they lead to only when clicked. `Refresh` sets the
 * price and the list of themes, and is tied to the user's `BadgeChanged` as well.
 */
#include "screens/career/CareerOptionsPanel.h"

#include "game/career/ZEFUser.h"
#include "game/core/World.h"
#include "game/rewards/StoreManager.h"
#include "screens/career/ClubCreation_Panel.h"
#include "screens/career/JobsScreen_Panel.h"
#include "screens/career/TitleQuestions.h"
#include "text/Localization.h"
#include "ui/PanelManager.h"

namespace {

StoreManager::CurrencyPurchase AnyClubOffer()
{
    return StoreManager::GetPurchaseData(StoreManager::PurchaseID::ChooseAnyClubMode);
}

} // namespace

CareerOptionsPanel::CareerOptionsPanel() : BasePanel("career/CareerOptions")
{
    OnClick("vacancies", [] { Panel<JobsScreen_Panel>().OnCarrerMode(JobSearch::CareerModeSelection::Standard); });
    OnClick("ownClub", [] { Panel<ClubCreation_Panel>().BringIn(); });
    _anyClub.OnClick([this] { OnChooseAnyClub(); });
    // The panel can be built before there is a user, and then there is no event to follow.
    if (HasUser())
        RefreshOn(User().BadgeChanged);
}

void CareerOptionsPanel::Refresh()
{
    _user.ShowUser();
    const bool paid = User().AnyClubModePurchased;
    _anyClub.Set("price", paid ? "" : Facts::Coins(AnyClubOffer().GetPrice()));
    // Once paid for, the choice stays open whatever the balance; until then a balance that cannot
    // cover the price disables it.
    _anyClub.SetEnabled(paid || User().CanAfford(AnyClubOffer().GetPrice()));
    _searches.SetListData(JobsScreen_Panel::kThemes, [](Button& tile, const JobsScreen_Panel::Theme& theme) {
        tile.SetText(Localization::Text(theme.term));
        tile.SetIcon(theme.icon);
        // A theme's description has its own text key, the theme's term followed by "About".
        tile.Set("about", Localization::Text(std::string(theme.term) + "About"));
        tile.OnClick([mode = theme.mode] { Panel<JobsScreen_Panel>().OnCarrerMode(mode); });
    });
}

void CareerOptionsPanel::OnBack()
{
    Panel<QuitWarning>().BringIn();
}

void CareerOptionsPanel::OnChooseAnyClub()
{
    // The order matters: whoever has paid skips the purchase and is not charged again. A purchase
    // that fails leaves the player on this panel.
    if (User().AnyClubModePurchased || StoreManager::MakeCurrencyPurchase(AnyClubOffer()))
        Panel<JobsScreen_Panel>().OnChooseAnyClub();
}

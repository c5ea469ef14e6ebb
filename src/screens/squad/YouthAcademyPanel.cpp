/*
 * Runs the academy page: the manager's card, a list of first- and second-year scholars, and the
 * details of the one selected. Refresh draws the page, OnSelectPlayer moves the selection and
 * fills the details, and OnPromote promotes the selected scholar and rebuilds the list. They share
 * selectedPlayer, which is null while nobody is chosen.
 */
#include "screens/squad/YouthAcademyPanel.h"

#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/squad/YouthManager.h"
#include "screens/Links.h"
#include "text/Localization.h"
#include "text/ScriptLocalization.h"

YouthAcademyPanel::YouthAcademyPanel() : BasePanel("squad/Academy")
{
    OnClick("promote", [this] { OnPromote(); });
    OnClick("viewProfile", [this] {
        if (selectedPlayer)
            Links::OpenPlayer(*selectedPlayer);
    });
}

void YouthAcademyPanel::Refresh()
{
    if (!MyClub())
        return GoToLastPanel();
    ShowManager(*MyClub());
    ShowPlayers();
}

void YouthAcademyPanel::OnBack()
{
    // Where the details lie over the list, going back clears the selection and stays on the page.
    if (Root().GetBool("detailsCoverList"))
        OnSelectPlayer(nullptr);
    else
        BasePanel::OnBack();
}

void YouthAcademyPanel::ShowManager(const Club& club) const
{
    // The club must have an academy manager by the time this runs.
    const Staff& manager = *club.GetStaffMember(StaffType::AcademyManager);
    const Figures card = Find("manager");
    Avatar(card.Find("avatar")).SetStaff(manager);
    RatingColour(card.Find("rating")).SetRating(manager.GetRating());
    RatingColour(card.Find("academyRating")).SetRating(club.GetAcademyRating());
    card.Put("name", manager._name);
    card.Put("ways", Localization::Format("Academy.Ways", Utils::GetPersonalityString(manager._personality),
                                          Utils::GetFormationString(manager._preferredFormation),
                                          Utils::GetPlayingStyleString(manager.GetPreferredPlaystyle(false))));
}

void YouthAcademyPanel::ShowPlayers()
{
    std::vector<Player*> scholars;
    Append(scholars, YouthManager::firstYearScholars);
    Append(scholars, YouthManager::secondYearScholars);
    // Empty places in the year lists must go before the rows are drawn, as each row dereferences
    // its scholar.
    std::erase(scholars, nullptr);

    // Clears the selection first, so that the new rows start with none marked and a scholar who
    // has left the list does not stay selected.
    OnSelectPlayer(nullptr);
    youthPlayers.SetListData(scholars, [this](const PlayerLine& row, Player* scholar) {
        row.Draw(*scholar);
        // The rows have no headings, so the age says what it is.
        row.Put("age", ScriptLocalization::Aged() + " " + std::to_string(scholar->GetAge()));
        row.Set("secondYear", scholar->_clubID == kSecondYearScholarClub);
        row.Set("selected", scholar == selectedPlayer);
        row.OnClick([this, scholar] { OnSelectPlayer(scholar); });
    });
}

void YouthAcademyPanel::OnSelectPlayer(Player* player)
{
    selectedPlayer = player;
    // Runs the rows again so that the mark follows selectedPlayer, which has to be set before
    // this.
    youthPlayers.Refill();
    Root().Set("chosen", player != nullptr);
    if (!player)
        return;
    Root().Set("mature", player->_clubID == kSecondYearScholarClub);
    _details.Draw(*player);
    _details.Put("about", Localization::Format("Academy.About", player->GetRoleString(), player->GetAge(),
                                               Utils::GetNationality(player->_countryID)));
    _skills.SetPlayer(*player);
    _character.SetPlayer(*player, true);
}

void YouthAcademyPanel::OnPromote()
{
    if (!selectedPlayer)
        return;
    // His signing-on fee and his agent's fee come out of the transfer budget: the notice says how much went.
    const FinanceController& finances = MyClub()->Finances();
    // Read before the promotion, as the cost shown is the difference: 500,000 before and 420,000
    // after makes 80,000.
    const int budgetBefore = finances.GetRemainingTransferBudget(true);
    YouthManager::Promote(*selectedPlayer);
    Presenter::Current().ShowNotification(
        Localization::Format("Academy.Promoted", selectedPlayer->_playerName),
        Localization::Format("Academy.PromotedTerms", Utils::GetFormattedCurrency(selectedPlayer->_wages),
                             Utils::GetFormattedCurrency(budgetBefore - finances.GetRemainingTransferBudget(true))),
        false);
    // Comes last, because it clears selectedPlayer, which the notice still needs for the name and
    // the wages.
    ShowPlayers();
}

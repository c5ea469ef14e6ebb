/*
 * Fills one layout for two payments: ending a contract, and compensating another club for a member
 * of its staff. Each showing works out the sum, sets the speaker, the words and the captions, ties
 * the accept button to the person in question and only then brings the panel in. Settlements is
 * called from the accept handlers alone; the back button just closes the panel.
 */
#include "screens/transfers/SettlementPopUps.h"

#include "game/calendar/DateManager.h"
#include "game/clubs/Club.h"
#include "game/clubs/board/BoardNotices.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/SquadController.h"
#include "game/squad/staff/StaffController.h"
#include "game/squad/talks/Settlements.h"
#include "text/ScriptLocalization.h"
#include "ui/Figures.h"

namespace {

namespace T = ScriptLocalization;
using Utils::GetFormattedCurrency;

void ShowSum(const Figures& page, std::string_view person, std::string_view detail, int amount)
{
    page.Put("person", person);
    page.Put("detail", detail);
    page.Put("amount", GetFormattedCurrency(amount));
}

} // namespace

StaffTerminateContractPopUp::StaffTerminateContractPopUp() : TalksPopUp("transfers/Settlement")
{
    backButton.OnClick([this] { Dismiss(); });
}

void StaffTerminateContractPopUp::ShowFor(Staff& staff)
{
    // The severance is asked of the user's club, which must exist; the player's overload calls a
    // static function and needs no club for it.
    Show(staff, staff._name, staff._wage, MyClub()->Staffing().GetDefaultSeverence(staff));
}

void StaffTerminateContractPopUp::ShowFor(Player& player)
{
    Show(player, player._playerName, player._wages, SquadController::GetDefaultSeverence(player));
}

// One body serves staff and players. The name and the wage come as arguments because the two types
// call those fields by different names.
template <class Person>
void StaffTerminateContractPopUp::Show(Person& person, const std::string& name, int wage, int compensationAmount)
{
    // Tested before anything is filled in, so out of season the panel is neither changed nor
    // brought in.
    if (DateManager::IsOutOfSeason())
        return WarnFromBoard(T::NoTransactions());
    Root().Set("title", Localization::Text("Talks.PayOff"));
    SetSpeaker(Utils::GetAgentAvatar(person), Utils::GetAgentName(person), Localization::Text("Talks.Agent"));
    Say(T::TerminateClientContract(person.GetRemainingContractMonths()));
    ShowSum(Root(), name, T::WageHeader(GetFormattedCurrency(wage)), compensationAmount);
    SetButtons(T::Reject(), T::Accept());
    // Set at each showing because it is bound to this person. It holds him by reference, so he
    // must still exist when the button is pressed.
    acceptButton.OnClick([this, &person] {
        Dismiss();
        Presenter::Current().Open({.screen = Screen::Home});
        Settlements::PayOff(person);
    });
    BringIn();
}

StaffAgreeCompensationPopUp::StaffAgreeCompensationPopUp() : TalksPopUp("transfers/Settlement")
{
    backButton.OnClick([this] { Dismiss(); });
}

void StaffAgreeCompensationPopUp::ShowFor(Staff& staff)
{
    // Worked out once and captured by value below, so the sum offered is the one the user was
    // shown, even if a new valuation would differ.
    const int compensationAmount = staff.GetCompensationValue(*MyClub()).amount;
    Root().Set("title", Localization::Text("Talks.Compensation"));
    SetSpeaker(AvatarSeed::GetSeedForBoard(MyClub()), MailManager::GetFromMyClubAddress(), MyClub()->_clubName);
    Say(T::StaffUnderContractDiscussedCompensation(GetFormattedCurrency(compensationAmount)));
    ShowSum(Root(), T::ForHeader(staff._name), staff.GetClub()->_clubName, compensationAmount);
    // The user is the one who pays here: the buttons say what he does with the sum.
    SetButtons(Localization::Text("Talks.DontOffer"), Localization::Text("Talks.OfferThisSum"));
    acceptButton.OnClick([this, &staff, compensationAmount] {
        Dismiss();
        Settlements::OfferCompensation(staff, compensationAmount);
    });
    BringIn();
}

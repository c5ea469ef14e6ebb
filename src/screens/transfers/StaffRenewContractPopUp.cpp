#include "screens/transfers/StaffRenewContractPopUp.h"

#include "engine/Window.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/MessageSubjects.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "screens/squad/PlayerLine.h"
#include "text/Dates.h"
#include "text/ScriptLocalization.h"
#include "ui/Indicators.h"
#include "ui/PanelManager.h"

namespace {

namespace T = ScriptLocalization;
using Utils::GetFormattedCurrency;

constexpr float kAgentsSecondsPerLetter = 0.013f;

} // namespace

StaffRenewContractPopUp::StaffRenewContractPopUp() : TalksPopUp("transfers/Contract")
{
    speechText.secondsPerLetter = kAgentsSecondsPerLetter;
    const auto drive = [this](const Stepper& stepper, void (ContractNegotiation::*step)(int)) {
        stepper.OnStep([this, step](int direction) {
            (*_talks.*step)(direction);
            ShowOffer();
        });
    };
    drive(wageOfferText, &ContractNegotiation::StepWage);
    drive(signingFeeOfferText, &ContractNegotiation::StepSigningFee);
    drive(termOfferText, &ContractNegotiation::StepTerm);
    acceptButton.OnClick([this] { OnAccept(); });
    backButton.OnClick([this] { OnBack(); });
}

void StaffRenewContractPopUp::Open(const ScreenRequest& request)
{
    if (!MyClub() || (!request.player && !request.staff))
        return;
    if (request.player)
        _talks.emplace(*request.player);
    else
        _talks.emplace(*request.staff, StaffRoleFromNumber(request.value).value_or(request.staff->GetStaffRole()));
    BasePanel::Open(request);
}

void StaffRenewContractPopUp::Refresh()
{
    const ContractNegotiation& talks = *_talks;
    Root().Set("title", talks.renewal ? T::ContractExtensionOffer() : T::Contract_Offer());
    // A renewal adds its years to the contract he has, and its sum counts those years alone.
    Text(Find("term").Find("caption")).SetText(Localization::Text(talks.renewal ? "Talks.Extension" : "Talks.Length"));
    Text(Find("totalCaption")).SetText(Localization::Text(talks.renewal ? "Talks.ExtensionTotal" : "Talks.Total"));
    SetSpeaker(Utils::GetAgentAvatar(talks.agent), Utils::GetAgentName(talks.agent), Localization::Text("Talks.Agent"));

    const PlayerLine client{Find("client")};
    if (talks.player) {
        client.Draw(*talks.player);
        client.Put("detail", talks.player->GetRoleString());
    } else {
        client._avatar.SetStaff(*talks.staff);
        client._name.SetText(talks.staff->_name);
        client._rating.SetRating(ToInt(talks.staff->GetRatingForRole(talks.staffRole)));
        client.Put("detail", Utils::GetRoleString(talks.staffRole));
    }

    const Figures page = Root();
    page.Put("demands", talks.agentDemandsText);
    page.Put("recommended", T::BoardRecommendedOffer(GetFormattedCurrency(talks.recommendedWage)));
    ShowState();
}

void StaffRenewContractPopUp::ShowBudgets() const
{
    // Once a deal is signed these are what it has left the club.
    const Figures page = Root();
    const FinanceController& finances = MyClub()->Finances();
    page.Put("wagesLeft", WageBudgetLeftText(finances.GetRemainingWageBudget(true), T::AvailableWages));
    page.Put("fundsLeft", TransferBudgetLeftText(finances.GetRemainingTransferBudget(true), T::AvailableFundsAmount));
}

void StaffRenewContractPopUp::ShowState()
{
    Say(_talks->Speech());
    MoraleFace(Find("agentMood")).SetMorale(Utils::GetAgentConfidenceInYou(_talks->agent));
    // While the agent introduces himself there is nothing to submit, but the user may leave at once. The offer's
    // button already stands in its place, not yet to be tapped, so that "No thanks" is where it will be once the
    // talks begin, and no offer comes up under a finger that meant to leave.
    acceptButton.SetEnabled(!_talks->IsIntro());
    if (_talks->IsIntro())
        SetButtons(T::No_Thanks(), T::SubmitOffer());
    else if (_talks->IsConcluded())
        SetButtons("", T::ButtonOkay());
    else if (_talks->IsTakeItOrLeaveIt())
        SetButtons(T::PullOut(), T::Accept());
    else
        SetButtons(T::No_Thanks(), T::SubmitOffer());
    ShowBudgets();
    ShowOffer();
}

void StaffRenewContractPopUp::ShowOffer() const
{
    const ContractNegotiation& talks = *_talks;
    const auto allow = [&](const Stepper& stepper, int value, int least, int most) {
        stepper.AllowSteps(talks.CanAdjust() && value > least, talks.CanAdjust() && value < most);
    };
    wageOfferText.SetText(GetFormattedCurrency(talks.GetActualWageOffer()));
    signingFeeOfferText.SetText(GetFormattedCurrency(talks.signingOnFee.amount));
    termOfferText.SetText(T::NumYears(talks.GetActualTerm()));
    allow(wageOfferText, talks.wage.amount, talks.wage.least, talks.wage.most);
    allow(signingFeeOfferText, talks.signingOnFee.amount, talks.signingOnFee.least, talks.signingOnFee.most);
    allow(termOfferText, talks.term, talks.allowedTerms.min, talks.allowedTerms.max);

    const Figures page = Root();
    const ContractNegotiation::Costs costs = talks.GetCosts();
    page.Put("expiry", T::ContractWillExpire() + " " + Dates::Medium(talks.GetExpiry()));
    page.Put("annualWage", GetFormattedCurrency(costs.annualWage));
    page.Put("agentFee", GetFormattedCurrency(costs.agentFee));
    page.Put("signingCost", GetFormattedCurrency(costs.signingFee));
    page.Put("firstYear", GetFormattedCurrency(costs.firstYear));
    page.Put("total", GetFormattedCurrency(costs.total));

    // What the club would have left once this offer were signed, as the board will judge it. Once the talks are over
    // the deal is booked or gone, and the budgets on the club's pages say what is left.
    if (talks.IsConcluded()) {
        page.Put("wagesAfter", "");
        page.Put("fundsAfter", "");
        return;
    }
    const int64_t wagesAfter = talks.WageBudgetLeftAfterDeal(), fundsAfter = talks.TransferBudgetLeftAfterDeal();
    const std::string weekly = GetFormattedCurrency(wagesAfter < 0 ? -wagesAfter : wagesAfter);
    const std::string funds = GetFormattedCurrency(fundsAfter < 0 ? -fundsAfter : fundsAfter);
    // Over the budget but within what the board lets it go, the deal stands: the line says so, and by how much.
    const std::optional<int64_t> allowed = talks.WageOverspendTheBoardAllows();
    if (wagesAfter < 0 && allowed && -wagesAfter <= *allowed)
        page.Put("wagesAfter",
                 Localization::Format("Talks.WagesOverAllowedAfter", weekly, GetFormattedCurrency(*allowed)));
    else
        page.Put("wagesAfter",
                 Localization::Format(wagesAfter < 0 ? "Talks.WagesOverAfter" : "Talks.WagesLeftAfter", weekly));
    const std::optional<int64_t> fundsAllowed = talks.TransferOverspendTheBoardAllows();
    if (fundsAfter < 0 && fundsAllowed && -fundsAfter <= *fundsAllowed)
        page.Put("fundsAfter",
                 Localization::Format("Talks.FundsOverAllowedAfter", funds, GetFormattedCurrency(*fundsAllowed)));
    else
        page.Put("fundsAfter",
                 Localization::Format(fundsAfter < 0 ? "Talks.FundsOverAfter" : "Talks.FundsLeftAfter", funds));
}

void StaffRenewContractPopUp::ActivePanelUpdate()
{
    const bool tappedOn = MayTapOn() && Window::Instance().PointerWasPressed();
    TalksPopUp::ActivePanelUpdate();
    if (_talks->IsIntro() && (HasBeenRead() || tappedOn)) {
        _talks->MoveOn();
        ShowState();
    }
}

void StaffRenewContractPopUp::OnAccept()
{
    if (_talks->IsConcluded())
        return OnBack();
    _talks->OnAccept();
    if (_talks->WasBlocked())
        Dismiss();
    else
        ShowState();
}

void StaffRenewContractPopUp::OnBack()
{
    _talks->OnDecline();
    Dismiss();
    if (!_talks->IsConcluded())
        return;
    // The user goes back to the card he made the deal from, which now shows the deal, and whatever the deal set off
    // (the new signing's presentation, the staff's words) comes up there.
    if (BasePanel* behind = PanelManager::Instance().FrontPanel())
        behind->RefreshIfOpen();
    TickerTapeList::ShowNextMessage();
}

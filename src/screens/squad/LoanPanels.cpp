/*
 * Handles loans from both sides: offers for the user's players, a watch list of those already
 * lent, and a talk with another club's manager about borrowing one. The first two redraw rows from
 * LoanDesk. The talk moves from the introduction to the offers and, once one is accepted, to a
 * closing line, with ActivePanelUpdate timing the steps that need no choice.
 */
#include "screens/squad/LoanPanels.h"

#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/calls/PhoneCall.h"
#include "game/squad/SquadController.h"
#include "game/squad/dealings/LoanDesk.h"
#include "screens/Links.h"
#include "screens/transfers/TalksPopUp.h"
#include "text/Dates.h"
#include "text/ScriptLocalization.h"
#include "ui/Indicators.h"
#include "ui/PanelManager.h"

namespace {

namespace T = ScriptLocalization;

constexpr int kMatchMinutes = 90;
// How long the manager stays silent after his words before the talk moves on.
constexpr float kSecondsToRead = 2;

void SetLoanOffer(const PlayerLine& row, const LoanDesk::Offer& offer)
{
    const Player& loanee = *offer.loanee;
    row.Draw(loanee);
    row.Put("terms", Localization::Format("Loans.HisTerms", Utils::GetFormattedCurrency(loanee._wages),
                                          loanee.GetContractExpiryYearString()));
    // The row names the club that asks for the player, not his own, so this is written after Draw.
    row._club.SetText(offer.offerClub->_clubName);
    row._badge.SetBadge(offer.offerClub);
    row.Put("squadStatus", offer.AsKeyPlayer() ? T::KeyPlayer() : T::SquadPlayer());
    row.Put("offerWage", T::WageAmount(Utils::GetFormattedCurrency(offer.terms.baseWage)));
    // Months are counted to the month the loan ends in, and a loan runs to that month's last day: say which day.
    row.Put("duration", Localization::Format("Loans.Runs",
                                             std::to_string(offer.Months()) + " " +
                                                 (offer.Months() == 1 ? T::Month() : T::Months()),
                                             Dates::Medium(Player::LoanExpiryDate(offer.terms.expiryMonth))));
    // The handlers hold copies of the offer, because the reference is only sure to last for this
    // call. The player and the club behind its pointers must still exist when a button is pressed.
    Button(row.Find("player")).OnClick([offer] { Links::OpenPlayer(*offer.loanee); });
    Button(row.Find("suitor")).OnClick([offer] { Links::OpenSquad(*offer.offerClub); });
}

void SetLoanInfo(const PlayerLine& row, const LoanDesk::Spell& spell)
{
    row.Link(*spell.player);
    row.Put("games", T::LastXGames(spell.games));
    // The minutes he could have played come first: 4 games with 250 minutes on the pitch read
    // 360/250.
    row.Put("minutes", Utils::StringFormat("{0}/{1}", spell.games * kMatchMinutes, spell.minutes));
    row.Put("goals", spell.goals);
    row.Put("assists", spell.assists);
    row.Put("stars", spell.starPlayerAwards);
    const RatingColour form = row.Find("form");
    form.SetMatchRating(spell.averageRating.value_or(0), 2);
    // A player without a rating is drawn as 0 for the colour, and then the text is replaced by a
    // plain 0. The order matters, as the rating writes its own text.
    if (!spell.averageRating)
        form.SetText("0");
}

} // namespace

LoanOffersPanel::LoanOffersPanel() : BasePanel("squad/LoanOffers")
{
    OnClick("watch", [] { Panel<LoanWatchPanel>().BringIn(); });
    RefreshOn(SquadController::playerLentByUser);
    RefreshOn(PhoneCall::LoanOffersChanged);
}

void LoanOffersPanel::Refresh()
{
    // Without a club the rows are removed, and the subtitle and the count stay as they were.
    if (!MyClub())
        return _playerList.ClearList();
    Root().Set("subtitle", MyClub()->_clubName);
    Text(Find("watch")).SetText(Localization::Format("Loans.WatchCount", MyClub()->Squad().GetNumLoanedPlayers()));
    _playerList.SetListData(LoanDesk::OpenOffers(), [this](const PlayerLine& row, const LoanDesk::Offer& offer) {
        // Binds one button to one LoanDesk rule. The press runs the rule on its own copy of the
        // offer and then refreshes, so the list shows what is still open. The row is used only
        // while the button is being bound.
        const auto answer = [&](const char* button, void (*rule)(LoanDesk::Offer)) {
            Button(row.Find(button)).OnClick([this, offer, rule] {
                rule(offer);
                Refresh();
            });
        };
        SetLoanOffer(row, offer);
        answer("accept", LoanDesk::OnAccept);
        answer("negotiate", LoanDesk::OnNegotiate);
        answer("reject", LoanDesk::OnReject);
    });
}

LoanWatchPanel::LoanWatchPanel() : BasePanel("squad/LoanWatch") {}

void LoanWatchPanel::Refresh()
{
    Root().Set("subtitle", MyClub() ? MyClub()->_clubName : "");
    _playerList.SetListData(LoanDesk::PlayersOnLoan(), SetLoanInfo);
}

LoanAgreement_Popup::LoanAgreement_Popup() : BasePanel("squad/LoanAgreement")
{
    OnClick("reject", [this] { Dismiss(); });
}

void LoanAgreement_Popup::Refresh()
{
    // The talk needs a player, a club that he belongs to and a club for the user. If one is
    // missing the pop-up closes before anything is drawn.
    if (!player || !player->GetClub() || !MyClub())
        return Dismiss();
    const Staff& manager = *player->GetClub()->GetManager();
    managersAvatar.SetStaff(manager);
    Text(Find("name")).SetText(manager._name);
    Text(Find("role")).SetText(PostAtClub(*player->GetClub(), &manager));
    Text(Find("budget"))
        .SetText(WageBudgetLeftText(MyClub()->Finances().GetRemainingWageBudget(true), T::RemainingWageBudgetAmount));

    // Each Refresh starts a new agreement and drops the old one. The cards keep only an option's
    // number, so the options must hold their order until one is accepted.
    _agreement.emplace(*player, *MyClub());
    _options.Show(Count(_agreement->Options()), [this](const Figures& card, int option) {
        const LoanAgreement::Terms& terms = _agreement->Options()[option];
        card.Put("wage", Utils::GetFormattedCurrency(terms.wage));
        card.Put("expiry", Dates::Medium(terms.expiry));
        card.Put("recall", terms.canRecall ? T::BtnYes() : T::BtnNo());
        card.Put("buy", terms.canBuy ? T::BtnYes() : T::BtnNo());
        Button(card.Find("accept")).OnClick([this, option] { OnAcceptOption(option); });
    });
    // Refreshing takes the talk back to its introduction, whatever state it had reached.
    SetState(LoanNegState::intro, _agreement->Introduction());
}

// Changes of state go through here so that the silence is counted from zero for the new words.
// Otherwise the pause after the last speech would carry over and cut the next one short.
void LoanAgreement_Popup::SetState(LoanNegState newState, std::string words)
{
    negState = newState;
    _secondsSilent = 0;
    Root().Set("offering", newState == LoanNegState::showOffers);
    dialog.Start(std::move(words));
}

void LoanAgreement_Popup::ActivePanelUpdate()
{
    dialog.Update();
    managersAvatar.Speak(dialog.IsTyping());
    // Silence counts only once the typing is done. With frames of half a second, the fourth silent
    // frame reaches 2.0 and still waits; the fifth moves on. Nothing changes while another panel
    // is current.
    if (!dialog.IsTyping())
        _secondsSilent += Scheduler::FrameTime();
    if (_secondsSilent <= kSecondsToRead || !IsCurrent())
        return;
    // The state that shows the offers has no timed way out: it waits for the user to accept or
    // reject.
    if (negState == LoanNegState::intro)
        SetState(LoanNegState::showOffers, T::LoanOffer());
    else if (negState == LoanNegState::loanAgreed)
        Dismiss();
}

void LoanAgreement_Popup::OnAcceptOption(int option)
{
    // Leaving the offers state turns off "offering", and once the words have been read
    // ActivePanelUpdate closes the pop-up.
    SetState(LoanNegState::loanAgreed, T::LoanConfirmed());
    _agreement->Accept(option);
}

/*
 * Puts three money talks on screen: a bid for another club's player, a bid received for one of the
 * user's, and an asking price. Each Open turns away a request that does not fit, then builds the
 * talks in an optional before the base opens the panel. The other methods dereference that
 * optional unchecked, so they may run only after an Open that got through. Buttons and steppers
 * pass the user's move to the talks, and the panel then redraws from what the talks report or
 * closes.
 */
#include "screens/transfers/BidPopUps.h"

#include "engine/Window.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/World.h"
#include "screens/squad/PlayerLine.h"
#include "screens/transfers/SettlementPopUps.h"
#include "text/ScriptLocalization.h"
#include "ui/PanelManager.h"

namespace {

namespace T = ScriptLocalization;
using Utils::GetFormattedCurrency;

// The text shows the figure the talks report as actual, while the steps are judged on the raw
// amount against its limits. With least 10, most 50 and amount 50, the step down stays open and
// the step up closes.
void ShowSum(const Stepper& stepper, int shown, const Haggle& sum, bool adjustable)
{
    stepper.SetText(GetFormattedCurrency(shown));
    stepper.AllowSteps(adjustable && sum.amount > sum.least, adjustable && sum.amount < sum.most);
}

/// Fills a `transfers/Subject`.
void ShowPlayer(const Node& card, const Player& player)
{
    const PlayerLine line{card};
    line.Draw(player);
    line.Put("detail", player.GetRoleString() + " · " + T::Aged() + " " + std::to_string(player.GetAge()));
    line.Put("value", GetFormattedCurrency(player.GetGenericPlayerValuation()));
    // What the scouts have not found out stays hidden here, with the profile's own mark for it.
    const bool scouted = player.PlayerScouted();
    line.Put("wages", scouted ? GetFormattedCurrency(player._wages) : "??");
    line.Put("ends", scouted ? player.GetContractExpiryYearString() : "??");
}

} // namespace

TransfersMakeOfferPopUp::TransfersMakeOfferPopUp() : TalksPopUp("transfers/MakeBid")
{
    offerText.OnStep([this](int direction) {
        _talks->StepOffer(direction);
        UpdateOfferText();
    });
    acceptButton.OnClick([this] {
        _talks->OnAccept();
        // Asked only after OnAccept, since the answer belongs to the state that the accept leaves
        // behind. A blocked bid closes the panel without drawing a reply.
        _talks->WasBlocked() ? Dismiss() : ShowState();
    });
    backButton.OnClick([this] { OnBack(); });
}

void TransfersMakeOfferPopUp::Open(const ScreenRequest& request)
{
    // Refresh dereferences the player's club for the speaker, the badge and the valuation, so a
    // player without one is turned away here, as is one of the user's own.
    if (!MyClub() || !request.player || !request.player->GetClub() || IsMyClub(request.player->GetClub()))
        return;
    // Replaces the talks of an earlier opening, so a reference taken from Talks() does not outlast
    // the next Open.
    _talks.emplace(*request.player, request.value);
    BasePanel::Open(request);
}

void TransfersMakeOfferPopUp::Refresh()
{
    const Player& player = _talks->player;
    SetSpeaker(*player.GetClub());
    ShowPlayer(Find("subject"), player);
    ClubBadge(Find("crest")).SetBadge(player.GetClub());
    Avatar(Find("you")).SetUser();
    Text(Find("valuation"))
        .SetText(
            T::PlayerValuation(player.GetClub()->_clubName, GetFormattedCurrency(player.GetGenericPlayerValuation())));
    Text(Find("funds")).SetText(GetFormattedCurrency(TransferBid::AvailableFunds()));
    ShowState();
}

// The captions follow the talks: back and submit while the sum can be changed, pull out and accept
// while the talks are open but the sum is fixed, and otherwise a lone okay. An agreed fee leaves
// both captions empty and so hides both buttons; ActivePanelUpdate then closes the panel.
void TransfersMakeOfferPopUp::ShowState()
{
    Say(_talks->Speech());
    UpdateOfferText();
    if (_talks->CanAdjust())
        SetButtons(T::BACK(), T::SUBMIT_OFFER());
    else if (_talks->IsOpen())
        SetButtons(T::PullOut(), T::Accept());
    else
        SetButtons(_talks->State() == TransferBid::TransferOfferState::feeAgreed ? "" : T::ButtonOkay(), "");
}

void TransfersMakeOfferPopUp::UpdateOfferText() const
{
    ShowSum(offerText, _talks->GetActualOffer(), _talks->offer, _talks->CanAdjust());
}

void TransfersMakeOfferPopUp::ActivePanelUpdate()
{
    // Taken before the base call, which moves the typewriter on, so that the tap is judged by the
    // words as they stood when the frame began.
    const bool tappedOn = speechText.TimeOnScreen() > 0 && Window::Instance().PointerWasPressed();
    TalksPopUp::ActivePanelUpdate();
    if (IsCurrent() && _talks->State() == TransferBid::TransferOfferState::feeAgreed && (HasBeenRead() || tappedOn))
        Dismiss();
}

void TransfersMakeOfferPopUp::OnBack()
{
    // The talks hear of the user's leaving before the panel goes, whatever state they are in.
    _talks->OnBack();
    Dismiss();
}

TransfersRecieveOfferPopUp::TransfersRecieveOfferPopUp() : TalksPopUp("transfers/ReceivedBid")
{
    // Keeps the panel from being left without a reply: the buttons go through Answer, which tells
    // the talks first.
    m_allowBackOnEsc = false;
    offerText.OnStep([this](int direction) {
        _talks->StepOffer(direction);
        UpdateOfferText();
    });
    acceptButton.OnClick([this] { Answer(&SaleNegotiation::OnAccept); });
    backButton.OnClick([this] { Answer(&SaleNegotiation::OnReject); });
    requestFeeButton.OnClick([this] { Answer(&SaleNegotiation::OnRequestFee); });
}

void TransfersRecieveOfferPopUp::Open(const ScreenRequest& request)
{
    // The player and the bidder are dereferenced below, and the talks take the mail. A bid for a
    // player who is no longer at the user's club opens nothing.
    if (!request.player || !request.club || !request.mail || !IsMyClub(request.player->GetClub()))
        return;
    _talks.emplace(*request.player, *request.club, request.mail);
    BasePanel::Open(request);
}

void TransfersRecieveOfferPopUp::Refresh()
{
    SetSpeaker(_talks->bidder);
    ShowPlayer(Find("subject"), _talks->player);
    ClubBadge(Find("crest")).SetBadge(&_talks->bidder);
    Avatar(Find("you")).SetUser();
    ShowState();
}

// Takes the reply as a pointer to member so that the three buttons share what follows it. A reply
// that leaves the talks unfinished redraws the panel; one that ends them closes it and leads to
// the home screen.
void TransfersRecieveOfferPopUp::Answer(void (SaleNegotiation::*answer)())
{
    (*_talks.*answer)();
    if (!_talks->IsFinished())
        return ShowState();
    Dismiss();
    Presenter::Current().Open({.screen = Screen::Home});
}

void TransfersRecieveOfferPopUp::ShowState()
{
    Say(_talks->Speech());
    // When the bid can't be rejected, the back button is hidden and accept reads okay, but a press
    // still goes through OnAccept.
    SetButtons(_talks->CanReject() ? T::Reject() : "", _talks->CanReject() ? T::Accept() : T::ButtonOkay());
    requestFeeButton.SetVisible(_talks->CanAdjust());
    UpdateOfferText();
}

void TransfersRecieveOfferPopUp::UpdateOfferText() const
{
    ShowSum(offerText, _talks->GetActualOffer(), _talks->currentBid, _talks->CanAdjust());
    Text(Find("theirBid")).SetText(GetFormattedCurrency(_talks->LatestBid()));
    // Accept carries the bidder's latest sum, not the one on the stepper, so that the two are not
    // confused.
    acceptButton.Set("detail", _talks->CanReject() ? GetFormattedCurrency(_talks->LatestBid()) : "");
}

TransferListPlayerPopUp::TransferListPlayerPopUp() : BasePanel("transfers/Listing")
{
    priceText.OnStep([this](int direction) {
        _listing->transferFee.Step(direction);
        Refresh();
    });
    OnClick("accept", [this] {
        _listing->OnAccept();
        Dismiss();
    });
    OnClick("offerAround", [this] {
        _listing->OnOfferToClubs();
        Dismiss();
    });
    // The listing is not dismissed here. Out of season the settlement does not come up and the
    // board's warning takes its place.
    OnClick("payOff", [this] { Panel<StaffTerminateContractPopUp>().ShowFor(_listing->player); });
}

void TransferListPlayerPopUp::Open(const ScreenRequest& request)
{
    if (!request.player || !IsMyClub(request.player->GetClub()))
        return;
    _listing.emplace(*request.player);
    BasePanel::Open(request);
}

void TransferListPlayerPopUp::Refresh()
{
    const Player& player = _listing->player;
    ShowPlayer(Find("subject"), player);
    Text(Find("advice"))
        .SetText(T::OurRecommendenationAmount(GetFormattedCurrency(player.GetGenericPlayerValuation())));
    // Adjusting is never switched off here, so only the fee's own least and most close a step.
    ShowSum(priceText, _listing->GetActualTransferFee(), _listing->transferFee, true);
}

/*
 * Sells either a new piece of building work, for money or coins, or the speeding up of a running
 * job, for coins. SetUpgradeDetails or SetExpediteDetails picks the mode, and has to run before
 * Refresh fills the matching half. The press handlers make the payment, raise JobStarted or
 * JobExpedited only when it succeeds, and then close the popup.
 */
#include "screens/stadium/FacilitiesUpgradePopUp.h"

#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/stadium/BuildingPlans.h"
#include "game/clubs/stadium/ConstructionJob.h"
#include "game/core/Utils.h"
#include "game/core/World.h"
#include "game/rewards/StoreManager.h"
#include "screens/stadium/ConstructionDisplay.h"
#include "text/Localization.h"
#include "text/ScriptLocalization.h"

namespace Terms = ScriptLocalization;
using Utils::GetFormattedCurrency;

FacilitiesUpgradePopUp::FacilitiesUpgradePopUp() : BasePanel("stadium/Purchase")
{
    upgradeButton.OnClick([this] { FinancePurchasePress(); });
    coinPurchaseButton.OnClick([this] { CoinPurchasePressed(); });
    expediteButton.OnClick([this] { ExpeditePressed(); });
}

void FacilitiesUpgradePopUp::SetUpgradeDetails(const UpgradeOffer& offer)
{
    _offer = offer;
    _isExpedite = false;
}

void FacilitiesUpgradePopUp::SetExpediteDetails(ConstructionType upgradeType)
{
    // Only the type is replaced. The rest of the offer may be left from an earlier upgrade, so the
    // expedite path must read nothing else from it.
    _offer.upgrade = upgradeType;
    _isExpedite = true;
}

void FacilitiesUpgradePopUp::Refresh()
{
    const Club* club = MyClub();
    if (!club)
        return;
    _realCosts.SetVisible(!_isExpedite);
    _expediteCosts.SetVisible(_isExpedite);
    if (_isExpedite)
        ShowExpedite(*club);
    else
        ShowUpgrade(*club);
}

void FacilitiesUpgradePopUp::ShowCoinPrice(const Text& figure, int price) const
{
    // Both modes price in coins, so this sets the shared purse line and both coin buttons,
    // whichever mode is on.
    const bool affordable = User().CanAfford(price);
    figure.SetText(FormatNumber(price, "#,#"));
    figure.SetTone(affordable ? Tone::Normal : Tone::Bad);
    purse.SetText(
        Localization::Format(affordable ? "Grounds.CoinsHeld" : "Grounds.TooFewCoins", User().GetCoinBalance()));
    purse.SetTone(affordable ? Tone::Quiet : Tone::Bad);
    coinPurchaseButton.SetEnabled(affordable);
    expediteButton.SetEnabled(affordable);
}

void FacilitiesUpgradePopUp::ShowUpgrade(const Club& club)
{
    titleText.SetText(Terms::DevelopmentConfirmation());
    Root().Set("boardSpeaks", false);
    upgradeString.SetText(WorkText(club));
    descString.SetText(Terms::ThanksForInvestingInUpgrading());
    // Whoever pays should know how long the builders will be at it, as the building's own window says.
    durationText.SetText(
        Terms::ConstructionDurationAmountWeeks(BuildingPlans::Days(club, _offer.upgrade, _offer.upgradeToLevel) / 7));

    // Picks the wording only. It is called further down with the amount of the club's funds.
    const Term fundsClause = User().IsChairman() ? Terms::DevelopmentWBankBalance : Terms::DevelopmentWAvailableFunds;
    const bool affordable = _offer.CanAffordUpgrade();
    _moneyCosts.SetVisible(_offer.IsSoldForMoney());
    moneyCostText.SetText(GetFormattedCurrency(_offer.cost));
    developmentText.SetText(fundsClause(GetFormattedCurrency(UpgradeOffer::Funds(club))));
    upgradeButton.SetVisible(affordable);
    _notEnoughFundsDisplay.SetVisible(!affordable);

    const bool financeable = _offer.CanFinanceUpgrade();
    // Used to choose the reason for a refusal: a stadium whose earlier payments are still running
    // gets its own text, and other refusals get the one about the share.
    const bool inDebtForStadium =
        _offer.upgrade == ConstructionType::stadium && UserMsgData().StadiumConstructionPaymentDaysRemaining > 0;
    ShowCoinPrice(coinDevCostText, _offer._coinCost);
    coinCostExtraTxt.SetText(ReducedCostText());
    // Whether the button is seen depends on the financing terms. Whether it can be pressed depends
    // on the coins held, which ShowCoinPrice has already settled.
    coinPurchaseButton.SetVisible(financeable);
    // The coin button steps back while the money button can be used, and becomes the main one when
    // coins are the only way to pay.
    coinPurchaseButton.Set("kind", affordable && _offer.IsSoldForMoney() ? "quiet" : "main");
    coinRefusal.SetVisible(!financeable);
    coinRefusal.SetText(Localization::Text(inDebtForStadium ? "Grounds.InstalmentsRunning" : "Grounds.ShareTooGreat"));
}

std::string FacilitiesUpgradePopUp::WorkText(const Club& club) const
{
    const int level = _offer.upgradeToLevel;
    switch (_offer.upgrade) {
        using enum ConstructionType;
    case stadium: return Terms::UpgradeStadiumToLevel(level);
    // Seats are named by the capacity they lead to, which depends on the present stadium tier as
    // well as on the new seating tier.
    case seating: return Terms::UpgradeSeatingCapacity(Club::GetCapacity(club.GetStadiumTier(), level));
    case facilities: return Terms::UpgradeStadiumFacilitiesLevel(level);
    case trainingGround: return Terms::UpgradeTrainingGroundLevel(level);
    case academy: return Terms::UpgradeAcademyLevel(level);
    case fitness: return Terms::UpgradeFitnessLevel(level);
    case medical: return Terms::UpgradeMedicalLevel(level);
    default: return {};
    }
}

std::string FacilitiesUpgradePopUp::ReducedCostText() const
{
    if (_offer.upgrade != ConstructionType::stadium)
        return Terms::ReducedDevCosts(GetFormattedCurrency(_offer.discountedCost));
    // A stadium is described by its instalment and number of months, so with nothing left to pay
    // there is no line at all.
    if (_offer.discountedCost < 1)
        return {};
    return Terms::ReducedStadiumCosts(GetFormattedCurrency(_offer.Instalment()), _offer.discountedMonths);
}

void FacilitiesUpgradePopUp::ShowExpedite(const Club& club)
{
    job = BuildingPlans::RunningJob(club, _offer.upgrade);
    const std::optional<int> price = job ? BuildingPlans::ExpeditePrice(*job) : std::nullopt;
    // Clearing the job tells ExpeditePressed that there is nothing to buy, so a press then only
    // closes the popup.
    if (!price)
        return job.reset();
    // Kept so that the press charges the price that was shown.
    _expeditePrice = *price;
    titleText.SetText(Terms::ExpediteRequest());
    upgradeString.SetText(Localization::Text("The Board"));
    speakerAvatar.SetBoard(&club);
    speakerRole.SetText(club._clubName);
    Root().Set("boardSpeaks", true);
    descString.SetText(Terms::ExpeditingDevelopmentSpeedUp());
    ShowCoinPrice(expediteCostText, *price);
    // What the shifts buy: the time left once they start, counted as the works count it, beside the time left now.
    ConstructionJob hurried = *job;
    // Called on the copy, so that looking at the offer does not speed up the running job.
    hurried.Expedite();
    const int before = job->GetRemainingJobDuration();
    const int after = hurried.GetRemainingJobDuration();
    // The time after hurrying picks the unit for both figures. With 30 days after and 60 before,
    // the text gets 5 and 9 weeks. With 20 and 40, both stay in days.
    expediteFinish.SetText(after > kMostDaysCounted
                               ? Localization::Format("Grounds.ExpediteWeeks", after / 7 + 1, before / 7 + 1)
                               : Localization::Format("Grounds.ExpediteDays", after, before));
}

void FacilitiesUpgradePopUp::FinancePurchasePress()
{
    // Unlike the coin payments, this closes the popup even when the payment fails, though
    // JobStarted is then not raised.
    if (_offer.PayWithMoney())
        JobStarted();
    Dismiss();
}

void FacilitiesUpgradePopUp::CoinPurchasePressed()
{
    // A failed payment leaves the popup open and raises nothing.
    if (!_offer.PayWithCoins())
        return;
    JobStarted();
    Dismiss();
}

void FacilitiesUpgradePopUp::ExpeditePressed()
{
    if (job) {
        // The running job itself is passed here, with the price stored by ShowExpedite.
        if (!StoreManager::PurchaseExpeditedConstruction(*job, _expeditePrice))
            return;
        JobExpedited();
    }
    Dismiss();
}

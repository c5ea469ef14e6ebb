/*
 * Settles the user's answers about money, from overdrafts, loans and cash injections to the loss
 * or sale of the club, and pays out rewards. Where an answer costs coins, the payment comes first
 * and the club's money changes only if it went through. Prices and sums come from the message's
 * parameters or from a fresh quote. The functions behind MoneyAnswers use MyClub() without a
 * check, because that group runs only while the user has a club; those behind RewardAnswers don't
 * touch the club.
 */
#include "base/Lists.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/messages/OfferedTerms.h"
#include "game/messages/advisor/answers/MessageAnswer.h"
#include "game/messages/news/Newspaper.h"
#include "game/rewards/AchievementManager.h"
#include "game/squad/SquadController.h"

namespace {

using enum MessageType;

constexpr float kForcedSaleShareOfPrice = 0.4f;
constexpr int kPlayersWhoWalkOut = 15;

void TakeOverdraft(MessageAnswer& answer)
{
    if (answer.PayCoins(StoreManager::GetOverdraftCost()))
        User().ApplyOverDraft(MyClub()->Finances().GetOverdraftLimit());
}

void TakeLoan(MessageAnswer& answer)
{
    const LoanDetails loan = OfferedTerms::BankLoan(*MyClub(), answer.entry);
    if (answer.PayCoins(loan.fee))
        User().SetupBankLoan(loan.amount, loan.MonthlyRepayment(), loan.interestPercentage);
}

void InjectCash(MessageAnswer& answer)
{
    // param1 is the price in coins and param2 the money the club gets for it, so whoever sends the
    // message must fill in both.
    if (answer.PayCoins(answer.entry.param1))
        User().DoChairmanCashInjection(answer.entry.param2);
}

void RescueClub(MessageAnswer& answer)
{
    // Price and proceeds come from the same quote, fetched when the user answers and not when the
    // message was sent.
    const FundingOffer rescue = User().GetPersonalInvestmentDetails();
    if (answer.PayCoins(rescue.coinCost))
        User().DoChairmanCashInjection(rescue.moneyRaised);
}

void LetAdministratorSell(MessageAnswer&)
{
    // A takeover cost of 1000 gives 400 before rounding. The sum travels in param1 of the next
    // message, and LoseClub awards it as coins once that is answered.
    const int proceeds = Utils::RoundToSignificantFigure(MyClub()->GetTakoverCost() * kForcedSaleShareOfPrice);
    TickerTapeList::NewMessage(MyClub(), AdministratorClubSale, {.param1 = proceeds});
}

void LoseClub(MessageAnswer& answer)
{
    answer.LeaveClub(true);
    AwardCoins(answer.entry.param1);
}

void Sell(MessageAnswer& answer)
{
    answer.LeaveClub(false);
    AchievementManager::UnlockAchievement(Achievement::SellAClub);
    AwardCoins(answer.entry.param1);
}

void HoldFundraiser(MessageAnswer& answer)
{
    if (answer.PayCoins(answer.entry.param1))
        User().DoSupportersFundraiser(answer.entry.param2);
}

void BankFansMoney(MessageAnswer& answer)
{
    // The money is booked before the finance targets are checked, so that the check sees the new
    // balance.
    MyClub()->Finances().UpdateBalance(answer.entry.param1);
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::FansInv, {.param1 = answer.entry.param1});
    MyClub()->Finances().CheckFinanceTargets();
}

void StartCampaign(MessageAnswer& answer)
{
    User().campaignController.StartCampaign(static_cast<FanbaseCampaignController::CampaignType>(answer.entry.param1));
}

void BuyEmergingMarketsCampaign(MessageAnswer& answer)
{
    // Nothing follows the purchase here, so the result is dropped; Buy itself has noted a failure.
    std::ignore = answer.Buy(StoreManager::PurchaseID::EmergingMarketsCampaign);
}

void WatchBestPlayersLeave(MessageAnswer&)
{
    SquadController& squad = MyClub()->Squad();
    std::vector<Player*> leavers = squad.GetPlayers();
    // Best first, so that the cut below drops the weakest from the list of leavers. The list is a
    // copy, which lets the squad shrink during the loop.
    SortByDescending(leavers, &Player::GetRoundedOverallRating);
    // Of 28 players the best 15 go; of 12 all go. Without the minimum, resize would pad a short
    // list with null pointers, which the loop dereferences.
    leavers.resize(std::min(Count(leavers), kPlayersWhoWalkOut));
    for (Player* player : leavers)
        squad.ReleasePlayer(*player, false);
}

void CollectCoins(MessageAnswer& answer)
{
    AwardCoins(answer.entry.param1);
}

void CollectDirectorPoints(MessageAnswer& answer)
{
    User().AddDP(answer.entry.param1, true);
}

// A type without a second function does nothing more when the user declines.
constexpr AnswerRule kMoneyRules[] = {
    {{BankODApplied}, TakeOverdraft},
    {{BankLoanApplied}, TakeLoan},
    {{AdministrationWarning2, CashInjConfirm}, InjectCash},
    {{AdministratorUltimatum}, RescueClub, LetAdministratorSell},
    {{AdministratorClubSale}, LoseClub},
    {{SellClub}, Sell},
    {{FundRaiserConfirm}, HoldFundraiser},
    {{FansFundsResults}, BankFansMoney},
    {{CampaignConf}, StartCampaign},
    {{EMCampaignConf}, BuyEmergingMarketsCampaign},
    {{PlayersLeave}, WatchBestPlayersLeave},
};

constexpr AnswerRule kRewardRules[] = {
    {{CoinRewardSup}, CollectCoins},
    {{DPAward}, CollectDirectorPoints},
};

} // namespace

std::span<const AnswerRule> MoneyAnswers()
{
    return kMoneyRules;
}

std::span<const AnswerRule> RewardAnswers()
{
    return kRewardRules;
}

/*
 * Gives the user's club its ways to raise money: an overdraft, a bank loan, the chairman's own
 * cash and a supporters' fundraiser. The two getters of offer details only work out a price and a
 * sum, and the matching Do methods act on an amount passed in. Each way that goes through ends in
 * OnFinanceAgreed.
 */
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/ClubMail.h"
#include "game/clubs/finance/Money.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/news/Newspaper.h"
#include "game/rewards/AchievementManager.h"
#include "game/squad/morale/MoraleManager.h"

namespace {

constexpr int kRescueCoins = 20'000;
constexpr int kCoinsPerThresholdInjected = 2'500;
constexpr int kInjectionIncrement = 500'000;
constexpr float kReliefAtRescue = 40;

void CheerTheRescue(Club& club)
{
    MoraleManager::AdjustStaffMoraleByPercentage(club, StaffType::Manager, kReliefAtRescue);
    MoraleManager::UpdateFansConfidenceInYou(kReliefAtRescue);
}

} // namespace

Date ZEFUser::GetOverdraftExpiryDate()
{
    const int year = Today().Year() + 1;
    const int month = Today().Month();
    // A year on, at the end of the same month: 10 March 2025 gives 31 March 2026. The month's
    // length is asked for the new year, so a day in February 2027 gives 29 February 2028.
    return Date(year, month, Date::DaysInMonth(year, month));
}

void ZEFUser::ApplyOverDraft(int amount)
{
    _overdraftLimit = amount;
    overdraftExpiryDate = GetOverdraftExpiryDate();
    if (Club* club = MyClub())
        club->Finances().CheckFinanceTargets();
    OnFinanceAgreed();
}

void ZEFUser::CheckForAndHandleOverdraftExpiry()
{
    // The dates must match exactly, so this has to run on the expiry day itself.
    if (_overdraftLimit >= 1 && Today() == overdraftExpiryDate)
        RemoveOverdraft();
}

void ZEFUser::SetupBankLoan(int loanExcludingInterest, int monthlyRepayment, int interestRate)
{
    _bankLoanOutstanding = loanExcludingInterest;
    _bankLoanMonthlyPayment = monthlyRepayment;
    _bankLoanInterestRate = interestRate;
    if (Club* club = MyClub()) {
        // Booked into this week's tally, so the loan reaches the balance when the week closes,
        // while the chairman's cash goes there at once.
        Money::Add(club->Finances()._twLoansRecieved, loanExcludingInterest);
        club->Finances().CheckFinanceTargets();
    }
    AchievementManager::UnlockAchievement(Achievement::TakeOutALoan);
    MailFromMyClub(MailType::LoanRecieved, {.expiry = 7, .value1 = loanExcludingInterest});
    OnFinanceAgreed();
}

FundingOffer ZEFUser::GetPersonalInvestmentDetails() const
{
    if (!MyClub())
        return {};
    const FinanceController& books = MyClub()->Finances();
    const double threshold = std::max(books.GetThreshold(), 1);
    // With a threshold of 2,000,000 and a balance of -5,000,000, the ratio of 2.5 rounds up to 3,
    // which raises 6,000,000 for 3 x 2,500 + 20,000 = 27,500 coins. The double keeps the fraction,
    // and the minimum of 1 avoids a division by 0.
    const int thresholdsOwed = CeilToInt(std::abs(books._balance / threshold));
    const float money = Money::Product(books.GetThreshold(), thresholdsOwed);
    return {.coinCost = Money::Sum(Money::Product(thresholdsOwed, kCoinsPerThresholdInjected), kRescueCoins),
            .moneyRaised = money > kInjectionIncrement ? Utils::RoundToIncrement(money, kInjectionIncrement)
                                                       : Utils::RoundToSignificantFigure(money)};
}

void ZEFUser::DoChairmanCashInjection(int amount)
{
    Club* club = MyClub();
    if (!club)
        return;
    FinanceController& books = club->Finances();
    books.UpdateBalance(amount);
    books.CheckFinanceTargets();
    if (userMessageData.OverdraftDefaultStatus == FinanceController::kInAdministration)
        books.EndAdministration();

    CheerTheRescue(*club);
    TickerTapeList::NewMessage(club, MessageType::PersonalFundsResults, {.delay = kFrontOfQueue, .param1 = amount});
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::PersonalInv, {.param1 = amount});
    OnFinanceAgreed();
}

FundingOffer ZEFUser::GetSupportersFundraiserDetails() const
{
    if (!MyClub())
        return {};
    // Confidence of 0 gives a factor of 0.5 and 100 gives 1.5; the coin cost stays the same.
    const float goodwill = userMoraleData.fansConfidenceInYou / 100 + 0.5f;
    return {.coinCost = kRescueCoins,
            .moneyRaised = ToInt(MyClub()->Finances().GetThreshold() * Bank::kFundraiserThresholds * goodwill)};
}

void ZEFUser::DoSupportersFundraiser(int amount)
{
    Club* club = MyClub();
    if (!club)
        return;
    // Set after the club check, so a call without a club does not mark the fundraiser as used.
    userMessageData.FanFundraiserUsedThisSeasonThisSeason = true;
    CheerTheRescue(*club);
    TickerTapeList::NewMessage(club, MessageType::FansFundsResults, {.delay = 1, .param1 = amount});
    OnFinanceAgreed();
}

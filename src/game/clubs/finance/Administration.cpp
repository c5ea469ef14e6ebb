/*
 * Takes the chairman's club from its first overdraft warning, through administration, and out
 * again. CheckForAndHandleAdministration picks one step per call: recheck the finances while an
 * ultimatum is pending, sell something while in administration, or review the overdraft on a bank
 * day. The stage is kept in UserMsgData, where OverdraftWarningsTriggered counts the warnings and
 * OverdraftDefaultStatus marks administration. Sales add to the user's _adminFundsRecieved, and
 * CheckFinanceTargets weighs that sum with the balance to decide when the administrator leaves.
 */
#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/ClubMail.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/clubs/finance/Money.h"
#include "game/competitions/domestic/League.h"
#include "game/core/World.h"
#include "game/messages/PreMatchQuestion.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/news/Newspaper.h"
#include "game/rewards/AchievementManager.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/morale/MoraleManager.h"
#include "text/ScriptLocalization.h"

#include <utility>

namespace {

constexpr int kFinalWarning = 3;
constexpr int kPointsDeducted = 12;
constexpr int kWeeksBetweenPressQuestions = 9;
constexpr int kUltimatumDelay = 7;
constexpr float kShareOfSalesCounted = 0.8f;
constexpr float kToleratedShareOfOverdraft = 0.2f;

/// What the administrator sells, in this order, and the percentage of the upgrade price that each level fetches.
struct Asset {
    int Club::*level;
    int (Club::*upgradeCost)() const;
    int percent;
};

// The position matters twice: the first entry above level 1 is sold first, and the position plus
// one goes out in the sale message as its kind, so the academy is 4.
constexpr Asset kAssets[] = {
    {&Club::_facilitiesLevel, &Club::GetFacilitiesUpgradeCost, 100},
    {&Club::_medicalLevel, &Club::GetMedicalUpgradeCost, 100},
    {&Club::_fitnessLevel, &Club::GetFitnessUpgradeCost, 100},
    {&Club::_youthLevel, &Club::GetAcademyUpgradeCost, 70},
    {&Club::_trainingLevel, &Club::GetTrainingGroundUpgradeCost, 50},
};

bool InAdministration()
{
    return UserMsgData().OverdraftDefaultStatus == FinanceController::kInAdministration;
}

/// The bank writes on the first of the month; after its final warning it waits for the next month's first Saturday.
bool IsBankReviewDay()
{
    const UserMessageData& bank = UserMsgData();
    const Date today = Today();
    if (bank.OverdraftWarningsTriggered < kFinalWarning)
        return today.Day() == 1;
    return bank.OverdraftWarningsTriggered == kFinalWarning && today.Weekday() == DayOfWeek::Saturday &&
           today.Day() <= 7 && today.Month() != bank.MonthFinalODWarningTriggered;
}

// The exchange clears the counter and tests its old value in one step, so the achievement needs
// exactly the final warning to have been standing. Clearing an earlier warning unlocks nothing.
void ForgetWarnings()
{
    if (std::exchange(UserMsgData().OverdraftWarningsTriggered, 0) == kFinalWarning)
        AchievementManager::UnlockAchievement(Achievement::AvoidAdministration);
}

// A stored week of 0 means the question has not been asked yet. After asking in week 10, the same
// question is held back until week 19.
void LetThePressAsk(PreConferenceType question, int& weekLastAsked)
{
    const int week = DateManager::GetWeek();
    if (weekLastAsked != 0 && week < weekLastAsked + kWeeksBetweenPressQuestions)
        return;
    SetPendingPreMatchQuestion(question);
    weekLastAsked = week;
}

// Expects a warning from 1 to 3, because it indexes the letters with one less. The first warning
// is only a letter; the second and third also cost morale and fan confidence and may bring a press
// question.
void SendWarning(Club& club, int warning)
{
    constexpr MailType kLetters[] = {MailType::OverdraftExceeded, MailType::OverdraftExceeded2,
                                     MailType::OverdraftExceeded3};
    MailManager::AddMail(kLetters[warning - 1], Utils::GetThirdPartyStaffName(Utils::kBankManager),
                         {.expiry = 7,
                          .answer = MailAnswer::MustOpen,
                          .value1 = club.Finances()._balance,
                          .value2 = User().GetOverDraftLimit()});

    UserMessageData& memory = UserMsgData();
    if (warning == kFinalWarning) {
        MoraleManager::AdjustAllStaffMoraleByPercentage(club, -20);
        MoraleManager::AdjustAllPlayersMoraleByPrecentage(club, -25);
        MoraleManager::UpdateFansConfidenceInYou(-15);
        // IsBankReviewDay compares against this month, which gives the club until the next month
        // before the bank acts.
        memory.MonthFinalODWarningTriggered = Today().Month();
        LetThePressAsk(PreConferenceType::PressConfOwnerAdminQ, memory.PressConfOwnerAdminQTriggered);
    } else if (warning > 1) {
        MoraleManager::AdjustStaffMoraleByPercentage(club, StaffType::Manager, -15);
        MoraleManager::UpdateFansConfidenceInYou(-15);
        LetThePressAsk(PreConferenceType::PressConfOwnerQ1, memory.PressConfOwnerQ1Triggered);
    }
}

/// From the fourth Thursday of March a deduction counts against the following season.
Date PointsDeductionDeadline()
{
    // The year comes from the end of the season, so a date in the autumn before still lies ahead
    // of the deadline. If 1 March is a Monday, the loop stops on the 4th and the result is the
    // 25th.
    Date thursday(DateManager::GetEndOfSeasonDate().Year(), 3, 1);
    while (thursday.Weekday() != DayOfWeek::Thursday)
        thursday = thursday.AddDays(1);
    return thursday.AddDays(21);
}

void DeductPoints(Club& club)
{
    const MailOptions notice{.expiry = 7, .answer = MailAnswer::MustOpen};
    // Past the deadline the points stay untouched and only a pending flag is set.
    if (Today() >= PointsDeductionDeadline()) {
        UserMsgData().PointsDeductionPending = true;
        MailFromMyClub(MailType::AdminPointsDeductionDelay, notice);
        return;
    }
    // The ranks are recomputed after the points change, since they would otherwise reflect the old
    // total. A club on 7 points is given 7 - 12 = -5.
    club.SetPoints(club.GetLeagueInfo().points - kPointsDeducted);
    if (League* league = club.GetCurrentLeague())
        league->SetClubRanks();
    MailFromMyClub(MailType::AdminPointsDeduction, notice);
}

MessageOptions OfferToRaiseFinance(int amountNeeded = -1)
{
    return {.backBtnText = ScriptLocalization::ButtonOkay(),
            .advanceBtnText = ScriptLocalization::Raise_Finance(),
            .delay = kFrontOfQueue,
            .param1 = amountNeeded};
}

} // namespace

// A balance exactly at the limit is still within it. With a limit of 500,000, a balance of
// -600,000 sums to -100,000 and is overdrawn; with no limit, any negative balance is.
bool FinanceController::IsOverdrawn() const
{
    return IsChairmansClub() && Money::Sum(_balance, User().GetOverDraftLimit()) < 0;
}

// Worked out from the threshold and the health grade, unlike User().GetOverDraftLimit(), which
// holds the limit in force. Grade 1 gives zero, grade 3 twice the threshold before rounding.
int FinanceController::GetOverdraftLimit() const
{
    return Utils::RoundToSignificantFigure(Money::Product(GetThreshold(), _financialHealth - 1));
}

int FinanceController::BalanceRequiredToGetOUtOfAdministration() const
{
    return GetThreshold();
}

// Money that arrives outside administration is not counted, so sales have to be recorded while the
// status still stands.
void FinanceController::CountTowardsLeavingAdministration(int amount)
{
    if (IsUsersClub() && InAdministration())
        Money::Add(User()._adminFundsRecieved, amount);
}

void FinanceController::CheckFinanceTargets()
{
    if (!IsChairmansClub())
        return;
    // Read before anything changes, because both steps below can lift the lock and the message is
    // due only when this call has lifted it.
    const bool wasLocked = UserMsgData().IsSpendingLocked();

    // Four fifths of the counted sales are added to the balance. With a balance of -300,000, sales
    // of 1,000,000 and a requirement of 500,000, the sum is 500,000 and administration ends.
    const int funds = Money::Sum(_balance, ToInt(kShareOfSalesCounted * User()._adminFundsRecieved));
    if (InAdministration() && funds >= BalanceRequiredToGetOUtOfAdministration())
        EndAdministration();
    if (!InAdministration() && !IsOverdrawn())
        ForgetWarnings();

    if (wasLocked && !UserMsgData().IsSpendingLocked())
        TickerTapeList::NewMessage(Utils::kBankManager, MessageType::OverLimited);
}

void FinanceController::EndAdministration()
{
    // One below kInAdministration is enough to make InAdministration false, while the status still
    // differs from what it was during administration.
    UserMsgData().OverdraftDefaultStatus = kInAdministration - 1;
    UserMsgData().OverdraftWarningsTriggered = 0;
    TickerTapeList::RemoveEntriesOfType(MessageType::AdministratorUltimatum);
    TickerTapeList::NewMessage(_parentClub, MessageType::AdministrationEnded);
}

void FinanceController::CheckForAndHandleAdministration()
{
    if (!IsChairmansClub())
        return;
    // A pending ultimatum comes first, so nothing more is sold while the user has yet to answer
    // it.
    if (TickerTapeList::IsTickerTapePending(MessageType::AdministratorUltimatum))
        CheckFinanceTargets();
    else if (InAdministration())
        SellSomethingOff();
    else if (IsBankReviewDay())
        ReviewOverdraft();
}

void FinanceController::ReviewOverdraft()
{
    if (!IsOverdrawn()) {
        ForgetWarnings();
        return;
    }

    UserMessageData& memory = UserMsgData();
    const bool arranged = User().GetOverDraftLimit() != 0;
    if (!arranged && memory.OverdraftDefaultStatus == 0)
        TickerTapeList::NewMessage(_parentClub, MessageType::AdvisorOverdraft, OfferToRaiseFinance());

    // A negative counter is treated as no warnings, which keeps the result at 1 or more, as
    // SendWarning needs.
    const int warning = std::max(memory.OverdraftWarningsTriggered, 0) + 1;
    // With a computed limit of 1,000,000, a debt of up to 200,000 is small. Without an arranged
    // overdraft, such a debt holds back the final warning; the counter stays at 2, so the next
    // first of the month decides again.
    const bool smallDebt = _balance >= -ToInt(kToleratedShareOfOverdraft * GetOverdraftLimit());
    if (warning == kFinalWarning && !arranged && smallDebt)
        return;

    memory.OverdraftWarningsTriggered = warning;
    if (warning <= kFinalWarning)
        SendWarning(*_parentClub, warning);
    else
        EnterAdministration();
}

// The status must be set before the closing call, which then goes straight on to the first sale.
// Without it that call would find neither administration nor a review day, as the counter already
// stands at 4.
void FinanceController::EnterAdministration()
{
    Club& club = *_parentClub;
    TickerTapeList::NewMessage(club, MessageType::ClubAdministration,
                               OfferToRaiseFinance(Utils::RoundToSignificantFigure(GetAdministrationDeficit())));
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::ClubAdministration);
    DeductPoints(club);
    MoraleManager::AdjustAllStaffMoraleByPercentage(club, -30);
    MoraleManager::AdjustAllPlayersMoraleByPrecentage(club, -30);
    MoraleManager::UpdateFansConfidenceInYou(-40);
    UserMsgData().OverdraftDefaultStatus = kInAdministration;
    User().RemoveOverdraft();
    CheckForAndHandleAdministration();
}

// Measured from the balance alone, without the share of past sales that CheckFinanceTargets adds.
int FinanceController::GetAdministrationDeficit() const
{
    return Money::Difference(BalanceRequiredToGetOUtOfAdministration(), _balance);
}

void FinanceController::SellSomethingOff()
{
    // Short-circuiting limits a call to one kind of sale: a player while the market is open, then
    // a facility, then the stadium. The ultimatum goes out only when none of them could be sold.
    const bool soldPlayer =
        TransferMarket::IsOpen() && _parentClub->ForceSellMostValublePlayer(GetAdministrationDeficit());
    if (soldPlayer || SellOffFacility() || SellOffStadium()) {
        CheckFinanceTargets();
        return;
    }

    const FundingOffer rescue = User().GetPersonalInvestmentDetails();
    TickerTapeList::NewMessage(Utils::kBankManager, MessageType::AdministratorUltimatum,
                               {.backBtnText = ScriptLocalization::Reject(),
                                .advanceBtnText = ScriptLocalization::AGREE(),
                                .delay = kUltimatumDelay,
                                .param1 = rescue.coinCost,
                                .param2 = rescue.moneyRaised});
}

bool FinanceController::SellOffFacility()
{
    Club& club = *_parentClub;
    const Asset* asset = std::ranges::find_if(kAssets, [&](const Asset& each) { return club.*each.level > 1; });
    if (asset == std::end(kAssets))
        return false;

    // The upgrade cost is read before the level drops and applies to every level sold. An academy
    // at level 4 with an upgrade cost of 200,000 fetches 140,000 a level, 420,000 for three. The
    // 64-bit product keeps the percentage step from overflowing.
    const int64_t pricePerLevel = int64_t{(club.*asset->upgradeCost)()} * asset->percent / 100;
    const int proceeds = Money::Product(pricePerLevel, club.*asset->level - 1);
    CountTowardsLeavingAdministration(proceeds);
    ReceiveFunds(proceeds);
    club.*asset->level = 1;

    const int kind = static_cast<int>(asset - kAssets) + 1;
    TickerTapeList::NewMessage(club, MessageType::AssetSellOff, {.param1 = proceeds, .param2 = kind});
    return true;
}

bool FinanceController::SellOffStadium()
{
    constexpr int kLandValue = 1'000'000;
    Club& club = *_parentClub;
    if (club.GetStadiumTier() < 2)
        return false;

    int total = 0;
    // Tiers go one at a time, and the check inside the loop can end administration, so no more of
    // the stadium is sold than needed.
    for (int tier = club.GetStadiumTier(); tier >= 2 && InAdministration(); --tier) {
        const int buildCost = Club::GetBaseStadiumCost(tier) - Club::GetBaseStadiumCost(tier - 1);
        // For tier 4 with a build cost of 8,000,000 over tier 3, this is 3 * 1,000,000 plus the
        // land value, 4,000,000 in all.
        const int proceeds = (tier - 1) * (buildCost / 8) + kLandValue;
        CountTowardsLeavingAdministration(proceeds);
        ReceiveFunds(proceeds);
        club.SetStadiumTier(tier - 1, club.GetSeatingTier(), true);
        CheckFinanceTargets();
        total += proceeds;
    }
    TickerTapeList::NewMessage(club, MessageType::StadiumSellOff, {.delay = kFrontOfQueue, .param1 = total});
    club._ground = ScriptLocalization::TheNewStadiumName(club._clubName);
    return true;
}

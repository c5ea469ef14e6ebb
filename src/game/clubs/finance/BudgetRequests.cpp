/*
 * Decides what the board answers when the user asks for more money, and applies the deal once it
 * is accepted. A request checks the date, the club's state and the counters in UserMsgData, then
 * mails an offer or a refusal; for the larger deals the books change only in the matching accept
 * method. Those methods work the offer out again from the current books, except for the emergency
 * wages, whose amount is handed in. Further methods shift money between the budgets without asking
 * anyone, to cover an overspend or to freeze spending.
 */
#include "base/Enums.h"
#include "base/Lists.h"
#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/ClubMail.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/clubs/finance/Money.h"
#include "game/core/World.h"
#include "game/squad/SquadController.h"

using Money::kWeeksPerYear;

namespace {

constexpr int kThreadbareSquad = 18; // With no more players than this the board finds one more wage whatever the date.
constexpr float kEmergencyWages = 1.5f;
constexpr float kExpectationsStep = 0.05f;
// Health counts upwards from best to worst, so only clubs in a worse state than this are turned
// away.
constexpr int kWorstHealthForMoreMoney = 4;
constexpr int kWageCapRisePercent = 5;
constexpr float kDemandThatWinsSeats = 1.5f; // Times the capacity.

/// The board grows meaner with every request it has granted this season.
struct WageRequestTerms {
    // Share of the transfer money still unspent that the board is willing to turn into wages.
    float shareOfSpare;
    float largestRise; ///< Both as shares of the weekly wage budget.
    float smallestRise;
};

// Indexed by the number of requests already accepted this season. After three there is no row
// left, and the ordinary offer ends.
constexpr WageRequestTerms kWageRequestTerms[] = {
    {0.5f, 0.12f, 0.05f},
    {0.3f, 0.08f, 0.05f},
    {0.3f, 0.06f, 0.04f},
};

/// From April the board waits for next season's budgets.
bool BoardHearsRequests()
{
    // Both comparisons are strict, so the board is deaf from 1 April up to and including 7 June
    // and listens again on 8 June.
    const Date today = Today();
    return today < Date(today.Year(), 4, 1) || today > Date(today.Year(), 6, 7);
}

bool AimsForTheTop(const Club& club)
{
    // These clubs already have the highest targets, so there is nothing more the board could ask
    // in return for money.
    return IsOneOf(club.GetExpectedFinish(), ExpectedFinish::Win, ExpectedFinish::Promotion);
}

void RefuseRequest()
{
    MailFromMyClub(MailType::BudgetIncreaseRequestRefused,
                   {.expiry = 7, .answer = MailAnswer::MustOpen, .club = MyClub()});
}

/// The offer names the club whose budgets it raises: the mail's words for the new target are that country's.
void MakeOffer(MailType type, int value1, int value2, int value3, int value4 = 0, int value5 = 0)
{
    MailFromMyClub(type, {.expiry = 7,
                          .answer = MailAnswer::Due,
                          .club = MyClub(),
                          .value1 = value1,
                          .value2 = value2,
                          .value3 = value3,
                          .value4 = value4,
                          .value5 = value5});
    // Months start at 1, so any stored month also reads as "already asked" in
    // RequestAllBudgetsIncrease. Wage offers pass through here too, and therefore block a later
    // request for both budgets.
    UserMsgData().BudgetChangedRequested = Today().Month();
    UserMsgData().BudgetChangedPreviously = 1;
}

bool GrantsHigherWageCap(const Club& club)
{
    const FinanceController& books = club.Finances();
    const int month = Today().Month();
    const float confidence = UserMorale().boardConfidenceInYou;

    // In winter the league position decides. If the lowest place that meets the target is 10, the
    // club must stand fifth or better, as 5 < 10 - 4 but 6 is not.
    if (IsOneOf(month, 11, 12, 1))
        return confidence > 50 && club._leagueRank < club.GetExpectedFinishLowerBound() - 4;
    // January has been dealt with above, so this turns away February to May. From June to October
    // the user needs confidence above 60 and no earlier rise this season.
    if (month < 6 || confidence <= 60 || UserMsgData().BoardWageCapIncreasesThisSeason > 0)
        return false;
    // A balance of more than twice the threshold lets the multiplier climb until it reaches 1.6
    // instead of 1.4.
    const bool rich = books._balance > 2.0 * books.GetThreshold();
    return books.GetWageCapMultiplier() < (rich ? 1.6f : 1.4f);
}

/// What the wage budget will leave unspent over the rest of the season; negative for an overspend.
int WageRoomThisSeason(const FinanceController& books)
{
    return Money::Product(books.GetRemainingWageBudget(true), DateManager::GetWeeksUntilEndOfSeason());
}

} // namespace

std::optional<FinanceController::Budgets> FinanceController::GetNewBudgetsIfWageIncreaseRequestAccepted() const
{
    const int granted = UserMsgData().NumberWageBudgetRequests;
    const int weeks = DateManager::GetWeeksUntilEndOfSeason();
    // Besides keeping the table lookup in range, this prevents a division by zero weeks below.
    if (granted < 0 || granted >= Count(kWageRequestTerms) || weeks < 1)
        return std::nullopt;

    const WageRequestTerms& terms = kWageRequestTerms[granted];
    // The spare money is spread over the weeks left. On a first request, 8,000,000 spare with 40
    // weeks to go gives 0.5 * 8,000,000 / 40 = 100,000 a week.
    const float affordable = terms.shareOfSpare * GetRemainingTransferBudget(true) / weeks;
    const int weeklyBudget = GetWeeklyWageBudget();
    // A rise too small to matter is not offered at all. With a weekly budget of 1,000,000 the
    // first request must yield more than 50,000; an empty or overspent transfer budget fails here
    // too.
    if (affordable <= terms.smallestRise * weeklyBudget)
        return std::nullopt;

    // In the same example the cap is 120,000 a week, so the full 100,000 is granted and 100,000 *
    // 40 = 4,000,000 leaves the transfer budget.
    const int moved = Utils::RoundToSignificantFigure(std::min(affordable, terms.largestRise * weeklyBudget) * weeks);
    // Rounded as a weekly sum and then multiplied back, so that the mail can quote a round weekly
    // budget which matches the annual one exactly.
    const int newWeekly = Utils::RoundToSignificantFigure(Money::Sum(GetTotalWageBudget(), moved) / kWeeksPerYear);
    return Budgets{Money::Product(newWeekly, kWeeksPerYear), Money::Difference(_transferBudget, moved)};
}

bool FinanceController::CanAffordWageBudgetIncrease() const
{
    return GetNewBudgetsIfWageIncreaseRequestAccepted().has_value();
}

bool FinanceController::WouldMoveSpareFundsToWages() const
{
    return BoardHearsRequests() && CanAffordWageBudgetIncrease();
}

void FinanceController::RequestWageBudgetIncrease()
{
    // The ordinary offer comes first; the emergency one is tried only when that fails or the board
    // is not listening. The mail's third value tells them apart, 0 for ordinary and 1 for
    // emergency.
    const std::optional<Budgets> offer = GetNewBudgetsIfWageIncreaseRequestAccepted();
    if (offer && BoardHearsRequests()) {
        MakeOffer(MailType::WageBudgetIncreaseRequest, offer->wageBudget / kWeeksPerYear,
                  _transferBudget - offer->transferBudget, 0);
    } else if (_parentClub->Squad().GetAvailablePlayerCount() <= kThreadbareSquad) {
        const int emergency = Utils::RoundToSignificantFigure(kEmergencyWages * GetAveragePlayerWageBill());
        MakeOffer(MailType::WageBudgetIncreaseRequest, Money::Sum(GetTotalWageBudget(), emergency) / kWeeksPerYear,
                  emergency, 1);
    } else {
        RefuseRequest();
    }
}

void FinanceController::AcceptWageBudgetIncreaseRequest()
{
    // Only the difference in the wage budget is used, and it is taken from the transfer budget in
    // full, so rounding creates no money. The counter must rise afterwards, because it selects the
    // terms of this very offer.
    if (const std::optional<Budgets> offer = GetNewBudgetsIfWageIncreaseRequestAccepted())
        TransferToWageBudget(Money::Difference(offer->wageBudget, GetTotalWageBudget()), true);
    ++UserMsgData().NumberWageBudgetRequests;
}

void FinanceController::AcceptEmergencyWageBudgetIncreaseRequest(int emergencyAmount)
{
    TransferToWageBudget(emergencyAmount, true);
}

bool FinanceController::ForceWageBudgetIncreaseWhenOverBudget()
{
    // Wages that run 2,000 a week over with 10 weeks left make an overspend of 20,000. It is moved
    // only if the transfer budget has more than that left.
    const int overspend = Money::Difference(0, WageRoomThisSeason(*this));
    if (overspend < 0 || overspend >= GetRemainingTransferBudget(true))
        return false;
    TransferToWageBudget(overspend, true);
    return true;
}

bool FinanceController::ForceTransferBudgetIncreaseWhenOverBudget()
{
    const int overspend = Money::Difference(0, GetRemainingTransferBudget(true));
    // The wage budget must have enough room over the rest of the season to cover the whole
    // overspend; there is no partial rescue.
    if (overspend < 0 || WageRoomThisSeason(*this) < overspend)
        return false;
    WageToTransferBudget(overspend);
    return true;
}

void FinanceController::RequestWageCapIncrease()
{
    if (!GrantsHigherWageCap(*_parentClub)) {
        MailFromMyClub(MailType::WageCapRequestNo, {.expiry = 14, .answer = MailAnswer::MustOpen});
        return;
    }
    // This count is what turns down another request between June and October.
    ++UserMsgData().BoardWageCapIncreasesThisSeason;
    MailFromMyClub(MailType::WageCapRequestYes,
                   {.expiry = 14, .answer = MailAnswer::MustOpen, .value1 = kWageCapRisePercent});
}

bool FinanceController::CanIncreaseBudgets() const
{
    return _financialHealth <= kWorstHealthForMoreMoney && !AimsForTheTop(*_parentClub);
}

// Applies only the difference between two expectation levels, so earlier moves and top-ups
// survive. If the formula goes from 10,000,000 to 10,500,000, a budget now at 7,000,000 becomes
// about 7,500,000.
int FinanceController::GetTransferBudgetAfterChange(float fromExpectations, float toExpectations) const
{
    const int change = Money::Difference(GetTransferBudget(toExpectations), GetTransferBudget(fromExpectations));
    return Utils::RoundToSignificantFigure(Money::Sum(_transferBudget, change));
}

FinanceController::Budgets FinanceController::GetNewBudgetsIfIncreaseAccepted() const
{
    const float now = GetExpectationsModifier(_parentClub->GetExpectedFinish(), false);
    // The modifier rises by a fixed step, from 1.0 to 1.05 for example, and not to the modifier of
    // the next target.
    const float raised = now + kExpectationsStep;
    return {Money::Sum(_wageBudget, Money::Difference(GetRoundedWageBudget(raised), GetRoundedWageBudget(now))),
            GetTransferBudgetAfterChange(now, raised)};
}

void FinanceController::RequestAllBudgetsIncrease()
{
    if (!BoardHearsRequests() || UserMsgData().BudgetChangedRequested >= 1 || !CanIncreaseBudgets()) {
        RefuseRequest();
        return;
    }
    const Budgets offer = GetNewBudgetsIfIncreaseAccepted();
    // The budgets as they stand go with the offer, so the mail can say what each one becomes.
    MakeOffer(MailType::AllBudgetsIncreaseRequest, Money::Sum(offer.wageBudget, _netWageChanges), offer.transferBudget,
              Index(_parentClub->GetNextHighestExpectedFinish()), GetTotalWageBudget(), _transferBudget);
}

// Expects a wage budget without _netWageChanges, which are kept separately and count on top. The
// Budgets of a wage request include them, so those must go through TransferToWageBudget instead.
void FinanceController::SetBudgets(Budgets budgets)
{
    _wageBudget = budgets.wageBudget;
    _transferBudget = budgets.transferBudget;
}

void FinanceController::GiveAllBudgetBoost()
{
    SetBudgets(GetNewBudgetsIfIncreaseAccepted());
}

void FinanceController::AcceptAllBudgetIncreaseRequest()
{
    Club& club = *_parentClub;
    // Tested again because the target may have risen since the mail was sent.
    if (AimsForTheTop(club))
        return;
    // The boost is worked out from the present target, so it has to come before the target is
    // raised.
    GiveAllBudgetBoost();
    club._expectedRank = Club::GetNextHighestExpectedRank(club._expectedRank, club.GetCountry(), club.GetTier(false));
}

FinanceController::Budgets FinanceController::GetNewBudgetsIfTargetsLowered() const
{
    const float now = GetExpectationsModifier(_parentClub->GetExpectedFinish(), false);
    const float lowered = now - kExpectationsStep;
    return {GetRoundedWageBudget(lowered), GetTransferBudgetAfterChange(now, lowered)};
}

void FinanceController::AcceptAllBudgetDecreaseRequest()
{
    Club& club = *_parentClub;
    // There is no lower target to trade for money, so the budgets stay as they are.
    if (club.GetExpectedFinish() == ExpectedFinish::AvoidRelegation)
        return;
    SetBudgets(GetNewBudgetsIfTargetsLowered());
    club._expectedRank = Club::GetNextLowestExpectedRank(club._expectedRank, club.GetCountry(), club.GetTier(false));
}

void FinanceController::RequestBudgetIncreaseForSeating()
{
    const Club& club = *_parentClub;
    const std::optional<Club::SeatingUpgrade> upgrade = club.CanUpgradeSeating();
    // A ground with 20,000 places needs a demand above 30,000.
    const bool needed = club.GetCapacity(false) * kDemandThatWinsSeats < club.GetTicketDemand();
    if (!upgrade || !needed || _balance <= 0) {
        MailFromMyClub(MailType::FundsIncreaseCapacityNo,
                       {.expiry = 7, .answer = MailAnswer::MustOpen, .club = MyClub()});
        return;
    }
    const int funds = Utils::RoundToSignificantFigure(upgrade->cost);
    // Only the money is granted, as extra transfer budget; the seating itself is not ordered here.
    Money::Add(_transferBudget, funds);
    MailFromMyClub(MailType::FundsIncreaseCapacity, {.expiry = 7, .answer = MailAnswer::MustOpen, .value1 = funds});
}

void FinanceController::ClampBudgetsToCurrentSpending()
{
    // Takes away just the unspent part. An overspent budget has a negative remainder and is left
    // alone.
    Money::Take(_transferBudget, std::max(GetRemainingTransferBudget(true), 0));

    // Enough for both the season's wages and today's weekly bill, so that the freeze itself breaks neither budget.
    const int bill = GetTotalWageBill(true);
    const int seasonsWages = Money::Sum(_netWageCosts, Money::Product(bill, DateManager::GetWeeksUntilEndOfSeason()));
    const int committed = std::max(seasonsWages, Money::Product(bill, kWeeksPerYear));
    // The wage budget is only ever cut: if it is already below what is committed, the difference
    // is negative and nothing is taken.
    Money::Take(_netWageChanges, std::max(Money::Difference(GetTotalWageBudget(), committed), 0));
}

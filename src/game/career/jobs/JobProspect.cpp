/*
 * Works out what a job at a club would pay and leave to spend, and whether the user may apply for
 * it or buy the club. `Advertised` picks the kind of interview from the user's reach and passes it
 * to `At`, which combines the club's ledger with its wage bills. Apart from the offer to sell, the
 * other functions are short rules that read the user, the club and the calendar and change nothing
 * here.
 */
#include "game/career/jobs/JobProspect.h"

#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/squad/staff/StaffController.h"
#include "text/ScriptLocalization.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kLastDayOpenToAll = 10;
constexpr int kRatingAllowance = 5;
constexpr int kDifficultyPerStar = 20;

// Recalculates the club's own ledger in place, then swaps the saved copy back and returns the
// recalculated one. Without the swap, looking at an offer would alter the budgets that the club
// really runs on.
Ledger LedgerInAnyClubMode(Club& club)
{
    Ledger& books = club.Finances();
    const Ledger real = books;
    club.Finances().CalculateBudgetsForViewing(true);
    return std::exchange(books, real);
}

} // namespace

JobProspect JobProspect::At(Club& club, InterviewType interviewType)
{
    const bool unpaid = interviewType == InterviewType::AnyClub;
    const Ledger books = unpaid && !MyClub() ? LedgerInAnyClubMode(club) : static_cast<const Ledger&>(club.Finances());
    const int postWage = User().GetDirectorSalaryAsCashAt(club);
    // Swaps the director's present wage for the user's: staff wages of 9,000, with 2,000 of them
    // the director's, and 3,000 for the user's post give 10,000.
    const int staffWages = club.Staffing().GetTotalStaffWage() - club.Staffing().GetDirectorWage() + postWage;
    // This is also the floor of another club's budget below. A budget of 50,000 against a bill of
    // 60,000 becomes 60,000 and leaves 0, while at the user's own club it stays and leaves
    // -10,000.
    const int bill = club.Finances().GetTotalPlayerWageBill(true) + staffWages;
    // No board hands a newcomer a club that is already over its wage budget.
    const int budget = IsMyClub(&club) ? books.GetWeeklyWageBudget() : std::max(books.GetWeeklyWageBudget(), bill);
    return {.monthWage = unpaid ? 0 : club.GetMonthlyWageCalc(),
            .winBonus = unpaid ? 0 : club.GetWinBonusCalc(),
            .hitTargetBonus = club.GetHitTargetBonusCalc(unpaid),
            .signingOnBonus = unpaid ? 0 : club.GetSigningOnBonusCalc(MyClub(), &club),
            .weeklyWageBudget = budget,
            .weeklyStaffWages = staffWages,
            .weeklyPostWage = postWage,
            .weeklyLentOutWages =
                club.Finances().GetTotalPlayerWageBill(true) - club.Finances().GetTotalPlayerWageBill(false),
            .weeklyWageBill = bill,
            .availableFunds = books.GetRemainingTransferBudget(false)};
}

JobProspect JobProspect::Advertised(Club& club)
{
    // Unlike the any-club figures, this redraw stays on the club's ledger, so it must come before
    // `At` reads it.
    if (!MyClub())
        club.Finances().CalculateBudgetsForViewing(false);
    return At(club, InterviewAt(club));
}

InterviewType JobProspect::InterviewAt(const Club& club)
{
    return User().CanApplyForJob(club) ? InterviewType::Standard : InterviewType::AnyClub;
}

bool JobProspect::TakesApplications(const Club& club)
{
    const Date seasonEnd = DateManager::GetEndOfSeasonDate();
    return !IsMyClub(&club) && club.GetCurrentLeague() &&
           (User().CanApplyForJob(club) || Today().IsBetween(seasonEnd.Month(), seasonEnd.Day(), kLastDayOpenToAll));
}

bool JobProspect::IsForSale(const Club& club)
{
    if (IsMyClub(&club))
        return !User().IsChairman();
    return !MyClub() && club.GetCurrentLeague() && club.CanBuyClubToday();
}

int JobProspect::RatingNeeded(const Club& club)
{
    return club.GetClubRating() - kRatingAllowance;
}

int JobProspect::BadgeNeeded(const Club& club)
{
    // Tier 1 asks for the highest badge. `GetTier(true)` stops at 6, so the lowest tiers share one
    // requirement.
    return ZEFUser::kHighestBadge + 1 - club.GetTier(true);
}

int JobProspect::Stars(const Club& club)
{
    // Rounds up: a difficulty of 40 gives 2 stars, 41 gives 3, and only 0 gives none.
    return (club.GetJobDifficulty() + kDifficultyPerStar - 1) / kDifficultyPerStar;
}

void JobProspect::OfferToSellClub()
{
    if (Club* club = MyClub()) {
        TickerTapeList::NewMessage(club, MessageType::SellClub,
                                   {.backBtnText = ScriptLocalization::Decline(),
                                    .advanceBtnText = ScriptLocalization::Accept(),
                                    .delay = kFrontOfQueue,
                                    .param1 = club->GetSellClubCost()});
    }
}

#pragma once

#include "game/career/CareerTypes.h"

class Club;

/// What a job at a club would bring the user: his pay in coins, and the budgets that he would be given.
struct JobProspect {
    int monthWage = 0;
    int winBonus = 0;
    int hitTargetBonus = 0;
    int signingOnBonus = 0;
    int weeklyWageBudget = 0;
    /// The back room's wages a week, the user's own salary in place of the one the club pays its chairman now.
    int weeklyStaffWages = 0;
    /// What the user's own post adds to them a week.
    int weeklyPostWage = 0;
    /// What the club still pays a week towards the wages of its players out on loan.
    int weeklyLentOutWages = 0;
    /// The players' wages, loanees' shares included, and the back room's, a week.
    int weeklyWageBill = 0;
    int availableFunds = 0;

    /// Negative only at the user's own club, when the bill is beyond the budget. Elsewhere it is what a new user has
    /// left on his first day: the board settles the wage budget at it once his back room is hired.
    int WeeklyWageBudgetLeft() const { return weeklyWageBudget - weeklyWageBill; }

    /// Leaves the club as it was.
    static JobProspect At(Club& club, InterviewType interviewType);
    /// For a club picked in the job centre, whose board redraws its budgets for a candidate who is free to come.
    static JobProspect Advertised(Club& club);

    /// `Standard` within the user's reach, and `AnyClub`, which is unpaid, beyond it.
    static InterviewType InterviewAt(const Club& club);
    /// Whether the club would see the user at all. For the first days of the summer every club does.
    static bool TakesApplications(const Club& club);
    static bool IsForSale(const Club& club);
    static int RatingNeeded(const Club& club);
    /// The coaching badge, from 1 to 6, that opens every job in the club's tier.
    static int BadgeNeeded(const Club& club);
    /// The job's difficulty, from 0 to 5.
    static int Stars(const Club& club);

    /// The board asks a chairman whether he really means to sell.
    static void OfferToSellClub();
};

/*
 * Closes a club's season and opens the next. FinalWeeklyUpdate settles the accounts, holds the
 * board's review for the user's club, may start a new stadium, and then adjusts financial health,
 * expected rank and job difficulty. Its order matters, because the review and the reputation
 * change judge the old expectation, which is revised after them. ShowNewSeasonMessages is called
 * from within the review, by SeasonReview::Hold, to announce targets, budgets and offers.
 */
#include "base/Random.h"
#include "base/Rounding.h"
#include "game/calendar/Months.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/SeasonReview.h"
#include "game/clubs/stadium/ConstructionController.h"
#include "game/core/World.h"
#include "game/messages/generators/Captions.h"
#include "game/rewards/Milestones.h"
#include "game/squad/staff/StaffController.h"

#include <algorithm>
#include <cmath>

namespace {

// A higher health number is worse: 4 and up is poor, and the board builds at 2 or below.
constexpr int kPoorFinancialHealth = 4;
constexpr int kWorstHealthThatBuilds = 2;
constexpr float kDemandThatCallsForNewStadium = 1.3f; // Times the capacity.
constexpr float kReputationPerPlace = 0.3f;
constexpr float kLeastReputationChange = 1.5f;
constexpr float kMostReputationChange = 3;
constexpr int kFewDirectorPoints = 2;
constexpr int kMostDirectorPointsAwarded = 3;

constexpr Milestone kTransferProfitMilestones[] = {
    {10'000'000, Achievement::Generate10MillTransferProfit},
    {50'000'000, Achievement::Generate50MillTransferProfit},
};

void CloseUsersTransferAccount(FinanceController& finances)
{
    UnlockMilestones(kTransferProfitMilestones, finances.GetTransferProfitLoss(), MarkReached::AtTheMark);
    // A fifth of what is left goes to SpendDevFunds, 200,000 out of 1,000,000; an overspent budget
    // is left alone.
    if (const int unspent = finances.GetRemainingTransferBudget(false); unspent > 0)
        finances.SpendDevFunds(unspent / 5);
}

void CloseTheBooks(Club& club, bool buildingStadium)
{
    FinanceController& finances = club.Finances();
    if (IsMyClub(&club))
        finances.ProcessEndOfSeasonCostsForOurClub(buildingStadium);
    else
        finances.ProcessEndOfSeasonCostsForAIClubs();
    finances.UpdateWeeklyFinances();
    finances.ProcessTaxAndDividends(buildingStadium);
}

// The cost leaves the balance only after the review, so that it is not held against the user.
void ReviewAndBuildStadium(Club& club)
{
    const int newTier = club.GetStadiumTier() + 1;
    const int cost = Club::GetBaseStadiumCost(newTier);
    TickerTapeList::NewMessage(club, MessageType::BoardAnnouncesStadiumBuild,
                               {.delay = SeasonReview::DaysUntilReview(), .param1 = cost});
    // The review is held here, which is why FinalWeeklyUpdate does not call it again on this path.
    club.EndOfSeasonReview();
    club.Finances().UpdateBalance(-cost);
    ConstructionController::BeginNewConstructionJob(club, ConstructionType::stadium, newTier, cost, false, 1);
}

bool IsInPoorHealth(const Club& club)
{
    return club.Finances()._financialHealth >= kPoorFinancialHealth;
}

void DisbandUnaffordableU23s(Club& club)
{
    Staff* manager = club.GetStaffMember(StaffType::U23Manager);
    if (!manager || !IsInPoorHealth(club))
        return;
    if (IsMyClub(&club))
        TickerTapeList::NewMessage(club, MessageType::CantAffordU23Squad);
    club.Staffing().Fire(manager, true, false, true);
}

void JudgeUsersReputation(const Club& club)
{
    // The + 1 makes finishing on target a gain: 5th when 5th was expected earns 0.3, raised to
    // 1.5. 6th earns 0, which counts as a loss of 1.5, and 12th gives -1.8.
    const float earned = (club._expectedRank - club._leagueRank + 1) * kReputationPerPlace;
    const float size = std::clamp(std::abs(earned), kLeastReputationChange, kMostReputationChange);
    User().AdjustReputation(earned > 0 ? size : -size, true);
}

// The user's board always wants more after a success, and less only when the money runs short.
void ReviseUsersExpectation(Club& club)
{
    int& expected = club._expectedRank;
    if (club._leagueRank <= expected) {
        const int nextRung = Club::GetNextHighestExpectedRank(expected, club._countryID, club._tier);
        // Finishing better than expected sets the more demanding of the final rank and the next
        // rung: if 10 was expected and the rung is 8, 9th leads to 8 and 3rd leads to 3.
        expected = club._leagueRank < expected ? std::min(club._leagueRank, nextRung) : nextRung;
    }
    // Tested after the raise, so a successful club in poor health can be raised and then lowered
    // again.
    if (IsInPoorHealth(club) && club.GetExpectedFinish() != ExpectedFinish::AvoidRelegation)
        expected = Club::GetNextLowestExpectedRank(expected, club._countryID, club._tier);
}

// The board asks him to accept its targets and budgets, so it names every target it has set, not the first two only.
void AnnounceTargets(Club& club, int delay)
{
    using Target = TargetsController::TargetType;
    TickerTapeList::NewMessage(club, MessageType::BoardTargetsIntro, {.delay = delay});
    for (int slot = 0; slot < TargetsController::maxSlots; ++slot) {
        const Target target = User().targets.GetTarget(slot);
        if (target == Target::LeagueTarget)
            TickerTapeList::NewMessage(club, MessageType::BoardTargetSet, {.delay = delay});
        else if (target != Target::None)
            TickerTapeList::NewMessage(club, MessageType::BoardTargetForSlot, {.delay = delay, .param1 = slot});
    }
    TickerTapeList::NewMessage(club, MessageType::BoardBudgetsSet, NoOrYes({.delay = delay}));
}

void AdviseChairman(Club& club, int delay)
{
    TickerTapeList::NewMessage(club, MessageType::AdvisorTargets, {.delay = delay});
    TickerTapeList::NewMessage(club, MessageType::AdvisorBudgets, {.delay = delay});
    TickerTapeList::NewMessage(club, MessageType::AdvisorSetBudgets,
                               OkayOr(ScriptLocalization::Budgets, {.delay = delay}));
    TickerTapeList::NewMessage(club, MessageType::AdvisorBoardTargets, {.delay = delay});
}

} // namespace

void Club::FinalWeeklyUpdate()
{
    const bool myClub = IsMyClub(this);
    if (myClub)
        CloseUsersTransferAccount(Finances());
    // Decided before the books are closed, so the balance it looks at does not yet carry the
    // end-of-season costs, and CloseTheBooks can be told the answer.
    const bool buildingStadium = myClub && WillBoardDevelopNewStadiumAfterReview();
    CloseTheBooks(*this, buildingStadium);
    Staffing().StartSearchesAfresh();

    if (buildingStadium)
        ReviewAndBuildStadium(*this);
    else if (myClub)
        EndOfSeasonReview();

    // Has to follow the review, which compares the stored health with the current one, and precede
    // the checks below that read it.
    Finances().AdjustFinancialHealth();
    DisbandUnaffordableU23s(*this);
    if (myClub) {
        JudgeUsersReputation(*this);
        ReviseUsersExpectation(*this);
    } else {
        // Moves other clubs about halfway to their finish, rounded towards the better rank: 10
        // expected and 5th takes off 3 and gives 7; 5 expected and 10th adds 2 and also gives 7.
        _expectedRank -= ToInt(std::ceil((_expectedRank - _leagueRank) * 0.5f));
    }
    ResetJobDifficulty();
    _lastTier = _tier;
}

bool Club::WillBoardDevelopNewStadiumAfterReview() const
{
    const bool alreadyBuilding = ConstructionController::JobExists(_clubID, ConstructionType::seating) ||
                                 ConstructionController::JobExists(_clubID, ConstructionType::stadium);
    if (User().IsChairman() || alreadyBuilding || IsDroppingOutOfTheLeagues())
        return false;
    // With a capacity of 40,000, demand must exceed 52,000, and seating must already be at its
    // highest tier.
    const bool outgrown = CanUpgradeStadium() && GetSeatingTier() == GetMaxSeatingTier() &&
                          kDemandThatCallsForNewStadium * GetCapacity(false) < ToInt(FanDesire() * _fanbase);
    // Half the cost in hand is enough, but the finish must beat the expectation; equalling it does
    // not do.
    return outgrown && Finances()._balance >= GetBaseStadiumCost(GetStadiumTier() + 1) / 2 &&
           Finances()._financialHealth <= kWorstHealthThatBuilds && _leagueRank < _expectedRank;
}

void Club::ShowNewSeasonMessages(int delay)
{
    const ZEFUser& user = User();
    if (user._directorsPoints <= kFewDirectorPoints && !user.playingAnyClubMode) {
        // The upper bound is at least 2 whatever the board style, and a draw above 3 is cut to 3.
        const int points = std::min(Random::Range(1, std::max(_boardStyle, 2)), kMostDirectorPointsAwarded);
        TickerTapeList::NewMessage(this, MessageType::DPAward, {.delay = delay, .param1 = points});
    }
    if (user.IsChairman())
        AdviseChairman(*this, delay);
    else
        AnnounceTargets(*this, delay);
    if (!user.HasAgent()) {
        TickerTapeList::NewMessage(Utils::GetRandomAgent(), MessageType::AgentOffer,
                                   NotNowOr(ScriptLocalization::ViewAgents, {.delay = delay}));
    }
    // True from 1 to 29 June.
    const bool contractsStillRun = Today().Month() == June && Today().Day() < 30;
    if (!user.IsManager() && contractsStillRun)
        Staffing().ManagerContractReminder(delay);
}

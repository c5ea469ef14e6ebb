/*
 * Clears the user's message record when a season or a job ends, runs the two bought boosts and
 * decides what the bank lets a chairman spend. A new season replaces the whole SeasonMessageData
 * base, while a new club clears chosen fields from both the base and the class. The spending
 * checks read the club's finances and the user's overdraft afresh each time, so no balance is held
 * here.
 */
#include "game/career/UserMessageData.h"

#include "base/Lists.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/World.h"

namespace {

constexpr int kNever = -1;
constexpr int kNobody = -1;
constexpr int kWarningsThatLockSpending = 2;
constexpr int kInAdministration = 3;
constexpr float kThresholdsLentForPlayers = 2.5f;
constexpr int kClubRepBoostDays = 56;
constexpr int kTicketSalesBoostDays = 70;
constexpr float kClubRepPointsPerWeek = 0.25f;
constexpr float kTicketDemandPerWeek = 0.01f;

bool BankHasASay()
{
    // The sanction checks ask this before they call FundsLeftAfter, which uses MyClub without a
    // test of its own.
    return MyClub() && User().IsChairman();
}

// What would be left of the balance and the overdraft once this week's bookings and the amount are paid.
int64_t FundsLeftAfter(int amount)
{
    const FinanceController& finances = MyClub()->Finances();
    // The sum starts in 64 bits so that the later terms are added without overflowing an int.
    return int64_t{finances._balance} + finances.GetCurrentWeekPending() + User().GetOverDraftLimit() - amount;
}

int WeeksBegun(int days)
{
    // Rounds up, so a week just begun counts in full: 50 days give 8 weeks, 49 give 7 and 0 gives
    // 0.
    return (days + 6) / 7;
}

} // namespace

void UserMessageData::PrepareNewSeason()
{
    // Assigning through the base resets the seasonal fields alone; the overdraft status and the
    // boosts survive. The two stamps below must follow it, as their default is 0 and not kNever.
    static_cast<SeasonMessageData&>(*this) = {};
    WeekSuggestTacticsUsed = kNever;
    BoardQuestionConfdenceInYouWeek = kNever;
}

void UserMessageData::NewClub(bool changedRoleInSameClub)
{
    // These go with the post, so they are cleared even when the user only changes role at the same
    // club.
    PendingPreMatchQuestion = PreConferenceType::None;
    OverdraftWarningsTriggered = 0;
    OverdraftDefaultStatus = 0;
    MonthFinalODWarningTriggered = 0;
    PressConfOwnerQ1Triggered = 0;
    PressConfOwnerAdminQTriggered = 0;
    PointsDeductionPending = false;
    if (changedRoleInSameClub)
        return;
    ForgetFormerClub();
    // StoreAwayKit needs a club to ask. A user left without one keeps the kit stored last.
    if (MyClub())
        StoreAwayKit();
}

void UserMessageData::ForgetFormerClub()
{
    for (bool* flag : {&BoardTakenOver, &ManagerPerfomancePraised, &ManagerImprovementDemanded,
                       &RelegationFearsAdmitted, &PromotedAssistantManagerToManager,
                       &VoteOfConfidenceInManagerThisSeason, &TalkToBoardManagerBacked, &TalkToBoardDirectorBacked,
                       &FanFundraiserUsedThisSeasonThisSeason, &PressStatementStaffStrongTriggeredThisSeason})
        *flag = false;
    for (int* count :
         {&MatchesRemainingForManagersForcedChange, &MatchesRemainingForSetTarget,
          &GamesTicketWhereDamandExceededAvailability, &NumberWageBudgetRequests, &NumManagerBackings,
          &BoardWageCapIncreasesThisSeason, &ManagerDemandImprovementWeek, &ManagerQuestionDisciplineWeek,
          &TransferOffersMadeToday, &ShowNewSigningPlayerID, &PressStatementSquadBeliefTriggered, &DaysWithoutKeyStaff,
          &PressStatementTargetsWillBeHitTriggered, &PressStatementManagerDoingGoodTriggered,
          &PressStatementPosNotAcceptableTriggered, &StadiumConstructionInstalmentsAmount,
          &StadiumConstructionPaymentDaysRemaining, &clubRepBoostDaysRemaining, &ticketDemandBoostDaysRemaining})
        *count = 0;
    for (auto* ids : {&staffTalkedOutOfRetirement, &playersTalkedOutOfRetirement, &PlayerPsychologyBoostsThisSeason,
                      &playersGivenGrowthBoost})
        ids->clear();
    OverrideSelectionPref = SelectionPreference::None;
    WeekSuggestTacticsUsed = BoardQuestionConfdenceInYouWeek = kNever;
    // No player is -1 in these two, whereas ShowNewSigningPlayerID, cleared above, uses 0.
    UserSetClubCaptain = UserSetClubPenaltyTaker = kNobody;
}

void UserMessageData::StoreAwayKit()
{
    awayKitStyle = 0; // So that the club answers with its own kit, not the one stored for the last club.
    const Kit kit = MyClub()->GetAwayKit();
    awayKitStyle = kit.style;
    awayKitColor1 = kit.color1;
    awayKitColor2 = kit.color2;
    awayKitColor3 = kit.color3;
}

void UserMessageData::DailyUpdate()
{
    for (int* days : {&clubRepBoostDaysRemaining, &ticketDemandBoostDaysRemaining}) {
        // The test stops a finished boost at 0, so it never goes negative.
        if (*days > 0)
            --*days;
    }
}

void UserMessageData::OnPlayerLeavesClub(const Player& player)
{
    for (int* duty : {&UserSetClubCaptain, &UserSetClubPenaltyTaker}) {
        if (*duty == player._pID)
            *duty = kNobody;
    }
    // PlayerPsychologyBoostsThisSeason is left alone, so a player who returns in the same season
    // still counts as boosted.
    Remove(playersGivenGrowthBoost, player._pID);
}

bool UserMessageData::IsSpendingLocked() const
{
    // Two warnings or a status of 3 are enough. The 2 and 1 of the seasons after an administration
    // do not lock spending by themselves.
    return User().IsChairman() &&
           (OverdraftWarningsTriggered >= kWarningsThatLockSpending || OverdraftDefaultStatus == kInAdministration);
}

bool UserMessageData::WillBankSanctionSpendingOnPlayers(int amount) const
{
    // Funds may go below zero by 2.5 thresholds: with a threshold of 1,000,000, exactly -2,500,000
    // still passes.
    return !BankHasASay() || static_cast<float>(FundsLeftAfter(amount)) >=
                                 MyClub()->Finances().GetThreshold() * -kThresholdsLentForPlayers;
}

bool UserMessageData::WillBankSanctionSpendingOnFacilities(int amount) const
{
    // Spending nothing passes even when the funds are already negative. Unlike for players,
    // nothing is lent beyond the overdraft.
    return amount == 0 || !BankHasASay() || FundsLeftAfter(amount) >= 0;
}

bool UserMessageData::HasPlayerHadPsychologyBoostsThisSeason(int playerID) const
{
    return Contains(PlayerPsychologyBoostsThisSeason, playerID);
}

void UserMessageData::OnPurchaseClubRepBoost()
{
    // Sets the days and does not add to them, so buying again with 20 left gives 56, not 76.
    clubRepBoostDaysRemaining = kClubRepBoostDays;
}

void UserMessageData::OnPurchaseTicketSalesBoost()
{
    ticketDemandBoostDaysRemaining = kTicketSalesBoostDays;
}

float UserMessageData::GetClubRepBoostPoints() const
{
    // A fresh boost is worth 8 * 0.25 = 2 points and loses 0.25 with every seven days counted
    // down.
    return WeeksBegun(clubRepBoostDaysRemaining) * kClubRepPointsPerWeek;
}

float UserMessageData::GetTicketSalesBoostMultiplier() const
{
    // Starts at 1.10 for 70 days and is back at 1, which changes nothing, when they run out.
    return 1 + WeeksBegun(ticketDemandBoostDaysRemaining) * kTicketDemandPerWeek;
}

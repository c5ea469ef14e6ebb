#pragma once

#include "base/Date.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/StaffType.h"
#include "game/squad/morale/MoraleSettings.h"

#include <string>

class Club;
class Fixture;
class Player;
class Staff;

/// Every rule that moves the morale of players and staff, and the confidence of the fans and the board.
/// Operations that name no club act on the user's, and do nothing to its people while he has none.
class MoraleManager {
public:
    static const MoraleSettings& Instance();

    // The primitives that all other rules go through

    /// What is really added for a proposed change: beyond 25 and 75 a move counts a 3.5th.
    static float GetAdjustedMoraleChange(float currentMorale, float moraleChange);
    static float GetNewMoraleAfterMoraleChange(const Staff* staffMember, float moraleChange);
    /// A rise is capped by the manager's morale. Nothing happens when either person is missing.
    static void UpdateStaffMorale(Staff* staffMember, const Staff* manager, float moraleChange);
    /// The same, and a fall stops at 40 for an injured player.
    static void UpdatePlayersMorale(Player* player, const Staff* manager, float moraleChange);
    static void UpdateFansConfidenceInYou(float change);
    static void UpdateFansConfidenceInManager(float change);
    /// May bring the board's first or second warning about the manager.
    static void UpdateBoardConfidenceInManager(float change);
    /// May bring the board's warning, or the sack.
    static void UpdateBoardConfidenceInYou(float change);
    static void UpdateBoardConfidenceInFinances(float change);
    static void UpdateBoardMorale(float change);
    /// The staff speak up when the squad's or the manager's morale calls for it.
    static void PostMoraleUpdateChecks();
    static void CheckAverageSquadMorale(Club& club);
    static void CheckManagerMorale(Club& club);

    // After a competitive match

    static void UpdateMoralePostMatch(const Fixture& fixture);
    static void UpdateAIMoralePostMatch(Club& forClub, const Fixture& fixture);

    // Through the season

    static void AdvanceDay();
    /// Whether a date lies in a yearly window that spans the new year, both ends included.
    static bool IsDateValidForBiWeeklyChecks(Date date, DayMonthType start, DayMonthType stop);
    static void UpdateMoraleBiWeekly();
    static void UpdateMoraleBoardReview();
    static void UpdateMoraleAfterSeasonFinish();
    /// Unhappy senior players ask to leave.
    static void SeasonPlayerMoraleChecks();
    static void UpdateConfidenceImmediatlyAfterPromotion();
    static void UpdateConfidenceImmediatlyAfterWinningCompetition();

    // Arrivals and departures

    static void UpdateMoraleAfterHiringStaff(const Staff& gainedStaff);
    static void UpdateMoraleAfterLosingStaff(const Staff& lostStaff);
    static void UpdateMoraleAfterHiringPlayer(Player& hiredPlayer);
    static void UpdateMoraleAfterLosingPlayer(const Player& lostPlayer);
    static void UpdateMoraleAfterHiringManager();
    /// Runs after the manager has left.
    static void UpdateMoraleAfterSackingManager(bool firedByBoard, int oldManagerRating, bool severance);

    // Single events

    /// Damped, but not capped by the manager's morale.
    static void AdjustSTaffMorale(Staff& staffMember, float moraleChange);
    /// By that many points.
    static void AdjustStaffMoraleByPercentage(Club& club, StaffType role, float percentage);
    /// The manager by that many points, the others by that share of their own morale.
    static void AdjustAllStaffMoraleByPercentage(Club& club, float percentage);
    /// By that many points.
    static void AdjustAllPlayersMoraleByPrecentage(Club& club, float percentage);
    static void AdjustPlayersMorale(Player& player, float amount);
    static void ResetAllPlayersMorale(Club& club);
    static void SendStaffAndPlayersOnMoraleCamp();
    static void UpdateStaffMoraleAfterRefusedTransferOrContract(Staff& staffMember);
    static void UpdateStaffMoraleAfterGettingNewContract(Staff& staffMember);
    static void UpdateStaffMoraleAfterTrainingComplete(const Staff& staffMember);
    static void UpdatePlayerMoraleAfterRefusedTransferOrContract(Player& player);
    static void UpdatePlayerMoraleAfterGettingNewContract(Player& player);
    static void AdjustMoraleAfterForcingPlayStyle(Staff& staffMember);
    static void AdjustMoraleAfterForcingTactics(Staff& staffMember);
    /// Everybody's morale moves by that fraction of itself.
    static void UpdateMoraleAfterBonusRequest(float moraleAdjustment);
    static void SendManagerAway();
    /// Empty without a manager.
    static std::string GetManagerMoraleStringAfterSendManagerAway();
    static void OnAcceptPlayerFine(Player& player, int defaultMoraleLoss);
    static void OnRejectPlayerFine(Player& player, int defaultMoraleLoss);
    static void OnPlayerManagerBustUp(Player& player, int defaultMoraleLoss);
    static void IncreaseMoraleAfterInvestment(FinanceController::InvestmentType type);
};

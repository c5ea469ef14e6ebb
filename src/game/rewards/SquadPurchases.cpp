/*
 * Sells services that concern a single player or staff member, such as recovery, morale,
 * captaincy, scouting and training. A purchase first checks what it needs, then takes coins or
 * director points, and only after that changes the person or the records, so false means that the
 * service was not given. Lasting notes go to UserMsgData and reports to TransferMarket. The
 * bribes, the renewals and staff training stop at the payment, and true tells the caller that it
 * went through.
 */
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/rewards/StoreManager.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/morale/MoraleManager.h"

namespace {

constexpr float kRecoveredFitness = 60;
constexpr float kPersuadedFitness = 70;
constexpr float kMoraleBought = 20;
constexpr float kProgrammeGain = 50;
constexpr float kPersonalityGain = 5;
constexpr float kBehaviourGain = 15;
constexpr float kPsychologyCeiling = 90;
constexpr float kDeposedCaptainsMorale = -30;
constexpr float kOverruledManagersMorale = -10;

bool IsStillRecovering(const Player& player)
{
    // Both conditions count: a player still marked as injured but at fitness 60 or more is past
    // the point where rehab or persuasion is sold.
    return player.IsInjured() && player._fitness < kRecoveredFitness;
}

/// A value that is already above the ceiling stays where it is: a paid boost never lowers it.
void RaiseTowards(float ceiling, float& value, float gain)
{
    // With a ceiling of 90 and a gain of 15, 70 becomes 85 and 80 stops at 90. For 95 the inner
    // min gives 90, and the outer max restores 95.
    value = std::max(value, std::min(value + gain, ceiling));
}

void CommissionScoutReport(Player& player, StaffType scoutRole, int duration)
{
    TransferMarket::AddScoutReport(player._pID, PlayerScoutReportType::ScoutReport, scoutRole, duration);
}

void CommissionPotentialReport(Player& player, StaffType scoutRole, int duration)
{
    TransferMarket::AddScoutReport(player._pID, PlayerScoutReportType::PotentialReport, scoutRole, duration);
    // A duration of 0 leaves nothing to wait for, so the potential counts as scouted straight
    // away.
    if (duration == 0)
        player.PotentialScouted();
    // The shortlist is for players the club might sign, so its own players and scholars are left
    // out.
    if (MyClub() && !player.IsScholar() && !IsMyClub(player.GetClub()))
        TransferMarket::AddShortlistedPlayer(player, scoutRole);
}

} // namespace

bool StoreManager::PurchasePlayerRehab(Player& player)
{
    // Payment is the last operand, so a player who no longer needs rehab costs nothing.
    if (!IsStillRecovering(player) || !User().SpendCoins(GetPlayerRehabPrice(player)))
        return false;
    player.HalfDaysToRecovery();
    return true;
}

bool StoreManager::PurchasePersuadePlayerToBeFit(Player& player)
{
    constexpr MixedCost cost = GetPersuadePlayerToBeFitCost();
    ZEFUser& user = User();
    // The cost draws on two purses, so both are checked before either is touched. Otherwise the
    // coins could be gone when the director points turn out to be too few. This is also why the
    // results of the two payments below are not tested.
    if (!IsStillRecovering(player) || !user.CanAfford(cost.coins) || !user.CanAffordDP(cost.points))
        return false;
    user.SpendCoins(cost.coins);
    user.SpendDP(cost.points);
    // This value lies above the 60 that IsStillRecovering tests, so the same player cannot be sold
    // this again, or rehab, until his fitness falls.
    player._fitness = kPersuadedFitness;
    player._injuryIndex = -1;
    return true;
}

bool StoreManager::PurchasePlayerMoraleBoost(Player& player)
{
    // The list holds this price in director points, so it goes to SpendDP and not through PayFor,
    // which takes coins.
    if (!User().SpendDP(GetBasePrice(PurchaseID::PlayerMoraleBoost)))
        return false;
    player.AdjustMorale(kMoraleBought);
    return true;
}

bool StoreManager::PurchasePlayerPsycologyBoost(Player& player)
{
    if (!PayFor(PurchaseID::PlayerPsycologyBoost))
        return false;
    RaiseTowards(kPsychologyCeiling, player._personality, kPersonalityGain);
    RaiseTowards(kPsychologyCeiling, player._behaviour, kBehaviourGain);
    // The check keeps each player in the list once, however many boosts he is given.
    if (!UserMsgData().HasPlayerHadPsychologyBoostsThisSeason(player._pID))
        UserMsgData().PlayerPsychologyBoostsThisSeason.push_back(player._pID);
    return true;
}

bool StoreManager::PurchasePlayerGrowthBoost(Player& player)
{
    if (!PayFor(PurchaseID::PlayerGrowthBoost))
        return false;
    // The purchase only records the player's id; his own values are not changed here.
    UserMsgData().playersGivenGrowthBoost.push_back(player._pID);
    return true;
}

bool StoreManager::PurchasePlayerFitnessProgram(Player* player)
{
    // The null test must stand before PayFor, or the coins would be taken with no player to train.
    if (!player || !PayFor(PurchaseID::PlayerFitnessProgram))
        return false;
    // Fitness of 40 rises to 90, while 70 stops at 100.
    RaiseTowards(100, player->_fitness, kProgrammeGain);
    return true;
}

bool StoreManager::PurchasePlayerSharpnessProgram(Player* player)
{
    if (!player || !PayFor(PurchaseID::PlayerSharpnessProgram))
        return false;
    RaiseTowards(100, player->_matchSharpness, kProgrammeGain);
    return true;
}

bool StoreManager::PurchaseSetClubCaptain(Player* player)
{
    if (!player || !User().SpendDP(GetSetCaptainCost()))
        return false;
    // Only the morale effects need a club; the choice is recorded below even without one. The
    // captain is read before that, so the drop of 30 falls on whoever holds the armband until now.
    if (const Club* club = player->GetClub()) {
        if (Player* deposed = club->Squad().GetCaptain())
            MoraleManager::AdjustPlayersMorale(*deposed, kDeposedCaptainsMorale);
        if (Staff* manager = club->GetManager())
            MoraleManager::AdjustSTaffMorale(*manager, kOverruledManagersMorale);
    }
    UserMsgData().UserSetClubCaptain = player->_pID;
    return true;
}

bool StoreManager::PurchaseSetClubPenaltyTaker(Player* player)
{
    if (!player || !User().SpendDP(GetSetPenaltyTakerCost()))
        return false;
    UserMsgData().UserSetClubPenaltyTaker = player->_pID;
    return true;
}

bool StoreManager::PurchaseStaffMoraleBoost(Staff& staff)
{
    if (!PayFor(PurchaseID::MoraleBoost))
        return false;
    staff.AdjustMorale(kMoraleBought);
    return true;
}

bool StoreManager::PurchaseScoutReport(Player& player, StaffType scoutRole)
{
    if (!User().SpendCoins(TransferMarket::GetScoutReportCost(player, scoutRole)))
        return false;
    const int duration = TransferMarket::GetScoutReportDuration(player);
    CommissionScoutReport(player, scoutRole, duration);
    // With no waiting time the completion email goes out as part of the purchase.
    if (duration == 0)
        TransferMarket::SendScoutingCompleteEmail(player);
    TransferMarket::AddShortlistedPlayer(player, scoutRole);
    return true;
}

bool StoreManager::PurchasePotentialReport(Player& player, int cost, int duration, StaffType staffRole)
{
    // Cost and duration come from the caller here, whereas PurchaseScoutReport asks TransferMarket
    // for both.
    if (!User().SpendCoins(cost))
        return false;
    CommissionPotentialReport(player, staffRole, duration);
    return true;
}

bool StoreManager::PurchaseScoutAndPotentialReport(Player& player, int cost, int duration, StaffType staffRole)
{
    if (!User().SpendCoins(cost))
        return false;
    // One payment covers both reports, and they share a duration. The shortlist is left to
    // CommissionPotentialReport, and a single email announces the pair when the duration is 0.
    CommissionScoutReport(player, staffRole, duration);
    CommissionPotentialReport(player, staffRole, duration);
    if (duration == 0)
        TransferMarket::SendScoutingCompleteEmail(player);
    return true;
}

bool StoreManager::PurchaseStaffTraining(const Staff& staff)
{
    // Charges for the next coaching level only; the staff member is const and keeps his rating
    // here.
    return User().SpendCoins(GetStaffTrainingPrice(&staff));
}

bool StoreManager::BribeAgent(const Player& player)
{
    // Bribes and renewals are paid in director points, at least 1 for a bribe and from 2 to 7 for
    // a renewal.
    return User().SpendDP(GetAgentBribeCost(player));
}

bool StoreManager::BribeAgent(const Staff& staff)
{
    return User().SpendDP(GetAgentBribeCost(staff));
}

bool StoreManager::PersuadeRenewContract(const Player& player)
{
    return User().SpendDP(GetPersuadeContractRenewCost(player));
}

bool StoreManager::PersuadeRenewContract(const Staff& staff)
{
    return User().SpendDP(GetPersuadeContractRenewCost(staff));
}

bool StoreManager::ConvinceManagerToAllowWeakStaffSigning()
{
    return User().SpendDP(GetConvinceManagerToAllowWeakStaffSigningCost());
}

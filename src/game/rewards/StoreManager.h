#pragma once

#include "base/Event.h"

#include <cstdint>
#include <optional>
#include <string>

class Club;
class ConstructionJob;
class Player;
class Staff;
enum class DiaryEvent : std::uint8_t;
enum class StaffType;

/// Knows the price of everything that coins and director points can buy, and carries the purchases out.
/// A purchase returns true when the currency was spent and the effect applied, and false when nothing happened.
class StoreManager {
public:
    enum class PurchaseID {
        PlayerRehab,
        BoostReputation,
        FitnessCamp,
        MoraleCamp,
        LuxuryRetreat,
        SquadRehabilitation,
        TrainStaff,
        MoraleBoost,
        SpeedUpScout,
        PRCampaign,
        BillionaireInvestment,
        LocalInvestment,
        GlobalInvestment,
        SupportersInvestment,
        CelebrityInvestment,
        FanbaseIncrease,
        StadiumUpgrade,
        StadiumExpedite,
        ConstructionExpedite,
        PlayerTraining,
        ManagerAwayTrip,
        StadiumAdvertisingPush,
        NamingRights,
        ScoreboardPartner,
        DigitalPartner,
        LuxuryStay,
        PlayerFitnessProgram,
        RetrainPlayerFirstPos,
        RetrainPlayerSecondPos,
        MultiMillionareInvestment,
        ChooseAnyClubMode,
        EmergingMarketsCampaign,
        PlayerSharpnessProgram,
        PlayerMoraleBoost,
        PlayerPsycologyBoost,
        ClubRepBoost,
        TicketSalesBoost,
        PlayerGrowthBoost,
    };

    /// An offer as it is shown to the user, at the price of the moment it was made.
    struct CurrencyPurchase {
        PurchaseID _type = PurchaseID::PlayerRehab;
        std::string _name;
        std::string _description;
        std::string _info;
        int _basePrice = 0;

        int GetPrice() const { return _basePrice; }
        void SetPrice(int price) { _basePrice = price; }
        bool IsAvailable() const { return true; }
    };

    struct MixedCost {
        int coins = 0;
        int points = 0;
    };

    /// Raised after an emerging-markets campaign, a club-reputation boost or a ticket promotion is bought.
    static inline Event<> PurchaseMade;

    // Prices in coins (Prices.cpp)

    /// An action's price, which rises with the user's wealth.
    static int GetBasePrice(PurchaseID id);
    static CurrencyPurchase GetPurchaseData(PurchaseID id);
    /// The diary activity that a camp, retreat or trip books for today.
    static std::optional<DiaryEvent> GetActivity(PurchaseID id);
    static int GetStaffTrainingPrice(const Staff* staff);
    static int GetPlayerRehabPrice(const Player& player);
    static int GetPotentialReportCost(const Player* player);
    static constexpr MixedCost GetPersuadePlayerToBeFitCost() { return {.coins = 750, .points = 1}; }
    static constexpr int GetOverdraftCost() { return 8'000; }

    // Prices in director points

    static int GetAgentBribeCost(const Player& player);
    static int GetAgentBribeCost(const Staff& staff);
    static int GetPersuadeContractRenewCost(const Player& player);
    static int GetPersuadeContractRenewCost(const Staff& staff);
    static int GetBackManagerCost(const Club& club);
    static constexpr int GetPersuadeFacilitiesGoodEnoughCost() { return 2; }
    static constexpr int GetConvinceManagerToAllowWeakStaffSigningCost() { return 1; }
    static constexpr int GetPersuadeManagerChangeTacticsCost() { return 2; }
    static constexpr int GetBoardBackMeDPCost() { return 2; }
    static constexpr int GetStandardDirectorsActionCost() { return 1; }
    static constexpr int GetSquadDayOffCost() { return 1; }
    static constexpr int GetSetCaptainCost() { return 2; }
    static constexpr int GetSetPenaltyTakerCost() { return 1; }

    // Club actions (ClubActions.cpp)

    /// Buys an action that needs no player, staff member or job; the others are refused here.
    static bool MakeCurrencyPurchase(const CurrencyPurchase& purchase);
    static bool PurchaseExpeditedConstruction(ConstructionJob& job, int cost);
    static bool PurchaseStadiumUpgrade(int levelIncrease);
    static bool HireAgent(int agent);
    // These four only take the coins: the caller makes the deal.
    static bool PurchaseAdvertisingPush();
    static bool PurchaseDigitalPartner();
    static bool PurchaseScoreboardPartner();
    static bool PurchaseNamingRights();

    // What the diary's activities do for the user's club (calendar/diary/ActivityEffects.cpp)

    static void DoLuxaryRetreat();
    static void DoMoraleCamp();
    static void DoManagerAwayTrip();
    static bool DoSquadRehab();
    static void DoRecoveryResort();
    static void DoTeamBuildingBreak();
    static void DoStaffBreak();
    static void DoTeamNightOut();
    static void DoTrainingCamp();

    // Players and staff (SquadPurchases.cpp)

    static bool PurchasePlayerRehab(Player& player);
    static bool PurchasePersuadePlayerToBeFit(Player& player);
    static bool PurchasePlayerMoraleBoost(Player& player);
    static bool PurchasePlayerPsycologyBoost(Player& player);
    static bool PurchasePlayerGrowthBoost(Player& player);
    static bool PurchasePlayerFitnessProgram(Player* player);
    static bool PurchasePlayerSharpnessProgram(Player* player);
    static bool PurchaseSetClubCaptain(Player* player);
    static bool PurchaseSetClubPenaltyTaker(Player* player);
    static bool PurchaseStaffMoraleBoost(Staff& staff);
    static bool PurchaseScoutReport(Player& player, StaffType scoutRole);
    static bool PurchasePotentialReport(Player& player, int cost, int duration, StaffType staffRole);
    static bool PurchaseScoutAndPotentialReport(Player& player, int cost, int duration, StaffType staffRole);
    // These only take the coins or points: the caller applies the outcome.
    static bool PurchaseStaffTraining(const Staff& staff);
    static bool BribeAgent(const Player& player);
    static bool BribeAgent(const Staff& staff);
    static bool PersuadeRenewContract(const Player& player);
    static bool PersuadeRenewContract(const Staff& staff);
    static bool ConvinceManagerToAllowWeakStaffSigning();

private:
    /// Spends the action's price in coins.
    static bool PayFor(PurchaseID id);
};

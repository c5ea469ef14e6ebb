#pragma once

#include "game/clubs/board/FanbaseCampaignController.h"

#include <array>
#include <string>
#include <vector>

class Club;
class RecordIo;

/// The board's five targets for the user's club this season: each a type and a value to reach or stay under.
class TargetsController {
public:
    enum class TargetType {
        None = -1,
        FinancialHealth,
        WageBill,
        TransferFees,
        Profit,
        TransferProfit,
        AnnualSponsorship,
        UpgradeYouthFacilities,
        StartU23Team,
        PromoteYouthPlayers,
        ImproveAcademyManager,
        DevelopNewStadium,
        Upgradeseating,
        ImproveCommercialFacilities,
        DevelopTrainingGround,
        DevelopMedicalFacilities,
        DevelopFitnessFacilities,
        RunEmergingMarketsCampaign, ///< A campaign's value is 1 until it is started, then 0.
        RunCommunityCampaign,
        RunSocialMediaCampaign,
        RecordSigning, ///< The fee to beat, negated once beaten.
        HireHighProfileManager,
        LeagueTarget,
        RecruitNewManager,
        ImproveSquadRating,
        ImproveStaffRating,
        CupTarget, ///< This and the next three hold a `CupTarget`.
        ChampsLeagueTarget,
        EuropaLeagueTarget,
        CopaLibatoresTarget,
        Max,
    };

    /// The round that the board expects the club to reach.
    enum class CupTarget { Final, SemiFinals, QuarterFinals, Last16, ThirdRound, FirstRound };

    /// One row of the targets screen.
    struct TargetInfo {
        std::string title;
        std::string expectation;
        std::string current;
        bool complete = false;
        /// Nothing that could meet or miss it has been played yet: a league before its first match, a cup before
        /// its first round.
        bool pending = false;
    };

    struct CupProgress {
        bool met = false;
        std::string current; ///< The furthest round reached.
    };

    struct InternationalResult {
        bool met = false;
        TargetType target = TargetType::None;
        int slot = -1;
    };

    static constexpr int maxSlots = 5;

    std::array<TargetType, maxSlots> targets{TargetType::None, TargetType::None, TargetType::None, TargetType::None,
                                             TargetType::None};
    std::array<int, maxSlots> targetValues{};

    void Fields(RecordIo& io);
    bool operator==(const TargetsController&) const = default;

    /// The board picks the season's targets, in an order that depends on who owns the club.
    void SetupSeasonTargets();
    void ClearTargets();
    void OnLeaveJob() { ClearTargets(); }
    /// Fills the first empty slot; false when there is none.
    bool SetNewTarget(TargetType targetType, int value);
    /// `Max` for a slot that does not exist.
    TargetType GetTarget(int slot) const;

    TargetInfo GetTargetInfo(int slot) const;
    bool HasHitTarget(int slot) const { return GetTargetInfo(slot).complete; }
    bool HasHitDomesticCupTarget() const;
    InternationalResult HasHitInterantionalCupTarget() const;
    static CupProgress HasHitCupTarget(const std::string& compID, CupTarget cupTarget);

    /// The sentence in which the board announces the target.
    std::string GetBoardTargetString(int slot) const;
    static std::string GetCompetitionTargetString(CupTarget cupTarget);

    /// How far the user's club should go, by its place among the entrants' ratings.
    static CupTarget GetDomesticCupTarget();
    static CupTarget GetDomesticCupTarget(const std::vector<Club*>& teams);
    static CupTarget GetContinentalCupTarget(const std::vector<Club*>& qualifiedTeams, const std::string& cupID);

    void OnSignPlayer(int transferFee);
    void OnStartFanbaseCampaign(FanbaseCampaignController::CampaignType campaign);

private:
    /// The first slot that holds the type, or -1.
    int SlotOf(TargetType type) const;

    void SetupHealthTarget(Club& club);
    void SetupLeagueTarget(Club& club);
    void SetupFinanceTargets(Club& club);
    void SetupDomesticTargets(Club& club);
    void SetupYouthTargets(Club& club);
    void SetupFacilitiesTargets(Club& club);
    void SetupContinuedSuccessTargets(Club& club);
    void SetupBrandTargets(Club& club);
};

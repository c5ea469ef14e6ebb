#pragma once

#include "base/Date.h"
#include "game/core/Country.h"
#include "game/core/PlayerTypes.h"
#include "game/core/StaffType.h"
#include "game/core/World.h"
#include "game/match/Tactics.h"

#include <array>
#include <optional>
#include <span>
#include <string>

class RecordIo;
class RecordWriter;

/// A manager, coach, scout or other member of the back room, at a club or looking for one.
class Staff {
public:
    enum class ManagementRoleResponse { NotInterested, NotReady, Accept };
    enum class StaffCompensationResponse { AcceptOffer, AcceptLargeOffer, RejectOffer };
    using ClubApproachResponse = ::ClubApproachResponse;

    struct DesiredRoles {
        StaffType main = StaffType::Max;
        StaffType backup = StaffType::Max;
    };
    /// What a club must pay to take him from his club, and how his club takes the request.
    struct Compensation {
        StaffCompensationResponse response = StaffCompensationResponse::AcceptOffer;
        int amount = 0;
    };

    static constexpr int minStaffWage = 150;
    static constexpr int CoachingLevels = 6;
    static constexpr std::array<int, CoachingLevels> coachingLevelLimits{50, 60, 70, 80, 90, 100};

    // Saved.
    int _staffID = 0; ///< `kCaretakerID` for a caretaker.
    std::string _name;
    Date _dateOfBirth;
    StaffType _position = StaffType::Manager; ///< The role he holds, or held last.
    int _clubID = kFreeRecordClub;            ///< A club's id, or one of the special ids of World.h.
    int _wage = 0;                            ///< Weekly. Write it through `SetWage`.
    Country _countryID{};
    int _personality = 0; ///< 1 easygoing to 5 controlling.
    FormationID _preferredFormation{};
    int preferredPlayStyle = 0; ///< His own `PlayStyle` value, 1..4; the one he works to is `_preferredPlaystyle()`.
    int _mentality = 0;         ///< 0 cautious, 1 balanced, 2 attacking.
    int _tactic = 0;            ///< 0 defend deep, 1 balanced, 2 press high.
    int _rating = 0;            ///< The base rating; the one shown is `GetRating()`.
    int _avatarID = 0;
    float _morale = 0;
    Date _contractStartDate;
    Date _contractEndDate; ///< Saved as its year.
    int _lastClub = 0;
    bool _wontRenew = false;
    bool _retiring = false;
    SelectionPreference _selection = SelectionPreference::None;
    float _attribute1 = 0;
    float _attribute2 = 0;
    float _attribute3 = 0;
    float _attribute4 = 0;
    float _attribute5 = 0;

    // In memory only.
    Club* _currentClub = nullptr;
    float _moraleChange = 0;
    float baseRatingModifier = 1.35f;

    // Record, club and life (Staff.cpp).
    void Fields(RecordIo& io);
    void Fields(RecordWriter& io);
    /// A file keeps the texts of its birthday and contract start, which seldom change from one save to the next.
    static constexpr size_t kKeptDates = 2;
    void InitialiseAsNewStaffMember(std::string name, int rating, Country country, StaffType position);
    /// Sends him back to the market with new habits and his old name and ability.
    void ResetRecycledStaffMember();
    /// Draws his ideas of the game and his temperament.
    void DrawHabits();
    void DrawTraits(); ///< His formation, mentality, tactic and personality.
    /// Rounds the wage to a figure that would be written into a contract.
    void SetWage(int wage);
    /// The style he works to: the user's, when that is forced on him, else his own.
    int _preferredPlaystyle() const;
    int GetPreferredPlaystyle(bool withoutIntervention) const
    {
        return withoutIntervention ? preferredPlayStyle : _preferredPlaystyle();
    }
    /// The family of a role, itself named by a role: `Manager`, `HeadCoach` (the specialist coaches, not the head
    /// coach himself), `HeadScout`, `Physiotherapist`, `CommercialManager` or `SportsScientist`.
    static StaffType GetRoleType(StaffType role);
    StaffType GetStaffType() const { return GetRoleType(_position); }
    StaffType GetStaffRole(bool useDefaultTypeWhenNoClub = false) const
    {
        return _currentClub || !useDefaultTypeWhenNoClub ? _position : GetStaffType();
    }
    void SetStaffRole(StaffType newPosition) { _position = newPosition; }
    Club* GetClub() const { return _currentClub; }
    /// Null releases him.
    void SetClub(Club* club);
    void SetClubForYouAsManager(Club* club);
    bool IsFreeAgent() const { return _clubID == kFreeAgentClub; }
    bool IsCaretaker() const { return _staffID == kCaretakerID; }
    void Retire();
    void IncrementClubID();
    int GetAge() const;
    void AdjustMorale(float moraleChange);

    // Ratings, roles and qualifications (StaffRoles.cpp).
    float GetRatingForRole(StaffType role) const;
    /// In the role he holds; without a club, in the role he wants most.
    int GetRating() const;
    /// Sets the base rating and draws attributes that suit the role.
    void SetRating(int baseRating, StaffType role);
    void AdjustRatingByAmount(int change);
    void IncreaseStaffRatingAfterTraining();
    DesiredRoles GetDesiredRoles() const;
    bool IsDesiredRole(StaffType role, bool includeBackupRoles) const;
    /// Every role of the same family, the most senior first.
    static std::span<const StaffType> GetRolesOfFamily(StaffType role);
    std::span<const StaffType> GetPotentialRolesForStaff() const { return GetRolesOfFamily(_position); }
    bool WillStaffAcceptRoleFromClub(StaffType role, const Club* club) const;
    ManagementRoleResponse WillStaffAcceptManagementRoleFromClub(StaffType role, const Club* club) const;
    /// Whether he would take a role, and from which clubs: a manager offered less than the role he wants asks for a
    /// club whose appeal matches his worth in it.
    struct RoleTerms {
        bool possible = false;
        std::optional<float> worth;
        /// The appeal is asked for only when it matters.
        bool Accept(auto clubAppeal) const
        {
            return possible && (!worth || ResponseToAppeal(*worth, clubAppeal()) == ManagementRoleResponse::Accept);
        }
    };
    /// For every club alike: what `WillStaffAcceptRoleFromClub` weighs of him, to be weighed against many clubs.
    RoleTerms GetRoleTerms(StaffType role) const;
    /// Asked of many people for each club that searches, so kept where it can be inlined.
    static ManagementRoleResponse ResponseToAppeal(float worth, float appeal)
    {
        if (worth > appeal)
            return ManagementRoleResponse::NotInterested;
        return worth < 0.9f * appeal ? ManagementRoleResponse::NotReady : ManagementRoleResponse::Accept;
    }
    float GetStaffRoleChangeValue(StaffType newRole) const;
    /// 0..5.
    static int GetCoachingLevelFromRating(int rating);
    static std::string GetCoachingQualification(int rating);
    static std::string GetPhysioQualification(int rating);
    /// For the levels 1..6.
    static std::string GetCoachingStringForLevel(int level);
    static std::string GetNextCoachingQualification(int rating);
    static std::string GetNextPhysioQualification(int rating);
    static std::string GetNextQualification(const Staff& staff);
    FormationID GetSecondaryFormation() const;
    bool IsMajorStaffMember() const;
    bool AreFacilitiesGoodEnoughForStaff(const Club* interestedClub) const;

    // Contract and wages (StaffContract.cpp).
    /// Makes the contract what a save would hold: it ends on 30 June.
    void InitialiseContract();
    void SetContract(Date startDate, Date endDate);
    /// His club pays the agent and a signing-on fee: the given one, or the standard one when that is below 1.
    void ExtendContract(int years, int withAlternateSigningOnFee = 0);
    Date ContractStartDate() const { return _contractStartDate; }
    Date GetContractExpiry() const { return _contractEndDate; }
    int GetContractExpiryYear() const;
    std::string GetContractStartDateString() const;
    std::string GetContractExpiryYearString() const;
    std::string GetContractExpiryDateString() const;
    std::string GetContractExpiryMonthYearString() const;
    /// In days; -1 for a free agent.
    int GetTimeInJob() const;
    int GetRemainingContractDays() const;
    /// In weeks.
    int GetRemainingContract() const { return GetRemainingContractDays() / 7; }
    int GetRemainingContractMonths() const { return GetRemainingContractDays() / 30; }
    /// With fewer days than this left on his contract he no longer renews.
    int GetDaysToContractDeadline() const;
    Utils::ContractStatus GetContractStatus() const;
    std::string GetContractStatusString() const;
    bool IsRetiring() const { return _retiring; }
    void SetRetiring(bool retiring) { _retiring = retiring; }
    bool GetWontRenewContract() const { return _wontRenew; }
    void SetWontRenewContract();
    /// True when he decides to retire.
    bool RetirementRoll() const;
    float GetMinimumWage() const;
    static float GetWageModifier(StaffType role);
    WageDemands GetNewMinimumAndAgentDemands(const Club& biddingClub, StaffType forRole);
    int GetDefaultSeverence() const;

    // Other clubs' interest (StaffApproaches.cpp).
    Compensation GetCompensationValue(const Club& biddingClub) const;
    float GetAttractiveness(const Club& interestedClub) const;
    /// The user's club as its own staff see it; 0 when it is not enough for him.
    float GetAtrractivenessWithMorale() const;
    bool IsStaffMemberAtractedToNewContract() const;
    ClubApproachResponse GetApproachResponsForRole(const Club* interestedClub, StaffType role) const;

private:
    template <class Io>
    void FieldsOf(Io& io);
    void ClearDesiredRoles() { _desiredRoles = {}; }
    static float GetRoleRank(StaffType role);
    /// A manager's worth in a role other than the one he wants most; none for that one.
    std::optional<float> GetWorthInLesserRole(StaffType role) const;
    WageDemands SetPlayerMinWageFromModifier(const Club& biddingClub, float ratingModifier, float minWageMod,
                                             bool renewing, float baseWage, StaffType forRole) const;
    float GetWillingnessOfClubToPart() const;
    float GetAppealOfMove(const Club& club, StaffType role) const;

    mutable DesiredRoles _desiredRoles; ///< Worked out on first use after a change of rating.
};

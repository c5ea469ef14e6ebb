#pragma once

#include "game/core/PlayerTypes.h"
#include "game/core/StaffType.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Club;
class Player;
class Staff;
struct StaffSearchRequest;

/// The coaching staff's strength in each line of the team.
struct CoachingTeamRating {
    float goalkeeping = 0;
    float defence = 0;
    float midfield = 0;
    float attack = 0;
    float setPieces = 0;
    float coachingTeam = 0; ///< The mean of the five lines.
};

/// What the manager and the people around him bring to the club.
struct ManagementTeamRating {
    float reputation = 0;
    float tactical = 0;
    float playerDevelopment = 0;
    float coaching = 0;
    float manManagement = 0;
    float managementTeam = 0; ///< The mean of the five above.
};

/// What a report on a player's potential costs in coins, and how long it takes.
struct PotentialReportDetails {
    int coinCost = 0;
    int days = 0;
    int expeditedCost = 0;
    float expeditedDays = 0;
};

/// A club's staff: one slot for each role, the club's searches for its vacancies, and every rule by which people join,
/// move and leave.
///
/// A caretaker is a stand-in with staff id -1 who is not in the world's list and is never saved. The controller keeps
/// every caretaker it has made, so a pointer to one stays good as long as the club, like a pointer to anyone else.
class StaffController {
public:
    static constexpr std::size_t kRoleCount = static_cast<std::size_t>(StaffType::Max);
    using Slots = std::array<Staff*, kRoleCount>;

    StaffController();
    ~StaffController();
    StaffController(const StaffController&) = delete;
    StaffController& operator=(const StaffController&) = delete;

    // ---- Set-up and slots ----

    /// Fills the slots from the world's staff, retiring anyone who holds a role that is already taken.
    void Initialise(Club& parentClub);
    /// The same from the club's own staff, in the order of the world's list.
    void Initialise(Club& parentClub, const std::vector<Staff*>& clubStaff);
    /// Gives the default wage to everyone who has none.
    void InitialiseWages();

    /// The holder of a role. An empty slot from Manager to SportsScientist is filled with a caretaker first, so only
    /// the later roles can answer null.
    Staff* GetStaffMember(StaffType role);
    /// The slots as they stand, indexed by role; an empty one is null.
    const Slots& GetAllStaff() const { return _allStaff; }
    /// The holder of a role unless it is vacant or kept by a caretaker. Never creates one.
    Staff* GetRealStaffMember(StaffType role) const;
    /// The first real assistant, or else the caretaker in the first assistant's slot. Never null.
    Staff* GetAssistantManager();
    /// How many of manager, assistant, head coach and academy manager are missing or caretakers.
    int GetNumKeyStaffRolesUnfilled();

    static bool IsKeyRole(StaffType role);
    static bool IsSupportRole(StaffType role);
    static bool IsAssistantRole(StaffType role);
    /// Somebody, and not a caretaker.
    static bool IsReal(const Staff* staff);
    /// The job title; empty for no role.
    static std::string GetStaffRoleString(StaffType role);

    // ---- Caretakers and the interim manager ----

    /// Whether a caretaker steps in as soon as the role falls vacant.
    static bool ShouldHireCaretaker(StaffType staffType, Club* forClub);
    Staff& CreateCaretaker(StaffType position);
    /// A caretaker who shares the first assistant's ideas and has four fifths of his ability.
    Staff& CreateCaretakerFromAssistantManager(StaffType position);

    /// Makes the assistant interim manager on double wages.
    void PromoteAssistantManagerToManager(StaffType assistantRole);
    /// Sends the interim manager back to an assistant's slot, or mails the user that both are taken.
    void RestoreManagerToAssistantManager();
    int CalcManagerWageWhenPromotingAsssistant(StaffType assistantRole);
    void MakeAssistantManagerPromotionPermanent(StaffType assistantRole);
    void AskToMakeAssistantManagerPromotionPermanent(bool assistantOfferedResignation, StaffType assistantRole);

    // ---- Ratings, wages and morale ----

    /// The mean rating: of all roles at the user's club, of the key roles elsewhere.
    int GetStaffRating();
    float GetWeightedStaffRating();
    CoachingTeamRating GetCoachingTeamRating();
    ManagementTeamRating GetManagementTeamRating();
    /// The quality of coaching that a player of this role develops under.
    float GetCoachingLevel(PlayerRole role);
    /// The factor on sponsorship, advertising and merchandise income.
    float GetCommercialLevel() const;
    /// The member of staff in whose territory the player is.
    Staff* GetScoutForPlayer(const Player& player);
    /// The factor, 0.5 to 2, on the time that scout needs for a report.
    float GetScoutMod(const Player& player);
    std::optional<PotentialReportDetails> GetPotentialReportDetails(const Player& player);

    int GetDefaultWage(const Staff& staff, bool forInit) const;
    /// The week's staff wages, the director's pay included.
    int GetTotalStaffWage() const;
    /// The director's weekly pay as the club counts it among its staff wages: the user's salary as cash at the user's
    /// club, the ledger's director salary anywhere else.
    int GetDirectorWage() const;
    int GetAverageStaffWageExcludingManager() const;
    int GetDefaultSeverence(const Staff& staff) const;

    void MaxStaffMorale();
    void BoostStaffMoraleByAmount(float amount);
    /// The staff's reaction to the user's standing when he takes charge.
    void AdjustStaffMoraleForAnyClubMode();
    int GetAverageStaffMorale() const;
    int GetAverageMajorStaffMorale() const;

    // ---- Hiring and firing ----

    /// Signs someone for `term` years and pays his club `fee`. A signing-on fee of 1 or more replaces the usual one;
    /// `StaffType::Max` keeps him in the role he holds.
    void Hire(Staff& hiree, int wage, int fee, int term, int withAlternateSigningOnFee = -1,
              StaffType intoRole = StaffType::Max);
    /// Takes someone out of his post, however he leaves. Nobody: nothing happens.
    void Fire(Staff* firee, bool severance, bool retiring, bool firedByBoard);
    /// The manager names the people he wants replaced, at most once in seven weeks.
    void CheckManagerWantsStaff(Staff& newManager);
    /// The support staff whom the manager thinks not good enough.
    std::vector<Staff*> GetLowRatedStaff();
    void CheckAssistantAndCoachAfterFiringManager(bool wouldNotRenew);
    /// Signs a physio, an academy manager, a head scout and a sports scientist for a newly founded club.
    void HireFirstStaffForAnyClubMode();
    void SetPlayerAsManager();
    void RestoreNonPlayerManager();

    // ---- Searches ----

    /// The club's daily step on the staff market.
    void ProcessStaffActions(bool myClub);
    void ProcessSearchRequests();
    void ProcessSearchRequestsForMyClub();
    /// Whether a computer club advertises this role when it is vacant.
    static bool ContinueSearchRequestForStaffAtClub(StaffType role, Club& forClub);
    int GetWageOffer(const Staff& forStaff, StaffType forRole) const;
    /// The same for anyone of that rating in the role.
    int GetWageOffer(float ratingInRole, StaffType forRole) const;
    /// Whether the club's transfer budget stretches to buying the applicant out of his contract for this search at
    /// this wage; a free agent costs nothing.
    bool CanBuyOut(const Staff& applicant, const StaffSearchRequest& search, int wage) const;
    /// What `CanBuyOut` weighs of the club and the search, taken once for many applicants in a row.
    struct BuyOutMeans {
        float clubRating = 0;
        float urgency = 1;
        int budget = 0;
    };
    BuyOutMeans GetBuyOutMeans(const StaffSearchRequest& search) const;
    /// The same for someone in work of that rating in the search's role, with that many weeks of contract left.
    static bool CanBuyOut(const BuyOutMeans& means, float ratingInRole, int weeksLeft, int wage);
    /// Takes over a saved search; false when the club already has one for the role.
    bool AddSearchRequest(std::shared_ptr<StaffSearchRequest> request);
    /// Forgets the club's searches; the market empties its own lists.
    void ClearSearchRequests();
    /// The same at the season's end, once the market's lists are empty: a computer-run club at once searches again for
    /// each key post that is still empty, from the top of its sights, and still counts the days since it fell empty.
    void StartSearchesAfresh();
    void ForceHireManagerIfPositionVacant();

    // ---- Support staff and changes of role ----

    /// The standard of support staff that the club's facilities attract; 0 for other roles.
    int GetBaseSupportStaffRating(StaffType position) const;
    /// A random rating around that standard.
    int GetSupportStaffRating(StaffType position) const;
    bool IsWithinSupportStaffRating(StaffType position, int rating) const;
    static std::string GetFacilitiesRequiredForSupportStaff(StaffType position);
    /// Mails the user a list of applicants; false when there is none to send. Spare records become new people, but not
    /// that of `leaver`, whom the news of the vacancy still has to name.
    bool GenerateApplicantsForSupportStaffRole(StaffType supportRole, int numApplicants, const Staff* leaver = nullptr);
    /// Puts a new person into the role; null for a key role.
    Staff* CreateSupportStaff(Club& forClub, StaffType supportRole);
    void GenerateSupportingStaffWhenPlayerJoinsClub();
    /// The support posts held by someone real, of the roles in `kSupportRoles` order.
    std::vector<StaffType> HeldSupportPosts() const;
    /// A computer-run club's support posts left empty once its contracts are settled: those of `heldBefore`, and the
    /// physio's, the head scout's, the commercial manager's and the sports scientist's whatever they held, are filled
    /// as the user's new club fills them. No applicant is ever mailed to a computer-run club, so without this its
    /// posts would stay empty for good.
    void FillEmptySupportPosts(const std::vector<StaffType>& heldBefore);
    void DestroySupportStaffUponLeavingYourClub();
    /// A retired footballer starts out as an unattached manager or coach.
    static Staff& CreateStaffMemberFromPlayer(const Player& player);
    Staff& MovePlayerIntoStaffRoleWithinClub(Player& player, StaffType newRole);
    void ChangeStaffRole(Staff& staff, StaffType newRole);

    // ---- Contracts and reviews ----

    void CheckForAndWarnAboutEndingContracts();
    /// A computer club's board may sack a failing manager; a later review (1 to 3) is less patient.
    void StaffReview(int reviewIndex);
    void ManagerContractReminder(int delay);
    void FinalStaffContractsExpiringReminder();
    void RetireRetirees(bool firstSeason);
    void RenegotiateContractsAndDetermineRetirees(bool firstSeason);

private:
    Staff*& Slot(StaffType role) { return _allStaff[static_cast<std::size_t>(role)]; }
    Staff* Slot(StaffType role) const { return _allStaff[static_cast<std::size_t>(role)]; }
    /// Gives someone a slot and its role; whoever held it is let go.
    void Install(Staff& staff, StaffType role);
    /// Empties a slot and has a caretaker step in where the role needs one.
    void Vacate(StaffType role);
    /// A caretaker with a name, an age and a club, and nothing else yet.
    Staff& AddCaretaker();
    Staff* GetPromotedAssistant(StaffType assistantRole);
    /// An interim manager who had no slot to return to does so as soon as one is free.
    void RetryInterimManagersReturn();
    /// Retiring, unwilling to renew, or past the day to do so.
    static bool IsLeavingAnyway(const Staff& staff);
    void ReactToDeparture(Staff& firee, bool firedByBoard);
    /// Mails the user applicants for a support role that has fallen vacant.
    void InviteApplicants(StaffType role, const Staff& leaver);
    /// Drops the mails that put people forward for a role that has been filled.
    void ClearApplications(StaffType role) const;
    std::shared_ptr<StaffSearchRequest> FindSearch(StaffType role) const;
    void OpenSearch(StaffType role);
    void CloseSearchesFor(StaffType role);
    /// Appoints the best free agent of the role's kind whom the club can pay; false when there is none.
    bool AppointBestFreeAgent(const StaffSearchRequest& search);

    Club* _parentClub = nullptr;
    std::vector<std::shared_ptr<StaffSearchRequest>> _currentSearches;
    Slots _allStaff{};
    std::vector<std::unique_ptr<Staff>> _caretakers;
};

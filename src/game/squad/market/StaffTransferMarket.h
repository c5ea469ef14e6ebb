#pragma once

#include "base/Date.h"
#include "base/Event.h"
#include "game/squad/market/MarketFilters.h"
#include "game/squad/market/StaffMarketRecords.h"

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Club;
class Staff;

/// The world's market for staff, open all year. Clubs advertise their key roles, the market collects applicants, the
/// clubs make offers, and each person takes the best one. It also remembers the user's bids and the staff news.
class StaffTransferMarket {
public:
    using Requests = std::vector<std::shared_ptr<StaffSearchRequest>>;

    /// Whom a list of candidates takes in.
    struct CandidateRules {
        bool interestedOnly = false;
        bool freeAgentsOnly = false;
        bool forceHireForMyClub = false; ///< The board's own appointment: somebody a little below the club's level.
        bool restrictByFacilities = false;
    };

    static constexpr const char* kFileName = "StaffTransfers.txt";

    StaffTransferMarket() = delete;

    // ---- Saving, resetting and the daily step ----

    /// Writes the market into the current save folder; throws when that fails.
    static void Save();
    /// Reads the market from the current save folder, if it is there. Throws on a damaged file, before changing
    /// anything.
    static void Load();
    /// The file's text, and its reverse.
    static std::string SaveToText();
    static void LoadFromText(const std::string& text);
    static void HardReset();
    /// Ages bids and news when the date has moved.
    static void DailyUpdate();

    // ---- Clubs' searches ----

    /// Numbers the request and files it under its role.
    static void AddSearchRequest(std::shared_ptr<StaffSearchRequest> request);
    static void RemoveSearchRequest(std::shared_ptr<StaffSearchRequest> request);
    /// The club's newest search for the role, or null.
    static std::shared_ptr<StaffSearchRequest> DoesRequestExistForClub(const Club& club, StaffType staffType);
    static void ClearSearchRequests();
    /// Collects applicants for the computer clubs' searches.
    static void ProcessSearches();
    /// One day of the user's vacancies: recommendations, appointments over his head, complaints.
    static void ProcessSearchesForMyClub();

    // ---- Offers ----

    /// Records an offer. The first for one of the user's staff reaches him as a mail; a second loses at once.
    static void MakeOffer(Staff& offeree, const StaffTransferOffer& offer);
    static void ProcessOffers();
    static void InformMyClubIfNeeded(Club* joiningClub, bool anyBidsFromOurClub, Staff& staff);
    /// Drops every offer list but those that wait for the user's answer.
    static void ClearActiveOffers(const std::vector<Staff*>& staffMoveToMyClub);
    /// One of the user's staff joins the club that approached him, in the post it offered. That settles its offer.
    static void CompleteApproach(Staff& staff, Club& suitor, int wage, int fee, int term);
    /// Somebody has been appointed directly: the other clubs that wanted him search again.
    static void NotifyActiveOffersOfStaffMovementWhenForceHiring(const Staff& forStaff);
    static bool HasOfferBeenMadeForStaffMember(const Staff& staffMember);
    /// The user's club's open offers for the role; the two assistants' posts count as one.
    static int NumOpenOffersForStaffInThisRole(StaffType role);

    // ---- The user's bids ----

    static void PlayerBidMade(const Staff& staff, int fee, bool accepted);
    static void PlayerWagesProposed(const Staff& staff, bool rejectedOutright, StaffType forRole);
    static void PlayerWagesRejected(const Staff& staff);
    static int GetNumPlayerBids(const Staff& staff);
    static bool HasHadBidAccepted(const Staff& staff);
    static int GetLastPlayerBidAmount(const Staff& staff);
    static bool IsPlayerBidOpen(const Staff& staff);
    static StaffTransferState GetPlayerBidState(const Staff& staff);
    static void ClearPlayerBid(const Staff& staff);
    static void ClearPlayerBids();
    /// Forgets negotiations that have stood still for more than three days.
    static void UpdatePlayerBids();

    // ---- Candidates ----

    static bool IsIntegralStaffRole(StaffType role);
    static bool NeedToSetUpStaffApplicatsForRole(StaffType role, Club* forClub);
    /// Mails the user up to five free agents for the role.
    static void SetUpStaffApplicants(StaffType staffType);
    /// Everyone who has not retired.
    static std::vector<Staff*> GetAvailableStaff();
    static std::vector<Staff*> GetAvailableStaff(const StaffFilter& filter);
    /// The people of about the club's (or its manager's) level, the band widened when there are few.
    static std::vector<Staff*> GetPotentialStaffForRole(Club& forClub, StaffType staffType, CandidateRules rules);
    static std::vector<Staff*> FilterPotentialStaffForRole(StaffType role, const std::vector<Staff*>& staffPool,
                                                           Club& forClub, bool interestedOnly,
                                                           bool restrictByFacilities);
    /// Lower is better.
    static int GetStaffSuitability(Staff& staffMember, Club& forClub, StaffType forRole);
    static Staff* FindNextBestStaffMemberForClub(Club& forClub, StaffType staffType, const std::vector<int>& rejectees,
                                                 bool forceHireForMyClub);
    static Staff* FindRumouredManagerForRole(Club& forManagerOfClub);

    // ---- News ----

    /// Kept for three days if the move touches the user's country or a top division.
    static void AddToGlobalTransferHistory(Staff& staff, Date date, Club* from, Club* to, int term);
    static void UpdateGlobalStaffTransferHistory();
    static const std::vector<StaffTransferHistory>& GetGlobalStaffTransferHistory()
    {
        return globalStaffTransferHistory;
    }

    static inline Event<> StaffCompensationAgreed;

    // ---- State. Maps are keyed by staff id. ----

    static inline std::array<Requests, static_cast<std::size_t>(StaffType::Max)> SearchRequests; ///< By role.
    static inline std::map<int, StaffOfferList> ActiveOffers;
    static inline std::map<int, StaffBidDetails> openPlayerBids;
    static inline std::vector<StaffTransferHistory> globalStaffTransferHistory;
    static inline int IDIter = 0;
};

#pragma once

#include "base/Date.h"
#include "game/core/StaffType.h"
#include "game/squad/market/MarketTypes.h"

#include <memory>
#include <vector>

class Club;
class JsonIo;
class Staff;

// The staff market's records. Files keep the ids; the pointers beside them are found again on loading.

/// An applicant.
struct StaffKeyPair {
    StaffKeyPair() = default;
    explicit StaffKeyPair(Staff& staff);
    /// Finds the person by his id.
    void Load();

    int _staffID = 0;
    Staff* _staff = nullptr;

    void Fields(JsonIo& io);
};

/// A club's search to fill one role, shared between the market, the club's staff and the offer it led to.
struct StaffSearchRequest {
    /// The person has gone elsewhere or stayed put: pass him over and start looking again.
    void SearchAgainWithout(int staffID);

    int _requestID = 0;
    bool _active = false; ///< Looking for applicants.
    int _requesteeID = 0;
    Club* _requestee = nullptr;
    TransferStage _stage = TransferStage::Searching;
    StaffType _type = StaffType::Manager;
    std::vector<StaffKeyPair> _applicants;
    std::vector<int> _rejectees; ///< Ids of the people this search passes over.
    int _searchDuration = 0;     ///< Passes since it last started looking.
    int _totalDays = 0;          ///< Passes in all.
    /// The day the post fell empty. A search that the season's end clears starts again with the same day.
    Date _postEmptySince;

    void Fields(JsonIo& io);
};

/// One club's offer to a member of staff. The club withholds the fee from its budget until the offer is settled.
struct StaffTransferOffer {
    /// An offer that comes from no search and carries no fee, as the user's do.
    static StaffTransferOffer Direct(Club& club, int wage, StaffType role);

    int _linkedRequestID = 0;
    std::shared_ptr<StaffSearchRequest> _linkedRequest;
    int _clubID = 0;
    Club* _club = nullptr;
    int _wageAmount = 0;
    int _feeAmount = 0;
    StaffType role{};

    void Fields(JsonIo& io);
};

/// The open offers for one person, oldest first.
struct StaffOfferList {
    Staff* offeree = nullptr;
    std::vector<StaffTransferOffer> offers;

    void Fields(JsonIo& io);
};

/// Where the user's bidding for one member of staff stands.
struct StaffBidDetails {
    StaffTransferState state = StaffTransferState::none;
    Date timeStamp;
    int fee = 0;
    int numBids = 0;
    StaffType role{}; ///< Of the wage proposal; `Max` after a bid of compensation.

    void Fields(JsonIo& io);
};

/// An appointment or a dismissal in the news. A new entry points at the world's records; one read from a save owns
/// copies of them as they were written, good for their names and looks only.
struct StaffTransferHistory {
    void AddTransfer(Staff& transferStaff, Date transferDate, Club* transferFrom, Club* transferTo, int transferTerm);

    std::shared_ptr<Staff> staff;
    Date timeStamp;
    std::shared_ptr<Club> from; ///< Null for a free agent.
    std::shared_ptr<Club> to;   ///< Null for a dismissal.
    int term = 0;               ///< Years; 0 for a dismissal.

    void Fields(JsonIo& io);
};

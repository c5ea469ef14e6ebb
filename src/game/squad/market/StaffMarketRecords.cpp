/*
 * Builds the staff market's records and lists the fields that each keeps in a save. The same
 * `Fields` methods serve writing and reading, so pointers into the living world are left out and
 * found again from ids afterwards. History entries are the exception: they embed snapshots of the
 * person and the clubs.
 */
#include "game/squad/market/StaffMarketRecords.h"

#include "base/JsonIo.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/squad/market/RecordSnapshots.h"

namespace {

// Writing wraps the record in a snapshot; reading starts from null and takes over the record that
// the snapshot holds. A null record passes as an empty optional and comes back null.
template <class Snapshot, class Record>
void Embed(JsonIo& io, JsonKey name, std::shared_ptr<Record>& record)
{
    std::optional<Snapshot> snapshot;
    if (record)
        snapshot = Snapshot{record};
    io.Member(name, snapshot);
    record = snapshot ? snapshot->record : nullptr;
}

} // namespace

StaffKeyPair::StaffKeyPair(Staff& staff) : _staffID(staff._staffID), _staff(&staff) {}

void StaffKeyPair::Load()
{
    _staff = FindStaff(_staffID);
}

void StaffKeyPair::Fields(JsonIo& io)
{
    io.TypeName("StaffKeyPair");
    io.Member("_staffID", _staffID);
}

// Resetting the duration makes the search wait its four passes again, while `_totalDays` runs on,
// so the level it accepts does not rise again. This would also reopen a closed search, so check
// for `AwaitingDeletion` before calling.
void StaffSearchRequest::SearchAgainWithout(int staffID)
{
    _rejectees.push_back(staffID);
    _stage = TransferStage::Searching;
    _searchDuration = 0;
    _active = true;
}

void StaffSearchRequest::Fields(JsonIo& io)
{
    io.TypeName("StaffSearchRequest");
    io.Member("_requestID", _requestID);
    io.Member("_active", _active);
    io.Member("_requesteeID", _requesteeID);
    io.Member("_stage", _stage, TransferStage::AwaitingDeletion);
    io.Member("_type", _type, StaffType::YouthScout);
    io.Member("_applicants", _applicants);
    io.Member("_rejectees", _rejectees);
    io.Member("_searchDuration", _searchDuration);
    io.Member("_totalDays", _totalDays);
    io.Member("_postEmptySince", _postEmptySince);
}

StaffTransferOffer StaffTransferOffer::Direct(Club& club, int wage, StaffType role)
{
    // Search ids start at 0, so -1 links to none; the fee, not named here, keeps its default of 0.
    return {._linkedRequestID = -1,
            ._linkedRequest = nullptr,
            ._clubID = club._clubID,
            ._club = &club,
            ._wageAmount = wage,
            .role = role};
}

void StaffTransferOffer::Fields(JsonIo& io)
{
    io.TypeName("StaffTransferOffer");
    io.Member("_linkedRequestID", _linkedRequestID);
    io.Member("_clubID", _clubID);
    io.Member("_wageAmount", _wageAmount);
    io.Member("_feeAmount", _feeAmount);
    io.Member("role", role, StaffType::Max);
}

// The person is not written: his id is the key of this list in the market's map.
void StaffOfferList::Fields(JsonIo& io)
{
    io.TypeName("StaffOfferList");
    io.Member("offers", offers);
}

void StaffBidDetails::Fields(JsonIo& io)
{
    io.TypeName("StaffBidDetails");
    io.Member("state", state, StaffTransferState::wagesProposed);
    io.Member("timeStamp", timeStamp);
    io.Member("fee", fee);
    io.Member("numBids", numBids);
    io.Member("role", role, StaffType::Max);
}

void StaffTransferHistory::AddTransfer(Staff& transferStaff, Date transferDate, Club* transferFrom, Club* transferTo,
                                       int transferTerm)
{
    staff = Borrow(&transferStaff);
    timeStamp = transferDate;
    from = Borrow(transferFrom);
    to = Borrow(transferTo);
    term = transferTerm;
}

void StaffTransferHistory::Fields(JsonIo& io)
{
    io.TypeName("StaffTransferHistory");
    Embed<StaffSnapshot>(io, "staff", staff);
    // An entry must have a person, while either club may be null.
    io.Require(staff != nullptr, "staff");
    io.Member("timeStamp", timeStamp);
    Embed<ClubSnapshot>(io, "from", from);
    Embed<ClubSnapshot>(io, "to", to);
    io.Member("term", term);
}

/*
 * Records the user's dealings with staff in openPlayerBids, keyed by staff ID, although the method
 * names speak of players. An offer of compensation writes a fresh state, date and fee and raises
 * the count; wage talks then go through MarketRules, and the getters read the record back through
 * BidFor. UpdatePlayerBids closes talks that have stood still.
 */
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/core/Utils.h"
#include "game/core/World.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/market/MarketRules.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/staff/StaffController.h"

#include <algorithm>

namespace {

/// A blank record for someone the user has not bid for.
StaffBidDetails BidFor(const Staff& staff)
{
    // Uses find because operator[] would add a record for everyone merely asked about.
    const auto bid = StaffTransferMarket::openPlayerBids.find(staff._staffID);
    return bid != StaffTransferMarket::openPlayerBids.end() ? bid->second : StaffBidDetails();
}

/// Talks with a free agent go on as long as there is a post for him.
bool HasVacancyFor(const Club& club, const Staff& staff, StaffType role)
{
    // With StaffType::Max no post was named, so one vacancy among the roles he could fill is
    // enough.
    const auto isVacant = [&](StaffType post) { return !club.Staffing().GetRealStaffMember(post); };
    return role == StaffType::Max ? std::ranges::any_of(staff.GetPotentialRolesForStaff(), isVacant) : isVacant(role);
}

} // namespace

void StaffTransferMarket::PlayerBidMade(const Staff& staff, int fee, bool accepted)
{
    StaffBidDetails& bid = openPlayerBids[staff._staffID];
    // The new record is built before it is assigned, so numBids + 1 still reads the old count. No
    // post is named at this stage, hence StaffType::Max.
    bid = {accepted ? StaffTransferState::feeAccepted : StaffTransferState::none, Today(), fee, bid.numBids + 1,
           StaffType::Max};
    if (accepted)
        StaffCompensationAgreed();
}

void StaffTransferMarket::PlayerWagesProposed(const Staff& staff, bool rejectedOutright, StaffType forRole)
{
    StaffBidDetails& bid = openPlayerBids[staff._staffID];
    // A proposal that goes through sets the fee to 0, so GetLastPlayerBidAmount no longer gives
    // the compensation offered. If ProposeWages returns false, the date, fee, count and role stay
    // as they were.
    if (MarketRules::ProposeWages(bid.state, rejectedOutright))
        bid = {bid.state, Today(), 0, bid.numBids + 1, forRole};
}

void StaffTransferMarket::PlayerWagesRejected(const Staff& staff)
{
    if (const auto bid = openPlayerBids.find(staff._staffID); bid != openPlayerBids.end())
        MarketRules::RejectWages(bid->second.state, staff.GetClub() != nullptr);
}

int StaffTransferMarket::GetNumPlayerBids(const Staff& staff)
{
    return BidFor(staff).numBids;
}

bool StaffTransferMarket::HasHadBidAccepted(const Staff& staff)
{
    // True in every state but none, not in feeAccepted alone.
    return IsPlayerBidOpen(staff);
}

int StaffTransferMarket::GetLastPlayerBidAmount(const Staff& staff)
{
    return BidFor(staff).fee;
}

bool StaffTransferMarket::IsPlayerBidOpen(const Staff& staff)
{
    return GetPlayerBidState(staff) != StaffTransferState::none;
}

StaffTransferState StaffTransferMarket::GetPlayerBidState(const Staff& staff)
{
    return BidFor(staff).state;
}

void StaffTransferMarket::ClearPlayerBid(const Staff& staff)
{
    openPlayerBids.erase(staff._staffID);
}

void StaffTransferMarket::ClearPlayerBids()
{
    openPlayerBids.clear();
}

void StaffTransferMarket::UpdatePlayerBids()
{
    // Walks a copy, because ClearPlayerBid erases from the map itself and would invalidate the
    // iterator in use.
    for (const auto& [staffID, bid] : std::map(openPlayerBids)) {
        Staff* staff = FindStaff(staffID);
        if (!staff || !MarketRules::HasStoodStill(bid.state, bid.timeStamp))
            continue;
        const Club* hisClub = staff->GetClub();
        if (hisClub && !IsMyClub(hisClub))
            MailManager::AddMail(MailType::StaffTransferFailed, Utils::GetAgentName(*staff),
                                 {.expiry = 14, .staff = staff});
        // Anyone with a club loses his record here, without a mail if that club is the user's. A
        // free agent keeps his as long as the user's club has a vacancy for him.
        if (hisClub || (MyClub() && !HasVacancyFor(*MyClub(), *staff, bid.role)))
            ClearPlayerBid(*staff);
    }
}

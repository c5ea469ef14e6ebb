/*
 * Takes offers for members of staff, settles them and frees the money of those that fail. Offers
 * wait in a map keyed by the person's id. When they are processed, people outside the user's club
 * pick the most appealing offer or stay put; losing clubs get their fee back and, if their search
 * is still open, look again. Offers for the user's own staff wait for his answer to a mail
 * instead. A completed approach or a direct appointment takes the person's whole list out of the
 * map at once.
 */
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Rounding.h"
#include "game/calendar/DateManager.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Staff.h"
#include "game/core/Utils.h"
#include "game/core/World.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/staff/StaffController.h"

#include <algorithm>

namespace {

constexpr int kContractYears = 2;
constexpr int kRatingThatTravelsAnywhere = 72; // Below it, people prefer to work near home.
constexpr int kDayTheTableCounts = 150;        // Until then clubs are judged by where they should finish.

bool WorksForUser(const Staff& staff)
{
    return MyClub() && staff._clubID == MyClub()->_clubID;
}

/// Its search was closed while it lay on the table.
bool IsStale(const StaffTransferOffer& offer)
{
    return offer._linkedRequest && offer._linkedRequest->_stage == TransferStage::AwaitingDeletion;
}

/// The club gets its fee back and, unless it has filled the post, looks for somebody else.
void Lose(const StaffTransferOffer& offer, const Staff& staff)
{
    if (offer._club)
        offer._club->Finances().ReleaseWitheldTransferFunds(offer._feeAmount);
    if (offer._linkedRequest && !IsStale(offer))
        offer._linkedRequest->SearchAgainWithout(staff._staffID);
}

int AppealToFreeAgent(const Staff& staff, const StaffTransferOffer& offer)
{
    const Club& club = *offer._club;
    const int clubRating = std::max(club.GetClubRating(), 1);
    // The tier gives at least 1, so a free agent's score is positive for any wage of 0 or more.
    // Division is in whole numbers: tier 1, a wage of 5000 and a club rating of 50 give 20 + 20 +
    // 5 = 45.
    int score = std::max(1, 24 - 4 * club.GetTier(true)) + offer._wageAmount / 5 / clubRating + clubRating / 10;
    if (staff.GetRatingForRole(offer.role) < kRatingThatTravelsAnywhere) {
        if (staff._countryID == club.GetCountry())
            score += 5;
        if (Utils::GetRegionFromCountry(staff._countryID) == Utils::GetRegionFromCountry(club.GetCountry()))
            score += 3;
    }
    return score;
}

// Positive for a move upwards: tier 3 to tier 1 gives 8. Places count only within one tier, at
// half a point each, so 10th to 4th gives 3.
int StepUp(const Club& from, const Club& to)
{
    if (from.GetTier(true) != to.GetTier(true))
        return (from.GetTier(true) - to.GetTier(true)) * 4;
    const int places = DateManager::GetDayIndex() < kDayTheTableCounts ? from._expectedRank - to._expectedRank
                                                                       : from.GetCurrentRank() - to.GetCurrentRank();
    return RoundToInt(places * 0.5f);
}

int AppealToEmployee(const Staff& staff, const StaffTransferOffer& offer)
{
    if (!staff.GetClub()) {
        Log::Error("Null Club");
        return 0;
    }
    const Club& from = *staff.GetClub();
    const Club& to = *offer._club;
    // An offer of 1500 against a wage of 1000 is a rise of 0.5 and adds 5 points; a cut in pay
    // takes points away. The floor of 1 avoids dividing by zero.
    const float rise = static_cast<float>(offer._wageAmount) / std::max(staff._wage, 1) - 1;
    int score = StepUp(from, to) + to.GetClubRating() - from.GetClubRating() + ToInt(rise * 10);
    if (staff.GetRatingForRole(offer.role) < kRatingThatTravelsAnywhere) {
        if (from.GetCountry() == to.GetCountry())
            score += 5;
        if (staff._countryID == to.GetCountry())
            score += 5;
    }
    return score;
}

const StaffTransferOffer* MostAppealing(const Staff& staff, const std::vector<StaffTransferOffer>& offers)
{
    const StaffTransferOffer* best = nullptr;
    // A score must beat 0, so someone in work stays where he is unless the move has positive
    // appeal. On a tie the earlier offer wins. The result points into `offers`, which must outlive
    // it.
    int bestScore = 0;
    for (const StaffTransferOffer& offer : offers) {
        if (!offer._club || offer._wageAmount < staff.GetMinimumWage())
            continue;
        const int score = staff.IsFreeAgent() ? AppealToFreeAgent(staff, offer) : AppealToEmployee(staff, offer);
        if (score > bestScore) {
            best = &offer;
            bestScore = score;
        }
    }
    return best;
}

/// The offers that still stand. The others free their fee, unless it has paid for his move to that very club.
std::vector<StaffTransferOffer> WithoutStaleOffers(const Staff& staff, const std::vector<StaffTransferOffer>& offers)
{
    for (const StaffTransferOffer& offer : offers) {
        if (IsStale(offer) && offer._clubID != staff._clubID)
            Lose(offer, staff);
    }
    return Filter(offers, [](const StaffTransferOffer& offer) { return !IsStale(offer); });
}

/// Returns the club that he joins, if any.
Club* Decide(Staff& staff, const std::vector<StaffTransferOffer>& allOffers)
{
    const std::vector<StaffTransferOffer> offers = WithoutStaleOffers(staff, allOffers);
    const bool userBid = std::ranges::any_of(offers, IsMyClub, &StaffTransferOffer::_club);
    const StaffTransferOffer* winner = MostAppealing(staff, offers);
    if (winner) {
        winner->_club->Staffing().Hire(staff, winner->_wageAmount, winner->_feeAmount, kContractYears, -1,
                                       winner->role);
        // Closing the search makes any offers it has out to other people stale, so they are
        // dropped when those people decide.
        if (winner->_linkedRequest)
            StaffTransferMarket::RemoveSearchRequest(winner->_linkedRequest);
    }
    for (const StaffTransferOffer& offer : offers) {
        // Comparing addresses works because the winner points into this same list.
        if (&offer != winner)
            Lose(offer, staff);
    }
    Club* newClub = winner ? winner->_club : nullptr;
    StaffTransferMarket::InformMyClubIfNeeded(newClub, userBid, staff);
    return newClub;
}

// Pending mail counts as well, or an approach whose mail is still there would be treated as
// already answered.
bool IsUserYetToAnswerApproach(const Staff& staff)
{
    const auto isOpenApproach = [&](const std::shared_ptr<Mail>& mail) {
        return IsOneOf(mail->_mailType, MailType::StaffApproachRequest, MailType::StaffApproachStaffRequest) &&
               mail->_staffID == staff._staffID && mail->_requiresAction != MailAnswer::None;
    };
    return std::ranges::any_of(MailManager::GetMail(), isOpenApproach) ||
           std::ranges::any_of(MailManager::GetPendingMail(), isOpenApproach);
}

} // namespace

void StaffTransferMarket::MakeOffer(Staff& offeree, const StaffTransferOffer& offer)
{
    if (offeree._staffID < 0)
        return;
    // One of the user's own staff has one open approach at a time. A further offer loses at once:
    // its fee goes back and its search, if still open, carries on without him.
    if (WorksForUser(offeree) && HasOfferBeenMadeForStaffMember(offeree)) {
        Lose(offer, offeree);
        return;
    }
    StaffOfferList& list = ActiveOffers[offeree._staffID];
    list.offeree = &offeree;
    list.offers.push_back(offer);
    if (WorksForUser(offeree) && offer._club) {
        MailManager::AddMail(MailType::StaffApproachRequest, offer._club->_clubName,
                             {.expiry = 14,
                              .answer = MailAnswer::Due,
                              .staff = &offeree,
                              .club = offer._club,
                              .value1 = offer._feeAmount,
                              .value2 = offer._wageAmount});
    }
}

void StaffTransferMarket::ProcessOffers()
{
    std::vector<Staff*> joinedUser;
    // Walks a copy, so erasing an entry below cannot invalidate the loop or the offers being read.
    for (const auto& [staffID, list] : std::map(ActiveOffers)) {
        Staff* staff = list.offeree;
        if (!staff)
            continue;
        if (!WorksForUser(*staff)) {
            if (IsMyClub(Decide(*staff, list.offers)))
                joinedUser.push_back(staff);
        } else if (!IsUserYetToAnswerApproach(*staff)) {
            for (const StaffTransferOffer& offer : list.offers)
                Lose(offer, *staff);
            ActiveOffers.erase(staffID);
        }
    }
    // Those who have just joined now count as the user's staff, so without this list their settled
    // offers would be kept as if they were open approaches.
    ClearActiveOffers(joinedUser);
}

void StaffTransferMarket::InformMyClubIfNeeded(Club* joiningClub, bool anyBidsFromOurClub, Staff& staff)
{
    const bool joinsUser = IsMyClub(joiningClub);
    if (!joinsUser && !anyBidsFromOurClub)
        return;
    // The rejection is also sent when the user had bid and the person stays put, since
    // `joiningClub` is then null.
    MailManager::AddMail(joinsUser ? MailType::ContractOfferAccepted : MailType::ContractRejectedOutBid,
                         Utils::GetAgentName(staff), {.expiry = 7, .answer = MailAnswer::MustOpen, .staff = &staff});
    if (!joinsUser)
        ClearPlayerBid(staff);
}

// Keeps only the approaches to people who were the user's staff before this run. No fee is freed
// here, so offers must be settled first.
void StaffTransferMarket::ClearActiveOffers(const std::vector<Staff*>& staffMoveToMyClub)
{
    std::erase_if(ActiveOffers, [&](const auto& entry) {
        const Staff* staff = entry.second.offeree;
        return !staff || !WorksForUser(*staff) || Contains(staffMoveToMyClub, staff);
    });
}

void StaffTransferMarket::CompleteApproach(Staff& staff, Club& suitor, int wage, int fee, int term)
{
    StaffType role = StaffType::Max;
    // Extracting removes the entry from the map but keeps its offers alive for the loop, so his
    // old list is already gone when he is hired.
    if (const auto list = ActiveOffers.extract(staff._staffID)) {
        for (const StaffTransferOffer& offer : list.mapped().offers) {
            // The suitor's own offer is not lost: its fee is still withheld when the hiring
            // starts, and its role is passed on. Without a standing offer from the suitor, the
            // role stays `Max`.
            if (offer._club != &suitor)
                Lose(offer, staff);
            else if (!IsStale(offer))
                role = offer.role;
        }
    }
    suitor.Staffing().Hire(staff, wage, fee, term, -1, role);
}

void StaffTransferMarket::NotifyActiveOffersOfStaffMovementWhenForceHiring(const Staff& forStaff)
{
    const auto list = ActiveOffers.extract(forStaff._staffID);
    if (!list)
        return;
    // A direct appointment spends nothing that an offer has withheld, so his new club's own offer is off as well.
    for (const StaffTransferOffer& offer : list.mapped().offers)
        Lose(offer, forStaff);
}

bool StaffTransferMarket::HasOfferBeenMadeForStaffMember(const Staff& staffMember)
{
    return ActiveOffers.contains(staffMember._staffID);
}

// Counts the user's offers, not people. The person's present type must match that of the role, and
// all assistant roles count as one: an offer for one of them is counted when asked about another
// of the same type.
int StaffTransferMarket::NumOpenOffersForStaffInThisRole(StaffType role)
{
    const auto isForRole = [&](const StaffTransferOffer& offer) {
        return IsMyClub(offer._club) && (offer.role == role || (StaffController::IsAssistantRole(role) &&
                                                                StaffController::IsAssistantRole(offer.role)));
    };
    int count = 0;
    for (const auto& [staffID, list] : ActiveOffers) {
        if (list.offeree && list.offeree->GetStaffType() == Staff::GetRoleType(role))
            count += CountIf(list.offers, isForRole);
    }
    return count;
}

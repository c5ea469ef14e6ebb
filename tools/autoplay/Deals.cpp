// How the automatic player buys, sells, renews and hires: through the same gates and talks as the screens.

#include "autoplay/AutoPlayer.h"

#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/MessageSubjects.h"
#include "game/squad/SquadController.h"
#include "game/squad/dealings/OwnPlayer.h"
#include "game/squad/dealings/PlayerApproach.h"
#include "game/squad/market/MarketRules.h"
#include "game/squad/market/MarketSearch.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/staff/OwnStaff.h"
#include "game/squad/staff/StaffApproach.h"
#include "game/squad/talks/ContractNegotiation.h"
#include "game/squad/talks/SaleNegotiation.h"
#include "game/squad/talks/TransferBid.h"

namespace {

// Limits the talks over terms only; bidding goes on until the talks close or the dice end it.
constexpr int kMostRounds = 8;
// With one chance in ten of leaving each round, about 43 in 100 talks would last all eight rounds
// (0.9 to the eighth power).
constexpr int kRoundsUntilWalkingOut = 10;

} // namespace

void AutoPlayer::RenewExpiringContract()
{
    const auto expiring = Filter(MyClub()->Squad().GetPlayers(), [](const Player* player) {
        return player->GetContractStatus() == Utils::ContractStatus::Expiring;
    });
    // With no contract expiring the turn always goes to a staff post; otherwise half the time. A
    // drawn post that nobody holds permanently ends it without a move.
    if (!expiring.empty() && OneIn(2))
        OfferNewContract(*_dice.Pick(expiring));
    else if (Staff* staff = MyClub()->GetPermanentStaffMember(_dice.Pick(kStaffRoles)))
        OwnStaff::OnClickRenewContract(*staff);
}

void AutoPlayer::FillKeyPost()
{
    const auto vacant =
        Filter(MarketRules::kKeyRoles, [](StaffType role) { return !MyClub()->GetPermanentStaffMember(role); });
    if (vacant.empty())
        return;
    StaffFilter filter;
    // Both assistant posts are filled from the same search, under AssistantManager1. Only the
    // first vacancy is dealt with in one errand.
    filter._staffRole = vacant.front() == StaffType::AssistantManager2 ? StaffType::AssistantManager1 : vacant.front();
    filter.contractStatus = "Free Agent";
    const auto found = MarketSearch::StaffMembers(filter);
    // The role offered is the first one open to the candidate, which need not be the vacant one.
    if (!found.empty() && StaffApproach::OnMakeApproach(*found.front()))
        StaffApproach::OnDoGoToSalary(*found.front(), StaffApproach::RolesOpenTo(*found.front()).front());
}

/// To one of its own, or to a player whose fee has been agreed.
void AutoPlayer::OfferNewContract(Player& player)
{
    if (OwnPlayer::CanRenew(player))
        PlayerApproach::OnClickRenewContract(player);
    else if (TransferMarket::HasHadBidAccepted(player) && PlayerApproach::CanApproach(player))
        PlayerApproach::OnClickMakeApproach(player);
}

void AutoPlayer::BidFor(const ScreenRequest& request)
{
    if (!MyClub() || !request.player || !request.player->GetClub() || IsUsersPlayer(request.player))
        return;
    TransferBid talks(*request.player, request.value);
    while (talks.IsOpen() && !OneIn(kRoundsUntilWalkingOut)) {
        talks.StepOffer(1);
        talks.OnAccept();
    }
    // Reached whether the talks closed or the dice ended them. OfferNewContract looks for itself
    // whether a bid was accepted, so a failed bid leads to no approach.
    talks.OnBack();
    OfferNewContract(talks.player);
}

void AutoPlayer::HaggleOverSale(const ScreenRequest& request)
{
    if (!MyClub())
        return;
    SaleNegotiation talks(*request.player, *request.club, request.mail);
    // Each further round has one chance in two, so at most one sale in eight sees three rounds.
    while (talks.CanReject() && OneIn(2)) {
        talks.StepOffer(1);
        OneIn(2) ? talks.OnRequestFee() : talks.OnReject();
    }
    // Whatever is still open after the haggling is accepted, so the sale is not left hanging. The
    // loop relies on OnAccept bringing the talks to an end.
    while (!talks.IsFinished())
        talks.OnAccept();
}

void AutoPlayer::TalkTerms(const ScreenRequest& request)
{
    if (!MyClub())
        return;
    // Without a player the talks are with a staff member, and the request's value then carries the
    // post on offer.
    ContractNegotiation talks = request.player
                                    ? ContractNegotiation(*request.player)
                                    : ContractNegotiation(*request.staff, static_cast<StaffType>(request.value));
    // The opening lines must be passed before any wage is named, and do not count as rounds.
    while (talks.IsIntro())
        talks.MoveOn();
    for (int round = 0; round < kMostRounds && !talks.IsConcluded() && !talks.WasBlocked(); ++round) {
        if (OneIn(kRoundsUntilWalkingOut))
            return talks.OnDecline();
        talks.StepWage(1);
        talks.OnAccept();
    }
}

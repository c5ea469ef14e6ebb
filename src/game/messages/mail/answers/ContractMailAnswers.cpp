/*
 * Holds the answers to mails about players' and staff's contracts and about clubs that want the
 * user's staff. Player steps change wage, contract or morale at once. An approach for a staff
 * member can run through several mails: a refusal may bring his own request, refusing that may
 * bring a demand for a better deal, and refusing that may make him leave. Each follow-up keeps the
 * first two values, compensation and offered wage, because Join reads them whenever the move
 * finally happens.
 */
#include "base/Random.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/OfferedTerms.h"
#include "game/messages/generators/Captions.h"
#include "game/messages/mail/answers/MailAnswers.h"
#include "game/messages/news/Newspaper.h"
#include "game/squad/ContractRules.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/morale/MoraleManager.h"
#include "game/squad/staff/StaffController.h"

namespace {

using enum MailType;

// Shared by players and staff: below this a refused player may ask for a transfer, and a refused
// staff member may walk out.
constexpr float kContentMorale = 50;

// Players' demands. The first value is the wage asked for, the second the years.

constexpr float kMoraleOverRaise = 40;
// The level that morale is set to, not an amount taken off.
constexpr float kMoraleAfterSnub = 30;
// A percentage for the manager of the mail's club, who gains from the user's refusal.
constexpr float kManagersBackingForSnub = 30;

void RefuseDealAfterBid(Mail&, Player& player)
{
    // Sidelined means having played in fewer than half of the club's games. After 30 games, 14
    // appearances count (28 < 30) but 15 do not.
    const bool sidelined = 2 * player.GetSeasonStats()._matchesPlayed < MyClub()->GetGamesPlayed();
    // Both conditions are needed for trouble: a content player, or one who plays regularly, takes
    // the refusal quietly.
    if (player._morale >= kContentMorale || !sidelined)
        return;
    player.SetWontRenewContract();
    TickerTapeList::NewMessage(player, MessageType::PlayerTransferRequest, DeclineOrAccept({.delay = 1}));
}

void GrantDealAfterBid(Mail& demand, Player& player)
{
    // The first value is passed as the wage and the second as the years.
    ContractRules::AcceptContractOffer(player, demand._value1, demand._value2, -1);
}

void RefuseRaise(Mail&, Player& player)
{
    // Takes off exactly what GrantRaise would have added.
    MoraleManager::AdjustPlayersMorale(player, -kMoraleOverRaise);
}

void GrantRaise(Mail& demand, Player& player)
{
    player.SetWage(demand._value1);
    MoraleManager::AdjustPlayersMorale(player, kMoraleOverRaise);
}

void RefuseNewContract(Mail& demand, Player& player)
{
    if (demand.GetClub())
        MoraleManager::AdjustStaffMoraleByPercentage(*demand.GetClub(), StaffType::Manager, kManagersBackingForSnub);
    // The threshold is 40 but the new level is 30, so a player at 35 keeps his 35 and a refusal
    // cannot lift anyone's morale.
    if (player._morale > kMoraleOverRaise) {
        // The change has to be worked out before morale is overwritten. From 75 it records -45 and
        // then sets 30.
        player._moraleChange = kMoraleAfterSnub - player._morale;
        player._morale = kMoraleAfterSnub;
    }
}

void GrantNewContract(Mail& demand, Player& player)
{
    player.SetWage(demand._value1);
    player.ExtendContract(demand._value2);
    // The story carries the length of the extension as well as the player.
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::MajorRenewalPlayer,
                                   {.param1 = player._pID, .param2 = demand._value2});
}

void SignForLife(Mail&, Player& player)
{
    // A player who has lost his club since the mail was posted gets no new terms.
    if (!player.GetClub())
        return;
    player.SetWage(OfferedTerms::CareerEndWage(player));
    player.ExtendContract(OfferedTerms::kCareerEndContractYears);
}

// Another club wants one of the staff. The first value is the compensation, the second the wage it offers.

constexpr int kStepUpWorthAskingFor = 6;
// A suitor may be rated this much below the user's club and still be worth joining.
constexpr int kStepDownAccepted = 5;
// Below this, a staff member whose own request is refused resigns without asking for better terms.
constexpr float kReadyToWalkOut = 30;
constexpr float kMoraleForBetterDeal = 30;

// Wraps a step so that it fits the table. If the person no longer works for the user, or the
// suitor is missing, the step is skipped, though the rule's ending still applies.
template <void (*Step)(Mail&, Staff&, Club&)>
void ForApproach(Mail& mail)
{
    if (IsUsersStaff(mail.GetStaff()) && mail.GetClub())
        Step(mail, *mail.GetStaff(), *mail.GetClub());
}

void Join(const Mail& approach, Staff& staff, Club& suitor)
{
    // The second value, the wage, goes before the first, the compensation. The length of the
    // contract is drawn from his age and the months left on his present one.
    StaffTransferMarket::CompleteApproach(
        staff, suitor, approach._value2, approach._value1,
        ContractRules::GetRandomAgentTerm(staff.GetAge(), staff.GetRemainingContractMonths()));
}

void WalkOut(Mail& approach, Staff& staff, Club& suitor)
{
    const std::string board = MailManager::GetFromMyClubAddress();
    // Its delay of 1 puts the resignation ahead of the news of his new club, which has a delay of
    // 2. The move itself is made at once by Join.
    MailManager::AddMail(StaffApproachStaffResigns, board,
                         {.expiry = 7, .delay = 1, .answer = MailAnswer::MustOpen, .staff = &staff});
    MailManager::AddMail(
        StaffResignsJoinsClub, board,
        FollowUp(approach, {.expiry = 7, .delay = 2, .answer = MailAnswer::MustOpen, .valuesKept = 2}));
    Join(approach, staff, suitor);
}

void GrantPermission(Mail& approach, Staff& staff, Club& suitor)
{
    const MailOptions outcome =
        FollowUp(approach, {.expiry = 14, .delay = 1, .answer = MailAnswer::MustOpen, .valuesKept = 2});
    // A happier employee accepts less of a cut. At a wage of 1000 and morale 70 the factor is 0.7
    // × 1, so he wants at least 700, unless his minimum wage is higher.
    const float lowestWage = std::max(staff._wage * 0.7f * ((staff._morale + 30) / 100), staff.GetMinimumWage());
    // Permission alone does not move him: an offer of 650 against a lowest wage of 700 fails, and
    // he stays.
    if (lowestWage > approach._value2)
        return MailManager::AddMail(StaffApproachFailed, staff._name, outcome);
    MailManager::AddMail(StaffApproachSuccess, MailManager::GetFromMyClubAddress(), outcome);
    Join(approach, staff, suitor);
}

void RefuseSuitor(Mail& approach, Staff& staff, Club& suitor)
{
    // He asks to go only when the suitor is rated more than 6 above his own figure: at 70, a club
    // rated 77 tempts him and one rated 76 does not. Otherwise the refusal ends the matter.
    if (staff.GetAtrractivenessWithMorale() + kStepUpWorthAskingFor < suitor.GetClubRating())
        MailManager::AddMail(
            StaffApproachStaffRequest, staff._name,
            FollowUp(approach, {.expiry = 14, .delay = 1, .answer = MailAnswer::Due, .valuesKept = 2}));
}

void RefuseHisOwnRequest(Mail& request, Staff& staff, Club& suitor)
{
    // The range that follows is reached only by someone with morale of 30 or more.
    if (staff._morale < kReadyToWalkOut)
        return WalkOut(request, staff, suitor);
    MailOptions demand = FollowUp(request, {.expiry = 7, .delay = 1, .answer = MailAnswer::Due, .valuesKept = 2});
    // Draws a raise in tenths: a draw of 3 on a wage of 1000 asks for 1300 before rounding.
    // GrantBetterDeal reads this value as the new wage.
    demand.value3 = Utils::RoundToSignificantFigure((1 + Random::Range(2, 7) / 10.0f) * staff._wage);
    // One more year, read by GrantBetterDeal as the length of the extension.
    demand.value4 = 1;
    MailManager::AddMail(StaffWantsBetterDeal, staff._name, demand);
}

void RefuseBetterDeal(Mail& demand, Staff& staff, Club& suitor)
{
    // With the user's club rated 70, a suitor rated 65 is still worth joining and one rated 64 is
    // not.
    const bool worthJoining = suitor.GetClubRating() >= MyClub()->GetClubRating() - kStepDownAccepted;
    if (worthJoining && staff._morale < kContentMorale)
        return WalkOut(demand, staff, suitor);
    if (worthJoining && staff._morale == kContentMorale)
        return;
    // He stays for now: there is no call to Join here, but his morale is updated and he will not
    // renew.
    MailManager::AddMail(StaffApproachStaffWillLeave, staff._name,
                         FollowUp(demand, {.expiry = 14, .delay = 1, .valuesKept = 2}));
    MoraleManager::UpdateStaffMoraleAfterRefusedTransferOrContract(staff);
    staff.SetWontRenewContract();
}

/// The third value is the wage he wants, the fourth the years.
void GrantBetterDeal(Mail& demand)
{
    // Not wrapped in ForApproach, because keeping him does not depend on the suitor still being
    // there.
    Staff* staff = demand.GetStaff();
    if (!IsUsersStaff(staff))
        return;
    staff->SetWage(demand._value3);
    staff->ExtendContract(demand._value4);
    MoraleManager::AdjustSTaffMorale(*staff, kMoraleForBetterDeal);
}

// Rows without a step differ in their ending: Return leaves the mail in the inbox for later, while
// CloseAndReturn drops it.
constexpr MailAnswerRule kLeft[] = {
    {{ManagerStaffRecommend, ManagerNewPlayerDealRequest, ManagerNewStaffDealRequest, PlayerWantsDeal,
      BoardBlocksContractBudget, ManagerKeyPlayerDealRequest, ContractsExpiringEndSeason},
     nullptr,
     Ending::Return},
    {{ManagerNoPlayerDealRequest_EmailB, ManagerNoNewStaffDealRequest_EmailB}, nullptr, Ending::CloseAndReturn},
    {{PlayerInDemandWantsNewDeal}, ForOurPlayer<RefuseDealAfterBid>, Ending::CloseAndReturn},
    {{PlayerWantsImprovedDeal}, ForOurPlayer<RefuseRaise>, Ending::CloseAndReturn},
    {{PlayerWantsImprovedContract}, ForOurPlayer<RefuseNewContract>, Ending::CloseAndReturn},
    {{StaffApproachRequest}, ForApproach<RefuseSuitor>, Ending::CloseAndReturn},
    {{StaffApproachStaffRequest}, ForApproach<RefuseHisOwnRequest>, Ending::CloseAndReturn},
    {{StaffWantsBetterDeal}, ForApproach<RefuseBetterDeal>, Ending::CloseAndReturn},
};

// Rows that only open a screen keep the mail, and those that settle the matter close it.
constexpr MailAnswerRule kRight[] = {
    {{ManagerStaffRecommend, ManagerNewPlayerDealRequest, ManagerNewStaffDealRequest, PersonRetiring, PlayerWantsDeal,
      NewContractOfferRejected, NewContractOfferConfirmed, ContractOfferInterested, BoardBlocksContractBudget,
      ManagerNoPlayerDealRequest_EmailB, ManagerNoNewStaffDealRequest_EmailB, ManagerKeyPlayerDealRequest},
     ViewProfile,
     Ending::Keep},
    {{ContractsExpiringEndSeason}, ShowSquad, Ending::Keep},
    {{InterimManagerReturns}, Show<Screen::StaffList>, Ending::Keep},
    {{PlayerInDemandWantsNewDeal}, ForOurPlayer<GrantDealAfterBid>, Ending::Close},
    {{PlayerWantsImprovedDeal}, ForOurPlayer<GrantRaise>, Ending::Close},
    {{PlayerWantsImprovedContract}, ForOurPlayer<GrantNewContract>, Ending::Close},
    {{PlayerWantsToEndCareerWithClub}, ForOurPlayer<SignForLife>, Ending::Close},
    {{StaffApproachRequest, StaffApproachStaffRequest}, ForApproach<GrantPermission>, Ending::Close},
    {{StaffWantsBetterDeal}, GrantBetterDeal, Ending::Close},
};

} // namespace

MailAnswerRules ContractMailAnswers()
{
    // The order matters: the left button's table comes first.
    return {kLeft, kRight};
}

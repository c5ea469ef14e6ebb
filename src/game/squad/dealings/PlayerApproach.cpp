/*
 * Works out whether the user's club may bid for, sign, renew or borrow a player, then opens the
 * matching talks or shows why not. Checks return an empty optional when nothing stands in the way,
 * and the order of their tests decides which reason the user sees. A transfer runs from a bid to
 * personal terms: once a bid is accepted, the same button leads through OnClickRenewContract
 * instead of to the bid screen. CheckApproach and CheckLoan use the user's club without testing
 * for it, so their callers must do that first. Bids, interest and the shortlist are kept by
 * TransferMarket.
 */
#include "game/squad/dealings/PlayerApproach.h"

#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/MessageSubjects.h"
#include "game/messages/PaidApproach.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/TransferMarket.h"
#include "text/Dates.h"
#include "text/Localization.h"

namespace {

constexpr int kJanuary = 1, kJune = 6, kJuly = 7, kAugust = 8;
// The limit itself is excluded: a player with 5 months left qualifies, one with 6 does not.
constexpr int kMonthsLeftToRegisterInterest = 6;
// The limit itself is included: 18 months left can still be renewed, 19 is refused.
constexpr int kMostMonthsLeftToRenew = 18;

// Our own scholar does not count here. CheckContractOffer therefore skips the renewal questions
// for him, and ResumePaidApproach sends him through OnClickMakeApproach like an outsider.
bool IsUnderContractWithUs(const Player& player)
{
    return IsUsersPlayer(&player) && !player.IsScholar();
}

// One day over either budget is enough. A user who is chairman is never stopped by this test.
bool IsOverBudget()
{
    return !User().IsChairman() && (UserMsgData().DaysOverBudget > 0 || UserMsgData().DaysOverTransferBudget > 0);
}

bool HasHadEnoughBids(const Player& player)
{
    return TransferMarket::GetNumPlayerBids(player) >= TransferMarket::kMaxBidsPerWindow;
}

/// Whether a fee must be agreed before his wages can be talked about.
bool NeedsFee(const Player& player)
{
    // A free agent never needs a fee. For anyone else an accepted bid turns this false, which
    // moves NextStep from the bid to the contract and CheckApproach from CheckBid to
    // CheckPersonalTerms.
    return player.GetClub() && !TransferMarket::HasHadBidAccepted(player);
}

// The part that bids, signings and loans have in common. It runs first in both CheckApproach and
// CheckLoan, so trouble at our own club is reported before anything about the player.
std::optional<Refusal> CheckRoomFor(const Player& player)
{
    const SquadController& squad = MyClub()->Squad();
    if (UserMsgData().IsSpendingLocked())
        return Refusal::BankFreeze;
    if (IsOverBudget())
        return Refusal::OverBudget;
    // Reaching the target already counts as full: 23 players and 2 loaned against a target of 25
    // is refused, 22 and 2 is not.
    if (squad.GetPlayerCount() + squad.GetNumLoanedPlayers() >= squad.GetTargetSquadSize())
        return Refusal::SquadFull;
    if (MyClub()->CanClubSignPlayer(player) != Utils::ForeignPlayerPolicy::NoRestriction)
        return Refusal::ForeignPlayerRule;
    return std::nullopt;
}

std::optional<Refusal> CheckBid(const Player& player)
{
    if (HasHadEnoughBids(player))
        return Refusal::ClubTiredOfBids;
    const int value = player.GetGenericPlayerValuation();
    // What is left can be negative, and then, with a positive factor, even a player valued at zero
    // is refused. The product below is widened to 64 bits before multiplying, as a large budget
    // could overflow an int. A value exactly equal to the product passes.
    const int budget = MyClub()->Finances().GetRemainingTransferBudget(true);
    // Two checks, each with its own reason: the board's on what is left of the transfer budget, the bank's on the
    // account (the bank has a say only when the user is the chairman).
    if (!User().IsChairman() && int64_t{kTimesTheTransferBudgetLeft} * budget < value)
        return Refusal::BeyondTransferBudget;
    if (!UserMsgData().WillBankSanctionSpendingOnPlayers(value))
        return Refusal::NoFunds;
    // Only a flat lack of interest stops a bid. A Persuadable player passes here and is held up
    // later, by CheckPersonalTerms, when the fee has been agreed.
    if (player.GetApproachResponsForRole(MyClub()) == ClubApproachResponse::NotInterested)
        return Refusal::ClubTooSmallToLeaveFor;
    return std::nullopt;
}

std::optional<Refusal> CheckPersonalTerms(const Player& player)
{
    const ClubApproachResponse response = player.GetApproachResponsForRole(MyClub());
    if (response == ClubApproachResponse::Persuadable)
        return Refusal::WantsPersuading;
    if (response == ClubApproachResponse::NotInterested)
        return Refusal::ClubTooSmall;
    // The same limit as in CheckBid, but reported as NotAvailable, which the agent speaks.
    // ClubTiredOfBids is spoken by the selling club, and a free agent has none.
    if (HasHadEnoughBids(player))
        return Refusal::NotAvailable;
    return std::nullopt;
}

void Open(Screen screen, Player& player)
{
    Presenter::Current().Open({.screen = screen, .player = &player});
}

} // namespace

bool PlayerApproach::IsTransferWindowOpen()
{
    return IsOneOf(Today().Month(), kJanuary, kJuly, kAugust);
}

bool PlayerApproach::CanSignFreeAgents()
{
    return Today().Month() != kJune;
}

std::string PlayerApproach::WindowNote()
{
    const bool open = TransferMarket::IsOpen();
    const Date nextSummer(Today().Year(), kJuly, 1), nextWinter(Today().Year() + 1, kJanuary, 1);
    // While the window is shut the next turn is 1 July or 1 January: on 10 March it is 1 July of
    // this year, on 5 October it is 1 January of the next.
    const Date turn = open                   ? Today().AddDays(TransferMarket::GetDaysLeftOfTransferWindow())
                      : Today() < nextSummer ? nextSummer
                                             : nextWinter;
    const char* key = open                  ? "Market.WindowCloses"
                      : CanSignFreeAgents() ? "Market.WindowOpens"
                                            : "Market.WindowOpensForFreeAgentsToo";
    return Localization::Format(key, Dates::Medium(turn));
}

bool PlayerApproach::CanApproach(const Player& player)
{
    // The window binds only players who have a club. In March a free agent passes and a contracted
    // player does not; in June nobody passes.
    return MyClub() && !player.IsScholar() && !player.IsInPool() && (IsTransferWindowOpen() || !player.GetClub()) &&
           !player.IsOnLoan() && CanSignFreeAgents();
}

bool PlayerApproach::CanRegisterInterest(const Player& player)
{
    // Needs a shut window and a player with a club, a pair that CanApproach rejects, so the two
    // are never true together. The club is tested before it is used further along the chain.
    return MyClub() && !IsTransferWindowOpen() && player.GetClub() && !IsMyClub(player.GetClub()) &&
           !player.IsOnLoan() && player.GetContractStatus() == Utils::ContractStatus::WontRenew && !player._retiring &&
           player.GetApproachResponsForRole(MyClub()) != ClubApproachResponse::NotInterested &&
           player.GetRemainingContractMonths() < kMonthsLeftToRegisterInterest;
}

PlayerApproach::Step PlayerApproach::NextStep(const Player& player)
{
    // Interest comes first because such a player has a club and would otherwise usually be taken
    // for a bid.
    if (CanRegisterInterest(player))
        return TransferMarket::HasInterest(player) ? Step::CancelInterest : Step::RegisterInterest;
    return NeedsFee(player) ? Step::MakeApproach : Step::OfferContract;
}

std::optional<Refusal> PlayerApproach::CheckApproach(const Player& player)
{
    if (const auto refusal = CheckRoomFor(player))
        return refusal;
    if (TransferMarket::HasReachedMaxDailyOffers())
        return Refusal::NoMoreOffersToday;
    if (TransferMarket::HasPlayerBeenSoldByUsThisSeason(player))
        return Refusal::SoldThisSeason;
    if (TransferMarket::HasPlayerJoinedAClubRecently(player) || player.IsOnLoan())
        return Refusal::NotAvailable;
    // Having paid the agent lifts this refusal, but none of the others in this check.
    if (Utils::HasAgentLostConfidenceInYou(player) && !User().HasPaidToApproachPlayerStaff(player._pID))
        return Refusal::AgentOffended;
    if (player.GetClub() && TransferMarket::GetPlayerBidState(player) == PlayerBidState::wagesProposed)
        return Refusal::OfferPending;
    return NeedsFee(player) ? CheckBid(player) : CheckPersonalTerms(player);
}

void PlayerApproach::OnClickMakeApproach(Player& player)
{
    if (!MyClub())
        return;
    // Settled before any check, so registering or cancelling interest works even when
    // CheckApproach would refuse, for example with a full squad.
    const Step step = NextStep(player);
    if (step == Step::RegisterInterest) {
        TransferMarket::AddShortlistedPlayer(player, StaffType::Max);
        TransferMarket::RegisterInterest(player);
    } else if (step == Step::CancelInterest) {
        TransferMarket::CancelInterest(player);
    } else if (const auto refusal = CheckApproach(player)) {
        Refuse(*refusal, player);
    } else if (step == Step::MakeApproach) {
        Open(Screen::MakeBid, player);
    } else {
        // Runs CheckContractOffer as well, so a newcomer can pass CheckApproach and still be
        // refused here, for instance out of season.
        OnClickRenewContract(player);
    }
}

std::optional<Refusal> PlayerApproach::CheckContractOffer(const Player& player)
{
    if (DateManager::IsOutOfSeason())
        return Refusal::OutOfSeason;
    if (UserMsgData().IsSpendingLocked())
        return Refusal::BankFreeze;
    // A scholar can be offered a contract while the club is over budget, though not during a bank
    // freeze.
    if (!player.IsScholar() && IsOverBudget())
        return Refusal::OverBudget;
    // A newcomer or scholar is done here; what follows concerns renewals only.
    if (!IsUnderContractWithUs(player))
        return std::nullopt;
    if (!player.IsPlayerAttractedToNewContract())
        return Refusal::WantsNoNewDeal;
    // Payment waives both the player's refusal to renew and the contract deadline. It does not
    // help against WantsNoNewDeal, which is tested earlier.
    if (!User().HasPaidToApproachPlayerStaff(player._pID) &&
        (player.GetWontRenewContract() || player.GetRemainingContractDays() < player.GetDaysToContractDeadline()))
        return Refusal::LeavingAtEndOfDeal;
    if (player.GetRemainingContractMonths() > kMostMonthsLeftToRenew)
        return Refusal::DealHasYearsLeft;
    return std::nullopt;
}

void PlayerApproach::OnClickRenewContract(Player& player)
{
    if (!MyClub())
        return;
    if (const auto refusal = CheckContractOffer(player))
        Refuse(*refusal, player);
    else
        Open(Screen::PlayerTerms, player);
}

void PlayerApproach::ResumePaidApproach(Player& player)
{
    if (!PaidApproach::SetupPaidForBid || !User().HasPaidToApproachPlayerStaff(player._pID))
        return;
    // Cleared before anything opens, so that one payment resumes one approach. When the flag is
    // set but this player's agent has not been paid, the return above leaves it standing.
    PaidApproach::SetupPaidForBid = false;
    // Our own player goes straight to terms without another CheckContractOffer; anyone else passes
    // through all the checks again.
    if (IsUnderContractWithUs(player))
        Open(Screen::PlayerTerms, player);
    else
        OnClickMakeApproach(player);
}

void PlayerApproach::OnShortlist(const Player& player)
{
    if (TransferMarket::IsShortlisted(player))
        TransferMarket::RemoveShortlistedPlayer(player);
    else
        TransferMarket::AddShortlistedPlayer(player, StaffType::Max);
}

std::optional<Refusal> PlayerApproach::CheckLoan(const Player& player)
{
    if (const auto refusal = CheckRoomFor(player))
        return refusal;
    if (player.IsOnLoan())
        return Refusal::NotAvailable;
    if (!MyClub()->Squad().CanLoan())
        return Refusal::TooManyLoans;
    return std::nullopt;
}

// Possession players accept only their own style. Direct players accept all but Possession, while
// LongBall and Counter players turn down Possession and each other: a LongBall player joins a
// Direct manager but not a Counter one. A player's style without a case accepts any manager.
bool PlayerApproach::WouldPlayFor(int playersStyle, int managersStyle)
{
    using enum PlayStyle;
    const auto played = static_cast<PlayStyle>(managersStyle);
    switch (static_cast<PlayStyle>(playersStyle)) {
    case Possession: return played == Possession;
    case Direct: return played != Possession;
    case LongBall: return !IsOneOf(played, Possession, Counter);
    case Counter: return !IsOneOf(played, Possession, LongBall);
    default: return true;
    }
}

void PlayerApproach::OnClickLoanPlayer(Player& player)
{
    // A loan needs a lending club, which also sends the message when the player declines.
    if (!MyClub() || !player.GetClub())
        return;
    // Style is tested only when nothing else stands against the loan. A clash is answered by a
    // message from his club instead of a warning through Refuse.
    if (const auto refusal = CheckLoan(player))
        Refuse(*refusal, player);
    else if (WouldPlayFor(player._preferredPlaystyle, MyClub()->GetManager()->_preferredPlaystyle()))
        Open(Screen::LoanAgreement, player);
    else
        TickerTapeList::NewMessage(player.GetClub(), MessageType::LoanApproachDeclined,
                                   {.delay = kFrontOfQueue, .param1 = player._pID});
}

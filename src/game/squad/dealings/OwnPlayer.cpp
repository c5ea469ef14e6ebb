/*
 * Holds what the user may do with a player of his own: end or renew a contract, list him, lend
 * him, number his shirt, treat an injury or buy him a perk. Small predicates decide what is
 * allowed, and most actions ask them again before changing anything, since things may have moved
 * on since the button was drawn. The work itself is passed on to the squad, the transfer market,
 * the store or the mail. OnClick functions deal with a press of a button and may only open a
 * screen or ask a question.
 */
#include "game/squad/dealings/OwnPlayer.h"

#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/AvatarSeed.h"
#include "game/core/Player.h"
#include "game/messages/MessageSubjects.h"
#include "game/messages/WarningPopUpList.h"
#include "game/messages/generators/Captions.h"
#include "game/messages/mail/MailManager.h"
#include "game/rewards/StoreManager.h"
#include "game/squad/SquadController.h"
#include "game/squad/dealings/PlayerApproach.h"
#include "game/squad/market/TransferMarket.h"

namespace {

constexpr int kJune = 6, kAugust = 8;
constexpr int kDaysBeforeHeCanBeListed = 91;
constexpr int kSmallestSquadThatLists = 19;
constexpr int kListingMailDays = 14;
constexpr int kHighestShirtNumber = 50;
constexpr int kDaysOutTooFewToMatter = 2;
constexpr int kMedicalLevelOfAClinic = 5;

// A boost is for a player who is below these.
constexpr float kFitEnough = 75;
constexpr float kSharpEnough = 80;
constexpr float kHappyEnough = 60;
constexpr float kGoodCharacter = 70;
constexpr float kNearlyGrown = 0.95f;
constexpr float kNearHisPotential = 0.96f;

// Overwrites any expiry and answer in the options, so every listing mail behaves alike.
void MailAboutListing(MailType type, MailOptions options)
{
    options.expiry = kListingMailDays;
    options.answer = MailAnswer::MustOpen;
    MailManager::AddMail(type, MailManager::GetFromMyClubAddress(), options);
}

void Unlist(Player& player)
{
    player.ResetPlayerTransferState();
    MailAboutListing(MailType::TransferListRemoval, {.player = &player});
}

// There must be a holder to replace: with no captain at all, the captaincy is not on offer.
bool CouldReplace(const Player* holder, const Player& player)
{
    return holder && holder != &player && IsMyClub(player.GetClub());
}

// Either measure is enough. A player with 0.97 of his growth behind him still qualifies at an
// overall of 76 against a potential of 80, as 0.95 is below 0.96. Past the month of decline
// neither helps.
bool CanStillGrow(const Player& player)
{
    return player.GetGrowthMonth() < Player::monthGrowthDeclineStarts &&
           (player._cumulativeGrowth < kNearlyGrown || player._overall / player._potential < kNearHisPotential);
}

} // namespace

// Being on loan is not enough, as that is also true of a player borrowed from another club.
bool OwnPlayer::IsLentOut(const Player& player)
{
    return player.IsOnLoan() && MyClub() && MyClub()->Squad().IsLoanedOutFromThisClub(player);
}

// Leaves out both the players lent out and those borrowed.
bool OwnPlayer::IsOursAndHere(const Player& player)
{
    return IsMyClub(player.GetClub()) && !player.IsOnLoan();
}

bool OwnPlayer::CanRenew(const Player& player)
{
    return !player._retiring && (IsOursAndHere(player) || IsLentOut(player));
}

void OwnPlayer::OnClickTerminateContract(Player& player)
{
    if (!IsOursAndHere(player))
        return;
    if (DateManager::IsOutOfSeason())
        return Refuse(Refusal::OutOfSeason, player);
    // Nothing ends here. The message only asks, and it carries the player's id and the severance
    // as it stands now.
    TickerTapeList::NewMessage(
        Utils::Agent(player).number, MessageType::TerminateClientContractPlayer,
        TwoButtons(
            ScriptLocalization::Reject, ScriptLocalization::Accept,
            {.delay = kFrontOfQueue, .param1 = player._pID, .param2 = SquadController::GetDefaultSeverence(player)}));
}

// Governs taking a player off the list as well as putting him on it, so both need an open window.
// Exactly 91 days in the job is enough.
bool OwnPlayer::CanList(const Player& player)
{
    return IsOursAndHere(player) && PlayerApproach::IsTransferWindowOpen() && !player.IsTransferLocked() &&
           player.GetTimeInJob() >= kDaysBeforeHeCanBeListed;
}

// Removal happens at once, while listing first goes through a screen; OnTransferList does the
// listing itself.
void OwnPlayer::OnClickTransferListPlayer(Player& player)
{
    if (!CanList(player))
        return;
    if (player.IsTransferListed())
        Unlist(player);
    else
        Presenter::Current().Open({.screen = Screen::ListPlayer, .player = &player});
}

void OwnPlayer::OnTransferList(Player& player)
{
    if (!CanList(player))
        return;
    if (player.IsTransferListed())
        return Unlist(player);
    // Valued before the size check, because the mail about a blocked listing quotes the figure
    // too.
    const int value = player.GetGenericPlayerValuation();
    // With 18 players the listing is blocked, with 19 it goes ahead.
    if (MyClub()->Squad().GetPlayerCount() < kSmallestSquadThatLists)
        return MailAboutListing(MailType::TransferListBlocked, {.player = &player, .club = MyClub(), .value1 = value});
    player.TransferListPlayer(value);
    // An offer of either kind already in the mail is enough to call off the search for immediate
    // buyers.
    if (!MailManager::DoesMailForPlayerExist(MailType::TransferOfferReceived1, player) &&
        !MailManager::DoesMailForPlayerExist(MailType::OfferWithNoFee, player))
        TransferMarket::FindImmediateBuyersForPlayer(player, value, false);
}

// Says nothing about whose player he is; OnLoan checks that separately.
bool OwnPlayer::IsFitForLoan(const Player& player)
{
    return PlayerApproach::IsTransferWindowOpen() && !player.IsOnLoan() && !player.IsInjured();
}

OwnPlayer::LoanMove OwnPlayer::OnLoan(Player& player)
{
    // Must come first: a lent-out player fails IsOursAndHere, so he could never be recalled
    // further down. A recall does not depend on the transfer window.
    if (IsLentOut(player)) {
        MyClub()->Squad().RetrieveLoan(player, false);
        return LoanMove::Recalled;
    }
    if (!IsOursAndHere(player) || !IsFitForLoan(player))
        return LoanMove::None;
    // While an offer for him is waiting, no further clubs are sought.
    if (User().GetNumLoanOffersForPlayer(player) > 0)
        return LoanMove::AlreadyOffered;
    TransferMarket::FindLoanTargetsForPlayer(player, 1);
    return LoanMove::Offered;
}

void OwnPlayer::OnClickLoanOutPlayer(Player& player)
{
    const LoanMove move = OnLoan(player);
    // A loan that was not possible passes without a word.
    if (move == LoanMove::None)
        return;
    const Term words = move == LoanMove::Recalled  ? ScriptLocalization::E_LoanRecalled
                       : move == LoanMove::Offered ? ScriptLocalization::E_LoanAccepted
                                                   : ScriptLocalization::E_LoanAcceptedRepeat;
    WarningPopUpList::NewWarning({MailManager::GetFromMyClubAddress(), words(), AvatarSeed::GetSeedForBoard(MyClub())});
}

// June to August, both included. OnSetShirtNumber checks only the club, so the time of year is for
// its caller to check.
bool OwnPlayer::CanChangeShirtNumbers()
{
    return Today().Month() >= kJune && Today().Month() <= kAugust;
}

// Number 1 is kept for goalkeepers, who choose from 50 numbers against 49 for the others. Numbers
// in use are listed too, since OnSetShirtNumber can take one from its holder.
std::vector<int> OwnPlayer::ShirtNumbersFor(const Player& player)
{
    std::vector<int> numbers;
    for (int number = player._position == PlayingPosition::GK ? 1 : 2; number <= kHighestShirtNumber; ++number)
        numbers.push_back(number);
    return numbers;
}

void OwnPlayer::OnSetShirtNumber(Player& player, int number)
{
    if (!IsMyClub(player.GetClub()))
        return;
    Player* holder = nullptr;
    for (Player* teamMate : MyClub()->Squad().GetPlayers()) {
        if (teamMate != &player && teamMate->_shirtNumber == number)
            holder = teamMate;
    }
    // He gets the number before the former holder is given a new one, so that the squad already
    // shows it as taken.
    player._shirtNumber = number;
    if (holder)
        holder->_shirtNumber = MyClub()->Squad().GetNewShirtNumber(*holder);
}

void OwnPlayer::OnClickInjuredPlayer(Player& player)
{
    // At medical level 5, three days out is refused and two days still opens the rehab screen.
    if (MyClub() && player.GetEstimatedDaysLeftUntilRecovery() > kDaysOutTooFewToMatter &&
        MyClub()->_medicalLevel >= kMedicalLevelOfAClinic)
        Refuse(Refusal::MedicalCentreIsBest, player);
    else
        Presenter::Current().Open({.screen = Screen::PlayerRehab, .player = &player});
}

bool OwnPlayer::Price::IsAffordable() const
{
    return inPoints ? User().CanAffordDP(amount) : User().CanAfford(amount);
}

// June closes the boosts but not the captaincy or the penalties. Injury rules out only fitness and
// sharpness.
bool OwnPlayer::IsOnOffer(Perk perk, const Player& player)
{
    if (!IsUsersPlayer(&player))
        return false;
    const bool inSeason = Today().Month() != kJune;
    switch (perk) {
    case Perk::Captain: return CouldReplace(MyClub()->Squad().GetCaptain(), player);
    case Perk::PenaltyTaker: return CouldReplace(MyClub()->Squad().GetPenaltyTaker(), player);
    case Perk::Fitness: return inSeason && player._fitness < kFitEnough && !player.IsInjured();
    case Perk::Sharpness: return inSeason && player._matchSharpness < kSharpEnough && !player.IsInjured();
    case Perk::Morale: return inSeason && player._morale < kHappyEnough;
    case Perk::Behaviour:
        // One weak trait of the two is enough.
        return inSeason && (player._behaviour < kGoodCharacter || player._personality < kGoodCharacter) &&
               !UserMsgData().HasPlayerHadPsychologyBoostsThisSeason(player._pID);
    case Perk::Growth:
        return inSeason && CanStillGrow(player) && !Contains(UserMsgData().playersGivenGrowthBoost, player._pID);
    }
    return false;
}

// The second value marks a price in points; where it is left out, the price is in money.
OwnPlayer::Price OwnPlayer::PriceOf(Perk perk)
{
    using enum StoreManager::PurchaseID;
    switch (perk) {
    case Perk::Captain: return {StoreManager::GetSetCaptainCost(), true};
    case Perk::PenaltyTaker: return {StoreManager::GetSetPenaltyTakerCost(), true};
    case Perk::Fitness: return {StoreManager::GetBasePrice(PlayerFitnessProgram)};
    case Perk::Sharpness: return {StoreManager::GetBasePrice(PlayerSharpnessProgram)};
    case Perk::Morale: return {StoreManager::GetBasePrice(PlayerMoraleBoost), true};
    case Perk::Behaviour: return {StoreManager::GetBasePrice(PlayerPsycologyBoost)};
    case Perk::Growth: return {StoreManager::GetBasePrice(PlayerGrowthBoost)};
    }
    return {};
}

// Asks again whether the perk is on offer, but checks no price itself: the store's answer is
// passed back as the result.
bool OwnPlayer::Buy(Perk perk, Player& player)
{
    if (!IsOnOffer(perk, player))
        return false;
    switch (perk) {
    case Perk::Captain: return StoreManager::PurchaseSetClubCaptain(&player);
    case Perk::PenaltyTaker: return StoreManager::PurchaseSetClubPenaltyTaker(&player);
    case Perk::Fitness: return StoreManager::PurchasePlayerFitnessProgram(&player);
    case Perk::Sharpness: return StoreManager::PurchasePlayerSharpnessProgram(&player);
    case Perk::Morale: return StoreManager::PurchasePlayerMoraleBoost(player);
    case Perk::Behaviour: return StoreManager::PurchasePlayerPsycologyBoost(player);
    case Perk::Growth:
        // The confirmation must wait for the purchase, or a failed one would be announced as done.
        if (!StoreManager::PurchasePlayerGrowthBoost(player))
            return false;
        TickerTapeList::NewMessage(MyClub()->GetStaffWhoReportsToUser(), MessageType::GrowthBoostConfirmed,
                                   {.delay = kFrontOfQueue, .param1 = player._pID});
        return true;
    }
    return false;
}

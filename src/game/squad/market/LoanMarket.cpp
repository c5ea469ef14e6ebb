/*
 * Arranges loans between clubs, in and out of the user's squad, and shares out unattached
 * youngsters. Loans between other clubs are made on the spot. For the user's own players it
 * depends on whether he leaves loans to his staff: if so the manager lends the player and reports
 * by mail, otherwise offers are stored for the user and one mail announces them. Loans into his
 * squad reach him as a mailed proposal.
 */
#include "base/Lists.h"
#include "base/Random.h"
#include "base/Rounding.h"
#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/calls/PhoneCall.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/LoanAgreement.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/MarketRules.h"
#include "game/squad/market/SearchPools.h"
#include "game/squad/market/TransferMarket.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Passed as the expiry month by loans that get no drawn month of their own.
constexpr int kUntilSeasonEnd = 0;
constexpr float kUsualWageShare = 0.6f;
constexpr int kLargestRatingGap = 5;
constexpr int kMostBorrowersFound = 2;
constexpr int kMostOpenOffersPerPlayer = 3;
constexpr int kOldestSuggestedLoanee = 21;

constexpr int kYouthHoldingClub = 159;
constexpr int kOldestFreeYouth = 22;
constexpr int kMostProspectsOfAReceiver = 7;
constexpr int kLargestSquadOfAReceiver = 36;

/// The clubs that are searching for the player's position and could take him on loan.
std::vector<Club*> FittingBorrowers(const Player& player, bool weeklyBudget)
{
    // The searching club must play in a league, be rated within five points of the player and have
    // room for 60 per cent of his wage.
    std::vector<Club*> clubs;
    for (const auto& search : TransferMarket::GetSearchRequests(player._position)) {
        Club* club = search->_requestee;
        if (club && club != player.GetClub() && club->GetCurrentLeague() &&
            std::abs(club->GetClubRating() - player.GetRoundedOverallRating()) <= kLargestRatingGap &&
            kUsualWageShare * player._wages <= club->Finances().GetRemainingWageBudget(weeklyBudget) &&
            MarketRules::IsSignable(player, *club))
            clubs.push_back(club);
    }
    return clubs;
}

/// Only a top-flight club's players are known abroad.
bool WouldHearOf(const Club& borrower, const Club& lender)
{
    return borrower.GetCountry() == lender.GetCountry() || lender.GetTier(true) == 1;
}

void AnnounceLoanOffers()
{
    // One unread mail serves for all waiting offers, so several borrowers do not fill the inbox.
    if (!MailManager::DoesUnreadMailExist(MailType::LoanOffers))
        MailManager::AddMail(MailType::LoanOffers, MailManager::GetFromMyClubAddress(), {.expiry = 7});
}

void ManagerLendsOut(Player& player, Club& borrower, int wageShare, int mailDelay)
{
    // Drawn once, so that the mail and the loan itself name the same month.
    const int expiryMonth = TransferMarket::GetRandomLoanExpireMonth();
    MailManager::AddMail(MailType::ManagerAgreeLoan, MyClub()->GetManager()->_name,
                         {.expiry = 7,
                          .delay = mailDelay,
                          .answer = MailAnswer::MustOpen,
                          .player = &player,
                          .club = &borrower,
                          .value1 = wageShare,
                          .value2 = expiryMonth});
    borrower.Squad().Loan(player, wageShare, true, false, expiryMonth);
    // The other offers for him lapse, as he is no longer there to lend.
    User().ClearLoanOffersForPlayer(player);
}

/// The part of his wage that the club would pay; nothing when it is too little to bother his club with.
std::optional<int> WageShareOffered(const Player& player, const Club& borrower)
{
    // At least 1, because it is divided by below and a wage under 20 would give zero.
    const int twentieth = std::max(player._wages / 20, 1);
    int share = Utils::RoundToIncrement(player.GetWageEstimateForClub(borrower) * 1.3f, twentieth);
    // A fifth of his wage is the least worth offering: at 30,000 a twentieth is 1,500, and a share
    // under 6,000 is dropped. So is one below his minimum wage.
    if (share < 4 * twentieth || share < player.GetMinimumWage())
        return std::nullopt;
    if (share / twentieth > 40)
        share = 40 * twentieth;
    // Larger shares are rounded more coarsely, 25,300 by 500 for example. The borrower pays no
    // more than his full wage, even when the estimate or the rounding goes beyond it.
    const int step = share > 100'000 ? 5'000 : share > 10'000 ? 500 : share > 1'000 ? 100 : 50;
    return std::min(Utils::RoundToIncrement(share, step), player._wages);
}

/// Returns whether the loan was made there and then.
bool AskForUsersPlayer(Player& player, Club& borrower)
{
    if (!WouldHearOf(borrower, *MyClub()))
        return false;
    // The user decides for himself, so an offer is at most filed here and the answer is false: no
    // loan has been made yet. A fourth open offer for the same player is not added.
    if (!User().leaveLoaningOutPlayersToStaff) {
        if (User().GetNumLoanOffersForPlayer(player) < kMostOpenOffersPerPlayer) {
            TransferMarket::SendLoanOfferForMyPlayer(player, borrower);
            AnnounceLoanOffers();
        }
        return false;
    }
    // The staff may not lend a player whom the squad cannot spare.
    if (!MyClub()->Squad().CanLoanOutPlayer(player))
        return false;
    ManagerLendsOut(player, borrower, PhoneCall::GetLoanFeeBaseOffer(player, borrower).fee, 0);
    return true;
}

bool SuitsAsLoanee(const Player& player, const Club& club, const Staff& manager, int wageRoom)
{
    // He must be a prospect from a club in the same country whose tier is the same or higher, a
    // lower number being a higher tier.
    const Club* lender = player.GetClub();
    if (player._squadStatus != SquadStatus::Prospects || !lender || lender == &club ||
        lender->GetCountry() != club.GetCountry() || lender->GetTier(true) > club.GetTier(true))
        return false;
    // Better than the manager's rating, but by less than five: with a manager rated 70 he is rated
    // 71 to 74.
    const int margin = player.GetRoundedOverallRating() - manager.GetRating();
    return margin > 0 && margin < kLargestRatingGap && player.GetAge() <= kOldestSuggestedLoanee &&
           player._preferredPlaystyle == manager._preferredPlaystyle() && !player.IsTransferListed() &&
           !player.IsOnLoan() && kUsualWageShare * player._wages < wageRoom;
}

} // namespace

int TransferMarket::GetRandomLoanExpireMonth()
{
    const int seasonEnd = DateManager::GetEndOfSeasonDate().Month();
    // In January four loans in five run to the season's end and the rest for three months.
    if (Today().Month() == 1)
        return Random::Range(0, 100) < 80 ? seasonEnd : LoanAgreement::GetLoanEndDate(3).Month();
    // In other months three months, six months and the season's end are equally likely.
    const int draw = Random::Range(0, 300);
    return draw < 200 ? LoanAgreement::GetLoanEndDate(draw < 100 ? 3 : 6).Month() : seasonEnd;
}

void TransferMarket::SendLoanOfferForMyPlayer(Player& player, Club& offeringClub)
{
    const LoanFeeOffer offer = PhoneCall::GetLoanFeeBaseOffer(player, offeringClub);
    User().AddLoanOffer(player, offeringClub, GetRandomLoanExpireMonth(), offer.fee, offer.increment, offer.maxFee);
}

// `delay` holds back only the mail about a loan that the staff make; offers to the user are filed
// at once.
void TransferMarket::FindLoanTargetsForPlayer(Player& player, int delay)
{
    const Club* lender = player.GetClub();
    if (!IsMyClub(lender))
        return;
    auto borrowers =
        Filter(FittingBorrowers(player, false), [&](const Club* club) { return WouldHearOf(*club, *lender); });
    if (borrowers.empty())
        return;
    // Drops borrowers at random until two are left, so the better payers have no advantage at this
    // stage.
    while (Count(borrowers) > kMostBorrowersFound)
        borrowers.erase(borrowers.begin() + Random::Range(0, Count(borrowers)));

    if (!User().leaveLoaningOutPlayersToStaff) {
        for (Club* borrower : borrowers)
            SendLoanOfferForMyPlayer(player, *borrower);
        AnnounceLoanOffers();
        return;
    }
    Club* best = nullptr;
    int bestShare = 0;
    for (Club* borrower : borrowers) {
        // The first borrower is taken whatever it pays, so `best` is set even if every share is
        // zero. On a tie the earlier one stays.
        if (const int share = PhoneCall::GetLoanFeeBaseOffer(player, *borrower).fee; !best || share > bestShare) {
            best = borrower;
            bestShare = share;
        }
    }
    // If he cannot be spared, nothing happens and no mail is sent.
    if (lender->Squad().CanLoanOutPlayer(player))
        ManagerLendsOut(player, *best, bestShare, delay);
}

void TransferMarket::TryToBorrow(std::shared_ptr<PlayerSearchRequest> request, SearchPools& pools)
{
    // The request must name its club.
    Club& borrower = *request->_requestee;
    if (IsMyClub(&borrower) || !borrower.Squad().CanLoan())
        return;
    for (Player* player : pools.LoanTargetsFor(*request)) {
        const auto wageShare = WageShareOffered(*player, borrower);
        // Too small a share moves on to the next target, and this player stays in the pools for
        // other clubs.
        if (!wageShare)
            continue;
        // From here every path returns, so a request goes after one player at most. He is
        // withdrawn even if the user has yet to answer, so that no other search in these pools
        // takes him too.
        pools.Withdraw(*player);
        if (!IsMyClub(player->GetClub()))
            borrower.Squad().Loan(*player, *wageShare, true, false, kUntilSeasonEnd);
        else if (!AskForUsersPlayer(*player, borrower))
            return;
        // Reached only when a loan was made. Otherwise the request stays open and can be tried
        // again.
        RemoveSearchRequest(request);
        return;
    }
}

void TransferMarket::QuickLoanPlayer(Player& player)
{
    const Club* lender = player.GetClub();
    if (!lender || IsMyClub(lender) || player.IsOnLoan())
        return;
    std::vector<Club*> borrowers = FittingBorrowers(player, true);
    // The user's club must not be handed a player without being asked.
    std::erase(borrowers, MyClub());
    const auto atHome = Filter(borrowers, [&](const Club* club) { return club->GetCountry() == lender->GetCountry(); });
    // The clubs at home are a subset of the borrowers, so this check also makes the pick below
    // possible.
    if (borrowers.empty())
        return;
    SquadController& squad = (atHome.empty() ? Random::Pick(borrowers) : Random::Pick(atHome))->Squad();
    squad.Loan(player, ToInt(kUsualWageShare * player._wages), true, false, kUntilSeasonEnd);
    // The borrower has its player and need not go on searching.
    squad.ClearActiveSearch();
}

void TransferMarket::FindLoaneeOffer()
{
    const Club* club = MyClub();
    if (!club || !club->Squad().CanLoan())
        return;
    const Staff& manager = *club->GetManager();
    const int wageRoom = club->Finances().GetRemainingWageBudget(true);
    const auto wageShare = [club](const Player& player) {
        // The proposed share is his wage, capped at two and a half times the club's average: with
        // an average of 4,000, a player on 12,000 is offered at 10,000.
        return Utils::RoundToSignificantFigure(
            std::min<float>(2.5f * club->Finances().GetAveragePlayerWageBill(), player._wages));
    };
    // The share that the offer names is not the share that the search weighs, and the board weighs the offer.
    const auto prospects = Filter(AllPlayers(), [&](const Player* player) {
        return SuitsAsLoanee(*player, *club, manager, wageRoom) &&
               club->BoardAllowsLoanee(SquadController::LoaneeWage(wageShare(*player)));
    });
    if (prospects.empty())
        return;
    Player* player = Random::Pick(prospects);
    // `SuitsAsLoanee` has made sure that he has a club, whose manager signs the mail.
    MailManager::AddMail(MailType::LoanOfferClub, player->GetClub()->GetManager()->_name,
                         {.expiry = 7,
                          .answer = MailAnswer::Due,
                          .player = player,
                          .club = player->GetClub(),
                          .value1 = wageShare(*player)});
}

void TransferMarket::DistributeFreeYouth()
{
    // A youngster with a bid open is left out, so that he does not move while it is being settled.
    const auto youngsters = Filter(AllPlayers(), [](const Player* player) {
        return player->_clubID == kYouthHoldingClub && player->GetAge() <= kOldestFreeYouth && !player->IsOnLoan() &&
               !openPlayerBids.contains(player->_pID);
    });
    // The number of prospects is checked only here. During the hand-out it is wages and squad size
    // that take a club off the list.
    auto receivers = Filter(AllClubs(), [](const Club* club) {
        return club->GetStaffMember(StaffType::U23Manager) &&
               Count(club->Squad().GetProspectPlayers()) <= kMostProspectsOfAReceiver &&
               club->Finances().GetRemainingWageBudget(true) > 0;
    });
    // Shuffled so that the first youngsters do not go to the same clubs each time.
    Random::source.Shuffle(receivers);

    int turn = 0;
    for (Player* player : youngsters) {
        if (receivers.empty())
            return;
        Club& club = *receivers[turn];
        club.Squad().Hire(*player, player->GetWageEstimateForClub(club));
        // Checked after the hiring, so a club may end one player or one wage over its limit before
        // it drops out.
        if (club.Finances().GetRemainingWageBudget(true) < 0 ||
            club.Squad().GetPlayerCount() > kLargestSquadOfAReceiver)
            receivers.erase(receivers.begin() + turn);
        // Wraps round to the first club. It also brings the index back into range when the last
        // club in the list was just removed; if none is left, the next pass ends the hand-out.
        if (++turn >= Count(receivers))
            turn = 0;
    }
}

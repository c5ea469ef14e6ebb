/*
 * Haggles over fees from both sides of the table: bids for another club's player, bids received
 * for one of ours, and then listings, pay-offs, staff compensation and the shortlist. Prices are
 * fixed at round sums such as 100,000, so that each answer can be read as a share of the price.
 * The bidder's replies are partly random, so those cases repeat the talks and compare the set of
 * answers seen. Budgets, squad status and the user's role are changed between steps to show which
 * of them blocks a deal.
 */
#include "TalksTest.h"
#include "base/Lists.h"
#include "base/Random.h"
#include "game/squad/market/MarketSearch.h"
#include "game/squad/talks/PlayerListing.h"
#include "game/squad/talks/SaleNegotiation.h"
#include "game/squad/talks/Settlements.h"
#include "game/squad/talks/TransferBid.h"
#include "text/ScriptLocalization.h"

namespace {

using Bid = TransferBid::TransferOfferState;
using Sale = SaleNegotiation::TransferOfferState;

class FeeTalks : public TalksTest {
protected:
    /// His club will take 100,000.
    Player& Target()
    {
        // Each call makes a new player with no bids against him, so a case may count the bids on
        // its own target. The check on the price guards the figures that rest on it.
        Player& player = Add(rival, PlayingPosition::CM);
        player.TransferListPlayer(100'000);
        EXPECT_EQ(player.GetMinFeeThatTheClubWillAccept(), 100'000);
        return player;
    }

    /// The bidder values him at `value`, opens at 60 % of that, and will bid two or three times.
    SaleNegotiation BidFor(Player& player, int value = 100'000, int wage = 90'000)
    {
        player._overall = rival.GetClubRating() + 1;
        // The bid exists as a mail, and the talks are built from it. It must be the newest one
        // when back() is read, so nothing may add mail in between.
        MailManager::AddMail(MailType::TransferOfferReceived1, "Rival",
                             {.player = &player, .club = &rival, .value1 = value, .value2 = wage});
        return {player, rival, MailManager::GetMail().back()};
    }

    // Bound to the player himself and not to the last place in the list, so it still names the
    // same man after he has been sold or released.
    Player& ourMan = *ours.Squad().allPlayers.back();
};

TEST_F(FeeTalks, TheSellerAnswersByHowNearTheBidsComeToHisPrice)
{
    // The figure is the seller's demand when he names one and our own bid otherwise. His ultimatum
    // is 120,000 and his final offer 110,000. A budget of 118,000 stretches to 119,180 and falls
    // short of the ultimatum, while 119,000 stretches to 120,190 and covers it. In the last case
    // 101,000 does not reach the final offer, so the talks end on the bid of 90,000.
    const struct {
        std::vector<int> bids;
        int budget;
        Bid answer;
        int figure;
    } cases[] = {
        {{100'000}, 500'000, Bid::feeAgreed, 100'000},
        {{75'000}, 500'000, Bid::improveOffer, 75'000},
        {{70'000}, 500'000, Bid::ultimatum, 120'000},
        {{75'000, 90'000}, 500'000, Bid::finalOffer, 110'000},
        {{75'000, 70'000}, 500'000, Bid::ultimatum, 120'000},
        {{70'000}, 118'000, Bid::agentRejected, 70'000},
        {{70'000}, 119'000, Bid::ultimatum, 120'000}, // The budget stretches by a hundredth.
        {{75'000, 90'000}, 100'000, Bid::agentRejected, 90'000},
    };
    for (const auto& c : cases) {
        SetTransferBudget(c.budget);
        TransferBid talks(Target());
        for (const int bid : c.bids) {
            talks.offer.amount = bid;
            talks.OnAccept();
        }
        EXPECT_EQ(talks.State(), c.answer) << c.budget;
        EXPECT_EQ(talks.GetActualOffer(), c.figure);
        // Several bids within one set of talks count as a single bid for the player.
        EXPECT_EQ(TransferMarket::GetNumPlayerBids(talks.player), 1);
    }
}

TEST_F(FeeTalks, AnUltimatumIsPaidOrEndsTheBiddingForTheWindow)
{
    TransferBid left(Target(), 50'000), taken(Target(), 50'000);
    left.OnAccept();
    // Walking away from the ultimatum brings the count to three, although one bid was made.
    left.OnBack();
    EXPECT_EQ(TransferMarket::GetNumPlayerBids(left.player), 3);

    taken.OnAccept();
    // The first acceptance puts in the 50,000 and draws the ultimatum; the second pays the 120,000
    // it asks.
    taken.OnAccept();
    EXPECT_EQ(taken.State(), Bid::feeAgreed);
    EXPECT_EQ(TransferMarket::GetLastPlayerBidAmount(taken.player), 120'000);
}

TEST_F(FeeTalks, BidsStayWithinTheBudgetAndAStarsPriceBeyondItIsBlocked)
{
    SetTransferBudget(126'000);
    EXPECT_EQ(TransferBid(Target()).offer.most, 120'000);

    Player& star = Add(rival, PlayingPosition::CF, 90);
    star._squadStatus = SquadStatus::FirstString;
    TransferBid talks(star);
    // The star's club names its price before any bid is made, so accepting it at once is what runs
    // into the budget.
    EXPECT_EQ(talks.State(), Bid::ultimatumStarPlayer);
    talks.OnAccept();
    EXPECT_TRUE(talks.WasBlocked());
    EXPECT_TRUE(MailManager::DoesMailExist(MailType::YourTransferBlocked));
    EXPECT_FALSE(TransferMarket::HasHadBidAccepted(star));
}

TEST_F(FeeTalks, ABidderImprovesUntilHisBidsRunOut)
{
    std::set<Sale> endings;
    // The last answer is drawn at random, so the talks are repeated until both endings can be
    // expected to have turned up.
    for (int i = 0; i < 30; ++i) {
        SaleNegotiation talks = BidFor(ourMan);
        // Two bids are the opening one and one improvement. Fixing the number makes the second
        // refusal the one that ends his bidding.
        talks.maxBids = 2;
        EXPECT_EQ(talks.GetActualOffer(), 60'000);
        talks.OnReject();
        EXPECT_EQ(talks.State(), Sale::improveOffer);
        EXPECT_TRUE(IsOneOf(talks.GetActualOffer(), 65'000, 70'000)); // 66,000, 69,000 or 72,000, rounded.
        talks.OnReject();
        endings.insert(talks.State());
        // Whether he had given an ultimatum or had already withdrawn, a further refusal leaves him
        // withdrawn.
        talks.OnReject();
        EXPECT_EQ(talks.State(), Sale::withdraw);
    }
    EXPECT_EQ(endings, (std::set{Sale::ultimatum, Sale::withdraw}));
}

TEST_F(FeeTalks, ARequestIsMetByHowNearItLiesToTheBiddersValuation)
{
    // The bidder values the player at 100,000 and has bid 60,000, so a request for 60,000 is met
    // at once and one for 110,000 is never agreed.
    const std::pair<int, std::set<Sale>> cases[] = {
        {60'000, {Sale::requestFeeAgreed}},
        {65'000, {Sale::requestFeeAgreed, Sale::ultimatum}},
        {70'000, {Sale::requestFeeAgreed}},
        {75'000, {Sale::requestFeeAgreed, Sale::requestFeeRejected}},
        {90'000, {Sale::requestFeeAgreed, Sale::requestFeeRejected, Sale::ultimatum}},
        {110'000, {Sale::requestFeeRejected, Sale::ultimatum}},
    };
    for (const auto& [request, expected] : cases) {
        std::set<Sale> answers;
        // The sets are compared for equality, so each listed answer has to turn up within the 80
        // rounds and no other may.
        for (int i = 0; i < 80; ++i) {
            SaleNegotiation talks = BidFor(ourMan);
            talks.currentBid.amount = request;
            talks.OnRequestFee();
            answers.insert(talks.State());
            // An ultimatum brings the figure back to his own bid, while a refusal leaves our
            // request showing. LatestBid must be used to learn what he really offers.
            EXPECT_EQ(talks.GetActualOffer(), talks.State() == Sale::ultimatum ? 60'000 : request);
            // Once he has agreed to the fee, that is his latest bid.
            EXPECT_EQ(talks.LatestBid(), talks.State() == Sale::requestFeeAgreed ? request : 60'000);
        }
        EXPECT_EQ(answers, expected) << request;
    }
}

TEST_F(FeeTalks, AcceptingSellsAtTheBiddersFigureIfTheWageAndTheSquadAllow)
{
    // Raising our figure by a step before accepting must not change the price: the sale is still
    // made at his 60,000. The second acceptance closes the agreed deal and removes the mail.
    const auto accept = [](SaleNegotiation talks) {
        talks.StepOffer(1);
        talks.OnAccept();
        EXPECT_EQ(talks.State(), Sale::feeAgreed);
        talks.OnAccept();
        EXPECT_FALSE(MailManager::DoesMailExist(MailType::TransferOfferReceived1));
    };
    // At 50 a week the deal stops at a mail about a payment, which carries the fee. The season's
    // receipts of 60,000 after the next sale show that this one was not booked.
    accept(BidFor(ourMan, 100'000, 50));
    EXPECT_EQ(MailManager::GetMail(MailType::TransferAgreePayement)->_value5, 60'000);

    ourMan._squadStatus = SquadStatus::FirstString;
    accept(BidFor(ourMan));
    EXPECT_EQ(ourMan.GetClub(), &rival);
    EXPECT_EQ(TransferMarket::GetSeasonFees().received, 60'000);
    EXPECT_TRUE(Contains(Queued(), MessageType::ManagerUnhappyWithSale));

    // Brings the squad down to 18, where a sale is blocked however good the bid.
    while (ours.Squad().GetPlayerCount() > 18)
        ours.Squad().ReleasePlayer(*ours.Squad().allPlayers.back(), false);
    accept(BidFor(*ours.Squad().allPlayers.back()));
    EXPECT_TRUE(MailManager::DoesMailExist(MailType::TransferBlocked));
}

TEST_F(FeeTalks, ABoardInDebtSellsAtTheBiddersLastBidAndNotAtTheRefusedRequest)
{
    ours.Finances()._balance = -900'000'000;
    ours.Finances()._financialHealth = 5;
    // The reply to the request is random, and only a refusal leads on to the sale, so the talks
    // are repeated until he has gone. If that never happened, the receipts would not match.
    for (int i = 0; i < 20 && ourMan.GetClub() == &ours; ++i) {
        SaleNegotiation talks = BidFor(ourMan, 100'000'000);
        // Far above the valuation of 100,000,000, so that selling at the request by mistake would
        // show at once beside the bid of 60,000,000.
        talks.currentBid.amount = 400'000'000;
        talks.OnRequestFee();
        if (talks.State() == Sale::requestFeeRejected)
            talks.OnAccept();
    }
    EXPECT_EQ(TransferMarket::GetSeasonFees().received, 60'000'000);
}

TEST_F(FeeTalks, APlayerIsListedForHisValuationAtMostAndAMainstayIsNotHawkedAround)
{
    ourMan._squadStatus = SquadStatus::FirstString;
    PlayerListing listing(ourMan);
    listing.OnOfferToClubs();
    EXPECT_EQ(Warning(), ScriptLocalization::TransferPlayerBlocked());

    // An asking price goes to the nearest 50, halves to the even multiple, and not to a fee's significant figure.
    for (const auto& [price, rounded] : {std::pair{125, 100},
                                         {175, 200},
                                         {20, 0},
                                         {0, 0},
                                         {1'234, 1'250},
                                         {1'234'567, 1'234'550},
                                         {2'250'000, 2'250'000},
                                         {123'456'775, 123'456'800}})
        EXPECT_EQ(PlayerListing::RoundTransferFee(price), rounded) << price;
    // The amount itself keeps its exact value and the rounding is applied on reading: 1,234,567 is
    // 24,691.34 fifties, so 24,691 x 50 = 1,234,550.
    listing.transferFee.amount = 1'234'567;
    EXPECT_EQ(listing.GetActualTransferFee(), 1'234'550);

    listing.transferFee.amount = ourMan.GetGenericPlayerValuation();
    const int value = listing.transferFee.amount;
    // The price is pushed above the valuation before accepting, and he must still be listed at the
    // valuation.
    listing.transferFee.Increase();
    listing.OnAccept();
    EXPECT_TRUE(ourMan.IsTransferListed());
    EXPECT_EQ(ourMan.GetListedValue(), value);
}

TEST_F(FeeTalks, TheBoardsAndTheBiddersWordsThatTakeNoValuesGoThroughTheFormatter)
{
    const Localization::Texts english = Localization::TextsOf("en-GB");
    Localization::Texts braced = english;
    // Doubled braces come out single only if the formatter has handled the text, so each expected
    // "{X}" shows that it did.
    braced["TransferPlayerBlocked"] = "{{L}}";
    braced["TransferCantAgree"] = "{{C}}";
    braced["ImproveOffer"] = "{{I}}";
    braced["FeeAgreed"] = "{{A}}";
    Localization::ReplaceTexts("en-GB", braced);

    SetTransferBudget(500'000);
    for (const auto& [bid, words] : {std::pair{75'000, "{I}"}, {100'000, "{A}"}}) {
        TransferBid talks(Target());
        talks.offer.amount = bid;
        talks.OnAccept();
        EXPECT_EQ(talks.Speech(), words);
    }

    ourMan._squadStatus = SquadStatus::FirstString;
    PlayerListing(ourMan).OnOfferToClubs();
    EXPECT_EQ(Warning(), "{L}");

    bool refused = false;
    // A request of 110,000 is not always refused outright, so the loop runs until it is. The
    // speech is checked in that round alone, and the check after the loop keeps the test from
    // passing without one.
    for (int i = 0; i < 80 && !refused; ++i) {
        SaleNegotiation talks = BidFor(ourMan);
        talks.currentBid.amount = 110'000;
        talks.OnRequestFee();
        refused = talks.State() == Sale::requestFeeRejected;
        EXPECT_TRUE(!refused || talks.Speech() == "{C}") << talks.Speech();
    }
    EXPECT_TRUE(refused);

    // Puts the shared texts back for the tests that follow.
    Localization::ReplaceTexts("en-GB", english);
}

TEST_F(FeeTalks, APayOffNeedsTheMoneyAndSomebodyDispensable)
{
    ourMan._squadStatus = SquadStatus::FirstString;
    Settlements::PayOff(ourMan);
    EXPECT_TRUE(MailManager::DoesMailExist(MailType::TerminateContractBoardRefusal1));

    // The budget stays at nothing from here on. His new status removes the first objection, which
    // leaves the money as the reason for the refusal.
    SetTransferBudget(0);
    ourMan._squadStatus = SquadStatus::Reserves;
    Settlements::PayOff(ourMan);
    EXPECT_TRUE(MailManager::DoesMailExist(MailType::TerminateContractBoardRefusal3));

    Staff &coach = Holder(ours, StaffType::HeadCoach), &manager = *ours.GetManager();
    Settlements::PayOff(coach);
    Settlements::PayOff(manager);
    EXPECT_EQ(coach.GetClub(), &ours);
    EXPECT_EQ(manager.GetClub(), nullptr);

    // With the budget still empty, the chairman can pay off the player who was refused twice.
    User().userRole = UserRole::Chairman;
    Settlements::PayOff(ourMan);
    EXPECT_EQ(ourMan.GetClub(), nullptr);
}

TEST_F(FeeTalks, CompensationMayOverdrawTheBudgetOnlyToFillAVacancy)
{
    Staff& coach = Holder(rival, StaffType::HeadCoach);
    coach.SetRating(50, StaffType::HeadCoach);
    const int asked = coach.GetCompensationValue(ours).amount;
    // One short of the sum asked, so the smallest possible overdraft decides the case.
    SetTransferBudget(asked - 1);
    Settlements::OfferCompensation(coach, asked);
    EXPECT_TRUE(MailManager::DoesMailExist(MailType::StaffTransferBlocked));
    EXPECT_FALSE(StaffTransferMarket::HasHadBidAccepted(coach));

    // Budget and sum are unchanged; emptying the post is what lets the same offer through.
    Vacate(StaffType::HeadCoach);
    Settlements::OfferCompensation(coach, asked);
    EXPECT_TRUE(StaffTransferMarket::HasHadBidAccepted(coach));
}

TEST_F(FeeTalks, TheShortlistIsNarrowedAndClearedByItsFilter)
{
    Player &listed = Target(), &better = Add(rival, PlayingPosition::CF, 75);
    TransferMarket::AddShortlistedPlayer(listed, StaffType::Max);
    TransferMarket::AddShortlistedPlayer(better, StaffType::HeadScout);
    PlayerFilter filter;
    filter._interested = InterestedFilterStstus::NotInterested;
    // The better player comes first although he was shortlisted second.
    EXPECT_EQ(MarketSearch::GetRefinedPlayerList(filter), (std::vector{&better, &listed}));

    filter._status = PlayerFilterStatus::Listed;
    // Removes the players who match the filter, not those who fail it: the listed one goes and the
    // unlisted one stays.
    MarketSearch::RemoveFilteredPlayers(filter);
    EXPECT_EQ(MarketSearch::GetShortlistedPlayers(), std::vector{&better});
}

} // namespace

/*
 * Tests of how players move between clubs and how the money follows them. Hire, Loan,
 * ReleasePlayer and RetrieveLoans must keep several records in step: the allPlayers list of each
 * club, the lender's loanedOut list, the player's own club and wage, and the finances of both
 * sides. During a loan the player's _wages holds the borrower's share, and the lender carries the
 * remainder in _loanedOutWages.
 */
#include "game/messages/news/SocialMediaNews.h"
#include "game/squad/ContractRules.h"
#include "game/squad/LoanAgreement.h"
#include "game/squad/SquadTest.h"
#include "game/squad/market/TransferMarket.h"

namespace {

using enum PlayingPosition;
using testing::ElementsAre;
using Signings = SquadTest;
using Loans = SquadTest;

// Searches the rosters themselves and not the player's own club field, so it finds one left behind
// on his old club's list. A club that lists him twice appears twice.
std::vector<const Club*> ClubsThatList(const Player& player)
{
    std::vector<const Club*> clubs;
    for (const Club* club : AllClubs())
        for (const Player* listed : club->Squad().allPlayers)
            if (listed == &player)
                clubs.push_back(club);
    return clubs;
}

TEST_F(Signings, TransferMovesThePlayerAndBooksTheFeeOnBothSides)
{
    PlainRoster(ours);
    Player& player = Add(rival, CM, 80);
    // Costs are compared as a difference, since setting up the roster may already have booked
    // some.
    const int costsBefore = ours.Finances()._twTransferCosts;

    ours.Squad().Hire(player, 2'000, 3'000'000, 3);

    EXPECT_THAT(ClubsThatList(player), ElementsAre(&ours));
    EXPECT_EQ(player._clubID, ours._clubID);
    EXPECT_EQ(player._wages, 2'000);
    EXPECT_EQ(player.GetContractExpiryYear(), 2025);
    EXPECT_TRUE(player.IsTransferLocked());
    EXPECT_EQ(rival.Finances()._twTransferFeesIncome, 3'000'000);
    // Besides the fee, a tenth of the wages for the whole contract is booked: 2,000 * 3 * 52 / 10
    // = 31,200. The user's playerPurchases below takes the fee alone.
    EXPECT_EQ(ours.Finances()._twTransferCosts - costsBefore, 3'000'000 + 2'000 * 3 * 52 / 10);
    EXPECT_EQ(User().playerPurchases, 3'000'000);
    EXPECT_EQ(UserMsgData().ShowNewSigningPlayerID, player._pID);
    EXPECT_TRUE(IsQueued(NewsPaperHeadline::NewSigningFans1));
    // The newest item is the last one, at the count less one.
    const auto* news = SocialMediaNews::GetNewsFeedItem(SocialMediaNews::GetNewsFeedItems() - 1);
    ASSERT_TRUE(news);
    EXPECT_EQ(news->entryType, SocialMediaNewsEntry::EntryType::NewsBarTransfer);
    EXPECT_EQ(news->club2, &rival);
}

TEST_F(Signings, SellingALentPlayerPaysHisOwnClubAndEndsTheLoan)
{
    Player& player = Add(ours, CM);
    rival.Squad().Loan(player, 400, true, false, 0);

    third.Squad().Hire(player, 1'000, 500'000, 2);

    EXPECT_THAT(ClubsThatList(player), ElementsAre(&third));
    EXPECT_FALSE(player.IsOnLoan());
    // The fee goes to the club that owns him, not to the one he is playing for, and the lender's
    // share of his wage must go with the loan.
    EXPECT_EQ(ours.Finances()._twTransferFeesIncome, 500'000);
    EXPECT_EQ(rival.Finances()._twTransferFeesIncome, 0);
    EXPECT_EQ(ours.Finances()._loanedOutWages, 0);
    EXPECT_TRUE(ours.Squad().loanedOut.empty());
}

TEST_F(Signings, ReleasedPlayersArePaidOffAndOnlyVeteransRetire)
{
    Player& young = Add(rival, CM);
    Player& veteran = Add(rival, CM);
    young._dateOfBirth = BornToBe(32);
    young._morale = 10;
    // The length is set in weeks because the pay-off is worked out from the weeks left: 80 * 1,000
    // / 2 / 4 = 10,000.
    young.SetContract(Today(), Today().AddDays(80 * 7));
    veteran._dateOfBirth = BornToBe(36);
    const int costsBefore = rival.Finances()._twTransferCosts;

    rival.Squad().ReleasePlayer(young, true);
    rival.Squad().ReleasePlayer(veteran, false);

    // The difference covers both releases, so the one made with false has cost nothing.
    EXPECT_EQ(rival.Finances()._twTransferCosts - costsBefore, 10'000) << "a quarter of half of 80 weeks' wages";
    EXPECT_TRUE(young.IsFreeAgent());
    EXPECT_EQ(veteran._clubID, kJustRetiredClub);
    EXPECT_TRUE(ClubsThatList(young).empty());
}

TEST_F(Signings, RandomRosterIsOneSideOfFreeAgentsFromTheRatingBand)
{
    rival.Squad().RandomizeRoster(45, 65);

    EXPECT_GE(rival.Squad().GetPlayerCount(), 11);
    EXPECT_LE(rival.Squad().GetPlayerCount(), 13);
    EXPECT_EQ(std::ranges::count(rival.Squad().allPlayers, GK, &Player::_position), 1);
    for (const Player* player : rival.Squad().allPlayers) {
        // The centre 55 and tolerance 10 are the band of 45 to 65, with both ends allowed.
        EXPECT_NEAR(player->_overall, 55, 10);
        EXPECT_EQ(player->ContractStartDate(), Today().AddYears(-1));
    }
}

TEST_F(Loans, WageIsSharedUntilTheLoansMonthEnds)
{
    Player& player = Add(rival, CM);
    player.SetWage(3'000);

    ours.Squad().Loan(player, 1'025, false, true, 12);
    EXPECT_THAT(ClubsThatList(player), ElementsAre(&ours));
    // The offered 1,025 is rounded to 1,000, and the lender keeps paying the other 2,000 of the
    // 3,000.
    EXPECT_EQ(player._wages, 1'000);
    EXPECT_EQ(rival.Finances()._loanedOutWages, 2'000);

    // The loan is set to end in month 12, so the last day of November must not bring him back.
    DateManager::SetDate(Date(2022, 11, 30));
    rival.Squad().RetrieveLoans(false);
    EXPECT_TRUE(player.IsOnLoan());

    DateManager::SetDate(Date(2022, 12, 31));
    // False brings back only the loans that are due; a later case passes true to end one at once.
    rival.Squad().RetrieveLoans(false);
    EXPECT_THAT(ClubsThatList(player), ElementsAre(&rival));
    EXPECT_FALSE(player.IsOnLoan());
    EXPECT_EQ(player._wages, 3'000);
    EXPECT_EQ(rival.Finances()._loanedOutWages, 0);
    EXPECT_TRUE(TransferMarket::IsShortlisted(player));
    EXPECT_TRUE(MailManager::DoesMailForPlayerExist(MailType::LoanToBuy, player));
}

TEST_F(Loans, ALentPlayerIsWorthToHisClubWhatHeWasBeforeTheLoan)
{
    Player& player = Add(rival, CM, 80);
    // Taken while he still plays for his own club, so it is the value the loan must not disturb.
    const int before = player.GetGenericPlayerValuation();
    ASSERT_EQ(player.GetGenericPlayerValuationAt(rival), before);

    ours.Squad().Loan(player, 400, true, false, 0);

    ASSERT_TRUE(player.IsOnLoan());
    EXPECT_EQ(player.GetGenericPlayerValuationAt(rival), before);
    // The plain valuation goes by the club he is playing for now, which is the borrower.
    EXPECT_EQ(player.GetGenericPlayerValuation(), player.GetGenericPlayerValuationAt(ours));
}

TEST_F(Loans, LendersBooksStayRightThroughARenewalOrARelease)
{
    Player& renewed = Add(ours, CM);
    Player& released = Add(ours, CM);
    rival.Squad().Loan(renewed, 400, true, false, 0);
    rival.Squad().Loan(released, 400, true, false, 0);

    ContractRules::AcceptContractOffer(renewed, 2'000, 1, -1);
    // The new wage of 2,000 leaves 1,600 beyond the borrower's 400. The other player, on 1,000,
    // adds 600.
    EXPECT_EQ(ours.Finances()._loanedOutWages, 1'600 + 600);
    // The borrower releases him, yet it is the lender's list and wage bill that have to be
    // corrected.
    rival.Squad().ReleasePlayer(released, false);
    EXPECT_THAT(ours.Squad().loanedOut, ElementsAre(&renewed));
    EXPECT_EQ(ours.Finances()._loanedOutWages, 1'600);

    ours.Squad().RetrieveLoans(true);
    EXPECT_EQ(renewed._wages, 2'000);
    EXPECT_EQ(ours.Finances()._loanedOutWages, 0);
}

TEST_F(Loans, ShortClubRecallsItsBestRecallablePlayersAndNoMore)
{
    // A copy, because the loans below take players off the club's own list.
    const std::vector<Player*> roster = PlainRoster(rival);
    Player& bound = *roster[1];
    Player& weaker = *roster[12];
    Player& better = *roster[2];
    // The third argument says whether the club may recall the player, and it is what keeps this
    // one away throughout.
    third.Squad().Loan(bound, 400, false, false, 0);
    third.Squad().Loan(weaker, 400, true, false, 0);
    third.Squad().Loan(better, 400, true, false, 0);

    // Three loans leave 17 of 20, so one recall is enough, and the better player is taken.
    rival.Squad().CheckSquadSizeAndRecallLoanPlayersIfLess18();
    EXPECT_THAT(rival.Squad().loanedOut, ElementsAre(&bound, &weaker));

    // The bans leave the length of the list alone, so a second recall shows that available players
    // are what is counted.
    for (Player* player : rival.Squad().allPlayers)
        player->_banDuration = 1;
    rival.Squad().CheckSquadSizeAndRecallLoanPlayersIfLess18();
    EXPECT_THAT(rival.Squad().loanedOut, ElementsAre(&bound));
}

TEST_F(Loans, TermsOnOfferDependOnThePlayerAndTheMonth)
{
    Player& player = Add(rival, CM);
    // Sets the date and status before building the offer, because the terms are drawn up from
    // both. They stay set after the call.
    const auto endDates = [&](SquadStatus status, Date today) {
        DateManager::SetDate(today);
        player.SetSquadStatus(status);
        const LoanAgreement offer(player, ours);
        std::vector<Date> dates;
        for (const LoanAgreement::Terms& terms : offer.Options())
            dates.push_back(terms.expiry);
        return dates;
    };
    using enum SquadStatus;
    // A prospect gets a short loan first and then one to the end of the half season. A surplus
    // player is offered the season's end first, and in January nothing else.
    EXPECT_THAT(endDates(Prospects, {2022, 8, 10}), ElementsAre(Date(2022, 11, 30), Date(2022, 12, 31)));
    EXPECT_THAT(endDates(Prospects, {2022, 9, 1}), ElementsAre(Date(2022, 12, 30), Date(2022, 12, 31)));
    EXPECT_THAT(endDates(Prospects, {2023, 1, 10}), ElementsAre(Date(2023, 2, 28), Date(2023, 6, 7)));
    EXPECT_THAT(endDates(Surplus, {2022, 8, 10}), ElementsAre(Date(2023, 6, 7), Date(2022, 12, 31)));
    EXPECT_THAT(endDates(Surplus, {2023, 1, 10}), ElementsAre(Date(2023, 6, 7)));

    // Takes the first term under the state left by the last call above, surplus in January, so the
    // loan runs to June.
    LoanAgreement(player, ours).Accept(0);
    EXPECT_EQ(player.GetClub(), &ours);
    EXPECT_TRUE(player._optionToBuy);
    EXPECT_EQ(player._loanExpiryMonth, 6);
}

} // namespace

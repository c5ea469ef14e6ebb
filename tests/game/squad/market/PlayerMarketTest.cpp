/*
 * Tests the player market from the choice of a target to the booked transfer, for computer clubs
 * and for the user's club. A search is weighed against pools gathered from the world, a run of
 * ProcessSearches turns the choice into an offer, and ProcessOffers settles the offers and closes
 * the search. Bids, shortlists and requests age by the calendar, so those tests move the date with
 * Wait and then call DailyUpdate. Where the user is concerned, the outcome is read from his mail.
 * Most limits are tested on both sides, one step inside and one step outside.
 */
#include "base/Rounding.h"
#include "game/core/Utils.h"
#include "game/squad/market/MarketRules.h"
#include "game/squad/market/MarketTest.h"
#include "game/squad/market/SearchPools.h"
#include "game/squad/market/TransferFees.h"

using PlayingPosition::CF;
using PlayingPosition::LW;
using testing::ElementsAre;
using testing::IsEmpty;

class PlayerMarketTest : public MarketTest {
protected:
    // The price of 100,000 matters to the tests that check the books, where it returns as the fee
    // paid and received.
    Player& AddListed(Club* club, int rating)
    {
        Player& player = AddPlayer(club, rating);
        player.TransferListPlayer(100'000);
        return player;
    }

    // The pools are gathered anew on each call, so a change made to a player just before counts at
    // once. Only the pool of centre forwards is consulted, which keeps the clubs' own centre backs
    // out of the result.
    static std::vector<Player*> Chosen(const PlayerSearchRequest& search)
    {
        return SearchPools::Gather()[static_cast<std::size_t>(CF)].ChooseFor(search);
    }

    // A direct offer has no search behind it, so a test can set two clubs against each other
    // without steering their choice of player.
    static void Offer(Club* club, Player& player, int wage)
    {
        TransferMarket::MakeOffer(player, PlayerTransferOffer::Direct(*club, wage));
    }

    // Goes through every club's roster and not the player's own club pointer, so a player left
    // behind on the seller's roster shows up as a second holder.
    static std::vector<Club*> ClubsHolding(const Player& player)
    {
        return Filter(AllClubs(), [&](const Club* club) { return Contains(club->Squad().GetPlayers(), &player); });
    }

    static void RunSearches(int runs)
    {
        while (runs-- > 0)
            TransferMarket::ProcessSearches();
    }
};

TEST_F(PlayerMarketTest, WindowsIncludeBothTheirEnds)
{
    struct Case {
        Date date;
        bool open;
        int daysIn, daysLeft;
        bool winter;
    };
    // The first day counts as day 0 and the last has 0 days left. From 1 July to 31 August it is
    // 61 days, and from 1 to 31 January it is 30, so inside a window the two counts add up to 61
    // or 30. Outside a window both are 0.
    for (const Case& c : {Case{{2023, 6, 30}, false, 0, 0, false}, Case{{2023, 7, 1}, true, 0, 61, false},
                          Case{{2023, 8, 31}, true, 61, 0, false}, Case{{2023, 12, 31}, false, 0, 0, false},
                          Case{{2024, 1, 1}, true, 0, 30, true}, Case{{2024, 1, 16}, true, 15, 15, true},
                          Case{{2024, 1, 31}, true, 30, 0, true}, Case{{2024, 2, 1}, false, 0, 0, false}}) {
        DateManager::SetDate(c.date);
        SCOPED_TRACE(c.date.ToShortString());
        EXPECT_EQ(TransferMarket::IsOpen(), c.open);
        EXPECT_EQ(TransferMarket::DaysIntoWindow(), c.daysIn);
        EXPECT_EQ(TransferMarket::GetDaysLeftOfTransferWindow(), c.daysLeft);
        EXPECT_EQ(TransferMarket::IsWinterWindow(), c.winter);
    }
}

TEST_F(PlayerMarketTest, ABidIsOverOnceItHasStoodStillForMoreThanThreeDays)
{
    DateManager::SetDate({2023, 7, 10});
    const struct {
        PlayerBidState state;
        int daysAgo;
        bool over;
    } kCases[] = {{PlayerBidState::feeAccepted, 3, false},
                  {PlayerBidState::feeAccepted, 4, true},
                  {PlayerBidState::wagesProposed, 4, true},
                  {PlayerBidState::none, 30, false}};
    // Three days without movement are still allowed and the fourth ends the bid. A bid in state
    // `none` is not over even after 30 days.
    for (const auto& c : kCases)
        EXPECT_EQ(MarketRules::HasStoodStill(c.state, Today().AddDays(-c.daysAgo)), c.over) << c.daysAgo;
}

TEST_F(PlayerMarketTest, ASearchSlidesDownTheListWhileEachPlayerIsCloseToTheLast)
{
    // Chosen are 74, 72 and 70, best first and two points apart. The 67 is three points below the
    // last and ends the slide. The 80 equals the target, which is already too high. The three
    // players rated 75 drop out for other reasons: one belongs to the searching club, one came
    // from it, and one costs a pound more than the budget.
    Player *a = &AddListed(third, 72), *b = &AddListed(third, 74), *c = &AddListed(third, 70);
    AddListed(third, 67);
    AddListed(third, 80);
    AddListed(rival, 75);
    AddListed(third, 75)._lastClubID = rival->_clubID;
    AddListed(third, 75)._listedValue = kTransferBudget + 1;
    EXPECT_THAT(Chosen(*Search(rival, CF, 60, 80)), ElementsAre(b, a, c));
}

TEST_F(PlayerMarketTest, AFreeAgentWithinAPointOfTheTargetIsSignedBeforeAnyoneDearer)
{
    // Target 80: free agents at 79 and 78 are as near as the search can come, 81 is beyond it, and nobody listed
    // or under contract may come between 79 and the target.
    AddPlayer(nullptr, 81);
    Player* best = &AddPlayer(nullptr, 79);
    Player* near = &AddPlayer(nullptr, 78);
    Player* below = &AddPlayer(nullptr, 77);
    AddListed(third, 79);
    AddPlayer(third, 79);
    EXPECT_THAT(Chosen(*Search(rival, CF, 60, 80)), ElementsAre(best, near));
    // For a modest target too, on any day of the window.
    DateManager::SetDate({2023, 7, 2});
    // With the target at 79 the free agent rated 79 is now out of reach himself, and 78 and 77 are
    // the two nearest below it. The 77 was not chosen before, when the target was 80.
    EXPECT_THAT(Chosen(*Search(rival, CF, 60, 79)), ElementsAre(near, below));
}

TEST_F(PlayerMarketTest, ModestClubsPoachAbroadOnlyEarlyAndTurnToTheListOnlyLate)
{
    third->_countryID = Country::Spain;
    Player* abroad = &AddPlayer(third, 63);
    Player* listed = &AddListed(third, 62);
    const auto search = Search(rival, CF, 55, 66);
    const auto chosenOn = [&](int dayOfJuly) {
        DateManager::SetDate(Date(2023, 7, dayOfJuly));
        return Chosen(*search);
    };
    // The 14th is day 13 of the window and the last on which the player abroad is chosen. On day
    // 14 neither way is open, and from day 15 the search takes the listed player.
    EXPECT_THAT(chosenOn(14), ElementsAre(abroad));
    EXPECT_THAT(chosenOn(15), IsEmpty());
    EXPECT_THAT(chosenOn(16), ElementsAre(listed));

    // A player from a club in the searcher's own country is still chosen this late, and ahead of
    // the listed one.
    Player* atHome = &AddPlayer(holding, 63);
    EXPECT_THAT(chosenOn(16), ElementsAre(atHome));
    // After only 90 days at his club he is no longer to be had, and the search falls back on the
    // listed player.
    atHome->_contractStartDate = Today().AddDays(-90);
    EXPECT_THAT(chosenOn(16), ElementsAre(listed));
    // The roster of 22 is cut to 18, which takes both of the added players off it, although their
    // own records still name the club.
    third->Squad().allPlayers.resize(18);
    EXPECT_THAT(chosenOn(16), IsEmpty());
}

TEST_F(PlayerMarketTest, PlayersUnderContractAreChosenInTheWorldsOrderStrictlyWithinTheSearchsBounds)
{
    std::vector<Player*> within;
    // Both bounds are exclusive, so 60 and 80 drop out as well as 81. What remains is 75, 61, 79,
    // 72 and 61, in the order in which they were added and not by rating.
    for (const int rating : {75, 60, 61, 80, 79, 72, 60, 81, 61}) {
        Player& player = AddPlayer(third, rating);
        if (rating > 60 && rating < 80)
            within.push_back(&player);
    }
    const auto search = Search(rival, CF, 60, 80);
    // The pool is moved out of the gathered set and kept, because a withdrawal has to last from
    // one choice to the next. Gathering again would bring the player back.
    SearchPools pools = std::move(SearchPools::Gather()[static_cast<std::size_t>(CF)]);
    EXPECT_EQ(pools.ChooseFor(*search), within);

    // A player who goes on loan in the run is out of the later searches, and the others keep their order.
    pools.Withdraw(*within[1]);
    within.erase(within.begin() + 1);
    EXPECT_EQ(pools.ChooseFor(*search), within);
}

TEST_F(PlayerMarketTest, PlayersUnderContractAreWeighedByRatingAndPriceAtEveryPlaceOfThePool)
{
    // Seven kinds of player, one after another, put each kind at every place of the fours that the pool is weighed
    // in.
    constexpr int kPurse = 5'000;
    const struct {
        int rating;
        int price;
    } kKinds[] = {{70, kPurse - 1}, {70, kPurse}, {61, 0}, {60, 0}, {79, kPurse + 1}, {79, 0}, {80, 0}};
    // Seven and four have no common divisor, so within 28 places each kind has stood at each of
    // the four places once. The 31 players make seven full fours and a rest of three. Only the
    // kinds (70, 4,999), (61, 0) and (79, 0) pass, since a price equal to the purse is already too
    // much.
    std::vector<Player*> within;
    for (int place = 0; place < 31; ++place) {
        const auto& kind = kKinds[place % std::size(kKinds)];
        Player& player = AddPlayer(third, kind.rating);
        player._listedValue = kind.price;
        if (kind.rating > 60 && kind.rating < 80 && kind.price < kPurse)
            within.push_back(&player);
    }
    const auto search = Search(rival, CF, 60, 80, kPurse);
    EXPECT_EQ(Chosen(*search), within);
    // Whatever is left over after the fours is weighed too.
    for (int more = 0; more < 4; ++more) {
        within.push_back(&AddPlayer(third, 70));
        EXPECT_EQ(Chosen(*search), within) << more;
    }
}

TEST_F(PlayerMarketTest, ASearchEndsInATransferThatIsBookedOnBothSides)
{
    Player& player = AddListed(third, 62);
    const auto search = Search(rival, CF, 55, 66);
    // The second run finds the offer already made and must not add another, hence the check for
    // exactly one.
    RunSearches(2);
    const auto& offers = TransferMarket::s_activeOffers.at(player._pID).offers;
    ASSERT_EQ(offers.size(), 1u);
    // The wage is copied because `offers` refers into the table of active offers, which
    // ProcessOffers empties; the reference must not be used after that.
    const int wage = offers[0]._wageAmount;
    TransferMarket::ProcessOffers(false);

    EXPECT_THAT(ClubsHolding(player), ElementsAre(rival));
    EXPECT_EQ(player.GetClub(), rival);
    const int term = player.GetContractExpiryYear() - Today().Year();
    // The buyer pays the fee of 100,000 and a signing-on fee that depends on wage and term. The
    // seller's income is the 100,000 alone, so the two books differ by the signing-on fee.
    EXPECT_EQ(rival->Finances()._twTransferCosts, 100'000 + FinanceController::GetSigningOnFee(wage, term, true));
    EXPECT_EQ(third->Finances()._twTransferFeesIncome, 100'000);
    EXPECT_FALSE(rival->Squad().activeSearch);
    EXPECT_THAT(TransferMarket::GetSearchRequests(CF), IsEmpty());
    EXPECT_THAT(TransferMarket::s_transferList, IsEmpty());
    EXPECT_THAT(TransferMarket::s_activeOffers, IsEmpty());
    // The move has to disappear from the searches, the transfer list and the offers, and remain
    // only as a recent transfer.
    EXPECT_TRUE(TransferMarket::HasPlayerJoinedAClubRecently(player));
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(PlayerMarketTest, AFruitlessSearchTriesItsBackupAndGivesUpButAPennilessOneJustWaits)
{
    const auto search = Search(rival, CF, 55, 66);
    search->_backupPosition = LW;
    const auto penniless = Search(third, CF, 55, 66, 0);
    // There is no centre forward in this world, so every run fails. The tenth failure moves the
    // search to its backup position, and ten more end it. The search with a price limit of 0 does
    // not use up its tries and still stands after all twenty runs.
    RunSearches(9);
    EXPECT_EQ(search->_position, CF);
    RunSearches(1);
    EXPECT_THAT(TransferMarket::GetSearchRequests(LW), ElementsAre(search));
    RunSearches(10);
    EXPECT_FALSE(rival->Squad().activeSearch);
    EXPECT_THAT(TransferMarket::GetSearchRequests(CF), ElementsAre(penniless));
}

TEST_F(PlayerMarketTest, AClubThatCannotBuyBorrowsOnItsSixthRunWhateverTheWage)
{
    // Each round has its own borrower, because the first one has already got its man. The wage of
    // 0 checks that a player who costs nothing a week is lent like any other.
    for (const auto& [borrower, wage] : {std::pair(rival, 1'000), std::pair(holding, 0)}) {
        Player& prospect = AddPlayer(third, 50, CF, 19);
        prospect._squadStatus = SquadStatus::Prospects;
        // At a million against a price limit of 1 he cannot be bought, so only a loan can end the
        // search.
        prospect._listedValue = 1'000'000;
        prospect._wages = wage;
        Search(borrower, CF, 45, 66, 1);
        RunSearches(5);
        EXPECT_EQ(prospect.GetClub(), third);
        RunSearches(1);
        EXPECT_THAT(ClubsHolding(prospect), ElementsAre(borrower));
        // The lender keeps its claim although he has left its roster, and his wage is the same as
        // before the loan.
        EXPECT_TRUE(third->Squad().IsLoanedOutFromThisClub(prospect));
        EXPECT_EQ(prospect._wages, wage);
        EXPECT_FALSE(borrower->Squad().activeSearch);
    }
}

TEST_F(PlayerMarketTest, TheUsersProspectGetsTwoLoanOffersOrIsLentByTheManager)
{
    Player& prospect = AddPlayer(mine, 58, CF, 19);
    prospect._squadStatus = SquadStatus::Prospects;
    // Three clubs would take him, one more than the two offers that may reach the user, and both
    // offers arrive in a single mail.
    for (Club* club : {rival, third, holding})
        Search(club, CF, 55, 66);
    TransferMarket::FindLoanTargetsForPlayer(prospect, 0);
    EXPECT_EQ(User().GetNumLoanOffersForPlayer(prospect), 2);
    EXPECT_EQ(Mails(MailType::LoanOffers).size(), 1u);

    // With loans left to the staff, the same call lends him at once. The club that holds him must
    // be the one named in the mail, and the offers still waiting for the user must be gone.
    User().leaveLoaningOutPlayersToStaff = true;
    TransferMarket::FindLoanTargetsForPlayer(prospect, 0);
    ASSERT_EQ(Mails(MailType::ManagerAgreeLoan).size(), 1u);
    EXPECT_THAT(ClubsHolding(prospect), ElementsAre(Mails(MailType::ManagerAgreeLoan)[0]->GetClub()));
    EXPECT_EQ(User().GetNumLoanOffersForPlayer(prospect), 0);
}

TEST_F(PlayerMarketTest, TheUsersManagerAsksForAPlayerInsteadOfBidding)
{
    Player& player = AddListed(third, 62);
    Search(mine, CF, 55, 66);
    RunSearches(1);
    // Without the user's consent to recommendations, a run makes no request, even though a
    // suitable player is on the list.
    EXPECT_FALSE(TransferMarket::IsManagerReqActive());

    User().recievePlayerRecommendations = true;
    RunSearches(1);
    EXPECT_EQ(Mails(MailType::ManagerSigningReq1stString).size(), 1u);
    EXPECT_EQ(TransferMarket::GetShortlistedBy(player), StaffType::Manager);
    EXPECT_THAT(TransferMarket::s_activeOffers, IsEmpty());

    // The market remembers three requests. Two more leave the first one known, and the third
    // pushes it out.
    TransferMarket::SetManagerRequest(*AllPlayers()[30], TransferPrio::U23Squad);
    TransferMarket::SetManagerRequest(*AllPlayers()[31], TransferPrio::Reserve);
    EXPECT_EQ(TransferMarket::WasPlayerRecentManagerRequest(player._pID), TransferPrio::FirstString);
    TransferMarket::SetManagerRequest(*AllPlayers()[32], TransferPrio::Reserve);
    EXPECT_FALSE(TransferMarket::WasPlayerRecentManagerRequest(player._pID));

    // The shortlist is a separate record: he was forgotten as a request above, but stays
    // shortlisted for 14 days and goes on the 15th.
    Wait(14);
    TransferMarket::DailyUpdate();
    EXPECT_TRUE(TransferMarket::IsShortlisted(player));
    Wait(1);
    TransferMarket::DailyUpdate();
    EXPECT_FALSE(TransferMarket::IsShortlisted(player));
}

TEST_F(PlayerMarketTest, TheUsersManagerAsksOnlyForAPlayerWhoWouldTalkToTheClub)
{
    User().recievePlayerRecommendations = true;
    Player& exPlayer = AddPlayer(nullptr, 62);
    exPlayer._lastClubID = mine->_clubID; // He will not come back.
    ASSERT_EQ(exPlayer.GetApproachResponsForRole(mine), ClubApproachResponse::NotInterested);
    // The former player fits the search by position and rating, so only his refusal can stop the
    // request. The search stays active and is free to find somebody else on the next run.
    const auto search = Search(mine, CF, 55, 66);
    RunSearches(1);
    EXPECT_FALSE(TransferMarket::IsManagerReqActive());
    EXPECT_THAT(Mails(MailType::ManagerSigningReq1stString), IsEmpty());
    EXPECT_TRUE(mine->Squad().IsActiveRequest(search.get()));

    // He has the same rating and status as the first man and differs only in having no past with
    // the club.
    Player& keen = AddPlayer(nullptr, 62);
    ASSERT_EQ(keen.GetApproachResponsForRole(mine), ClubApproachResponse::Interested);
    RunSearches(1);
    ASSERT_EQ(Mails(MailType::ManagerSigningReq1stString).size(), 1u);
    EXPECT_EQ(Mails(MailType::ManagerSigningReq1stString)[0]->GetPlayer(), &keen);
}

TEST_F(PlayerMarketTest, OnTheEveOfTheSummerWindowTheUserHearsOfThePlayersHeWanted)
{
    DateManager::SetDate({2023, 6, 30});
    // The three shortlisted players separate the conditions: a contract that ends today and a
    // modest rating, the same rating with a contract until 2026, and an ending contract with a
    // rating of 99. Only the first leads to a mail.
    Player& expiring = AddPlayer(rival, 30);
    expiring.SetContract(Today().AddYears(-2), Today());
    Player& tiedDown = AddPlayer(rival, 30);
    Player& tooGood = AddPlayer(rival, 99);
    tooGood.SetContract(Today().AddYears(-2), Today());
    for (const Player* player : {&expiring, &tiedDown, &tooGood})
        TransferMarket::AddShortlistedPlayer(*player, StaffType::HeadScout);
    TransferMarket::CheckShortlistOnWIndowOpening();
    const auto free = Mails(MailType::ShortlistPlayerFree);
    ASSERT_EQ(free.size(), 1u);
    EXPECT_EQ(free[0]->GetPlayer(), &expiring);
    // The message comes from the member of staff who put the player on the shortlist.
    EXPECT_EQ(free[0]->_sender, mine->GetStaffMember(StaffType::HeadScout)->_name);

    Player& keen = AddPlayer(nullptr, 30);
    Player& exPlayer = AddPlayer(nullptr, 30);
    exPlayer._lastClubID = mine->_clubID; // He will not come back.
    // One answer each way is expected. The player under contract gets no mail, but his entry is
    // cleared with the others, since the interests are settled once and the list starts empty
    // afterwards.
    for (Player* player : {&keen, &exPlayer, &tiedDown})
        TransferMarket::RegisterInterest(*player);
    TransferMarket::CheckPreOffersOnWIndowOpening();
    const auto yes = Mails(MailType::PlayerPreInterest);
    const auto no = Mails(MailType::PlayerPreInterestNo);
    ASSERT_EQ(yes.size(), 1u);
    ASSERT_EQ(no.size(), 1u);
    EXPECT_EQ(yes[0]->GetPlayer(), &keen);
    EXPECT_EQ(no[0]->GetPlayer(), &exPlayer);
    EXPECT_EQ(yes[0]->_sender, Utils::GetAgentName(keen));
    EXPECT_THAT(TransferMarket::preOffers, IsEmpty());
}

TEST_F(PlayerMarketTest, AContractedPlayerGoesToTheHighestFeeAndAListedOneToTheHighestWage)
{
    // Three times the usual wage budget, so that neither club drops out because of the wages and
    // the outcome depends on the offers alone.
    mine->Finances()._wageBudget = rival->Finances()._wageBudget = 3 * kWageBudget;
    Player& contracted = AddPlayer(third, 60);
    Player& listed = AddListed(third, 60);
    // What the rival would bid if it were the only club interested. The user bids exactly this for
    // both players, so the rival has to go higher to win.
    const int singleBid = TransferMarket::GetBidAmount(contracted, PlayerTransferOffer::Direct(*rival, 1), 1);
    for (Player* player : {&contracted, &listed}) {
        TransferMarket::PlayerTransferBidMade(*player, singleBid, true, true);
        // The user pays the higher wage for both, 9,000 against 2,000. That wins him the listed
        // player, whose price is fixed, but not the one under contract, for whom the fee decides.
        Offer(mine, *player, 9'000);
        Offer(rival, *player, 2'000);
    }
    TransferMarket::ProcessOffers(false);

    EXPECT_EQ(contracted.GetClub(), rival);
    // The seller's income holds both sales, so the 100,000 for the listed player is taken off
    // first. The rest should be about 15 % above the single bid, give or take 5 % of it.
    EXPECT_NEAR(third->Finances()._twTransferFeesIncome - 100'000, 1.15 * singleBid, 0.05 * singleBid);
    EXPECT_EQ(Mails(MailType::TransferRejectedOutBid).size(), 1u);
    EXPECT_FALSE(TransferMarket::IsPlayerBidOpen(contracted));
    EXPECT_EQ(listed.GetClub(), mine);
    EXPECT_EQ(User()._currentClubRecords.recordSigningFee, 100'000);
    EXPECT_EQ(Mails(MailType::ContractOfferAccepted).size(), 1u);
}

TEST_F(PlayerMarketTest, OneOfferAtATimeReachesTheUserAndWaitsUntilTheWindowCloses)
{
    rival->Finances()._wageBudget = 3 * kWageBudget;
    Player& ours = AddPlayer(mine, 60);
    // On day 90 of his contract an offer is still turned away. One day later the same offer goes
    // through.
    ours._contractStartDate = Today().AddDays(-90);
    Offer(rival, ours, 2'000);
    EXPECT_FALSE(TransferMarket::HasOfferBeenMadeForPlayer(&ours));

    Wait(1);
    Offer(rival, ours, 2'000);
    // The third club offers more in wages, but the user already has an offer for this player to
    // answer, so no second mail is sent.
    Offer(third, ours, 3'000);
    ASSERT_EQ(Mails(MailType::TransferOfferReceived1).size(), 1u);
    const int value = ours.GetGenericPlayerValuation();
    // The opening bid lies a quarter of the way from the general valuation to his worth to the
    // bidder. If these were 1,000,000 and 1,400,000, it would be 1,100,000 before rounding.
    EXPECT_EQ(Mails(MailType::TransferOfferReceived1)[0]->_value1,
              TransferFees::RoundTransferFee(value + (ours.GetBaseValueToClub(*rival) - value) / 4));

    // The flag says whether the window is closing. An ordinary run leaves the offer open for the
    // user, and the closing one withdraws it without moving the player.
    TransferMarket::ProcessOffers(false);
    EXPECT_TRUE(TransferMarket::HasOfferBeenMadeForPlayer(&ours));
    TransferMarket::ProcessOffers(true);
    EXPECT_FALSE(TransferMarket::HasOfferBeenMadeForPlayer(&ours));
    EXPECT_EQ(ours.GetClub(), mine);
}

TEST_F(PlayerMarketTest, TheDeeperTheDebtTheSoonerTheBoardOverridesARefusal)
{
    struct Case {
        double debt; // In thresholds.
        int health;
        double refused, accepted; // In valuations.
    };
    // At 2.1 thresholds of debt and health 3 the board sells somewhere between 2.9 and 3.1
    // valuations; at health 4 about 1.2 is enough, and at health 5 anything above the valuation.
    // With a debt of 1.1 thresholds the same two health levels ask for about 1.4 and 1.1.
    for (const Case& c : {Case{2.1, 3, 2.9, 3.1}, Case{2.1, 4, 1.19, 1.21}, Case{2.1, 5, 1, 1.01},
                          Case{1.1, 4, 1.39, 1.41}, Case{1.1, 5, 1.09, 1.11}}) {
        // Each case needs a new player, since the one before has been sold, and the balance and
        // health are set again because that sale changed the books.
        Player& ours = AddPlayer(mine, 60);
        mine->Finances()._balance = -c.debt * mine->Finances().GetThreshold();
        mine->Finances()._financialHealth = c.health;
        const int value = ours.GetGenericPlayerValuation();
        // The refusal is tested first because the accepting call does more than answer: it carries
        // out the sale.
        EXPECT_FALSE(TransferMarket::AreBoardSellingPlayer(*rival, ours, c.refused * value, 2'000, 2)) << c.refused;
        EXPECT_TRUE(TransferMarket::AreBoardSellingPlayer(*rival, ours, c.accepted * value, 2'000, 2)) << c.accepted;
        EXPECT_EQ(ours.GetClub(), rival);
        EXPECT_TRUE(TransferMarket::HasPlayerBeenSoldByUsThisSeason(ours));
    }
}

TEST_F(PlayerMarketTest, AnAgreedDealFailsOnTheFourthDayUnlessThePlayerIsFree)
{
    Player& contracted = AddPlayer(rival, 55);
    Player& freeAgent = AddPlayer(nullptr, 55);
    TransferFees::SendAcceptableOffer(contracted, 250'000, false);
    TransferMarket::PlayerWagesProposed(freeAgent, false);
    EXPECT_EQ(TransferMarket::GetNumPlayerBids(contracted), 1);
    // On the third day both deals are still open and the fee of 250,000 is on record.
    Wait(3);
    TransferMarket::DailyUpdate();
    EXPECT_EQ(TransferMarket::GetLastPlayerBidAmount(contracted), 250'000);
    EXPECT_EQ(Mails(MailType::ContractOfferInterested).size(), 1u);

    Wait(1);
    TransferMarket::DailyUpdate();
    // The failed deal sends its own mail and takes back the earlier one about the player's
    // interest. Clearing the bids then removes the dead bid, while the free agent, with no club to
    // agree with, stays open.
    TransferMarket::ClearPlayerBids();
    EXPECT_EQ(Mails(MailType::YourTransferFailed).size(), 1u);
    EXPECT_THAT(Mails(MailType::ContractOfferInterested), IsEmpty());
    EXPECT_FALSE(TransferMarket::IsPlayerBidOpen(contracted));
    EXPECT_TRUE(TransferMarket::IsPlayerBidOpen(freeAgent));
}

TEST_F(PlayerMarketTest, TheManagersPicksExpireFromTheShortlistAndTheRetiredLeaveNoTrace)
{
    Player& managersPick = AddPlayer(rival, 55);
    Player& veteran = AddPlayer(nullptr, 55);
    // Who made the entry decides how long it lasts: the manager's pick goes on the 15th day, the
    // head scout's stays.
    TransferMarket::AddShortlistedPlayer(managersPick, StaffType::Manager);
    TransferMarket::AddShortlistedPlayer(veteran, StaffType::HeadScout);
    TransferMarket::RegisterInterest(veteran);
    TransferMarket::PlayerWagesProposed(veteran, false);
    Wait(14);
    TransferMarket::DailyUpdate();
    EXPECT_TRUE(TransferMarket::IsShortlisted(managersPick));
    Wait(1);
    TransferMarket::DailyUpdate();
    EXPECT_THAT(TransferMarket::GetShortlistedPlayerIDs(), ElementsAre(veteran._pID));

    // The veteran stands on the shortlist, among the interests and among the bids, and retirement
    // has to remove him from all three.
    veteran.Retire();
    EXPECT_THAT(TransferMarket::GetShortlistedPlayerIDs(), IsEmpty());
    EXPECT_FALSE(TransferMarket::HasInterest(veteran));
    EXPECT_FALSE(TransferMarket::IsPlayerBidOpen(veteran));
}

TEST_F(PlayerMarketTest, ImmediateBuyersWriteToTheUserAndTheBoardSellsAtHalfPrice)
{
    // His rating is set to the rival's own attractiveness, so that he suits the buyer. The first
    // attempt still fails, because no club is searching yet.
    Player& ours = AddPlayer(mine, RoundToInt(rival->GetClubAttractiveness()));
    EXPECT_FALSE(TransferMarket::FindImmediateBuyersForPlayer(ours, 100'000, false));
    Search(rival, CF, 55, 66);
    EXPECT_TRUE(TransferMarket::FindImmediateBuyersForPlayer(ours, 100'000, false));
    ASSERT_EQ(Mails(MailType::TransferOfferReceived1).size(), 1u);
    EXPECT_NEAR(Mails(MailType::TransferOfferReceived1)[0]->_value1, 100'000, 10'000);

    ours._contractStartDate = Today().AddDays(-200); // A newcomer fetches a fifth, which is not worth a mail.
    // A fifth of 100,000 is 20,000, and the user hears nothing of it. With the last argument true,
    // the sale goes through at once without asking him, for about 50,000.
    EXPECT_FALSE(TransferMarket::FindImmediateBuyersForPlayer(ours, 100'000, false));
    EXPECT_TRUE(TransferMarket::FindImmediateBuyersForPlayer(ours, 100'000, true));
    EXPECT_EQ(ours.GetClub(), rival);
    EXPECT_NEAR(mine->Finances()._twTransferFeesIncome, 50'000, 5'000);
}

TEST_F(PlayerMarketTest, ABidderOpensHigherForAPlayerWhoWouldImproveIt)
{
    struct Case {
        int rating, style, opening, full;
    };
    // All three bids start from the same 2,000,000 and a rival squad rated 60. The better the
    // player, the further apart the opening bid and the full offer lie: 1.5 and 2.5 million for
    // the 65, but only 1.4 and 1.6 million for the 60. The play style varies along with the
    // rating.
    for (const Case& c :
         {Case{65, 0, 1'500'000, 2'500'000}, Case{64, 1, 1'400'000, 2'000'000}, Case{60, 7, 1'400'000, 1'600'000}}) {
        const auto offer = TransferFees::GetInitialOffer(AddPlayer(mine, c.rating), *rival, 2'000'000, c.style);
        EXPECT_EQ(offer.openingBid, c.opening);
        EXPECT_EQ(offer.actualFullOffer, c.full);
    }
}

TEST_F(PlayerMarketTest, FreeYouthIsDealtInTurnToClubsWithAnUnder23Side)
{
    // Only these two clubs have an under-23 manager, so only they can receive players.
    for (Club* club : {rival, third})
        Employ(club, StaffType::U23Manager, 60);
    // Five players for two clubs cannot be shared evenly: one club goes from 20 to 22 and the
    // other to 23. Which of them gets the extra one is left open.
    for (int count = 0; count < 5; ++count)
        AddPlayer(holding, 50, CF, 22);
    // At 23 he is just past the age limit, while those aged 22 are still dealt out.
    Player& tooOld = AddPlayer(holding, 50, CF, 23);
    Player& wantedByUser = AddPlayer(holding, 50, CF, 18);
    // The user's open bid keeps this player out of the deal, although his age would allow it.
    TransferMarket::PlayerTransferBidMade(wantedByUser, 1'000, false, true);

    TransferMarket::DistributeFreeYouth();

    EXPECT_THAT((std::vector{rival->Squad().GetPlayerCount(), third->Squad().GetPlayerCount()}),
                testing::UnorderedElementsAre(22, 23));
    EXPECT_EQ(tooOld.GetClub(), holding);
    EXPECT_EQ(wantedByUser.GetClub(), holding);
}

TEST_F(PlayerMarketTest, TheMarketListFollowsItsFilter)
{
    // The user's own player and the retired one must not appear under any of the filters below.
    AddPlayer(mine, 55);
    AddPlayer(nullptr, 55).Retire();
    Player* freeAgent = &AddPlayer(nullptr, 55, CF, 33);
    Player* listed = &AddListed(rival, 56);
    Player* star = &AddPlayer(rival, 95);
    // Each call starts from a new filter with only the position set, so the cases do not build on
    // one another. The position also hides the clubs' centre backs.
    const auto list = [](auto change) {
        PlayerFilter filter;
        filter._playingPosition = CF;
        change(filter);
        return TransferMarket::GetAvailablePlayers(filter);
    };
    EXPECT_THAT(list([](PlayerFilter&) {}), ElementsAre(freeAgent, listed));
    // This setting widens the list: the star rated 95, who is not interested, joins the other two
    // and does not replace them.
    EXPECT_THAT(list([](PlayerFilter& f) { f._interested = InterestedFilterStstus::NotInterested; }),
                ElementsAre(freeAgent, listed, star));
    EXPECT_THAT(list([](PlayerFilter& f) { f._status = PlayerFilterStatus::Free; }), ElementsAre(freeAgent));
    EXPECT_THAT(list([](PlayerFilter& f) { f._maxAge = 32; }), ElementsAre(listed));
    EXPECT_THAT(list([&](PlayerFilter& f) { f._name = listed->_playerName; }), ElementsAre(listed));
}

TEST_F(PlayerMarketTest, TheManagerSuggestsOnlyALoanThatTheBoardWouldLetThrough)
{
    Staff& manager = AddStaff(StaffType::Manager, 55);
    mine->Staffing().Hire(manager, 2'000, 0, 2, -1, StaffType::Manager);
    Player& prospect = AddPlayer(rival, 57, CF, 19);
    prospect._squadStatus = SquadStatus::Prospects;
    // The search weighs 60 % of his £1,000; the offer names all of it, since our average wage is no lower.
    for (const auto& [weeklyLeft, offered] : {std::pair{700, false}, std::pair{1'000, true}}) {
        // Cleared in each round, so that the mail looked up below can only come from this round's
        // search.
        MailManager::ClearMail(true);
        mine->Finances().SetWeeklyWageBudgetLeft(weeklyLeft);
        TransferMarket::FindLoaneeOffer();
        const auto offer = MailManager::GetMail(MailType::LoanOfferClub);
        ASSERT_EQ(offer != nullptr, offered) << weeklyLeft;
        if (offer) {
            EXPECT_EQ(offer->GetPlayer(), &prospect);
            EXPECT_EQ(offer->_value1, 1'000);
        }
    }
}

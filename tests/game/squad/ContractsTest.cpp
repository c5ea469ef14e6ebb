/*
 * Checks how contracts are renewed, wound up and priced at the user's club, ours, and at a
 * computer-run one, rival. A typical test fills a roster, moves the game date, runs one contract
 * step of the squad or of ContractRules, and reads the result from the player, the club's books,
 * the mail or the news. The date is shared by everything under test, so it has to be set before
 * the step that depends on it. Messages pile up as well, which is why tests that look for one mail
 * after another clear them in between.
 */
#include "base/Lists.h"
#include "game/career/JobActions.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/clubs/finance/Money.h"
#include "game/messages/mail/MailCard.h"
#include "game/messages/news/NewsBar.h"
#include "game/squad/ContractRules.h"
#include "game/squad/SquadTest.h"
#include "text/ScriptLocalization.h"

#include <functional>

namespace {

using enum PlayingPosition;
using Contracts = SquadTest;

// Gives the player a deal that runs out on 30 June 2023 and hands him back, so that the call can
// wrap a roster lookup or an Add.
Player& Expiring(Player& player)
{
    player.SetContract(Date(2020, 7, 1), Date(2023, 6, 30));
    return player;
}

TEST_F(Contracts, ComputerClubRenewsThoseItRatesAndLetsTheRestGoInJune)
{
    Player& starter = Expiring(*PlainRoster(rival)[1]);
    Player& surplus = Expiring(Add(rival, CM, 50));
    Player& retiring = Expiring(*rival.Squad().allPlayers[2]);
    // He comes from the same roster as the starter and has the same expiry, so the flag is what
    // sets him apart.
    retiring.SetRetiring(true);

    // The renewal has to run before June: it moves the starter's expiry from 2023 to 2025, and
    // ResolveContracts then finds nothing of his to end.
    DateManager::SetDate(Date(2023, 2, 28));
    rival.Squad().RenegotiateContracts();
    EXPECT_EQ(starter.GetContractExpiryYear(), 2025);

    DateManager::SetDate(Date(2023, 6, 7));
    rival.Squad().ResolveContracts();
    EXPECT_EQ(starter.GetClub(), &rival);
    EXPECT_EQ(surplus.GetClub(), nullptr);
    EXPECT_EQ(retiring.GetClub(), nullptr);
}

TEST_F(Contracts, UserLosesHisGoodPlayersEarlyInJuneAndTheOthersAtItsEnd)
{
    Player& good = Expiring(*PlainRoster(ours)[1]);
    Player& weak = Expiring(Add(ours, CM, 50));

    // The two steps share out the leavers by ability: the first frees the good player on the 7th,
    // the second frees the one rated 50 on the 30th.
    DateManager::SetDate(Date(2023, 6, 7));
    ours.Squad().ResolveContracts();
    EXPECT_TRUE(good.IsFreeAgent());
    EXPECT_EQ(weak.GetClub(), &ours);

    DateManager::SetDate(Date(2023, 6, 30));
    ours.Squad().ResolveRemainingContracts();
    EXPECT_TRUE(weak.IsFreeAgent());
    // The lookup goes by type alone, so the name is compared to tie the mail to the weak player.
    const auto mail = MailManager::GetMail(MailType::ContractExpired);
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->_fixedString1, weak._playerName);
}

TEST_F(Contracts, WagesFollowTheClubUpAndDown)
{
    DateManager::SetDate(Date(2023, 6, 7));
    struct Case {
        int lastTier, tier, daysAtClub, wage;
    };
    // All wages start from 1,000, as the last case with its unchanged tier shows. Going up to tier
    // 1 gives half as much again and up to tier 2 a fifth more, but only after more than 60 days
    // at the club: 61 days earn 1,200, 60 days leave 1,000. Cuts on the way down, to 500 or 800,
    // reach even a man of 10 days.
    for (const Case c : {Case{2, 1, 61, 1'500},
                         {3, 2, 61, 1'200},
                         {3, 2, 60, 1'000},
                         {1, 2, 10, 500},
                         {2, 3, 10, 800},
                         {2, 2, 61, 1'000}}) {
        Player& player = *PlainRoster(ours)[0];
        player.SetContract(Today().AddDays(-c.daysAtClub), Date(2026, 6, 30));
        ours._lastTier = c.lastTier;
        ours._tier = c.tier;
        ours.Squad().ResolveContracts();
        EXPECT_EQ(player._wages, c.wage) << "from tier " << c.lastTier << " to " << c.tier;
    }
}

TEST_F(Contracts, OldAgeIsCertainToEndACareerAndYouthNever)
{
    const std::vector<Player*>& roster = PlainRoster(rival);
    // Everyone is first made 32, an age at which nobody retires, so that the final count of two
    // can come only from the players aged 42 and 38.
    for (Player* player : roster)
        player->_dateOfBirth = BornToBe(32);
    roster[0]->_dateOfBirth = BornToBe(42);
    roster[1]->_dateOfBirth = BornToBe(38);

    rival.Squad().DetermineRetirees();

    EXPECT_TRUE(roster[0]->IsRetiring() && roster[1]->IsRetiring());
    EXPECT_EQ(std::ranges::count_if(roster, &Player::IsRetiring), 2);
}

TEST_F(Contracts, ManagerAsksForANewDealThirtyFiveDaysBeforeAKeyPlayersDeadline)
{
    PlainRoster(ours);
    Player& star = Add(ours, CF, 90);
    const int deadline = 90 + 15 + 25;
    // The request is due on one exact day: with a deadline of 130 days, a contract with 165 days
    // to run brings it, while 166 and 164 do not. 35 stands last because its mail stays and would
    // make a later case look positive.
    for (const int notice : {36, 34, 35}) {
        star.SetContract(Date(2020, 7, 1), Today().AddDays(deadline + notice));
        ours.Squad().CheckForAndWarnAboutEndingContracts();
        EXPECT_EQ(MailManager::DoesMailForPlayerExist(MailType::ManagerNewPlayerDealRequest, star), notice == 35);
    }
}

TEST_F(Contracts, AcceptableLengthsFollowAgeAbilityAndClub)
{
    PlainRoster(ours);
    struct Case {
        Club* club;
        int age;
        float rating;
        int min, max, agentsTerm;
    };
    // Only the first element names its type; the others are converted to it. At the user's club a
    // rating of 75 accepts one year at 25 but wants two at 33, and a rating of 60 may have five
    // years at 21 but three at 28.
    for (const Case c : {Case{&ours, 25, 75, 1, 5, 3},
                         {&ours, 33, 75, 2, 5, 2},
                         {&ours, 28, 60, 1, 3, 2},
                         {&ours, 21, 60, 1, 5, 3},
                         {&ours, 20, 80, 1, 3, 3},
                         {&rival, 30, 75, 2, 5, 3}}) {
        Player& player = Add(*c.club, CM, c.rating);
        player._dateOfBirth = BornToBe(c.age);
        const auto range = ContractRules::GetDesiredPlayerTerms(player);
        EXPECT_EQ(std::tuple(range.min, range.max, ContractRules::GetRandomAgentTerm(player)),
                  std::tuple(c.min, c.max, c.agentsTerm))
            << "aged " << c.age;
    }

    Player& unattached = Add(rival, CM);
    // Without a club his minimum drops to 0, which the cases above, all for players under
    // contract, do not reach.
    rival.Squad().ReleasePlayer(unattached, false);
    DateManager::SetDate(Date(2023, 1, 15));
    EXPECT_EQ(ContractRules::GetDesiredPlayerTerms(unattached).min, 0) << "half a season, in the winter window";
}

TEST_F(Contracts, LongRenewalOfAStarMakesTheNews)
{
    PlainRoster(ours);
    Player& star = Add(ours, CF, 85);
    // One year is too short for a headline, two are enough. Both offers count towards the expiry,
    // one year and then two more, which brings it to 2029.
    ContractRules::AcceptContractOffer(star, 5'000, 1, -1);
    EXPECT_FALSE(IsQueued(NewsPaperHeadline::MajorRenewalPlayer));
    ContractRules::AcceptContractOffer(star, 6'000, 2, -1);
    EXPECT_TRUE(IsQueued(NewsPaperHeadline::MajorRenewalPlayer));
    EXPECT_EQ(star._wages, 6'000);
    EXPECT_EQ(star.GetContractExpiryYear(), 2029);
}

// The renewal's mail names the fees the transfer budget paid, the standard signing-on fee or the one agreed.
TEST_F(Contracts, TheRenewalMailNamesTheFeesTheTransferBudgetPaid)
{
    FinanceController& books = ours.Finances();
    books._transferBudget += 50'000'000;
    for (const int signingOnFee : {-1, 7'000}) {
        Player& player = Add(ours, CM);
        // GetMail searches by type, so the mail of the previous round has to go first.
        ForgetMessages();
        const int fundsBefore = books.GetRemainingTransferBudget(true);
        ContractRules::AcceptContractOffer(player, 3'000, 2, signingOnFee);
        // The mail is looked up after a day's advance, and the date has to move before the mail
        // does.
        DateManager::SetDate(Today().AddDays(1));
        MailManager::AdvanceDate();
        const std::shared_ptr<Mail> mail = MailManager::GetMail(MailType::ContractRenewalAccepted);
        ASSERT_TRUE(mail) << signingOnFee;
        EXPECT_EQ(mail->_value3 + mail->_value4, fundsBefore - books.GetRemainingTransferBudget(true)) << signingOnFee;
        if (signingOnFee > 0) {
            EXPECT_EQ(mail->_value4, signingOnFee);
        }
        EXPECT_NE(MailCard::For(*mail).body.find(Utils::GetFormattedCurrency(mail->_value3)), std::string::npos);
    }
}

TEST_F(Contracts, AContractEndsThisYearUntilTheNewYearBegins)
{
    Player& player = Expiring(*PlainRoster(rival)[1]);
    Staff& manager = *rival.GetManager();
    manager.SetContract(Date(2020, 7, 1), Date(2023, 6, 30));
    // The calendar year decides, not the days left: six months before the end the answer is still
    // no on 31 December, and yes a day later. It stays yes once the expiry has passed, as in
    // February 2024.
    for (const auto& [today, ends] : {std::pair{Date(2022, 12, 31), false}, std::pair{Date(2023, 1, 1), true},
                                      std::pair{Date(2023, 12, 31), true}, std::pair{Date(2024, 2, 1), true}}) {
        DateManager::SetDate(today);
        EXPECT_EQ(ContractRules::EndsThisYear(player), ends) << today.ToShortString();
        EXPECT_EQ(ContractRules::EndsThisYear(manager), ends) << today.ToShortString();
    }
}

TEST(ContractWage, RoundsToFiftyWithHalvesToEven)
{
    // 125 is 2.5 steps of fifty and goes to the even 2, so 100; 175 is 3.5 steps and goes to 4, so
    // 200. A wage of 10 would round to nothing but comes out as 50, the smallest wage.
    for (const auto& [wage, rounded] : {std::pair(10.0f, 50), {125, 100}, {175, 200}, {1'026, 1'050}})
        EXPECT_EQ(ContractRules::RoundWage(wage), rounded);
}

TEST_F(Contracts, InTheDugoutTheUserRenewsHisStarsOnlyWithinHisBudgetsAndHearsOfIt)
{
    JobActions::OnToggleManagerRole();
    ASSERT_TRUE(User().IsManager());
    DateManager::SetDate(Date(2022, 6, 14));
    FinanceController& books = ours.Finances();
    books._transferBudget += 50'000'000;
    const auto star = [&] {
        Player& player = Add(ours, CM, 95);
        player._contractEndDate = Date(2023, 6, 30);
        return &player;
    };

    Player* affordable = star();
    // Makes ample room for wages, as the budget raised above does for fees, so that no limit
    // stands in the way of this first renewal.
    books._netWageChanges = 500'000'000;
    const int fundsBefore = books.GetRemainingTransferBudget(true);
    ours.Squad().ExtendTopPlayerDeals();
    const int feesPaid = fundsBefore - books.GetRemainingTransferBudget(true);
    EXPECT_GT(feesPaid, 0);
    EXPECT_EQ(affordable->GetContractExpiryYear(), 2025);
    EXPECT_GT(affordable->_wages, 1'000);
    // The news bar gives the deal as the mail below and his card do: three years from this June.
    const int yearsToRun = 3;
    NewsBar ticker(NewsBar::NewsType::transfers);
    ticker.Startup();
    const auto line = [&](int wage) {
        return ScriptLocalization::NewsbarTopPlayer(affordable->_playerName, yearsToRun, ours._clubName,
                                                    Utils::GetFormattedCurrency(wage));
    };
    const int wage = affordable->_wages;
    // The bar may give the wage exactly or rounded to a thousand; either passes.
    EXPECT_TRUE(Contains(ticker.Lines(), line(wage)) ||
                Contains(ticker.Lines(), line(Utils::RoundToIncrement(static_cast<float>(wage), 1'000))));
    // The mail names the deal, and is still there after a week of advancing.
    for (int day = 0; day < 8; ++day) {
        DateManager::SetDate(Today().AddDays(1));
        MailManager::AdvanceDate();
    }
    const std::shared_ptr<Mail> mail = MailManager::GetMail(MailType::ContractRenewalAccepted);
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->GetPlayer(), affordable);
    // Two years more on a deal that ran to 2023 make a new deal of three years from 2022, as his card says.
    EXPECT_EQ(mail->_value1, yearsToRun);
    EXPECT_EQ(mail->_value2, affordable->_wages);
    // It says what the deal took from the transfer budget, which nothing else explains.
    EXPECT_EQ(mail->_value3 + mail->_value4, feesPaid);
    EXPECT_GT(mail->_value3, 0);
    EXPECT_GT(mail->_value4, 0);
    const std::string body = MailCard::For(*mail).body;
    for (const int sum : {mail->_value3, mail->_value4, feesPaid})
        EXPECT_NE(body.find(Utils::GetFormattedCurrency(sum)), std::string::npos) << body;
    // He and his mail have to go, or the refusals below would find a renewal that is not theirs.
    ours.Squad().ReleasePlayer(*affordable, false);
    ForgetMessages();

    // Neither a wage that the wage budget cannot carry nor fees that the transfer budget cannot.
    const auto wagesAtTheLimit = [&] {
        books._netWageChanges = 0;
        const int bill = books.GetTotalWageBill(true);
        // Sets the yearly budget so that a week's share plus the margin just covers the present
        // bill. A bill of 10,000 with a margin of 0.25 gives 8,000 + 1 = 8,001 a week, which
        // allows 10,001.25. The star must already be in the squad, so that his old wage is
        // counted.
        books._wageBudget = (ToInt(bill / (1 + ours.GetBudgetMargin())) + 1) * Money::kWeeksPerYear;
    };
    const auto feesAtTheLimit = [&] { books._transferBudget -= books.GetRemainingTransferBudget(true); };
    // The lambdas differ in type, so they are wrapped to share one list.
    for (const auto& atTheLimit : {std::function<void()>(wagesAtTheLimit), std::function<void()>(feesAtTheLimit)}) {
        Player* tooDear = star();
        atTheLimit();
        // Shows that the club is within both limits before the renewal, so that what stops the
        // deal is its own cost.
        ASSERT_TRUE(ours.StaysWithinBudgets(0, 0));
        ours.Squad().ExtendTopPlayerDeals();
        EXPECT_EQ(tooDear->GetContractExpiryYear(), 2023);
        EXPECT_EQ(tooDear->_wages, 1'000);
        EXPECT_FALSE(MailManager::DoesMailExist(MailType::ContractRenewalAccepted));
        ours.Squad().ReleasePlayer(*tooDear, false);
        // Gives back the room for wages, so that the next round is held up by the fees alone.
        books._netWageChanges = 500'000'000;
    }
}

} // namespace

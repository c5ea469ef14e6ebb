/*
 * Puts wages, signing-on fees and terms to players, staff and their agents, and checks both the
 * answer and what it leaves behind in contracts, budgets, mail and the agent's confidence. Many
 * cases go through one helper that passes the introductions, sets the three figures and accepts.
 * The budget cases work backwards: they read the club's present bill, derive a budget that the
 * deal will just keep or just break, and then let the daily check judge the outcome. Agent
 * confidence and the texts are reached through static calls, so a case sets or restores them where
 * its figures depend on them.
 */
#include "game/squad/talks/ContractNegotiation.h"

#include "TalksTest.h"
#include "game/clubs/finance/Money.h"

#include "text/ScriptLocalization.h"
#include <cmath>
#include <functional>

namespace {

using State = ContractNegotiation::WageOfferState;

/// Its people will sign for 2,000 a week. Over three years that makes 2,100 a week and 33,000 on signing: 360,600.
class ContractTalks : public TalksTest {
protected:
    /// Only a player who earns more than the club would offer him asks for the same every time.
    bool AlwaysHoldsOutFor(Player& player, int wage)
    {
        // The demands can differ from one call to the next, so a single match proves little and a
        // hundred in a row is taken as proof. The first different figure ends the run, which keeps
        // the search in Client short for wages that do not fit.
        for (int asking = 0; asking < 100; ++asking) {
            if (player.GetNewMinimumAndAgentDemands(ours).minWage != wage)
                return false;
        }
        return true;
    }

    // Each call adds another player, so talks opened on two clients do not share a contract. The
    // search is needed because the minimum cannot be set directly: it follows from his rating and
    // his present wage.
    Player& Client(Club& club)
    {
        Player& player = Add(club, PlayingPosition::CM, 72);
        // The rating falls from 72 to 51, and at each rating the wage climbs from 200 to 3,990 in
        // tens. Potential is kept equal to the rating on the way down. The first pair that holds
        // stays on the player; if none does, the throw stops the test before it judges talks on
        // the wrong figures.
        for (player._overall = 72; player._overall > 50; --player._overall) {
            player._potential = player._overall;
            for (player._wages = 200; player._wages < 4'000; player._wages += 10) {
                if (AlwaysHoldsOutFor(player, 2'000))
                    return player;
            }
        }
        throw std::runtime_error("No wage gives that minimum");
    }

    // Makes one complete offer and returns the state it leads to. It can be called again on the
    // same talks to make the next offer, as the loop does nothing once the introductions are over.
    static State Offer(ContractNegotiation& talks, int wage, int signingOnFee, int term = 3)
    {
        while (talks.IsIntro())
            talks.MoveOn();
        // The amounts are written directly and not stepped, so a case can offer an exact figure
        // such as 20,849.
        talks.wage.amount = wage;
        talks.signingOnFee.amount = signingOnFee;
        talks.term = term;
        talks.OnAccept();
        return talks.State();
    }
};

TEST_F(ContractTalks, TheAgentAnswersByTheShareOfHisPackage)
{
    // A package is the wage times 156 weeks plus the signing-on fee. 1,600 x 156 + 20,850 =
    // 270,450 is 75 % of 360,600, and 1,900 x 156 + 28,140 = 324,540 is 90 %. The second row comes
    // to 282,600, about 78 %; its fee is already the full 33,000, so the agent asks for a better
    // wage instead. The fourth is about 96 %, and its missing 15,600 adds 100 a week.
    const struct {
        int wage, fee;
        State answer;
        int wageAfter, confidence;
    } cases[] = {
        {1'600, 20'850, State::improveSignOnFeeOffer, 1'600, 60}, // Exactly 75 %.
        {1'600, 33'000, State::improveWageOffer, 1'600, 60},
        {1'900, 28'140, State::finalOffer, 2'300, 70}, // Exactly 90 %: 200 under becomes 200 over.
        {2'100, 17'400, State::finalOffer, 2'200, 70}, // The missing 15,600 is spread over 156 weeks.
        {2'100, 33'000, State::feeAgreed, 2'100, 100},
    };
    for (const auto& c : cases) {
        // The talks change this confidence, and it outlasts them. Without the reset the 60 left by
        // the first row would be the starting point of the second, and the expected figures all
        // count from 70.
        Utils::SetAgentConfidenceInYou(0, 70);
        ContractNegotiation talks(Client(ours));
        EXPECT_EQ(Offer(talks, c.wage, c.fee), c.answer) << c.fee;
        EXPECT_EQ(talks.wage.amount, c.wageAfter);
        EXPECT_EQ(Utils::GetAgentConfidenceInYou(0), c.confidence);
    }
}

TEST_F(ContractTalks, AnAwfulOfferOrOneFailureTooManyBringsAnUltimatumThatCanOnlyBeTakenOrLeft)
{
    Player& player = Client(ours);
    // Read before any talks, so that the wage he finally signs for can be compared with what was
    // asked at the start.
    const int demands = player.GetNewMinimumAndAgentDemands(ours).agentDemands;
    ContractNegotiation awful(player);
    // One less than the 20,850 that makes exactly 75 %, which is enough to turn a request for more
    // into an ultimatum.
    EXPECT_EQ(Offer(awful, 1'600, 20'849), State::ultimatum);
    EXPECT_EQ(Utils::GetAgentConfidenceInYou(player), 30);

    // The confidence of 30 left by the awful offer is kept on purpose. The same 1,600 and 33,000
    // that gets a request for a better wage at a confidence of 70 now brings an ultimatum.
    ContractNegotiation talks(player);
    EXPECT_EQ(Offer(talks, 1'600, 33'000), State::ultimatumThreshold);
    // Trying to lower the wage must have no effect once the ultimatum stands: the contract is
    // still written at his demands.
    talks.StepWage(-1);
    talks.OnAccept();
    talks.OnAccept();
    EXPECT_EQ(talks.State(), State::feeAgreed);
    EXPECT_EQ(player._wages, demands);
    EXPECT_EQ(player.GetContractExpiryYear(), 2029);
}

TEST_F(ContractTalks, ARenewalRunsOnFromThePresentContractEvenWhileHeIsOutOnLoan)
{
    Player& lent = Add(ours, PlayingPosition::CM);
    // Both players have the same end date, so the difference between the two results comes from
    // the kind of deal alone. The renewal adds two years to 2025 and gives 2027, while the signing
    // ignores the old contract and counts from the present.
    lent._contractEndDate = Date(2025, 6, 30);
    rival.Squad().Loan(lent, 400, true, false, 0);
    Player& signing = Add(rival, PlayingPosition::CM);
    signing._contractEndDate = Date(2025, 6, 30);

    ContractNegotiation renewal(lent), talks(signing);
    ASSERT_TRUE(renewal.renewal);
    renewal.term = talks.term = 2;
    EXPECT_EQ(renewal.GetExpiry(), Date(2027, 6, 30));
    // A new deal is counted to 1 July, but it is written, and shown, to end on 30 June as every other one does.
    EXPECT_EQ(talks.GetExpiry(), Date(2024, 6, 30));
}

TEST_F(ContractTalks, PullingOutOfAFinalOfferOffendsTheAgent)
{
    ContractNegotiation talks(Client(ours));
    // 1,900 x 156 + 33,000 = 329,400, about 91 % of the package, which is enough for a final
    // offer. Only then does declining put the agent's confidence at 30.
    Offer(talks, 1'900, 33'000);
    talks.OnDecline();
    EXPECT_EQ(Utils::GetAgentConfidenceInYou(talks.agent), 30);
}

TEST_F(ContractTalks, TheOfferStaysWithinItsBounds)
{
    Player& player = Add(ours, PlayingPosition::CM);
    ContractNegotiation talks(player);
    talks.MoveOn();
    EXPECT_EQ(talks.State(), State::agentIntro);
    talks.MoveOn();
    // The tenth is 15,600, which the opening offer shows rounded to 16,000.
    EXPECT_EQ(talks.signingOnFee.amount, 16'000); // A tenth of 3 x 52 x 1,000.
    // Forty steps are far more than the ranges hold, so each figure comes to rest on its limit:
    // the wage and the term at the bottom, the fee at the top.
    for (int i = 0; i < 40; ++i)
        talks.StepWage(-1), talks.StepSigningFee(1), talks.StepTerm(-1);
    EXPECT_EQ(talks.wage.amount, 750);
    EXPECT_EQ(talks.signingOnFee.amount, 24'000);
    EXPECT_EQ(talks.term, 1);
    // With the agent's fee taken out, the total is one year of the lowest wage, 52 x 750 = 39,000,
    // plus the signing-on fee.
    EXPECT_EQ(talks.GetCosts().total - talks.GetCosts().agentFee, 39'000 + 24'000);
}

TEST_F(ContractTalks, ASigningPaysTheAgreedFeeOnceTheLengthSuitsHim)
{
    Player& player = Add(rival, PlayingPosition::CM, 60);
    // His club has to have accepted a fee before the player's own terms can complete the move.
    // This bid supplies the 400,000 that is taken from the budget further down.
    TransferMarket::PlayerTransferBidMade(player, 400'000, true, true);
    const int budget = ours.Finances().GetRemainingTransferBudget(true);
    ContractNegotiation talks(player);
    // The wage is far above what he could refuse, so the length is the one thing left to object
    // to: one year is too short, four are too long and two will do.
    EXPECT_EQ(Offer(talks, 50'000, 1'000, 1), State::increaseTerm);
    EXPECT_EQ(Offer(talks, 50'000, 1'000, 4), State::decreaseTerm);
    // Two offers have been answered by now, yet the day's count is 1: further offers in the same
    // talks are not counted again.
    EXPECT_EQ(UserMsgData().TransferOffersMadeToday, 1);
    EXPECT_EQ(Offer(talks, 50'000, 1'000, 2), State::feeAgreed);
    EXPECT_EQ(player.GetClub(), &ours);
    // At most, and not exactly, because the signing-on fee and the agent's fee come out of the
    // same budget as the 400,000.
    EXPECT_LE(ours.Finances().GetRemainingTransferBudget(true), budget - 400'000);
    EXPECT_TRUE(MailManager::DoesMailExist(MailType::YourTransferCompleted));
    EXPECT_FALSE(TransferMarket::IsPlayerBidOpen(player));
}

TEST_F(ContractTalks, AnOfferAgainstOtherBidsJoinsThemAndCountsAsPending)
{
    Player& player = Add(rival, PlayingPosition::CM);
    // A third club's standing offer of 1,500 a week changes the course of the talks. Even 50,000 a
    // week is then not agreed on the spot but added to the list, and the player stays with his
    // club for now.
    TransferMarket::MakeOffer(player, PlayerTransferOffer::Direct(third, 1'500));
    ContractNegotiation talks(player);
    talks.MoveOn();
    EXPECT_EQ(talks.State(), State::otherBidsIntro);
    EXPECT_EQ(Offer(talks, 50'000, 1'000), State::consideringBids);
    EXPECT_EQ(TransferMarket::s_activeOffers[player._pID].offers.back()._wageAmount, 50'000);
    EXPECT_EQ(TransferMarket::GetPlayerBidState(player), PlayerBidState::wagesProposed);
    EXPECT_EQ(UserMsgData().TransferOffersMadeToday, 1);
    EXPECT_EQ(player.GetClub(), &rival);
}

TEST_F(ContractTalks, TheAgentsAnswersThatTakeNoValuesGoThroughTheFormatter)
{
    const Localization::Texts english = Localization::TextsOf("en-GB");
    // A formatter turns a doubled brace into a single one, while text shown raw keeps both. "{F}"
    // in the speech therefore proves that the words went through it, even though they take no
    // values.
    Localization::Texts braced = english;
    braced["ThanksSignOnFeeOfferRejected"] = "{{F}}";
    braced["ThanksOfferRejected"] = "{{W}}";
    braced["ThanksForOfferReview"] = "{{R}}";
    braced["StaffContractTermTooLong"] = "{{L}}";
    Localization::ReplaceTexts("en-GB", braced);

    // These are the first two offers from the table of answers, so the confidence has to start at
    // 70 here as well.
    for (const auto& [fee, answer, words] :
         {std::tuple{20'850, State::improveSignOnFeeOffer, "{F}"}, {33'000, State::improveWageOffer, "{W}"}}) {
        Utils::SetAgentConfidenceInYou(0, 70);
        ContractNegotiation talks(Client(ours));
        EXPECT_EQ(Offer(talks, 1'600, fee), answer);
        EXPECT_EQ(talks.Speech(), words);
    }
    Player& wanted = Add(rival, PlayingPosition::CM);
    TransferMarket::MakeOffer(wanted, PlayerTransferOffer::Direct(third, 1'500));
    ContractNegotiation talks(wanted);
    EXPECT_EQ(Offer(talks, 50'000, 1'000), State::consideringBids);
    EXPECT_EQ(talks.Speech(), "{R}");

    Player& bought = Add(rival, PlayingPosition::CM, 60);
    TransferMarket::PlayerTransferBidMade(bought, 400'000, true, true);
    ContractNegotiation signing(bought);
    EXPECT_EQ(Offer(signing, 50'000, 1'000, 4), State::decreaseTerm);
    EXPECT_EQ(signing.Speech(), "{L}");

    // The texts are shared by the whole program, so the English ones must go back or later tests
    // would read the braces. The checks above are EXPECTs, which let the test run on to this line
    // after a failure.
    Localization::ReplaceTexts("en-GB", english);
}

TEST_F(ContractTalks, TheBoardBlocksAWageBeyondTheBudgetUnlessTheUserIsChairman)
{
    ours.Finances()._netWageChanges = 0;
    // The budget is for a year: 52,000 over 52 weeks leaves 1,000 a week, against an offer of
    // 50,000.
    ours.Finances()._wageBudget = 52'000;
    Player& player = Add(ours, PlayingPosition::CM);
    ContractNegotiation blocked(player);
    Offer(blocked, 50'000, 1'000);
    EXPECT_TRUE(blocked.WasBlocked());
    EXPECT_TRUE(MailManager::DoesMailExist(MailType::BoardBlocksContractBudget));
    EXPECT_EQ(player._wages, 1'000);

    // The same player and the same offer go through once the user is chairman, so the role alone
    // makes the difference. New talks are opened because the first ones ended blocked.
    User().userRole = UserRole::Chairman;
    ContractNegotiation talks(player);
    EXPECT_EQ(Offer(talks, 50'000, 1'000), State::feeAgreed);
}

// On the last day of July the board still allows a fifth over the budgets, and tomorrow far less.
TEST_F(ContractTalks, ADealTheTalksAcceptLeavesTheClubWithinBothBudgetsTheNextDay)
{
    const struct {
        const char* name;
        float billOverWageBudget; ///< The bill after the deal against the weekly budget.
        int transferBudget;
        int signingOnFee;
        bool agreed;
    } cases[] = {
        {"within both", 0.9f, 5'000'000, 20'000, true},
        {"wage only", 1.15f, 5'000'000, 20'000, false},
        {"fees only", 0.9f, 100'000, 300'000, false},
        {"both", 1.15f, 100'000, 300'000, false},
    };
    for (const auto& c : cases) {
        // The round ends on 1 August, so the date has to go back for each case.
        DateManager::SetDate(Date(2022, 7, 31));
        Player& player = Add(ours, PlayingPosition::CM);
        constexpr int kWage = 20'000;
        FinanceController& books = ours.Finances();
        // His present wage is already in the bill and is replaced by the new one. A bill of
        // 115,000 at a ratio of 1.15 gives a budget of 100,000 a week, which is then stored as a
        // year's sum.
        const int bill = books.GetTotalWageBill(true) - player._wages + kWage;
        books._netWageChanges = 0;
        books._wageBudget = ToInt(bill / c.billOverWageBudget) * Money::kWeeksPerYear;
        SetTransferBudget(c.transferBudget);
        // Both counters start from zero, so a day over the budget found below belongs to this
        // round's deal.
        UserMsgData().DaysOverBudget = UserMsgData().DaysOverTransferBudget = 0;

        ContractNegotiation talks(player);
        const bool agreed = Offer(talks, kWage, c.signingOnFee) == State::feeAgreed;
        EXPECT_EQ(agreed, c.agreed) << c.name;
        EXPECT_EQ(talks.WasBlocked(), !c.agreed) << c.name;

        DateManager::SetDate(Date(2022, 8, 1));
        ours.CheckBudgets(true);
        EXPECT_EQ(UserMsgData().DaysOverBudget, 0) << c.name;
        EXPECT_EQ(UserMsgData().DaysOverTransferBudget, 0) << c.name;
    }
}

// The overspend the talks say the board allows is the daily check's margin, and the deal stands or falls by it.
TEST_F(ContractTalks, TheOverspendTheTalksSayTheBoardAllowsIsWhereItsBlockBegins)
{
    DateManager::SetDate(Date(2022, 8, 10));
    SetTransferBudget(5'000'000);
    FinanceController& books = ours.Finances();
    const float margin = ours.GetBudgetMargin();
    constexpr int kWage = 20'000;
    // Half the margin must pass and one and a half times the margin must fail. Were the margin a
    // tenth and the weekly budget 100,000, the bills would be 105,000 and 115,000 against a limit
    // of 110,000.
    for (const float share : {0.5f, 1.5f}) {
        Player& player = Add(ours, PlayingPosition::CM);
        books._netWageChanges = 0;
        books._wageBudget =
            ToInt((books.GetTotalWageBill(true) - player._wages + kWage) / (1 + share * margin)) * Money::kWeeksPerYear;
        ContractNegotiation talks(player);
        talks.wage.amount = kWage;
        const std::optional<int64_t> allowed = talks.WageOverspendTheBoardAllows();
        ASSERT_TRUE(allowed);
        EXPECT_EQ(*allowed, static_cast<int64_t>(margin * books.GetWeeklyWageBudget()));
        // What is left after the deal is negative when the bill goes over, so the sign is turned
        // to compare it with the allowance.
        const int64_t over = -talks.WageBudgetLeftAfterDeal();
        EXPECT_GT(over, 0);
        EXPECT_EQ(over <= *allowed, share < 1) << share;
        EXPECT_EQ(Offer(talks, kWage, 1'000) == State::feeAgreed, share < 1) << share;
    }
    User().userRole = UserRole::Chairman;
    EXPECT_FALSE(ContractNegotiation(Add(ours, PlayingPosition::CM)).WageOverspendTheBoardAllows());
}

// The same holds for the transfer budget: fees that take it below nothing by less than the board's margin stand, the
// panel and the pages call it allowed, and the next day's check counts no day over.
TEST_F(ContractTalks, TheTransferOverspendTheTalksSayTheBoardAllowsIsWhereItsBlockBegins)
{
    DateManager::SetDate(Date(2022, 8, 10));
    FinanceController& books = ours.Finances();
    const float margin = ours.GetBudgetMargin();
    constexpr int kWage = 20'000, kSigningOnFee = 50'000;
    for (const float share : {0.5f, 1.5f}) {
        Player& player = Add(ours, PlayingPosition::CM);
        books._netWageChanges = 0;
        // Twice the bill after the deal leaves the wage budget out of the matter, so the transfer
        // budget alone decides.
        books._wageBudget = 2 * (books.GetTotalWageBill(true) + kWage) * Money::kWeeksPerYear;
        SetTransferBudget(0);
        ContractNegotiation talks(player);
        talks.wage.amount = kWage;
        talks.signingOnFee.amount = kSigningOnFee;
        talks.term = 3;
        const int64_t fees = -talks.TransferBudgetLeftAfterDeal();
        // The first round's deal is booked and counts as spent in the second. It has to be added
        // to the new fees, because the margin is taken on the whole budget and not on what remains
        // of it.
        const int64_t spent = books._transferBudget - books.GetRemainingTransferBudget(true);
        // With 105,000 spent in all and a margin of a tenth, half the margin gives a budget of
        // 100,000: 5,000 over, with 10,000 allowed.
        books._transferBudget = ToInt(static_cast<double>(spent + fees) / (1 + share * margin));

        const std::optional<int64_t> allowed = talks.TransferOverspendTheBoardAllows();
        ASSERT_TRUE(allowed);
        EXPECT_EQ(*allowed, ours.GetTransferOverspendAllowed());
        EXPECT_EQ(*allowed, ToInt(margin * books._transferBudget));
        const int64_t over = -talks.TransferBudgetLeftAfterDeal();
        EXPECT_GT(over, 0);
        EXPECT_EQ(over <= *allowed, share < 1) << share;
        EXPECT_EQ(Offer(talks, kWage, kSigningOnFee) == State::feeAgreed, share < 1) << share;

        UserMsgData().DaysOverTransferBudget = 0;
        ours.CheckBudgets(true);
        EXPECT_EQ(UserMsgData().DaysOverTransferBudget, 0) << share;
        // Only the agreed deal has been booked, so here the real balance, and not just the
        // forecast, is held against the allowance.
        if (share < 1) {
            EXPECT_LE(-books.GetRemainingTransferBudget(true), ours.GetTransferOverspendAllowed());
        }
    }
    User().userRole = UserRole::Chairman;
    EXPECT_FALSE(ContractNegotiation(Add(ours, PlayingPosition::CM)).TransferOverspendTheBoardAllows());
}

// The talks' own rule lets a staff signing take the bill a quarter past the budget; tomorrow's check allows less.
TEST_F(ContractTalks, AStaffSigningTheTalksAcceptLeavesTheClubWithinItsWageBudgetTheNextDay)
{
    DateManager::SetDate(Date(2022, 7, 31));
    Vacate(StaffType::AssistantManager2);
    FinanceController& books = ours.Finances();
    constexpr int kWage = 20'000;
    const struct {
        Staff& newcomer;
        float billOverWageBudget;
        bool agreed;
    } cases[] = {{Holder(rival, StaffType::Manager), 1.15f, false}, {Holder(third, StaffType::Manager), 0.9f, true}};
    // The refused signing comes first and leaves the post empty for the second. Were the order
    // turned round, the post would be filled before the refusal could be tried.
    for (const auto& c : cases) {
        books._netWageChanges = 0;
        // Nothing is subtracted here, as the newcomer comes from another club and his wage is not
        // yet in the bill.
        books._wageBudget = ToInt((books.GetTotalWageBill(true) + kWage) / c.billOverWageBudget) * Money::kWeeksPerYear;
        ContractNegotiation talks(c.newcomer, StaffType::AssistantManager2);
        EXPECT_EQ(Offer(talks, kWage, 1'000) == State::feeAgreed, c.agreed) << c.billOverWageBudget;
    }
    EXPECT_EQ(ours.GetStaffMember(StaffType::AssistantManager2), &cases[1].newcomer);

    DateManager::SetDate(Date(2022, 8, 1));
    UserMsgData().DaysOverBudget = 0;
    ours.CheckBudgets(true);
    EXPECT_EQ(UserMsgData().DaysOverBudget, 0);
}

// The cost panel's agent's fee and signing-on fee, with any fee to his club, are what the board weighs and what is
// booked, for every kind of contract the talks agree.
TEST_F(ContractTalks, TheFeesTheTalksQuoteAreTheFeesTheBoardWeighsAndTheFeesBooked)
{
    Player& freeAgent = Add(rival, PlayingPosition::CM);
    rival.Squad().ReleasePlayer(freeAgent, false);
    Player& bought = Add(rival, PlayingPosition::CM, 60);
    TransferMarket::PlayerTransferBidMade(bought, 400'000, true, true);
    Player& renewed = Add(ours, PlayingPosition::CM);
    Player& lent = Add(ours, PlayingPosition::CM);
    rival.Squad().Loan(lent, 400, true, false, 0);
    Vacate(StaffType::AssistantManager2);
    Staff& coach = Holder(rival, StaffType::Manager);
    Staff& ourCoach = Holder(ours, StaffType::HeadCoach);
    const struct {
        const char* name;
        // Talks are opened through a function, one case at a time, so that each starts from the
        // budget the deals before it have left.
        std::function<ContractNegotiation()> open;
        int feeToHisClub;
        int wage = 20'000;
    } cases[] = {
        {"a free agent", [&] { return ContractNegotiation(freeAgent); }, 0},
        {"a player from another club", [&] { return ContractNegotiation(bought); }, 400'000},
        {"a player of ours", [&] { return ContractNegotiation(renewed); }, 0},
        // His contract is ours, and we pay for it; it keeps a wage that is not a significant figure.
        {"a player of ours out on loan", [&] { return ContractNegotiation(lent); }, 0, 9'950},
        {"a coach from another club", [&] { return ContractNegotiation(coach, StaffType::AssistantManager2); }, 0},
        {"a coach of ours", [&] { return ContractNegotiation(ourCoach, StaffType::HeadCoach); }, 0},
    };
    for (const auto& c : cases) {
        ContractNegotiation talks = c.open();
        // Offer is not used here because the quote has to be read after the terms are set and
        // before they are accepted.
        while (talks.IsIntro())
            talks.MoveOn();
        talks.wage.amount = c.wage;
        talks.signingOnFee.amount = 30'000;
        talks.term = 2;
        const ContractNegotiation::Costs quoted = talks.GetCosts();
        const int before = ours.Finances().GetRemainingTransferBudget(true);
        // The drop the talks forecast, taken before the deal, is compared below with the drop that
        // really follows it.
        const int64_t weighed = before - talks.TransferBudgetLeftAfterDeal();
        talks.OnAccept();
        // Without an agreement nothing would be booked and the comparisons would mean nothing, so
        // the test stops here.
        ASSERT_EQ(talks.State(), State::feeAgreed) << c.name;
        const int booked = before - ours.Finances().GetRemainingTransferBudget(true);
        EXPECT_EQ(quoted.agentFee + quoted.signingFee + c.feeToHisClub, booked) << c.name;
        EXPECT_EQ(weighed, booked) << c.name;
    }
}

// A caretaker leaves the bill when the post he keeps is filled, and the talks count him gone.
TEST_F(ContractTalks, TheTalksCountTheCaretakerOutOfTheBillThatASigningForHisPostLeaves)
{
    DateManager::SetDate(Date(2022, 7, 31));
    Vacate(StaffType::Manager);
    const Staff& caretaker = Holder(ours, StaffType::Manager);
    ASSERT_TRUE(caretaker.IsCaretaker());
    FinanceController& books = ours.Finances();
    constexpr int kWage = 20'000;
    // The stricter of the two days counts, since the deal must pass today's talks and tomorrow's
    // check.
    const float margin = 1 + std::min(ours.GetBudgetMargin(Date(2022, 7, 31)), ours.GetBudgetMargin(Date(2022, 8, 1)));
    // Within the margin once he has gone, and over it by his wage while he stays.
    const int weekly = static_cast<int>(std::ceil((books.GetTotalWageBill(true) - caretaker._wage + kWage) / margin));
    books._netWageChanges = 0;
    books._wageBudget = weekly * Money::kWeeksPerYear;
    // Proves that the caretaker's wage matters. With a bill of 102,000, of which 2,000 is his, a
    // wage of 20,000 and a margin of 1.2, the weekly budget is 100,000: 120,000 without him just
    // fits, and 122,000 with him does not.
    ASSERT_GT(books.GetTotalWageBill(true) + kWage, margin * weekly);

    Staff& dearer = Holder(rival, StaffType::Manager);
    ContractNegotiation tooDear(dearer, StaffType::Manager);
    // A thousand more than the wage the budget was built for goes over even with the caretaker
    // gone.
    EXPECT_NE(Offer(tooDear, kWage + 1'000, 1'000, 2), State::feeAgreed);
    EXPECT_TRUE(tooDear.WasBlocked());

    // A man paid well under the wage on offer, who asks for the term he wants: only the budgets can stand in the way.
    Staff& newcomer = Holder(third, StaffType::Manager);
    newcomer._wage = kWage / 4;
    ContractNegotiation talks(newcomer, StaffType::Manager);
    EXPECT_EQ(Offer(talks, kWage, 1'000, talks.desiredTerms.min), State::feeAgreed);
    EXPECT_EQ(ours.GetStaffMember(StaffType::Manager), &newcomer);

    DateManager::SetDate(Date(2022, 8, 1));
    UserMsgData().DaysOverBudget = 0;
    ours.CheckBudgets(true);
    EXPECT_EQ(UserMsgData().DaysOverBudget, 0);
}

TEST_F(ContractTalks, ANewAssistantNeedsOneOfTheTwoPostsToBeFree)
{
    // Fills the second assistant's post, so that neither is open when the newcomer is approached.
    ours.Staffing().Hire(Holder(third, StaffType::Manager), 1'000, 0, 2, -1, StaffType::AssistantManager2);
    Staff& newcomer = Holder(rival, StaffType::Manager);
    ContractNegotiation talks(newcomer, StaffType::AssistantManager1);
    EXPECT_EQ(Offer(talks, 500'000, 1'000), State::makeInitialOffer);
    EXPECT_EQ(Warning(),
              ScriptLocalization::FireBeforeHire(StaffController::GetStaffRoleString(StaffType::AssistantManager1)));

    // The talks were opened for the first post, but freeing the second is enough: the same talks
    // go on, and he is given the post that is empty.
    Vacate(StaffType::AssistantManager2);
    EXPECT_EQ(Offer(talks, 500'000, 1'000), State::feeAgreed);
    EXPECT_EQ(ours.GetStaffMember(StaffType::AssistantManager2), &newcomer);
}

} // namespace

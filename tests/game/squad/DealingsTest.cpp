/*
 * Checks what the user may do with players, his own and others', and which words he gets when he
 * may not: approaches, renewals, loans, listing, boosts, treatment, shirt numbers and retraining.
 * The fixture finds a fitting player in the game world, and a test then changes one condition at a
 * time and clicks as the user would. The answer is read from the screen asked for, the current
 * warning, the mail or the player himself. Warnings, bids, the date and the texts are shared
 * state, so helpers clear a warning once it is checked, and tests that change the texts or the
 * language put them back.
 */
#include "game/calendar/DateManager.h"
#include "game/messages/PaidApproach.h"
#include "game/messages/WarningPopUpList.h"
#include "game/squad/PlayerLists.h"
#include "game/squad/dealings/LoanDesk.h"
#include "game/squad/dealings/OwnPlayer.h"
#include "game/squad/dealings/PlayerApproach.h"
#include "game/squad/dealings/Retraining.h"
#include "game/squad/market/TransferMarket.h"
#include "support/ConversationTest.h"
#include "text/Localization.h"
#include "text/ScriptLocalization.h"

namespace {

namespace T = ScriptLocalization;
using OwnPlayer::Perk;

class DealingsTest : public ConversationTest {
protected:
    /// What has to be true for a refusal, and who then says what.
    struct Case {
        // Runs just before the action. What it changes is not undone, so it still holds for the
        // cases that follow.
        std::function<void()> arrange;
        std::string words;
        std::string sender;
        // Whether the warning has to offer a way past the refusal, as an agent's does when he can
        // be paid.
        bool canPay = false;
    };

    DealingsTest()
    {
        // In July the window is open and June's standstill is over, so an approach can go as far
        // as a bid.
        DateManager::SetDate({2022, 7, 10});
        presenter.screens.insert(
            {Screen::Warning, Screen::MakeBid, Screen::PlayerTerms, Screen::LoanAgreement, Screen::PlayerRehab});
    }

    // Finds the first player who gives this response and whom none of the usual obstacles
    // protects: he is not on loan, has England as his country so that no work permit is needed,
    // and is worth less than three times the transfer budget left, which is as far as the board
    // will stretch. What he is depends on the budget at the time of the call. With freeAgent false
    // he belongs to a club other than the user's.
    Player& Somebody(ClubApproachResponse response, bool freeAgent) const
    {
        Player* found = FirstWhere(AllPlayers(), [&](const Player* p) {
            return (freeAgent ? p->IsFreeAgent() : p->GetClub() && p->GetClub() != &club) && !p->IsOnLoan() &&
                   p->_countryID == Country::England && p->GetApproachResponsForRole(&club) == response &&
                   p->GetGenericPlayerValuation() < club.Finances().GetRemainingTransferBudget(true) * 3;
        });
        // A missing player ends the test with this message, so callers can use the reference
        // without a check.
        return found ? *found : throw std::runtime_error("The world has no such player");
    }

    // Compares the warning on show with the one expected and then clears it, so that the next
    // action is judged by its own warning. A failed ASSERT leaves only this helper; the calling
    // test goes on.
    void ExpectWarning(const std::string& words, const std::string& sender, bool canPay = false)
    {
        const WarningEntry* warning = WarningPopUpList::Current();
        ASSERT_TRUE(warning) << words;
        EXPECT_EQ(warning->messageText, words);
        EXPECT_EQ(warning->titleText, sender) << words;
        // Applies in tests that have named the agent beforehand; the others compare the title
        // alone.
        if (sender == agent) {
            EXPECT_EQ(warning->role, T::Agent()) << "an agent is named with his post: " << words;
        }
        EXPECT_EQ(warning->CanBypass(), canPay) << words;
        WarningPopUpList::HardReset();
    }

    /// The cases pile up from the last check to the first, so each also shows that it comes before all the others.
    void ExpectRefusals(void (*action)(Player&), Player& player, const std::vector<Case>& cases)
    {
        // Tests call this after an approach that succeeded, so the screens asked for then must be
        // forgotten for the final check to mean anything.
        presenter.requests.clear();
        for (const Case& refusal : cases) {
            refusal.arrange();
            action(player);
            ExpectWarning(refusal.words, refusal.sender, refusal.canPay);
        }
        // Looked at once after all the cases: a refusal that still opened the bid or the terms
        // would show up here.
        EXPECT_FALSE(presenter.WasAskedFor(Screen::MakeBid) || presenter.WasAskedFor(Screen::PlayerTerms));
    }

    // Brings on the bank's refusal to spend. It also makes the user chairman, so from here on the
    // words come from the adviser and no longer from the board.
    static void FreezeSpending()
    {
        User().userRole = UserRole::Chairman;
        UserMsgData().OverdraftWarningsTriggered = 2;
    }

    // Brings the squad up to its target size, where the check on numbers refuses another player.
    // Once it is full, a further call does nothing. The loop relies on each promotion adding a
    // player.
    void FillSquad() const
    {
        while (club.Squad().GetPlayerCount() < club.Squad().GetTargetSquadSize())
            club.Squad().PromoteYouthPlayer(PlayerRole::Defender, false);
    }

    /// Sets what is left of the transfer budget, fees booked this season included.
    void LeaveOfTheTransferBudget(int left) const
    {
        FinanceController& books = club.Finances();
        // Moves the budget by the difference, so that fees already booked stay in the sum: with
        // 40,000 left and 10,000 wanted, it falls by 30,000. A negative amount works too and
        // leaves the budget overspent.
        books._transferBudget += left - books.GetRemainingTransferBudget(true);
    }

    // His birthday was ten days ago, counted from the current game date, so the date has to be set
    // first.
    static void Age(Player& player, int years) { player._dateOfBirth = Today().AddYears(-years).AddDays(-10); }

    const std::string board = T::The_Board();
    std::string agent; ///< The agent of the player under test, once a test names him.
};

TEST_F(DealingsTest, AnApproachMeetsEachRefusalInItsOrder)
{
    Player& target = Somebody(ClubApproachResponse::Interested, false);
    agent = Utils::GetAgentName(target);
    PlayerApproach::OnClickMakeApproach(target);
    EXPECT_TRUE(presenter.WasAskedFor(Screen::MakeBid));
    // The board's own check, met by a star whom three times what is left of the transfer budget does not cover.
    const auto makeStar = [&] { target._overall = target._potential = 90; };
    const int left = club.Finances().GetRemainingTransferBudget(true);
    const auto [overall, potential] = std::pair{target._overall, target._potential};
    makeStar();
    // The valuation follows the ratings, so the text is composed while he is briefly a star, and
    // his own ratings are put back afterwards. The product is taken in 64 bits, since three times
    // a large budget may not fit an int.
    const std::string beyondBudget = T::BoardBlocksApproachBudgetLeft(
        Utils::GetFormattedCurrency(target.GetGenericPlayerValuation()), Utils::GetFormattedCurrency(left),
        Utils::GetFormattedCurrency(int64_t{kTimesTheTransferBudgetLeft} * left));
    target._overall = overall, target._potential = potential;

    // Takes him out of every comfort at once: a Bolivian at a Spanish club, rated 30. The rating
    // also undoes the star made in the first case.
    const auto needsAPermit = [&] {
        target._countryID = Country::Bolivia;
        target._currentClub = &ClubIn(Country::Spain, 1);
        target._overall = target._potential = 30;
    };
    // Read from the bottom, the list gives the order of the checks: the bank first, the board's
    // stretch on the budget last. The expected words and senders are fixed when the list is built,
    // so the club's name is still that of his first club, although a later case moves him to
    // Spain. The squad's size comes up twice: the board's block on offers hides it from a manager,
    // but a chairman passes that block, meets the size again and hears it from the adviser.
    ExpectRefusals(
        PlayerApproach::OnClickMakeApproach, target,
        {
            {makeStar, beyondBudget, board},
            {[&] { TransferMarket::openPlayerBids[target._pID].numBids = 3; }, T::NotAcceptingOffersForPlayerNow(),
             target.GetClub()->_clubName},
            {[&] { TransferMarket::openPlayerBids[target._pID].state = PlayerBidState::feeAccepted; },
             T::NoInterestInJoiningClubOfYourSize(), agent},
            {[&] { TransferMarket::openPlayerBids[target._pID].state = PlayerBidState::wagesProposed; },
             T::OfferForPlayerPending(), board},
            {[&] { Utils::SetAgentConfidenceInYou(target, 39); }, T::AgentBusy(), agent},
            {[&] { TransferMarket::AddToGlobalTransferHistory(target, Today(), &rival, target.GetClub(), 1); },
             T::NotAcceptingOffersForPlayerNow(), agent},
            {[&] { TransferMarket::AddToTransferHistory(target, Today(), &club, &rival, 1); },
             T::ThanksWontBeRejoiningClub(), agent},
            {[] { UserMsgData().TransferOffersMadeToday = 3; }, T::NoMoreOffersToday(), board},
            {needsAPermit, T::LeagueRulesWorkPermit(), board},
            {[&] { FillSquad(); }, T::BoardBlocksApprochSquadTooBig(), board},
            {[] { UserMsgData().DaysOverTransferBudget = 1; }, T::BoardBlocksOffers(), board},
            {[&] { User().userRole = UserRole::Chairman, FillSquad(); }, T::BoardBlocksApprochSquadTooBig(),
             T::Advisor()},
            {FreezeSpending, T::BankBlockSpend(), T::Advisor()},
        });
}

TEST_F(DealingsTest, ThePlayerTheBoardWontStretchToIsRefusedWithItsRuleAndFiguresAndOnlyTheBankSpeaksOfTheBank)
{
    Player& target = Somebody(ClubApproachResponse::Interested, false);
    const int value = target.GetGenericPlayerValuation();
    // Keeps a tenth of his value, used below, at 3,000 or more, well clear of zero.
    ASSERT_GT(value, 30'000);
    // Divides rounding up, to get the smallest budget that still covers him. At a value of 100,000
    // and a factor of 3 this is 33,334, as 3 times 33,333 falls one short.
    const int justEnough = (value + kTimesTheTransferBudgetLeft - 1) / kTimesTheTransferBudgetLeft;
    LeaveOfTheTransferBudget(justEnough);
    EXPECT_EQ(PlayerApproach::CheckApproach(target), std::nullopt);

    // Each of the board's refusals names his value and the budget's state, in every language.
    for (const int left : {justEnough - 1, value / 10, 0, -1'870}) {
        LeaveOfTheTransferBudget(left);
        EXPECT_EQ(PlayerApproach::CheckApproach(target), Refusal::BeyondTransferBudget) << left;
        for (const std::string_view language : Localization::kLanguages) {
            Localization::SetLanguage(std::string(language));
            PlayerApproach::OnClickMakeApproach(target);
            const WarningEntry* warning = WarningPopUpList::Current();
            ASSERT_TRUE(warning) << language << " " << left;
            const std::string& words = warning->messageText;
            // Asked for afresh, because the fixture's board holds the text of the language in use
            // when the test began.
            EXPECT_EQ(warning->titleText, T::The_Board()) << language;
            // The sign is left out of the search: a budget of -1,870 has to appear in the text as
            // 1,870.
            for (const int64_t figure : {int64_t{value}, int64_t{std::abs(left)}})
                EXPECT_NE(words.find(Utils::GetFormattedCurrency(figure)), std::string::npos)
                    << language << ": " << figure << " in " << words;
            // The limit of three times the budget is looked for only when there is something left
            // to multiply.
            if (left > 0) {
                EXPECT_NE(words.find(Utils::GetFormattedCurrency(int64_t{kTimesTheTransferBudgetLeft} * left)),
                          std::string::npos)
                    << language << ": " << words;
            }
            // A brace left over would be a placeholder that this language's text did not get
            // filled.
            EXPECT_EQ(words.find('{'), std::string::npos) << language << ": " << words;
            EXPECT_NE(words, T::ClubDoesNotHaveFunds()) << language;
            WarningPopUpList::HardReset();
        }
        // The language holds for the whole program, and the check on the adviser's words below,
        // like later tests, expects English.
        Localization::SetLanguage("en-GB");
    }

    // The chairman answers to no board: only the bank can turn him down, and then it says so.
    User().userRole = UserRole::Chairman;
    EXPECT_EQ(PlayerApproach::CheckApproach(target), std::nullopt);
    // Puts the balance below three times the threshold and the overdraft limit together, so that
    // the bank refuses even a chairman.
    club.Finances()._balance = -club.Finances().GetThreshold() * 3 - User().GetOverDraftLimit();
    PlayerApproach::OnClickMakeApproach(target);
    ExpectWarning(T::ClubDoesNotHaveFunds(), T::Advisor());
}

TEST_F(DealingsTest, ALeaguesLimitOnForeignersIsExplainedWithItsFigures)
{
    using enum Utils::ForeignPlayerPolicy;
    Player& target = *rival.Squad().GetPlayers().front();
    target._countryID = Country::Bolivia;
    // A squad of 15, all made foreign below, supplies the 15 in the expected texts and exceeds the
    // limits of 6, 8 and 10.
    club.Squad().allPlayers.resize(15);
    for (Player* player : club.Squad().GetPlayers())
        player->_countryID = Country::Bolivia;
    const std::map<Utils::ForeignPlayerPolicy, std::string> explanations = {
        {Min12NationalPlayers, T::LocalPlayerRules()},   {Max6NonEU, T::LeagueRulesNonEu(15, 6)},
        {Max8NonEU, T::LeagueRulesNonEu(15, 8)},         {Max8Foreign, T::LeagueRulesNoForeign(15, 8)},
        {Max10Foreign, T::LeagueRulesNoForeign(15, 10)},
    };
    for (const Country country : PlayerLists::kNations) {
        club._countryID = country;
        // A country whose policy has no entry in the map is passed over, so no warning is expected
        // there.
        if (const auto rule = explanations.find(Utils::GetLeagueForeignPolicy(country)); rule != explanations.end()) {
            PlayerApproach::OnClickMakeApproach(target);
            ExpectWarning(rule->second, board);
        }
    }
}

TEST_F(DealingsTest, AFreeAgentWhoNeedsPersuadingTalksOnceHisAgentIsPaid)
{
    Player& target = Somebody(ClubApproachResponse::Persuadable, true);
    PlayerApproach::OnClickMakeApproach(target);
    ExpectWarning(T::NoInterestInJoiningClubOfYourSize(), Utils::GetAgentName(target), true);

    // Payment turns the refusal above into a talk. There is no club to bid to, so it goes straight
    // to the terms, and resuming the approach uses up the flag, which must not carry over to
    // another player.
    User().AddPaidToApproachPlayerStaff(target._pID);
    PaidApproach::SetupPaidForBid = true;
    PlayerApproach::ResumePaidApproach(target);
    EXPECT_TRUE(presenter.WasAskedFor(Screen::PlayerTerms));
    EXPECT_FALSE(PaidApproach::SetupPaidForBid);

    // Payment buys the agent's goodwill and nothing more: after three bids the player is
    // unavailable all the same.
    TransferMarket::openPlayerBids[target._pID].numBids = 3;
    EXPECT_EQ(PlayerApproach::CheckApproach(target), Refusal::NotAvailable);
}

TEST_F(DealingsTest, ARenewalMeetsEachRefusalInItsOrder)
{
    Player& player = *FirstWhere(club.Squad().GetPlayers(), [](const Player* p) {
        return p->IsPlayerAttractedToNewContract() && !p->GetWontRenewContract();
    });
    agent = Utils::GetAgentName(player);
    // The last day on which a renewal is open: 569 days to run are accepted, and the 570 of the
    // first case below are too many.
    player._contractEndDate = Today().AddDays(19 * 30 - 1);
    PlayerApproach::OnClickRenewContract(player);
    EXPECT_TRUE(presenter.WasAskedFor(Screen::PlayerTerms));

    // Payment works here in both directions. A retiring player's agent can be paid, which lifts
    // his refusal and brings back the one about the years left; the next case takes the payment
    // away again, so that a rating of 90 makes the player uninterested.
    ExpectRefusals(
        PlayerApproach::OnClickRenewContract, player,
        {
            {[&] { player._contractEndDate = Today().AddDays(19 * 30); }, T::ThanksForInterestFewYearsLeft(), agent},
            {[&] { player._retiring = true; }, T::ThanksForInterestClientLeaveEndOfDeal(), agent, true},
            {[&] { User().AddPaidToApproachPlayerStaff(player._pID); }, T::ThanksForInterestFewYearsLeft(), agent},
            {[&] { User().ResetPaidToApproachPlayerStaff(), player._overall = player._potential = 90; },
             T::ThanksForInterestClientNotInterested(), agent},
            {[] { UserMsgData().DaysOverBudget = 1; }, T::BoardBlocksOffers(), board},
            {FreezeSpending, T::BankBlockSpend(), T::Advisor()},
            {[] {
                 // As the last case it shows that the June standstill is checked before everything
                 // else, even the bank's freeze, which is still in force.
                 DateManager::SetDate({2023, 6, 5});
             },
             T::NoTransactions(), T::Advisor()},
        });
}

TEST_F(DealingsTest, InterestIsRegisteredOnlyWhileTheWindowIsShut)
{
    Player& target = Somebody(ClubApproachResponse::Interested, false);
    // Will not renew, is not retiring and has a deal ending in June: a player who could be signed
    // ahead of time, so that the date alone decides between an approach and mere interest.
    target._wontRenew = true;
    target._retiring = false;
    target._contractEndDate = {2023, 6, 30};
    DateManager::SetDate({2023, 1, 31});
    EXPECT_EQ(PlayerApproach::NextStep(target), PlayerApproach::Step::MakeApproach);

    DateManager::SetDate({2023, 2, 1});
    // One day after the window shuts, the same click registers interest and puts him on the
    // shortlist. A second click takes the interest back.
    PlayerApproach::OnClickMakeApproach(target);
    EXPECT_TRUE(TransferMarket::HasInterest(target) && TransferMarket::IsShortlisted(target));
    PlayerApproach::OnClickMakeApproach(target);
    EXPECT_FALSE(TransferMarket::HasInterest(target));
}

TEST_F(DealingsTest, TheMarketPromisesFreeAgentsOnlyWhenTheyCanSign)
{
    Player& freeAgent = Somebody(ClubApproachResponse::Interested, true);
    // June stands for the time when nobody signs; September and February lie outside the window
    // but leave free agents open. The note to the user and the actual rule must agree on all three
    // days.
    for (const Date day : {Date{2022, 6, 7}, Date{2022, 9, 10}, Date{2023, 2, 1}}) {
        DateManager::SetDate(day);
        const bool promised = PlayerApproach::WindowNote().find("Free agents can sign") != std::string::npos;
        EXPECT_EQ(promised, PlayerApproach::CanApproach(freeAgent)) << day.Month();
        EXPECT_EQ(promised, day.Month() != 6) << day.Month();
    }
}

TEST_F(DealingsTest, ALoanNeedsAStyleThatSuitsAndAFreePlace)
{
    Player& target = Somebody(ClubApproachResponse::Interested, false);
    Manager().preferredPlayStyle = Index(PlayStyle::Direct);
    // Against a manager who prefers Direct, Possession makes the player decline, while Counter is
    // close enough for the loan to go ahead.
    target._preferredPlaystyle = Index(PlayStyle::Possession);
    PlayerApproach::OnClickLoanPlayer(target);
    EXPECT_EQ(Said(), MessageType::LoanApproachDeclined);
    target._preferredPlaystyle = Index(PlayStyle::Counter);
    PlayerApproach::OnClickLoanPlayer(target);
    EXPECT_TRUE(presenter.WasAskedFor(Screen::LoanAgreement));

    // With five of the squad on loan there is no place left, even for the player whose loan was
    // just open to agreement.
    for (int i = 0; i < 5; ++i)
        SquadPlayer(i)._transferState = Player::TransferState::OnLoan;
    PlayerApproach::OnClickLoanPlayer(target);
    ExpectWarning(T::MaxThreeLoanPlayers(), T::UnableToLoan());
}

TEST_F(DealingsTest, OnlyTheUsersOwnSettledPlayersCanBeListedOrLent)
{
    Player& theirs = *rival.Squad().GetPlayers().front();
    Player& ours = SquadPlayer();
    ours._retiring = theirs._retiring = false;
    // Both get the same history, 91 days into a contract and not retiring, so that ownership is
    // the one difference between them.
    ours._contractStartDate = theirs._contractStartDate = Today().AddDays(-91);
    OwnPlayer::OnTransferList(theirs);
    EXPECT_FALSE(theirs.IsTransferListed());
    EXPECT_EQ(OwnPlayer::OnLoan(theirs), OwnPlayer::LoanMove::None);

    OwnPlayer::OnTransferList(ours);
    EXPECT_TRUE(ours.IsTransferListed());
    OwnPlayer::OnTransferList(ours);
    EXPECT_TRUE(!ours.IsTransferListed() && MailManager::DoesMailExist(MailType::TransferListRemoval));

    // With 18 players left the squad is too small to lose one, so the request is turned down by
    // mail and he stays off the list.
    club.Squad().allPlayers.resize(18);
    OwnPlayer::OnTransferList(ours);
    EXPECT_TRUE(!ours.IsTransferListed() && MailManager::DoesMailExist(MailType::TransferListBlocked));
    ours._contractStartDate = Today().AddDays(-90);
    EXPECT_FALSE(OwnPlayer::CanList(ours));
}

TEST_F(DealingsTest, ALentPlayerIsWatchedButCannotBeMadeCaptain)
{
    Player& loanee = *FirstWhere(club.Squad().GetPlayers(), [](const Player* p) { return !p->IsCaptain(); });
    // Asked before he is lent, so that the refusals after the loan can be put down to the loan
    // itself.
    EXPECT_TRUE(OwnPlayer::IsOnOffer(Perk::Captain, loanee));
    User().AddLoanOffer(loanee, rival, 1, 0, 0, 0);
    const LoanDesk::Offer offer = LoanDesk::OpenOffers().at(0);
    // The length passed as 1 comes out as six months, and the wage is worked out for the offer
    // even though the last three arguments are zero.
    EXPECT_EQ(offer.Months(), 6);
    EXPECT_GT(User().loanOffers.at(0).baseWage, 0);
    LoanDesk::OnAccept(offer);
    ASSERT_EQ(loanee.GetClub(), &rival);

    EXPECT_FALSE(OwnPlayer::Buy(Perk::Captain, loanee) || OwnPlayer::Buy(Perk::PenaltyTaker, loanee));
    User().AddLoanedPlayerMatchData(loanee, {.minutesPlayed = 0, .rating = 1});
    EXPECT_EQ(LoanDesk::PlayersOnLoan().at(0).averageRating, std::nullopt) << "an unplayed match has no rating";
    User().AddLoanedPlayerMatchData(loanee, {.minutesPlayed = 90, .goals = 1, .rating = 8});
    User().AddLoanedPlayerMatchData(loanee, {.minutesPlayed = 30, .rating = 6});
    const LoanDesk::Spell spell = LoanDesk::PlayersOnLoan().at(0);
    // The unplayed match counts as a game but not towards the rating: (8 + 6) / 2 = 7. Matches
    // weigh the same whatever their minutes; by minutes it would be (8 x 90 + 6 x 30) / 120 = 7.5.
    EXPECT_EQ(std::tuple(spell.games, spell.minutes, spell.averageRating), std::tuple(3, 120, std::optional(7.0f)));

    EXPECT_EQ(OwnPlayer::OnLoan(loanee), OwnPlayer::LoanMove::Recalled);
    EXPECT_TRUE(LoanDesk::PlayersOnLoan().empty());
}

TEST_F(DealingsTest, ALentPlayersGameCountsAtMostTheNinetyMinutesTheLoanWatchHoldsPossible)
{
    Player& loanee = *FirstWhere(club.Squad().GetPlayers(), [](const Player* p) { return !p->IsCaptain(); });
    User().AddLoanOffer(loanee, rival, 1, 0, 0, 0);
    LoanDesk::OnAccept(LoanDesk::OpenOffers().at(0));
    ASSERT_EQ(loanee.GetClub(), &rival);

    // Start, end and duration are in seconds. An end of -1 means that he stayed on to the finish,
    // a start of -1 that he never came on.
    struct Case {
        int start, end, duration, minutes;
    };
    int minutes = 0;
    // A minute begun counts as played: from 3,600 to 5,580 are 1,980 seconds, 33 full minutes, and
    // give 34; 1,800 seconds give 31. The whole game would come to 91, or 94 with the added time,
    // and is held at 90.
    for (const Case& each : {Case{0, -1, 5400, 90}, // the whole game
                             {0, -1, 5580, 90},     // and three minutes added on
                             {3600, -1, 5580, 34},  // on for the last half hour and the added time
                             {0, 1800, 5400, 31},   // off after half an hour
                             {-1, -1, 5400, 0}}) {  // left on the bench
        // The same player serves for all cases, so the last match is cleared before its times are
        // set.
        loanee.ClearLastMatchStats();
        loanee._lastClubMatchStartTime = each.start;
        loanee._lastMatchStats._endTime = each.end;
        loanee.UpdateLoanPlayerStats(false, each.duration);
        EXPECT_EQ(User().loanedPlayerData.at(0).matchStats.back().minutesPlayed, each.minutes) << each.start;
        minutes += each.minutes;
    }
    const LoanDesk::Spell spell = LoanDesk::PlayersOnLoan().at(0);
    EXPECT_EQ(std::tuple(spell.games, spell.minutes), std::tuple(5, minutes));
}

TEST_F(DealingsTest, BoostsAreForThoseWhoNeedThemAndNeverInJune)
{
    Player& player = SquadPlayer();
    // Counted from 10 July, this makes him born on 30 June 2002, so he has just turned 20 on the
    // June day tried below.
    Age(player, 20);
    player._cumulativeGrowth = 0.5f;
    player._fitness = player._matchSharpness = player._morale = player._behaviour = 45;
    constexpr Perk kBoosts[] = {Perk::Fitness, Perk::Sharpness, Perk::Morale, Perk::Behaviour, Perk::Growth};
    DateManager::SetDate({2022, 6, 30});
    // June goes first, while nothing has been bought yet: a refusal now is due to the date and not
    // to a boost already taken.
    for (const Perk boost : kBoosts)
        EXPECT_FALSE(OwnPlayer::Buy(boost, player)) << Index(boost);
    DateManager::SetDate({2022, 7, 1});
    // A boost sells once and is then no longer on offer. Growth comes last in the list, so its
    // confirmation is the last message said.
    for (const Perk boost : kBoosts) {
        EXPECT_TRUE(OwnPlayer::Buy(boost, player)) << Index(boost);
        EXPECT_FALSE(OwnPlayer::IsOnOffer(boost, player)) << Index(boost);
    }
    EXPECT_EQ(Said(), MessageType::GrowthBoostConfirmed);
}

TEST_F(DealingsTest, AClinicTreatsTheLongInjuredItselfAndSaysSoThroughTheFormatter)
{
    const Localization::Texts english = Localization::TextsOf("en-GB");
    Localization::Texts braced = english;
    // A formatter turns doubled braces into single ones, so the warning reads {M} only if the text
    // has gone through it.
    braced["MedicalRehabWarning"] = "{{M}}";
    Localization::ReplaceTexts("en-GB", braced);

    Player& player = *club.Squad().GetPlayers().front();
    player._injuryIndex = 0;
    player._fitness = 10;
    ASSERT_GT(player.GetEstimatedDaysLeftUntilRecovery(), 2);
    club._medicalLevel = 4;
    OwnPlayer::OnClickInjuredPlayer(player);
    EXPECT_TRUE(presenter.WasAskedFor(Screen::PlayerRehab));
    EXPECT_EQ(WarningPopUpList::Current(), nullptr);
    // One level higher the clinic sees to him itself, so the user gets the board's warning where
    // he had the rehabilitation screen before.
    club._medicalLevel = 5;
    OwnPlayer::OnClickInjuredPlayer(player);
    ExpectWarning("{M}", board);

    // The texts are shared by the whole program, so later tests would otherwise read the altered
    // one.
    Localization::ReplaceTexts("en-GB", english);
}

TEST_F(DealingsTest, WhoeverLosesHisShirtGetsAFreeOne)
{
    Player& holder = SquadPlayer(12);
    const int number = holder._shirtNumber;
    // Giving him the number he already wears must leave it alone and not count as a clash with
    // himself.
    OwnPlayer::OnSetShirtNumber(holder, number);
    EXPECT_EQ(holder._shirtNumber, number);
    OwnPlayer::OnSetShirtNumber(SquadPlayer(13), number);
    EXPECT_EQ(SquadPlayer(13)._shirtNumber, number);
    // The former holder's number has to occur once among those in use. Had he kept the old one, it
    // would occur twice; the same goes for a new one that belongs to somebody else.
    EXPECT_EQ(std::ranges::count(club.Squad().GetUsedShirtNumbers(), holder._shirtNumber), 1);
}

TEST_F(DealingsTest, RetrainingIsPricedByAgeAndSellsOnlyWhatIsOffered)
{
    User()._coins = 100'000;
    // Wanted is a player whose first option is empty and whose second is filled, so that the same
    // man can show a refused and a granted purchase.
    Player& player = *FirstWhere(AllPlayers(), [](const Player* p) {
        const auto options = p->GetPotentialPositions();
        return p->GetClub() && options[0].position == PlayingPosition::Count &&
               options[1].position != PlayingPosition::Count;
    });
    // The first option costs a fifth more than the second: 3,000 becomes 3,600, and 1,999 becomes
    // 2,398.8, rounded to 2,399. The loop leaves him at 35, so the purchase below costs 20,000.
    for (const auto [age, first, second] :
         {std::array{17, 2'399, 1'999}, {18, 3'600, 3'000}, {26, 13'200, 11'000}, {35, 24'000, 20'000}}) {
        Age(player, age);
        EXPECT_EQ(Retraining::GetRetrainingCost(player, 0), first);
        EXPECT_EQ(Retraining::GetRetrainingCost(player, 1), second);
    }
    EXPECT_FALSE(Retraining::Buy(player, 0));
    EXPECT_TRUE(Retraining::Buy(player, 1));
    EXPECT_FALSE(Retraining::Buy(player, 1));
    // 100,000 less a single 20,000: neither the empty option nor the repeated purchase took any
    // coins.
    EXPECT_EQ(User()._coins, 80'000);
    EXPECT_EQ(User().GetPlayerRetrainingTimer(player._pID)->countdown, 90);
}

} // namespace

// Interest bought from a player who is not drawn to the club wears the colour of no interest, and no colour beyond it.
TEST_F(DealingsTest, InterestBoughtFromAReluctantPlayerShowsInTheColourOfNoInterest)
{
    const Colour none = Somebody(ClubApproachResponse::NotInterested, true).GetAttractedColour(&club);
    Player& reluctant = Somebody(ClubApproachResponse::Persuadable, true);
    User().AddPaidToApproachPlayerStaff(reluctant._pID);
    ASSERT_EQ(reluctant.GetApproachResponsForRole(&club), ClubApproachResponse::Interested);
    // Payment has changed his answer but not the club's appeal, which still lies below his rating.
    // That gap is what the colour would otherwise run past its end with.
    ASSERT_LT(reluctant.GetAttractiveness(&club), reluctant.GetRoundedOverllRatingWithPotential());
    const Colour bought = reluctant.GetAttractedColour(&club);
    // Compared channel by channel with a small tolerance, since the two colours may be reached by
    // different floating-point steps.
    for (const auto& [channel, expected] : {std::pair{bought.r, none.r}, {bought.g, none.g}, {bought.b, none.b}})
        EXPECT_NEAR(channel, expected, 1e-6f);
    // Real interest must look different, or the match above would hold for a colour that never
    // changes.
    EXPECT_NE(Somebody(ClubApproachResponse::Interested, true).GetAttractedColour(&club), none);
}

/*
 * Exercises how clubs fill staff posts, from vacancy to signed contract. A club's
 * ProcessSearchRequests opens a request for a vacant post, StaffTransferMarket::ProcessSearches
 * gathers applicants over several passes, the next ProcessSearchRequests picks one and makes an
 * offer, and ProcessOffers settles it. Requests and offers live in StaffTransferMarket's static
 * state while fees are withheld in each club's finances, so tests check both after every outcome.
 * Approaches for the user's own staff go through mails, and the user's own vacancies advance
 * through ProcessStaffActions.
 */
#include "game/messages/mail/OpenedMail.h"
#include "game/messages/news/Newspaper.h"
#include "game/squad/market/MarketTest.h"

#include <utility>

using enum StaffType;

class StaffMarketTest : public MarketTest {
protected:
    /// Has the club pick the person from among its applicants, and returns its search.
    std::shared_ptr<StaffSearchRequest> Approach(Club* club, Staff& staff, StaffType role)
    {
        // The first pass opens the request that the next line looks up. The role must be vacant at
        // the club, because the result is used without a null check.
        club->Staffing().ProcessSearchRequests();
        auto search = StaffTransferMarket::DoesRequestExistForClub(*club, role);
        // Puts the request by hand into the state it has once applicants are found, which skips
        // the passes of ProcessSearches and leaves the club exactly one person to choose.
        search->_applicants = {StaffKeyPair(staff)};
        search->_active = false;
        search->_stage = TransferStage::ApplicantsFound;
        // This pass acts on the applicant: the request ends up at OfferMade, or back at Searching
        // if the approach fails at once. The caller reads the outcome from the returned pointer.
        club->Staffing().ProcessSearchRequests();
        return search;
    }

    // Describes a club after a failed approach: it looks again, has noted this one person as a
    // refusal, and has its fee back. The last check expects zero, so it suits only a club with no
    // other money withheld.
    static void ExpectSearchingAgain(const StaffSearchRequest& search, const Staff& without)
    {
        EXPECT_EQ(search._stage, TransferStage::Searching);
        EXPECT_TRUE(search._active);
        EXPECT_THAT(search._rejectees, testing::ElementsAre(without._staffID));
        EXPECT_EQ(search._requestee->Finances()._witheldTransfer, 0);
    }

    // Runs the daily staff work of the user's club without moving the date, so what these tests
    // wait for is counted in passes. Use Wait where the calendar matters.
    void PassUsersDays(int days)
    {
        while (days-- > 0)
            mine->Staffing().ProcessStaffActions(true);
    }
};

TEST_F(StaffMarketTest, AVacancyCollectsApplicantsOnItsFourthPassAndTheBestOneIsHired)
{
    for (int count = 0; count < 14; ++count)
        AddStaff(Manager, 58);
    Staff& best = AddStaff(Manager, 59);
    // Far beyond the club's level, he must not take first place from the man rated 59.
    AddStaff(Manager, 90);
    rival->Staffing().ProcessSearchRequests();
    const auto search = StaffTransferMarket::DoesRequestExistForClub(*rival, Manager);
    for (int pass = 0; pass < 3; ++pass)
        StaffTransferMarket::ProcessSearches();
    EXPECT_THAT(search->_applicants, testing::IsEmpty());

    StaffTransferMarket::ProcessSearches();
    // Sixteen managers are free, but the list holds ten.
    ASSERT_EQ(search->_applicants.size(), 10u);
    EXPECT_EQ(search->_applicants[0]._staff, &best);

    // Closes the club's other vacancies so that only the manager's post can produce an offer.
    // Otherwise another post might leave an entry in ActiveOffers, which has to be empty at the
    // end.
    for (StaffType other : {AssistantManager1, HeadCoach, AcademyManager, U23Manager, AssistantManager2})
        StaffTransferMarket::RemoveSearchRequest(StaffTransferMarket::DoesRequestExistForClub(*rival, other));
    rival->Staffing().ProcessSearchRequests();
    StaffTransferMarket::ProcessOffers();
    EXPECT_EQ(rival->GetManager(), &best);
    // In numbers: 15,600 plus 1,040 makes 16,640, which becomes a round 17,000.
    EXPECT_EQ(best._wage, 17'000); // 7.8 % of 200,000, and a fifteenth more for the wait.
    EXPECT_FALSE(StaffTransferMarket::DoesRequestExistForClub(*rival, Manager));
    EXPECT_THAT(StaffTransferMarket::ActiveOffers, testing::IsEmpty());
}

TEST_F(StaffMarketTest, ApplicantsOfTheClubsCountryComeInTheOrderOfTheListWhateverTheirRatings)
{
    // Enough people from far away to fill the first places of the list, then the club's countrymen, whose ratings go
    // up and down within the band, and a better free agent at the end, who applies first.
    for (int count = 0; count < 70; ++count)
        AddStaff(Manager, 58)._countryID = Country::Brazil;
    std::vector<Staff*> countrymen;
    // Alternating ratings make the two possible orders differ: sorted by rating the 58s would
    // lead, whereas list order gives 57, 58, 57.
    for (const int rating : {57, 58, 57, 58, 57})
        countrymen.push_back(&AddStaff(Manager, rating));
    Staff& best = AddStaff(Manager, 59);
    rival->Staffing().ProcessSearchRequests();
    const auto search = StaffTransferMarket::DoesRequestExistForClub(*rival, Manager);
    for (int pass = 0; pass < 4; ++pass)
        StaffTransferMarket::ProcessSearches();

    ASSERT_EQ(search->_applicants.size(), 10u);
    EXPECT_EQ(search->_applicants[0]._staff, &best);
    // Place 0 belongs to the free agent rated 59, hence the shift by one. Only the first three
    // countrymen are checked.
    for (int place = 1; place <= 3; ++place)
        EXPECT_EQ(search->_applicants[place]._staff, countrymen[place - 1]) << place;
}

TEST_F(StaffMarketTest, AClubThatFindsNobodyAtItsLevelSignsAFreeAgentAboveItWithinFourWeeks)
{
    // Too good for the club's appeal, but keen: managing is what he wants to do.
    Staff& keen = AddStaff(Manager, 75);
    Staff& former = AddStaff(Manager, 75);
    // The one difference between the two men: this one's last club is the club that is searching,
    // so he must still be free at the end.
    former._lastClub = rival->_clubID;
    // Guards the premise. With the club rated 60 the first limit is 1.1 * 60 + 2 = 68, so the
    // lower of the two is at most 68 and a manager rated 75 lies above it.
    ASSERT_GT(keen.GetRatingForRole(Manager),
              std::min(1.1f * rival->GetClubRating() + 2, rival->GetClubAttractiveness()));

    rival->Staffing().ProcessSearchRequests();
    for (StaffType other : {AssistantManager1, HeadCoach, AcademyManager, U23Manager, AssistantManager2})
        StaffTransferMarket::RemoveSearchRequest(StaffTransferMarket::DoesRequestExistForClub(*rival, other));
    const auto search = StaffTransferMarket::DoesRequestExistForClub(*rival, Manager);
    // The searches run on two days in three, the offers on the third.
    int day = 1;
    // Stops on the day the post is filled. The increment still runs once more, which is why the
    // message below prints day - 1.
    for (; day <= 28 && !StaffController::IsReal(rival->GetManager()); ++day) {
        if (day % 3 == 0) {
            StaffTransferMarket::ProcessOffers();
        } else {
            StaffTransferMarket::ProcessSearches();
            rival->Staffing().ProcessSearchRequests();
        }
        // Day 21 is an offers day, so this reads the stage just after ProcessOffers: the request
        // must not have moved past searching by then.
        if (day == 21) {
            EXPECT_EQ(search->_stage, TransferStage::Searching)
                << "He is heard only once the club has looked for three weeks";
        }
    }
    EXPECT_EQ(rival->GetManager(), &keen) << "after " << day - 1 << " days";
    EXPECT_TRUE(former.IsFreeAgent());
}

TEST_F(StaffMarketTest, AClubThatCannotPayTheReleaseOfAnyoneAtItsLevelSignsAFreeAgentBelowIt)
{
    // The club rates 60: at its lowest sights it looks at managers rated 46.8 to 54, so the one in work is of its
    // level and the free agent is below it.
    ASSERT_EQ(rival->GetClubRating(), 60);
    Staff& inWork = Employ(holding, Manager, 50);
    Staff& free = AddStaff(Manager, 40);
    constexpr int kMoreThanHisRelease = 20'000'000;

    // Same two candidates, two budgets: with nothing to spend the club has to take the free agent,
    // with ample money it signs the man in work.
    for (const int budget : {0, kMoreThanHisRelease}) {
        SCOPED_TRACE(budget);
        FinanceController& finances = rival->Finances();
        // Moves the budget by the difference, because what remains need not equal the field
        // itself. With 5,000,000 remaining and a target of 0, the field drops by 5,000,000.
        finances._transferBudget += budget - finances.GetRemainingTransferBudget(true);
        rival->Staffing().ProcessSearchRequests();
        for (StaffType other : {AssistantManager1, HeadCoach, AcademyManager, U23Manager, AssistantManager2})
            StaffTransferMarket::RemoveSearchRequest(StaffTransferMarket::DoesRequestExistForClub(*rival, other));
        // All three steps run on each day here, as this test is about who is signed and not when.
        // Forty days is only an upper limit.
        for (int day = 0; day < 40 && !StaffController::IsReal(rival->GetManager()); ++day) {
            StaffTransferMarket::ProcessSearches();
            rival->Staffing().ProcessSearchRequests();
            StaffTransferMarket::ProcessOffers();
        }
        EXPECT_EQ(rival->GetManager(), budget ? &inWork : &free);
        // Empties the post and clears the requests held by both the club and the market, so that
        // the second budget starts from a fresh vacancy.
        rival->Staffing().Fire(rival->GetManager(), false, false, false);
        rival->Staffing().ClearSearchRequests();
        StaffTransferMarket::ClearSearchRequests();
    }
}

TEST_F(StaffMarketTest, AClubTurnedDownByTheOnlyManInWorkAtItsLevelSignsAFreeAgent)
{
    // In the club's sights once they have fallen for three weeks, but no offer it makes could take him from a club
    // rated 25 above it. Once he has turned it down he still stands on its list of people in work, and brings it
    // nobody: the club hears from the free agents below its sights.
    holding->_clubRating = 85;
    Staff& settled = Employ(holding, Manager, 50, 8'000);
    Staff& free = AddStaff(Manager, 40);

    rival->Staffing().ProcessSearchRequests();
    for (StaffType other : {AssistantManager1, HeadCoach, AcademyManager, U23Manager, AssistantManager2})
        StaffTransferMarket::RemoveSearchRequest(StaffTransferMarket::DoesRequestExistForClub(*rival, other));
    const auto search = StaffTransferMarket::DoesRequestExistForClub(*rival, Manager);
    for (int day = 0; day < 60 && !StaffController::IsReal(rival->GetManager()); ++day) {
        if (day % 3 == 0) {
            StaffTransferMarket::ProcessOffers();
        } else {
            StaffTransferMarket::ProcessSearches();
            rival->Staffing().ProcessSearchRequests();
        }
    }
    // Exactly one entry: he refused once and was not written down again on later passes, although
    // he stayed in the club's range.
    EXPECT_THAT(search->_rejectees, testing::ElementsAre(settled._staffID));
    EXPECT_EQ(rival->GetManager(), &free);
    EXPECT_EQ(holding->GetManager(), &settled);
}

TEST_F(StaffMarketTest, AHeadCoachsPostThatNobodyWantsGoesToTheBestManTheClubCanPayOnItsTwentyEighthDayEmpty)
{
    // With every other post filled, the head coach's is the only one that can attract these men.
    for (StaffType filled : {Manager, AssistantManager1, AcademyManager, U23Manager, AssistantManager2})
        Employ(rival, filled, 60);
    // Managing is what they want to do, and the club is not one whose head coach they would be.
    const auto wouldRatherManage = [&](int coaching) -> Staff& {
        // Creates a manager whose first two attributes stay fixed while the fourth varies. The
        // fourth raises his rating as head coach, which the assertions below rely on.
        Staff& man = AddStaff(Manager, 40);
        man._attribute1 = 70;
        man._attribute2 = 60;
        man._attribute4 = coaching;
        return man;
    };
    Staff& weaker = wouldRatherManage(40);
    Staff& chosen = wouldRatherManage(48);
    Staff& former = wouldRatherManage(60);
    former._lastClub = rival->_clubID;
    // Guards the premise: he would refuse the post in the ordinary way, so a hire can only come
    // from the rule for posts left empty too long. The next two lines fix the order weaker,
    // chosen, former; the best of them is ruled out by his last club.
    ASSERT_FALSE(chosen.WillStaffAcceptRoleFromClub(HeadCoach, rival));
    ASSERT_LT(weaker.GetRatingForRole(HeadCoach), chosen.GetRatingForRole(HeadCoach));
    ASSERT_LT(chosen.GetRatingForRole(HeadCoach), former.GetRatingForRole(HeadCoach));

    // Noted before the first pass, to be compared with the date the request still carries after
    // the restart on day 20.
    const Date fellEmpty = Today();
    for (int day = 0; day < 40; ++day) {
        SCOPED_TRACE(day);
        if (day == 20) {
            // The season ends: every search is cleared, and the club's starts again still counting the days.
            StaffTransferMarket::ProcessOffers();
            // The restart sets the request's own day count to zero but keeps the date the post
            // fell empty. If that date were lost, four weeks from day 20 would mean day 48, beyond
            // the end of this loop.
            StaffTransferMarket::ClearSearchRequests();
            rival->Staffing().StartSearchesAfresh();
            const auto search = StaffTransferMarket::DoesRequestExistForClub(*rival, HeadCoach);
            ASSERT_TRUE(search);
            EXPECT_EQ(search->_totalDays, 0);
            EXPECT_EQ(search->_postEmptySince, fellEmpty);
        }
        if (day % 3 == 0)
            StaffTransferMarket::ProcessOffers();
        else
            StaffTransferMarket::ProcessSearches();
        rival->Staffing().ProcessSearchRequests();
        // Day 28 is a search day (28 % 3 is 1), so the appointment has to be complete without
        // waiting for ProcessOffers.
        EXPECT_EQ(rival->Staffing().GetRealStaffMember(HeadCoach), day < 28 ? nullptr : &chosen);
        // The wait is measured from a date, so the calendar must move along with the passes.
        Wait(1);
    }
    EXPECT_TRUE(weaker.IsFreeAgent());
    EXPECT_TRUE(former.IsFreeAgent());
}

TEST_F(StaffMarketTest, OnlyComfortableClubsAdvertiseTheExtraPosts)
{
    Employ(rival, AssistantManager1, 60);
    rival->_tier = 2;
    // Sets the club's financial health before asking. A higher number means worse health: the
    // second assistant is sought up to 2, the under-23 manager up to 3.
    const auto advertises = [&](StaffType role, int health) {
        rival->Finances()._financialHealth = health;
        return StaffController::ContinueSearchRequestForStaffAtClub(role, *rival);
    };
    EXPECT_TRUE(advertises(AssistantManager2, 2));
    EXPECT_FALSE(advertises(AssistantManager2, 3));
    EXPECT_TRUE(advertises(U23Manager, 3));
    EXPECT_FALSE(advertises(U23Manager, 4));
    EXPECT_FALSE(advertises(Physiotherapist, 1));
    // From here only the calendar can turn the answer: health 1 is better than the 3 that was
    // enough above, yet the under-23 post is no longer advertised. The head coach is still sought
    // even at health 5.
    DateManager::SetDate(Date(2024, 6, 21));
    EXPECT_FALSE(advertises(U23Manager, 1));
    EXPECT_TRUE(advertises(HeadCoach, 5));
}

TEST_F(StaffMarketTest, TheBetterOfferWinsAndTheLosersAreTold)
{
    Staff& wanted = Employ(holding, Manager, 60, 10'000);
    // Gives this club room in its wage budget to outbid the others.
    rival->Finances()._wageBudget *= 2;
    const auto losingSearch = Approach(third, wanted, Manager);
    Approach(rival, wanted, Manager);
    // Read now, because ProcessOffers brings the withheld amount back to zero once the deal is
    // done.
    const int fee = rival->Finances()._witheldTransfer;
    // Opens the user's own bid before his offer is placed. The last check expects the lost contest
    // to have closed it.
    StaffTransferMarket::PlayerWagesProposed(wanted, false, Manager);
    StaffTransferMarket::MakeOffer(wanted, StaffTransferOffer::Direct(*mine, 11'000, Manager));
    EXPECT_EQ(StaffTransferMarket::NumOpenOffersForStaffInThisRole(Manager), 1);

    StaffTransferMarket::ProcessOffers();

    EXPECT_EQ(wanted.GetClub(), rival);
    // The exact half is 1,824,000; the fee is rounded to 1,800,000.
    EXPECT_EQ(fee, 1'800'000); // Half of 114 weeks at 32,000.
    EXPECT_EQ(holding->Finances()._twTransferFeesIncome, fee);
    EXPECT_EQ(rival->Finances()._witheldTransfer, 0);
    ExpectSearchingAgain(*losingSearch, wanted);
    EXPECT_EQ(Mails(MailType::ContractRejectedOutBid).size(), 1u);
    EXPECT_FALSE(StaffTransferMarket::IsPlayerBidOpen(wanted));
}

TEST_F(StaffMarketTest, AnApproachForTheUsersStaffWaitsForHisAnswerAndThenEnds)
{
    Staff& ours = Employ(mine, Manager, 60);
    const auto first = Approach(rival, ours, Manager);
    const auto second = Approach(third, ours, Manager);
    // The second club is turned away at once while the first one's approach is pending, so the
    // user gets one mail, not two.
    ExpectSearchingAgain(*second, ours);
    ASSERT_EQ(Mails(MailType::StaffApproachRequest).size(), 1u);

    StaffTransferMarket::ProcessOffers();
    // With the mail unanswered, a pass over the offers must neither settle this one nor release
    // the money held for it.
    EXPECT_EQ(first->_stage, TransferStage::OfferMade);
    EXPECT_GT(rival->Finances()._witheldTransfer, 0);

    // Marks the mail as dealt with without accepting it. The next pass then ends the approach and
    // gives the fee back.
    Mails(MailType::StaffApproachRequest)[0]->_requiresAction = MailAnswer::None;
    StaffTransferMarket::ProcessOffers();
    ExpectSearchingAgain(*first, ours);
    EXPECT_EQ(ours.GetClub(), mine);
    EXPECT_FALSE(StaffTransferMarket::HasOfferBeenMadeForStaffMember(ours));
}

TEST_F(StaffMarketTest, AnAssistantWhoIsLetGoToManageElsewhereMovesAndIsPaidForOnce)
{
    Staff& ours = Employ(mine, StaffType::AssistantManager1, 60);
    Approach(rival, ours, Manager);
    ASSERT_EQ(Mails(MailType::StaffApproachRequest).size(), 1u);
    const auto approach = Mails(MailType::StaffApproachRequest)[0];
    approach->_value2 = 50'000;
    // Accepting completes the move on the spot, before any call to ProcessOffers.
    OpenedMail(approach).OnAccept();
    EXPECT_EQ(rival->GetManager(), &ours);
    const int paid = rival->Finances()._twTransferCosts;
    EXPECT_GT(paid, 0);

    // A hold unrelated to this deal, in an amount easy to recognise. If ProcessOffers dealt with
    // the finished move again, it would change either this sum or the transfer costs.
    rival->Finances().WitholdTransferFunds(777);
    StaffTransferMarket::ProcessOffers();
    EXPECT_EQ(rival->Finances()._twTransferCosts, paid);
    EXPECT_EQ(rival->Finances()._witheldTransfer, 777);
}

TEST_F(StaffMarketTest, AnOfferWhosePostWasFilledFreesItsFeeUnlessItPaidForTheHire)
{
    Staff& wanted = Employ(holding, Manager, 60);
    Approach(rival, wanted, Manager);
    // Fills the post with somebody else while the offer is still open, so the offer has lost its
    // purpose and its fee must be released.
    Employ(rival, Manager, 60);
    StaffTransferMarket::ProcessOffers();
    EXPECT_EQ(wanted.GetClub(), holding);
    EXPECT_EQ(rival->Finances()._witheldTransfer, 0);

    Approach(third, wanted, Manager);
    // Here the withheld sum is itself the fee for the hire and is spent by it. The 777 held
    // afterwards belongs to something else, and clearing the old offer must not release it.
    third->Staffing().Hire(wanted, 5'000, third->Finances()._witheldTransfer, 2);
    third->Finances().WitholdTransferFunds(777);
    StaffTransferMarket::ProcessOffers();
    EXPECT_EQ(third->Finances()._witheldTransfer, 777);
}

TEST_F(StaffMarketTest, TheBoardAppointsAManagerAfterAFortnightButLeavesAChairmanToTheCritics)
{
    Staff& candidate = AddStaff(Manager, 54);
    User().userRole = UserRole::Chairman;
    // Under a chairman 43 days pass with no appointment: one search stays open, and the user gets
    // messages and a headline instead.
    PassUsersDays(43);
    EXPECT_EQ(StaffTransferMarket::SearchRequests[0].size(), 1u);
    EXPECT_TRUE(Message(MessageType::ManagerNotInPlace));
    EXPECT_TRUE(Message(MessageType::ManagerNotInPlacePlayer));
    EXPECT_TRUE(Newspaper::IsNewspaperHeadlinePending(NewsPaperHeadline::NoManagerHired));

    User().userRole = UserRole::Director;
    // Starts the count again from zero for the director. Without this, the days already passed
    // under the chairman would count towards the fortnight.
    StaffTransferMarket::DoesRequestExistForClub(*mine, Manager)->_searchDuration = 0;
    PassUsersDays(14);
    // Checks both sides of the limit: after 14 days the candidate is still free, and on the
    // fifteenth he is appointed.
    EXPECT_TRUE(candidate.IsFreeAgent());
    PassUsersDays(1);
    EXPECT_EQ(mine->GetManager(), &candidate);
    EXPECT_EQ(Mails(MailType::ManagerForceHire).size(), 1u);
}

TEST_F(StaffMarketTest, TheManagerRecommendsEachCandidateOnceOrHiresIfHeMay)
{
    Employ(mine, Manager, 60);
    for (int count = 0; count < 2; ++count)
        AddStaff(AssistantManager1, 58).SetRating(58, AssistantManager1);
    PassUsersDays(8);
    // Recommendations for other posts arrive as the same type of mail, so they are sorted out by
    // the role stored in _value1.
    const auto recommendations = Filter(Mails(MailType::ManagerStaffRecommend), [](const auto& mail) {
        return mail->_value1 == static_cast<int>(AssistantManager1);
    });
    ASSERT_EQ(recommendations.size(), 2u);
    // Eight days and two candidates give two mails about different people, so neither man was
    // recommended twice.
    EXPECT_NE(recommendations[0]->_staffID, recommendations[1]->_staffID);

    for (int count = 0; count < 3; ++count)
        AddStaff(AssistantManager1, 62).SetRating(62, AssistantManager1);
    User()._managerHireConditions = ManagerControl::HireMajorStaff;
    // Not with fees that the transfer budget cannot bear.
    FinanceController& books = mine->Finances();
    // Lowers the budget by all that remains and keeps the old value to put back later. With a
    // budget of 10 million and 4 million remaining, the field becomes 6 million and nothing is
    // left to spend.
    const int budget =
        std::exchange(books._transferBudget, books._transferBudget - books.GetRemainingTransferBudget(true));
    PassUsersDays(1);
    // The permission alone is not enough. One day without funds brings no hire, and the next, with
    // the budget restored, fills both assistants' posts.
    EXPECT_FALSE(mine->GetPermanentStaffMember(AssistantManager1));
    books._transferBudget = budget;
    PassUsersDays(1);
    for (StaffType role : {AssistantManager1, AssistantManager2}) {
        ASSERT_TRUE(mine->GetPermanentStaffMember(role));
        EXPECT_EQ(mine->GetStaffMember(role)->GetContractExpiryYear(), 2026); // Like the manager's own.
    }
}

TEST_F(StaffMarketTest, AnAgreedBidLapsesAfterThreeDays)
{
    Staff& employed = Employ(rival, Manager, 60);
    Staff& freeAgent = AddStaff(HeadCoach, 60);
    // A refused bid leaves nothing open but still counts, which is why two bids are expected
    // below.
    StaffTransferMarket::PlayerBidMade(employed, 5'000, false);
    EXPECT_FALSE(StaffTransferMarket::IsPlayerBidOpen(employed));
    StaffTransferMarket::PlayerBidMade(employed, 9'000, true);
    StaffTransferMarket::PlayerWagesProposed(employed, true, Manager);
    // Rejected wages take the negotiation back to the agreed fee without cancelling it, hence
    // feeAccepted below.
    StaffTransferMarket::PlayerWagesRejected(employed);
    StaffTransferMarket::PlayerWagesProposed(freeAgent, false, HeadCoach);
    Wait(3);
    StaffTransferMarket::DailyUpdate();
    EXPECT_EQ(StaffTransferMarket::GetPlayerBidState(employed), StaffTransferState::feeAccepted);
    EXPECT_EQ(StaffTransferMarket::GetNumPlayerBids(employed), 2);
    EXPECT_EQ(StaffTransferMarket::GetLastPlayerBidAmount(employed), 9'000);

    // Three days on, the agreement still stood. This fourth day ends it, wiping the number of bids
    // and sending one mail.
    Wait(1);
    StaffTransferMarket::DailyUpdate();
    EXPECT_EQ(StaffTransferMarket::GetNumPlayerBids(employed), 0);
    EXPECT_EQ(Mails(MailType::StaffTransferFailed).size(), 1u);
    EXPECT_TRUE(StaffTransferMarket::IsPlayerBidOpen(freeAgent)); // The post is still vacant.
}

TEST_F(StaffMarketTest, TheMarketListFollowsItsFilter)
{
    // The user's own head coach appears in none of the lists below, and neither does the retired
    // manager.
    Employ(mine, HeadCoach, 55);
    Staff* employed = &Employ(rival, Manager, 55);
    Staff* physio = &AddStaff(Physiotherapist, 55);
    Staff* star = &AddStaff(Manager, 95);
    AddStaff(Manager, 55).Retire();
    const auto list = [](auto change) {
        StaffFilter filter;
        // Opens the list to everyone, so that each case shows the effect of its own change alone.
        // The last check uses an untouched filter and is left with just the physiotherapist.
        filter._interested = InterestedFilterStstus::NotInterested;
        change(filter);
        return StaffTransferMarket::GetAvailableStaff(filter);
    };
    using testing::ElementsAre;
    EXPECT_THAT(list([](StaffFilter&) {}), ElementsAre(employed, physio, star));
    EXPECT_THAT(list([](StaffFilter& f) { f.contractStatus = "under contract"; }), ElementsAre(employed));
    // Both conditions are needed to leave one man: the role drops the physiotherapist and the
    // rating limit drops the manager rated 95.
    EXPECT_THAT(list([](StaffFilter& f) { f._staffRole = Manager, f._maxRating = 90; }), ElementsAre(employed));
    // A wage limit this low removes the man under contract but keeps both free agents.
    EXPECT_THAT(list([](StaffFilter& f) { f._maxWage = 999; }), ElementsAre(physio, star));
    EXPECT_THAT(StaffTransferMarket::GetAvailableStaff(StaffFilter()), ElementsAre(physio));
}

TEST_F(StaffMarketTest, WhatAContractedApplicantCostsToBuyOutWeighsHisExactRating)
{
    // 60.9 as a manager at a club rated 60: the offer is 16,000 a week, and buying out his 153 weeks costs
    // half of 163 weeks at 16,720 (not at 16,000, as a whole-point margin would have it).
    Staff& wanted = Employ(holding, Manager, 60);
    // The fraction is the point of the test: 0.9 above the club's 60 lifts 16,000 by 4.5 % to
    // 16,720. Using 16,000 instead would give 1,304,000, and the club would already make its offer
    // in the first round.
    wanted._attribute1 = wanted._attribute2 = wanted._attribute3 = wanted._attribute4 = wanted._attribute5 = 60.9f;
    ASSERT_EQ(rival->Staffing().GetWageOffer(wanted, Manager), 16'000);
    ASSERT_EQ(wanted.GetRemainingContract(), 153);
    constexpr int kCompensation = 1'362'680;

    // Tries the exact edge: one short of the sum sends the club back to searching, and the sum
    // itself is enough.
    for (const int budget : {kCompensation - 1, kCompensation}) {
        FinanceController& finances = rival->Finances();
        finances._transferBudget += budget - finances.GetRemainingTransferBudget(true);
        const auto search = Approach(rival, wanted, Manager);
        EXPECT_EQ(search->_stage, budget < kCompensation ? TransferStage::Searching : TransferStage::OfferMade)
            << budget;
        // Lack of money is not a refusal. If he were listed here after the first round, that would
        // be a mark against him in the second.
        EXPECT_THAT(search->_rejectees, testing::IsEmpty()) << budget;
    }
}

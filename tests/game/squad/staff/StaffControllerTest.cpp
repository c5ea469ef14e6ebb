/*
 * Checks how a club's staff posts are filled, vacated, paid and reported. Tests place people
 * through Employ or AddStaff, then call the club's StaffController and read the effects on the
 * person, the club's finances, the mail and the newspaper. A post without a real holder may be
 * answered by a caretaker, so the tests tell the two apart. Staff records can be reused for new
 * people, which is why some tests copy a name before the step that may overwrite it.
 */
#include "game/messages/news/Newspaper.h"
#include "game/squad/market/MarketTest.h"
#include "game/squad/staff/StaffApproach.h"

using enum StaffType;
using StaffControllerTest = MarketTest;

TEST_F(StaffControllerTest, SetUpKeepsTheFirstHolderOfARoleAndFillsTheKeyPostsWithCaretakers)
{
    Staff& first = AddStaff(HeadCoach, 60);
    Staff& second = AddStaff(HeadCoach, 70);
    // Writing the club id directly gives the post two claimants, a state Initialise has to settle
    // by itself.
    first._clubID = second._clubID = rival->_clubID;
    StaffController staffing;
    staffing.Initialise(*rival);

    EXPECT_EQ(staffing.GetStaffMember(HeadCoach), &first);
    EXPECT_EQ(first.GetClub(), rival);
    EXPECT_EQ(second._clubID, kJustRetiredClub);
    EXPECT_EQ(staffing.GetNumKeyStaffRolesUnfilled(), 3);
    // The count is the one real coach plus three caretakers, who still count as unfilled posts in
    // the line above.
    EXPECT_EQ(CountIf(staffing.GetAllStaff(), [](const Staff* staff) { return staff != nullptr; }), 4);

    EXPECT_EQ(staffing.GetStaffMember(OverseasScout), nullptr);
    EXPECT_EQ(staffing.GetStaffMember(Max), nullptr);
    const Staff* scout = staffing.GetStaffMember(HeadScout);
    EXPECT_TRUE(scout->IsCaretaker());
    EXPECT_NEAR(scout->_rating, 55, 2);
    // A second lookup must return the same caretaker, not make another one each time the post is
    // read.
    EXPECT_EQ(staffing.GetStaffMember(HeadScout), scout);
}

TEST_F(StaffControllerTest, SpecialistsAndASecondAssistantRaiseTheTeamRatings)
{
    StaffController& staffing = rival->Staffing();
    Employ(rival, Manager, 80);
    Employ(rival, AssistantManager1, 70);
    Employ(rival, HeadCoach, 60);
    Employ(rival, AcademyManager, 50);
    EXPECT_FLOAT_EQ(staffing.GetManagementTeamRating().tactical, 75);
    // The 62.5 is the development rating before there is an U23 manager: (70 + 80 + 2 * 50) / 4.
    // Its mean with the head coach's 60 gives 61.25.
    EXPECT_FLOAT_EQ(staffing.GetCoachingLevel(PlayerRole::Defender), (60 + 62.5f) / 2);
    EXPECT_FLOAT_EQ(staffing.GetCommercialLevel(), 0.6f);

    Employ(rival, AssistantManager2, 50);
    Employ(rival, DefensiveCoach, 80);
    Employ(rival, U23Manager, 90);
    // Assistants at 70 and 50 count together as 63, their mean of 60 plus a twentieth.
    EXPECT_FLOAT_EQ(staffing.GetManagementTeamRating().tactical, (63 + 80) / 2.0f);
    // The academy and U23 managers weigh double, hence 2 * 50 = 100, 2 * 90 = 180 and a divisor of
    // 6.
    EXPECT_FLOAT_EQ(staffing.GetManagementTeamRating().playerDevelopment, (63 + 80 + 100 + 180) / 6.0f);
    // Coaches at 60 and 80 average 70, and a twentieth on top makes 73.5. Attack has no specialist
    // and stays at the head coach's 60.
    EXPECT_FLOAT_EQ(staffing.GetCoachingTeamRating().defence, 73.5f);
    EXPECT_FLOAT_EQ(staffing.GetCoachingTeamRating().attack, 60);
    // The defensive coach's 80 is left out of this sum, and 66.67 is cut down to 66.
    EXPECT_EQ(rival->GetStaffRating(), 66); // The six key roles alone: 400 / 6.
}

TEST_F(StaffControllerTest, AMoveLeavesHimAtOneClubAndBooksTheFeeOnBothSides)
{
    Staff& coach = Employ(rival, HeadCoach, 60);
    Staff& replaced = Employ(third, Manager, 55);
    // Money for the fee is set aside before the move; Hire has to release it, or the club would
    // pay the fee and still have it withheld.
    third->Finances().WitholdTransferFunds(80'000);
    // Costs are noted after the withholding, so the differences below belong to Hire alone.
    const int costs = third->Finances()._twTransferCosts;
    const int agentCosts = third->Finances()._twAgentCosts;

    third->Staffing().Hire(coach, 12'345, 80'000, 2, 5'000, Manager);

    EXPECT_EQ(third->GetManager(), &coach);
    // The wage of 12,345 is stored as a rounded 12,000.
    EXPECT_EQ(coach._wage, 12'000);
    EXPECT_EQ(coach.GetContractExpiry(), Date(2025, 7, 1));
    EXPECT_EQ(coach.GetContractExpiryMonthYearString(), "June 2025"); // written, like every contract, to 30 June
    EXPECT_TRUE(rival->GetStaffMember(HeadCoach)->IsCaretaker());
    EXPECT_EQ(rival->GetStaffMember(HeadCoach)->GetStaffRole(), HeadCoach);
    EXPECT_TRUE(replaced.IsFreeAgent());
    EXPECT_EQ(replaced._wage, 0);
    // The 5,000 passed to Hire is booked with the fee under transfer costs, while the agent's
    // share goes to its own total.
    EXPECT_EQ(third->Finances()._twTransferCosts - costs, 80'000 + 5'000);
    EXPECT_EQ(third->Finances()._witheldTransfer, 0);
    EXPECT_GT(third->Finances()._twAgentCosts, agentCosts);
    EXPECT_EQ(rival->Finances()._twTransferFeesIncome, 80'000);
}

TEST_F(StaffControllerTest, LosingACoachToAManagersJobIsNotLosingTheManager)
{
    Employ(mine, Manager, 60);
    Staff& coach = Employ(mine, HeadCoach, 60);
    // Thirty matches on the present manager's record would reveal a wrongful reset. The role
    // passed to Hire is Manager, but what counts for this club is the post being left, HeadCoach.
    User()._currentManagerRecords._played = 30;
    Newspaper::ClearNewspaperHeadlines();

    rival->Staffing().Hire(coach, 2'000, 0, 2, -1, Manager);

    EXPECT_EQ(User()._currentManagerRecords._played, 30);
    EXPECT_FALSE(Newspaper::IsNewspaperHeadlinePending(NewsPaperHeadline::Managerleaves));
}

TEST_F(StaffControllerTest, ThePressJudgesADepartureByItsTimingAndTheMansStanding)
{
    struct Case {
        int month, rating;
        bool severance, retiring;
        NewsPaperHeadline headline;
    };
    mine->SetCurrentRank(1);
    // The same severance gives a different headline in September than in May, and in May the line
    // runs between ratings 63 and 64. Without severance he simply leaves, and retiring has a
    // headline of its own.
    for (const Case& c : {Case{9, 60, true, false, NewsPaperHeadline::SackedManagerMoreTime},
                          Case{5, 63, true, false, NewsPaperHeadline::Managersacked3},
                          Case{5, 64, true, false, NewsPaperHeadline::Managersacked1},
                          Case{5, 60, false, false, NewsPaperHeadline::Managerleaves},
                          Case{5, 60, false, true, NewsPaperHeadline::PersonRetires}}) {
        DateManager::SetDate(Date(2024, c.month, 10));
        Staff& manager = Employ(mine, Manager, c.rating);
        // Gives every man three years in the post, so length of service is not what separates the
        // cases.
        manager._contractStartDate = Today().AddYears(-3);
        // Cleared after the appointment, so a headline found below can only come from Fire.
        Newspaper::ClearNewspaperHeadlines();
        mine->Staffing().Fire(&manager, c.severance, c.retiring, false);
        EXPECT_TRUE(Newspaper::IsNewspaperHeadlinePending(c.headline)) << static_cast<int>(c.headline);
        EXPECT_EQ(manager._clubID, c.retiring ? kJustRetiredClub : kFreeAgentClub);
    }
}

TEST_F(StaffControllerTest, AManagerWhoIsOutEarnedAsksForMore)
{
    Employ(mine, Manager, 60, 2'000);
    Employ(mine, HeadCoach, 60, 2'000);
    // Equal pay is no grievance; only the assistant's 2,100 against his 2,000 sets off the demand,
    // which asks for 2,500 rather than a match.
    EXPECT_FALSE(Message(MessageType::ManagerWantsImprovedDeal));
    Employ(mine, AssistantManager1, 60, 2'100);
    ASSERT_TRUE(Message(MessageType::ManagerWantsImprovedDeal));
    EXPECT_EQ(Message(MessageType::ManagerWantsImprovedDeal)->param1, 2'500);
}

TEST_F(StaffControllerTest, AnInterimManagerReturnsAsSoonAsAnAssistantsPostIsFree)
{
    StaffController& staffing = mine->Staffing();
    Staff& assistant = Employ(mine, AssistantManager1, 70);
    staffing.PromoteAssistantManagerToManager(AssistantManager1);
    EXPECT_EQ(mine->GetManager(), &assistant);
    // Promotion doubles his wage from 1,000, and the return further down has to undo that.
    EXPECT_EQ(assistant._wage, 2'000);
    EXPECT_EQ(staffing.CalcManagerWageWhenPromotingAsssistant(AssistantManager1), 2'500);

    // Filling both assistants' posts leaves the interim manager nowhere to go back to, so the
    // restore calls below cannot move him.
    Employ(mine, AssistantManager1, 60);
    Staff& second = Employ(mine, AssistantManager2, 60);
    staffing.RestoreManagerToAssistantManager();
    // Repeating the call must not send a second mail while he is still waiting.
    staffing.RestoreManagerToAssistantManager();
    EXPECT_EQ(mine->GetManager(), &assistant);
    EXPECT_EQ(Mails(MailType::InterimManagerReturns).size(), 1u);

    // Freeing either post is enough: Fire itself completes the return, and he lands in the second
    // assistant's post although he came from the first.
    staffing.Fire(&second, true, false, false);
    EXPECT_EQ(mine->GetStaffMember(AssistantManager2), &assistant);
    EXPECT_EQ(assistant._wage, 1'000);
    EXPECT_TRUE(mine->GetManager()->IsCaretaker());
    EXPECT_FALSE(UserMsgData().PromotedAssistantManagerToManager);
}

TEST_F(StaffControllerTest, ANewClubsFirstStaffTakeThePostsTheyWereChosenFor)
{
    Staff& formerManager = AddStaff(Manager, 60);
    // He was added as a manager and is also rated for the academy. A hire that went by his old
    // role would put him in the manager's post, which must stay with a caretaker.
    formerManager.SetRating(58, AcademyManager);
    mine->Staffing().HireFirstStaffForAnyClubMode();
    EXPECT_EQ(mine->GetStaffMember(AcademyManager), &formerManager);
    EXPECT_TRUE(mine->GetManager()->IsCaretaker());
}

TEST_F(StaffControllerTest, NewSupportStaffSendThePreviousHolderAway)
{
    Staff& previous = Employ(mine, Physiotherapist, 50);
    const Staff* physio = mine->Staffing().CreateSupportStaff(*mine, Physiotherapist);
    EXPECT_NE(physio, &previous);
    EXPECT_EQ(mine->GetStaffMember(Physiotherapist), physio);
    EXPECT_TRUE(previous.IsFreeAgent());
    // A role that is not a support post yields null, so callers have to check the result.
    EXPECT_EQ(mine->Staffing().CreateSupportStaff(*mine, Manager), nullptr);
}

TEST_F(StaffControllerTest, AQuickHireTakesFromTheTransferBudgetTheFeesItsCardNames)
{
    // Below the staff minimum the wage is raised before the fees are worked out on it.
    User().currentAgent = ZEFUser::kNoAgent; // The usual agent's rate, a tenth.
    // Fees follow the whole contract: 200 * 52 weeks * 1 year = 10,400, a tenth for the agent is
    // 1,040 and signing on is half of that. In the second case 120 is raised to 150, so 150 * 52 *
    // 2 = 15,600 gives 1,560 and 780.
    for (const auto& [terms, wage, agent, signingOn] :
         {std::tuple{StaffApproach::QuickHire{200, 1}, 200, 1'040, 520}, {{120, 2}, 150, 1'560, 780}}) {
        Staff& physio = AddStaff(Physiotherapist, 50);
        const int before = mine->Finances().GetRemainingTransferBudget(true);
        mine->Staffing().Hire(physio, terms.wage, 0, terms.term);
        EXPECT_EQ(physio._wage, wage);
        EXPECT_EQ(terms.SignedWage(), wage);
        EXPECT_EQ(terms.AgentFee(), agent);
        EXPECT_EQ(terms.SigningOnFee(), signingOn);
        // The second pass also displaces the first physiotherapist, and the budget must still fall
        // by the new man's fees alone.
        EXPECT_EQ(before - mine->Finances().GetRemainingTransferBudget(true), agent + signingOn);
    }
}

TEST_F(StaffControllerTest, AVacantSupportRoleDrawsSixApplicantsOfTheFacilitiesStandard)
{
    Staff& physio = Employ(mine, Physiotherapist, 69);
    // Copied, because physio refers to a record that later takes on someone else's name.
    const std::string name = physio._name;
    mine->Staffing().Fire(&physio, true, false, false);

    ASSERT_EQ(Mails(MailType::MultipleStaffJobApply).size(), 1u);
    EXPECT_EQ(Mails(MailType::MultipleStaffJobApply)[0]->_fixedString1, "2,3,4,5,6,7,");
    EXPECT_EQ(physio._name, name); // The news of his leaving must still name him.
    // The loop includes the dismissed man too; his 69 fits the 65 to 71 expected of the
    // applicants.
    for (const Staff* applicant : AllStaff()) {
        EXPECT_TRUE(applicant->IsFreeAgent());
        EXPECT_THAT(applicant->GetRating(), testing::AllOf(testing::Ge(65), testing::Le(71)));
    }

    // A second batch reuses existing records instead of adding six more, and now record 1 is among
    // them.
    mine->Staffing().GenerateApplicantsForSupportStaffRole(Physiotherapist, 6);
    EXPECT_EQ(Mails(MailType::MultipleStaffJobApply)[0]->_fixedString1, "1,2,3,4,5,6,");
    EXPECT_NE(physio._name, name); // He never applies for his old job; in time his record does.
}

TEST_F(StaffControllerTest, AManagerWaitsSevenWeeksBetweenStaffDemands)
{
    Staff& manager = Employ(mine, Manager, 60);
    int& mark = UserMsgData().LastManagerStaffCheck;
    const struct {
        int mark, week, markAfter;
    } cases[] = {{11, 10, 11}, {11, 16, 11}, {11, 17, 18}, {0, 3, 4}};
    for (const auto& [before, week, after] : cases) {
        // Three days past the week's start keeps the date clear of its edges: week 10 gives 19
        // August.
        DateManager::SetDate(Date(2023, 6, 7).AddDays(7 * week + 3));
        ASSERT_EQ(DateManager::GetWeek(), week);
        mark = before;
        mine->Staffing().CheckManagerWantsStaff(manager);
        EXPECT_EQ(mark, after) << "marked " << before << ", week " << week;
    }
}

TEST_F(StaffControllerTest, ARetiringPlayerJoinsTheStaff)
{
    Employ(mine, Manager, 60, 4'000);
    Player& veteran = AddPlayer(mine, 60, PlayingPosition::CF, 35);
    // The name is copied first, since the move takes the player out of the squad and the coach has
    // to carry it on.
    const std::string name = veteran._playerName;
    const Staff& coach = mine->Staffing().MovePlayerIntoStaffRoleWithinClub(veteran, U23Manager);
    EXPECT_EQ(mine->GetStaffMember(U23Manager), &coach);
    // The new coach must also be found by id, not just through the club's post.
    EXPECT_EQ(FindStaff(coach._staffID), &coach);
    EXPECT_EQ(coach._name, name);
    EXPECT_EQ(coach._wage, 1'000);
    EXPECT_EQ(coach.GetContractExpiryYear(), 2024);
    EXPECT_FALSE(Contains(mine->Squad().GetPlayers(), &veteran));
}

TEST_F(StaffControllerTest, BoardsSackOnlyFailingManagersWhoCameBeforeThisSeason)
{
    DateManager::SetDate(Date(2024, 1, 31));
    rival->_boardStyle = 5;
    rival->SetCurrentRank(1);
    Staff& manager = Employ(rival, Manager, 60);
    const auto survivesReviews = [&](int points, Date appointed) {
        rival->_leagueInfo = {.played = 8, .points = points};
        manager._contractStartDate = appointed;
        // To survive he must come through all twenty reviews; a single dismissal is enough to
        // fail.
        for (int review = 0; review < 20; ++review)
            rival->Staffing().StaffReview(3);
        return manager.GetClub() == rival;
    };
    EXPECT_TRUE(survivesReviews(6, Date(2022, 7, 1)));
    EXPECT_TRUE(survivesReviews(5, Date(2023, 7, 1)));
    // The same 5 points from 8 matches spared the man appointed in July 2023. This case runs last
    // because it removes the manager the others rely on.
    EXPECT_FALSE(survivesReviews(5, Date(2022, 7, 1)));
}

TEST_F(StaffControllerTest, EndingContractsAreRenewedOnlyAtComputerClubsAndOnlyForTheGoodEnough)
{
    Staff& good = Employ(rival, Manager, 60);
    Staff& weak = Employ(rival, HeadCoach, 56, 150);
    Staff& ours = Employ(mine, HeadCoach, 60);
    Staff& relegated = Employ(mine, Manager, 60, 4'000);
    // The relegated manager is left out, so his contract is not ending and only his wage should
    // change.
    for (Staff* staff : {&good, &weak, &ours})
        staff->_contractEndDate = Date(2024, 6, 30);
    DateManager::SetDate(Date(2024, 6, 9));
    mine->_tier = 2;

    for (Club* club : {mine, rival})
        club->Staffing().RenegotiateContractsAndDetermineRetirees(false);

    EXPECT_EQ(good._wage, 10'000); // A twentieth of the weekly budget.
    EXPECT_EQ(good.GetContractExpiryYear(), 2026);
    // At 56 he is let go by the same computer club that renews a man rated 60.
    EXPECT_TRUE(weak.IsFreeAgent());
    EXPECT_TRUE(ours.IsFreeAgent());
    // With the club in tier 2, his 4,000 is halved although his contract runs on.
    EXPECT_EQ(relegated._wage, 2'000);
    // Only the user's own loss is mailed; the rival's released coach sends nothing.
    ASSERT_EQ(Mails(MailType::ContractExpired).size(), 1u);
    EXPECT_EQ(Mails(MailType::ContractExpired)[0]->_fixedString1, ours._name);
}

TEST_F(StaffControllerTest, AComputerClubFillsTheSupportPostsThatItsContractsLeaveEmpty)
{
    DateManager::SetDate(Date(2024, 6, 9));
    Staff& physio = Employ(rival, Physiotherapist, 50, 150);
    Staff& overseas = Employ(rival, OverseasScout, 50, 150);
    Staff& ours = Employ(mine, Physiotherapist, 50, 150);
    for (Staff* staff : {&physio, &overseas, &ours})
        staff->_contractEndDate = Date(2024, 6, 30);
    const std::string leavers[] = {physio._name, overseas._name};

    for (Club* club : {mine, rival})
        club->Staffing().RenegotiateContractsAndDetermineRetirees(false);

    // The posts it kept, and those every club keeps, have someone new for the club's facilities; the others stay
    // as they were, and the user fills his own from the applicants.
    for (const StaffType role : {Physiotherapist, OverseasScout, HeadScout, CommercialManager, SportsScientist}) {
        const Staff* holder = rival->Staffing().GetRealStaffMember(role);
        ASSERT_NE(holder, nullptr) << StaffController::GetStaffRoleString(role);
        EXPECT_FALSE(Contains(leavers, holder->_name)); // His record may be reused for someone new.
        EXPECT_TRUE(rival->Staffing().IsWithinSupportStaffRating(role, holder->_rating));
        EXPECT_GE(holder->GetContractExpiryYear(), 2025);
    }
    // These posts were empty before and stay so. GetRealStaffMember is needed here because
    // GetStaffMember can answer with a caretaker, as it does for a head scout in the set-up test.
    EXPECT_EQ(rival->Staffing().GetRealStaffMember(YouthScout), nullptr);
    EXPECT_EQ(rival->Staffing().GetRealStaffMember(GKCoach), nullptr);
    EXPECT_TRUE(ours.IsFreeAgent());
    EXPECT_EQ(mine->Staffing().GetRealStaffMember(Physiotherapist), nullptr);
}

TEST_F(StaffControllerTest, TheUserHearsOfAnEndingContractAsItsDeadlineNears)
{
    Employ(mine, Manager, 55);
    Staff& coach = Employ(mine, HeadCoach, 60);
    const auto mailsOnDay = [&](int daysToDeadline, MailType type) {
        // Old mail is cleared first, so each count covers this one check.
        MailManager::ClearMail(true);
        coach._contractEndDate = Today().AddDays(coach.GetDaysToContractDeadline() + daysToDeadline);
        mine->Staffing().CheckForAndWarnAboutEndingContracts();
        return Count(Mails(type));
    };
    EXPECT_EQ(mailsOnDay(65, MailType::ManagerNoNewStaffDealRequest_EmailB), 0);
    EXPECT_EQ(mailsOnDay(35, MailType::ManagerNewStaffDealRequest), 1);
    // The warning starts at exactly 30 days: 31 brings none. Once the deadline has passed, at -1,
    // a different mail takes its place.
    EXPECT_EQ(mailsOnDay(31, MailType::PlayerWantsDeal), 0);
    EXPECT_EQ(mailsOnDay(30, MailType::PlayerWantsDeal), 1);
    EXPECT_EQ(mailsOnDay(-1, MailType::PlayerUnhappyNoDeal), 1);
}

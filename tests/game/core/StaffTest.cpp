/*
 * Checks how members of staff are rated, paid, released, approached and listed. Several tests pin
 * down random draws: they seed the shared generator, run the code, seed it again with the same
 * number and repeat the draws by hand. Those tests depend on the number and order of the draws, so
 * one that is added, dropped or moved in the game code changes their result. The others set the
 * fields that matter directly and compare with worked figures.
 */
#include "SmallWorldTest.h"
#include "base/Enums.h"
#include "base/Random.h"
#include "game/calendar/GameController.h"

namespace {

using StaffTest = SmallWorldTest;
using enum StaffType;

TEST_F(StaffTest, RatingIsThatOfTheRoleHeldOrElseTheRoleWanted)
{
    Staff& staff = AddStaff(HeadCoach, 50, &AddClub());
    // The role held is HeadCoach, for which these five attributes weigh up to 63; for a manager
    // the same five give 73.5 below.
    std::tie(staff._attribute1, staff._attribute2, staff._attribute3, staff._attribute4, staff._attribute5) =
        std::tuple(80, 70, 60, 60, 70);
    EXPECT_EQ(staff.GetRating(), 63);

    staff.SetClub(nullptr);
    EXPECT_FLOAT_EQ(staff.GetRatingForRole(Manager), 73.5f);
    // With no club there is no role held, and the rating equals the manager's 73.5 with the
    // fraction cut off.
    EXPECT_EQ(staff.GetRating(), 73);
    EXPECT_FALSE(staff.IsDesiredRole(AssistantManager2, false));
    EXPECT_TRUE(staff.IsDesiredRole(AssistantManager2, true));

    // Taking 40 from 73.5 would leave 33.5, but the rating does not sink below 45.
    staff.AdjustRatingByAmount(-40);
    EXPECT_EQ(staff.GetRating(), 45);
}

TEST_F(StaffTest, ANewcomerDrawsHisStyleBeforeHisAgeAndHisTraitsAfterIt)
{
    Random::Seed(7);
    Staff staff;
    staff.InitialiseAsNewStaffMember("N.Ew", 60, Country::Wales, Manager);

    Random::Seed(7);
    // Each draw has a statement of its own: C++ does not fix the order in which function arguments
    // are evaluated, and the order is what is tested here.
    const int style = Random::Range(1, 5);
    // His age is a number of years of 365 days, without leap days, counted back from the date of
    // the test world.
    const Date born = Today().AddDays(-365 * Random::Range(30, 61));
    const auto formation = static_cast<FormationID>(Random::Range(0, Index(FormationID::Count)));
    const int mentality = Random::Range(0, 3);
    const int tactic = Random::Range(0, 3);
    const int personality = Random::Range(1, 6);
    EXPECT_EQ(staff.preferredPlayStyle, style);
    EXPECT_EQ(staff._dateOfBirth, born);
    EXPECT_EQ(staff._preferredFormation, formation);
    EXPECT_EQ(std::tuple(staff._mentality, staff._tactic, staff._personality),
              std::tuple(mentality, tactic, personality));
}

TEST_F(StaffTest, ASpecialistWantsTheRoleHeWasMadeFor)
{
    for (const StaffType role : {Manager, AcademyManager, GKCoach, DefensiveCoach, PossessionCoach, AttackingCoach,
                                 SetPieceCoach, HeadScout, OverseasScout, YouthScout, Physiotherapist}) {
        const Staff& staff = AddStaff(role, 70);
        EXPECT_EQ(staff.GetDesiredRoles().main, role);
        // The attributes are drawn from ranges, so the rating may miss the 70 asked for by up to
        // 2.
        EXPECT_NEAR(staff.GetRating(), 70, 2);
    }
}

TEST_F(StaffTest, OnlyTheAttributesOfHisTradeAreDrawn)
{
    // A head coach's trade is drawn first, then his five attributes.
    for (const auto& [role, draws] : {std::pair{Manager, 5},
                                      {AssistantManager2, 5},
                                      {GKCoach, 5},
                                      {HeadCoach, 6},
                                      {HeadScout, 3},
                                      {OverseasScout, 3},
                                      {YouthScout, 3},
                                      {Physiotherapist, 0},
                                      {CommercialManager, 0},
                                      {SportsScientist, 0}}) {
        Staff staff;
        Random::Seed(11);
        staff.SetRating(60, role);
        // The next raw value shows how far the generator has moved. For a GKCoach it must be the
        // sixth value after seeding, as five were used up.
        const uint32_t next = Random::source.Bits();
        Random::Seed(11);
        for (int i = 0; i < draws; ++i)
            Random::source.Bits();
        EXPECT_EQ(Random::source.Bits(), next) << EnumName<Max>(role);
    }

    // A scout's three attributes in their order; the two he has no use for are nothing.
    Staff scout;
    Random::Seed(5);
    scout.SetRating(80, YouthScout);
    Random::Seed(5);
    // For a rating of 80 the attributes lie within 69.6 to 71.2, 73.6 to 76.8 and 81.6 to 84. They
    // are compared exactly, so the bounds have to be worked out in float.
    const float first = Random::Range(.87f * 80, .89f * 80);
    const float second = Random::Range(.92f * 80, .96f * 80);
    const float third = Random::Range(1.02f * 80, 1.05f * 80);
    EXPECT_EQ(std::tuple(scout._attribute1, scout._attribute2, scout._attribute3, scout._attribute4, scout._attribute5),
              std::tuple(first, second, third, 0.f, 0.f));
}

TEST_F(StaffTest, WagesFollowRatingRoleAndMorale)
{
    EXPECT_NEAR(AddStaff(Manager, 70).GetMinimumWage(), 2'494, 1);
    EXPECT_NEAR(AddStaff(AssistantManager1, 70).GetMinimumWage(), 873, 1);
    EXPECT_NEAR(AddStaff(GKCoach, 90).GetMinimumWage(), 3'690, 1);
    // The wage climbs steeply with the rating: 12 points more than the first manager make about
    // eight times his 2,494.
    EXPECT_NEAR(AddStaff(Manager, 82).GetMinimumWage(), 20'050, 1);

    // A club with no budget: its board recommends the lowest wage there is.
    Club& club = AddClub(70);
    const WageDemands freeAgent = AddStaff(Manager, 70).GetNewMinimumAndAgentDemands(club, Manager);
    EXPECT_EQ(std::pair(freeAgent.agentDemands, freeAgent.minWage), std::pair(3'200, 2'500));

    Staff& manager = AddStaff(Manager, 70, &club);
    // On 5,000 with a morale of 50 he wants at least a tenth more, 5,500, while his agent asks for
    // 6,500.
    manager.SetWage(5'000);
    manager._morale = 50;
    const WageDemands renewal = manager.GetNewMinimumAndAgentDemands(club, Manager);
    EXPECT_EQ(std::pair(renewal.agentDemands, renewal.minWage), std::pair(6'500, 5'500));
}

TEST_F(StaffTest, SeveranceIsLessForUnhappySupportStaff)
{
    Club& club = AddClub();
    // Seventy days are ten weeks, so a manager on 5,000 is due 50,000. An equally unhappy head
    // scout gets 9,500, and with 30 days left the manager gets nothing.
    for (const auto& [role, days, severance] :
         {std::tuple{Manager, 70, 50'000}, {HeadScout, 70, 9'500}, {Manager, 30, 0}}) {
        Staff& staff = AddStaff(role, 70, &club);
        staff.SetWage(5'000);
        staff._morale = 20;
        staff.SetContract(Today(), Today().AddDays(days));
        EXPECT_EQ(staff.GetDefaultSeverence(), severance);
    }
}

TEST_F(StaffTest, ARichBoardHoldsOnToItsStaffAgainstTheUser)
{
    Club& mine = AddClub(70);
    Club& theirs = AddClub(70);
    User()._club = mine._clubID;
    GameController::Create();
    Staff& physio = AddStaff(Physiotherapist, 70, &theirs);
    physio.SetWage(1'000);
    physio.SetContract(Today(), Today().AddDays(728)); // 104 weeks, 24 months.
    // Rank, expected rank and board type stay the same throughout, so the financial health alone
    // changes the answer.
    theirs._leagueRank = theirs._expectedRank = 5;
    theirs._boardType = 3;

    // The club's willingness is 1 plus 2 for each grade of poor health, against a limit of 4.5.
    using enum Staff::StaffCompensationResponse;
    // The amount is 120,000 both for a refusal and for a large offer, one and a half times the
    // 80,000 that the poorest of the three accepts.
    for (const auto& [health, response, amount] :
         {std::tuple{1, RejectOffer, 120'000}, {2, AcceptLargeOffer, 120'000}, {3, AcceptOffer, 80'000}}) {
        theirs.Finances()._financialHealth = health;
        const Staff::Compensation compensation = physio.GetCompensationValue(mine);
        EXPECT_EQ(compensation.response, response);
        EXPECT_EQ(compensation.amount, amount);
    }
}

TEST_F(StaffTest, NobodyGoesBackToHisLastClubOrIntoAnotherTrade)
{
    Club& club = AddClub(90);
    // A rating of 30 against a club rated 90 leaves him no reason to look down on it, so the
    // refusals below come from the trade and from the past.
    Staff& physio = AddStaff(Physiotherapist, 30);
    EXPECT_EQ(physio.GetApproachResponsForRole(&club, Physiotherapist), ClubApproachResponse::Interested);
    EXPECT_EQ(physio.GetApproachResponsForRole(&club, HeadScout), ClubApproachResponse::NotInterested);

    // Joining and leaving again makes this his last club.
    physio.SetClub(&club);
    physio.SetClub(nullptr);
    EXPECT_EQ(physio.GetApproachResponsForRole(&club, Physiotherapist), ClubApproachResponse::NotInterested);
}

TEST_F(StaffTest, BetterMedicalStaffNeedBetterFacilities)
{
    Club& club = AddClub();
    // 55 and 56, like 85 and 86, stand on either side of a step. Each level is tried together with
    // the one below it, which shows that it is the lowest that will do.
    for (const auto& [rating, level] : {std::pair{51, 2}, {55, 2}, {56, 3}, {75, 4}, {85, 5}, {86, 6}}) {
        const Staff& scientist = AddStaff(SportsScientist, rating);
        club._fitnessLevel = level;
        EXPECT_TRUE(scientist.AreFacilitiesGoodEnoughForStaff(&club)) << rating;
        club._fitnessLevel = level - 1;
        EXPECT_FALSE(scientist.AreFacilitiesGoodEnoughForStaff(&club)) << rating;
    }
}

TEST_F(StaffTest, CandidatesForARoleComeFromItsWholeFamily)
{
    Staff& overseas = AddStaff(OverseasScout);
    Staff& youth = AddStaff(YouthScout);
    Staff& head = AddStaff(HeadScout);
    AddStaff(HeadScout).Retire();
    AddStaff(Manager);

    // ElementsAre checks the order too, here the reverse of the order of adding. The retired head
    // scout and the manager are left out.
    EXPECT_THAT(data.GetStaffListForRole(OverseasScout), testing::ElementsAre(&head, &youth, &overseas));
    EXPECT_THAT(data.GetStaffListForRole(StaffType::Max), testing::IsEmpty());
}

} // namespace

// The money of a new job, in both starting worlds and both roles the user can take on his first day.

#include "base/Lists.h"
#include "game/calendar/DateManager.h"
#include "game/calendar/GameController.h"
#include "game/career/JobActions.h"
#include "game/career/jobs/JobProspect.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Staff.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/staff/StaffController.h"
#include "support/WorldTest.h"

namespace {

using UserRole = ZEFUser::UserRole;

struct Career {
    int dataSet;
    const char* club;
    UserRole role;
};

// GoogleTest prints a parameter through this operator, so a failing case reads "Kilmorie as
// manager". Any role other than Manager is shown as director.
std::ostream& operator<<(std::ostream& out, const Career& career)
{
    return out << career.club << (career.role == UserRole::Manager ? " as manager" : " as director");
}

class FirstDayMoney : public GameTest, public testing::WithParamInterface<Career> {
protected:
    // The career has to be started before the test body runs, because the club is looked up by
    // name among the clubs of this data set.
    FirstDayMoney() { StartCareer(GetParam().dataSet); }

    static Club& TheClub()
    {
        const std::vector<Club*> named =
            Filter(AllClubs(), [](const Club* club) { return club->_clubName == GetParam().club; });
        // The function returns a reference, so it has no way to report a missing club; front() on
        // an empty vector would be undefined behaviour.
        if (named.empty())
            throw std::runtime_error(std::string("No club is called ") + GetParam().club);
        return *named.front();
    }

    /// Takes the job as the job centre offers it, and returns what its page said.
    JobProspect Accept(Club& club)
    {
        // The prospect and the interview type are both read before SetClub, while the user is
        // still an applicant. The prospect is kept by value, so its figures can be compared with
        // the books once he is in the job.
        const JobProspect job = JobProspect::Advertised(club);
        const bool unpaid = JobProspect::InterviewAt(club) == InterviewType::AnyClub;
        GameController::Instance().SetClub(&club, 2, false, unpaid, GetParam().role);
        TickerTapeList::ClearAllMessages();
        MailManager::ClearMail(true);
        presenter.scene = SceneID::Hub;
        return job;
    }

    static int OthersWages(const Club& club)
    {
        int wages = 0;
        // Null entries add nothing, and neither does the user's own record, which is on the staff
        // list while he manages the team.
        for (const Staff* staff : club.Staffing().GetAllStaff())
            wages += staff && staff->_staffID != ZEFUser::kYourselfAsManagerID ? staff->_wage : 0;
        return wages;
    }
};

TEST_P(FirstDayMoney, TheJobLeavesWhatItsPageSaidAndTheBoardBlocksNothingUnlessHeSigns)
{
    Club& club = TheClub();
    const JobProspect job = Accept(club);
    const FinanceController& books = club.Finances();

    EXPECT_EQ(job.WeeklyWageBudgetLeft(), books.GetRemainingWageBudget(true));
    EXPECT_GE(job.WeeklyWageBudgetLeft(), 0);

    const Date firstDay = Today();
    int daysOver = 0;
    // The counters are read after each single day. One jump of 90 days would show just the last
    // state and miss an overspend that had since been put right.
    for (int day = 0; day < 90; ++day) {
        AdvanceDays(1);
        daysOver += UserMsgData().DaysOverBudget > 0 || UserMsgData().DaysOverTransferBudget > 0;
    }
    // If the calendar had stalled, a count of zero would prove nothing.
    ASSERT_EQ(Today(), firstDay.AddDays(90));
    EXPECT_EQ(daysOver, 0);
}

TEST_P(FirstDayMoney, TheUserIsPaidOnceInPoundsAndTakingTheDugoutSavesOnlyTheManagersWage)
{
    Club& club = TheClub();
    Accept(club);
    const auto bill = [&] { return club.Finances().GetTotalWageBill(true); };

    // Two passes take the user out of his starting role and back again, so both directions are
    // tried whichever role he began in.
    for (int change = 0; change < 2; ++change) {
        const bool toDugout = !User().IsManager();
        const int before = bill();
        // This wage must be read before the switch, since GetManager() gives the user's own record
        // afterwards. On the way back the order is reversed. With a manager on 2,000, the bill
        // first falls by 2,000 and then rises by it, a difference of -2,000.
        const int managersWage = toDugout ? club.GetManager()->_wage : 0;
        JobActions::OnToggleManagerRole();
        const int returning = toDugout ? 0 : club.GetManager()->_wage;
        EXPECT_EQ(before - bill(), managersWage - returning) << (toDugout ? "taking the dugout" : "leaving it");

        // He is counted once, at his post's salary, which his own record and his contract both show.
        const int pay = User().GetDirectorSalaryAsCash();
        EXPECT_EQ(club.Staffing().GetTotalStaffWage(), OthersWages(club) + pay);
        if (User().IsManager()) {
            EXPECT_EQ(club.GetManager()->_wage, pay);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothWorldsBothRoles, FirstDayMoney,
                         testing::Values(Career{1, "Haverthorpe United", UserRole::Director},
                                         Career{1, "Haverthorpe United", UserRole::Manager},
                                         Career{2, "Kilmorie", UserRole::Director},
                                         Career{2, "Kilmorie", UserRole::Manager}));

} // namespace

/*
 * Carries out a change of the user's job: to another club, to another role at the same club, or
 * out of work. `GameController::SetClub` first records the change in a `JobChange`, while the old
 * club and role still stand, and the helpers then read that record instead of the state being
 * overwritten. The old job is closed, the user is switched over, and the new club signs him,
 * welcomes him and sets his pay. The order matters throughout, because several steps clear what
 * later ones fill or need what earlier ones set. Finally the game goes to the hub, or to the job
 * centre if there is no club.
 */
#include "base/Log.h"
#include "base/Rounding.h"
#include "game/Presenter.h"
#include "game/calendar/GameController.h"
#include "game/career/ZEFUser.h"
#include "game/career/jobs/AgentSearch.h"
#include "game/career/jobs/JobManager.h"
#include "game/career/jobs/JobProspect.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/LoadingScene.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/Utils.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/rewards/AchievementManager.h"
#include "game/rewards/RewardsList.h"
#include "game/squad/SquadController.h"
#include "game/squad/YouthManager.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/morale/MoraleManager.h"
#include "game/squad/staff/StaffController.h"

namespace {

constexpr int kBestHealthThatNeedsTheBank = 2;
constexpr int kDaysUntilTheBankCalls = 5;
constexpr float kCoolestWelcome = 45;
constexpr float kWarmestWelcome = 85;

struct JobChange {
    Club* oldClub;
    Club* newClub;
    int term;
    bool anyClubMode;
    bool chairman;
    /// The user stays at the club, in another role.
    bool roleOnly;
    /// Grows with the time served in the old job, so it is worked out before that job ends.
    int signingOnBonus;
    /// What the job's offer said was left of the wage budget each week.
    int promisedWagesLeft;

    // Also true when the user leaves for no club at all, but not when he signs again at the club
    // he is at.
    bool IsMove() const { return oldClub && oldClub != newClub; }
    // Signing again at the same club in the same role counts as an arrival too, since only a
    // change of role is excluded.
    bool IsArrival() const { return newClub && !roleOnly; }
    bool NeedsTheBank() const
    {
        // A higher figure means worse finances, so the bank steps in from 2 upwards.
        return chairman && newClub && newClub->Finances()._financialHealth >= kBestHealthThatNeedsTheBank;
    }
};

InterviewType InterviewTypeFor(bool anyClubMode)
{
    return anyClubMode ? InterviewType::AnyClub : InterviewType::Standard;
}

void LeaveOldJob(const JobChange& change)
{
    if (!change.oldClub)
        return;
    // A change of role keeps the support staff. Signing again at the same club does not, and
    // `SignOn` then generates new ones.
    if (!change.roleOnly)
        change.oldClub->Staffing().DestroySupportStaffUponLeavingYourClub();
    if (change.IsMove())
        MoraleManager::ResetAllPlayersMorale(*change.oldClub);
    // Career targets and records close with a role as well as with a club, while the players'
    // morale is reset only when the user really goes.
    if (change.IsMove() || change.roleOnly) {
        User().targets.OnLeaveJob();
        User().CheckManagersCareerForRecords(change.oldClub->GetManager());
    }
}

void SignOn(Club& club, const JobChange& change)
{
    if (change.IsArrival())
        club.SetSponsorsForNewManager();
    if (change.chairman) {
        AchievementManager::UnlockAchievement(Achievement::BuyAClub);
        club._boardStyle = Club::kLoyalBoard;
        club._boardType = Club::kPrivateOwner;
        // `Welcome` quotes this limit in the bank's message, and `WipeTheSlate` spares the
        // overdraft under the same condition. The three tests have to agree.
        if (change.NeedsTheBank())
            User().ApplyOverDraft(club.Finances().GetOverdraftLimit());
    } else if (change.anyClubMode) {
        if (change.IsArrival())
            club.Finances().CalculateBudgets(false, false);
        User().AnyClubModePurchased = false;
    }
    User().SignContract(change.term);
    // The support staff must be in place before the wage budget is settled at the end, because
    // their wages count towards what is left of it.
    if (change.IsArrival())
        club.Staffing().GenerateSupportingStaffWhenPlayerJoinsClub();
    // Relies on `SetClub` having stored the new role already, since `IsManager` reads it from the
    // user.
    if (change.IsArrival() && User().IsManager())
        club.Staffing().SetPlayerAsManager();
    // The job costs what its offer said: the wage budget leaves him what the offer did, back room and all.
    if (change.IsArrival() && !change.chairman)
        club.Finances().SetWeeklyWageBudgetLeft(change.promisedWagesLeft);
}

// Has to run before `Welcome`, or it would wipe the new club's first messages along with the old
// ones.
void ClearDesk()
{
    MailManager::ClearMail(true);
    TickerTapeList::ClearAllMessages();
    UserMsgData().newspaperData.clear();
    User().ClearCurrentClubRecords();
}

void Welcome(Club& club, const JobChange& change)
{
    club.SetupNewClubMessage(change.IsMove(), change.term);
    if (change.NeedsTheBank()) {
        TickerTapeList::NewMessage(Utils::kBankManager, MessageType::BankIntro,
                                   {.delay = kDaysUntilTheBankCalls, .param1 = User().GetOverDraftLimit()});
    }
    if (User().HasManagedInAnotherCountry(club.GetCountry()))
        AchievementManager::UnlockAchievement(Achievement::ManageClubInDifferentCountry);
}

// Drops what was tied to the previous club. `newClub` is null when the user goes out of work, and
// the campaign controller is told of that as well.
void ForgetOldClub(const Club* newClub)
{
    ZEFUser& user = User();
    TransferMarket::ClearTransferHistory();
    user.ClearLoanOffers();
    user.ClearLoanPlayerData();
    user.ForceManagerToMatchYourPlayStyle = 0;
    user.ForceCoachToMatchYourPlayStyle = 0;
    user.ResetForNewJob();
    user.RelegatedLastSeason = false;
    user.U23OpponentClubID = -1;
    user.campaignController.ChangeClub(newClub);
    user._managerHireConditions = ManagerControl::None;
    user.upgradesThisSeason = {};
}

void WipeTheSlate(const JobChange& change)
{
    ZEFUser& user = User();
    user.reviewScoreOneYearAgo = user.reviewScoreTwoYearsAgo = 0;
    user._bankLoanOutstanding = user._bankLoanMonthlyPayment = user._bankLoanInterestRate = 0;
    user._adminFundsRecieved = 0;
    // By now `SignOn` may have granted a new overdraft, which must survive. Any other change,
    // including one to no club, removes it.
    if (!change.NeedsTheBank())
        user.RemoveOverdraft();
}

void MeetTheClub(const Club& club)
{
    User().diary.InitialiseDiary();
    UserMsgData().SquadRatingAtStartOfTransferWindow = club.GetClubRating();
    // Shifts confidence by the gap between the user's rating and the club's, within 45 to 85. From
    // 60, a user rated 70 at a club rated 80 starts at 50, and one rated 50 would fall to 30 but
    // is held at 45.
    for (float* confidence : {&UserMorale().fansConfidenceInYou, &UserMorale().boardConfidenceInYou})
        *confidence = Clamp(*confidence + User().GetRating() - club.GetClubRating(), kCoolestWelcome, kWarmestWelcome);
    club.Staffing().AdjustStaffMoraleForAnyClubMode();
    club.Squad().AdjustSquadMoraleForAnyClubMode();
    for (Player* player : club.Squad().GetPlayers())
        player->_totalMatchesPlayedForClub = 0;
}

void AgreePay(const Club& club, const JobChange& change)
{
    ZEFUser& user = User();
    // Neither a chairman nor an any-club user draws the club's salary, win bonus or signing-on
    // fee. The any-club user can still earn a bonus for hitting targets, and a chairman's monthly
    // wage comes from the user's own figure.
    const bool salaried = !change.chairman && !change.anyClubMode;
    user.monthlyWage = change.chairman ? user.GetMonthlyWage() : salaried ? club.GetMonthlyWageCalc() : 0;
    user.winBonus = salaried ? club.GetWinBonusCalc() : 0;
    user.hitTargetBonus = change.chairman ? 0 : club.GetHitTargetBonusCalc(change.anyClubMode);
    user.signingOnBonus = salaried ? change.signingOnBonus : 0;
    if (user.signingOnBonus > 0)
        RewardsList::NewReward(Reward::RewardType::SigningOnFee);
}

void OpenAcademy(const Club& club)
{
    // The formation is set before the youth players are generated. A permanent academy manager
    // decides it, then the club's manager, and with neither the earlier formation stays.
    const Staff* academyManager = club.GetPermanentStaffMember(StaffType::AcademyManager);
    if (const Staff* inCharge = academyManager ? academyManager : club.GetManager())
        User().youthGenerationFormation = inCharge->_preferredFormation;
    YouthManager::GenerateYouthAtNewClub();
}

/// A report of a fault needs to say where the user worked, and in which role, before it.
void TellTheLog(const JobChange& change, UserRole from, UserRole to)
{
    // Indexed by the value of `UserRole`, so the names must stay in the order of that enum.
    constexpr std::string_view kRoles[] = {"director", "chairman", "manager"};
    const auto role = [&](UserRole r) { return kRoles[static_cast<int>(r)]; };
    const std::string date = Today().ToLongString();
    // Tested first because a change of role also has a new club and would otherwise be logged as a
    // job newly taken.
    if (change.roleOnly)
        Log::Info("Now the {0} of {1}, no longer its {2}, on {3}", role(to), change.newClub->_clubName, role(from),
                  date);
    else if (change.newClub && change.IsMove())
        Log::Info("Left the job of {0} at {1} for that of {2} at {3}, on {4}", role(from), change.oldClub->_clubName,
                  role(to), change.newClub->_clubName, date);
    else if (change.newClub)
        Log::Info("Took the job of {0} at {1}, on {2}", role(to), change.newClub->_clubName, date);
    else if (change.oldClub)
        Log::Info("Left the job of {0} at {1}, on {2}", role(from), change.oldClub->_clubName, date);
}

} // namespace

void GameController::SetClub(Club* club, int term, bool customClub, bool anyClubMode, UserRole userRole)
{
    ZEFUser& user = User();
    // Everything here depends on the old club or role, so it must be built before `SetMyClub` and
    // the new `userRole`. The promised wages, for instance, come from `JobProspect::At`, whose
    // result depends on which club is the user's at that moment.
    const JobChange change{.oldClub = _myClub,
                           .newClub = club,
                           .term = term,
                           .anyClubMode = anyClubMode,
                           .chairman = userRole == UserRole::Chairman,
                           .roleOnly = club && club == _myClub && userRole != user.userRole,
                           .signingOnBonus = club ? club->GetSigningOnBonusCalc(_myClub, club) : 0,
                           .promisedWagesLeft =
                               club ? JobProspect::At(*club, InterviewTypeFor(anyClubMode)).WeeklyWageBudgetLeft() : 0};
    // Read now because `IsManager` will answer for the new role later on. The old club gets its
    // own manager back whether the user leaves or only changes role.
    const bool leavesDugout = _myClub && user.IsManager();
    TellTheLog(change, user.userRole, userRole);
    pauseMessagesWhileNewClubSetUp = true;
    // Closes the job while the old club is still the user's and its role is still in force.
    LeaveOldJob(change);

    SetMyClub(club);
    _matchDay = false;
    user._club = club ? club->_clubID : kNoUserClub;
    user.CustomClub = club && customClub ? club->_clubID : ZEFUser::kNoCustomClub;
    user.userRole = userRole;
    user.playingAnyClubMode = anyClubMode;
    if (leavesDugout)
        change.oldClub->Staffing().RestoreNonPlayerManager();

    if (club)
        SignOn(*club, change);
    ClearDesk();
    if (club)
        Welcome(*club, change);
    user.userMessageData.NewClub(change.roleOnly);
    if (!change.roleOnly)
        ForgetOldClub(club);
    WipeTheSlate(change);
    // `WipeTheSlate` and `AgreePay` apply to a change of role too, but the first meeting with
    // staff, squad and board is kept for arrivals.
    if (change.IsArrival())
        MeetTheClub(*club);
    if (club)
        AgreePay(*club, change);
    TransferMarket::ClearManagerRequest(false);
    pauseMessagesWhileNewClubSetUp = false;

    if (change.IsArrival())
        OpenAcademy(*club);
    if (club) {
        LoadingScene::GoTo(SceneID::Hub);
    } else {
        // The first day out of work passes by itself.
        Advance();
        HaltAdvance();
        Presenter::Current().Open({.screen = Screen::JobCentre});
        AgentSearch::ShowNoClubMessage(user.firedFromJob);
    }
    // Vacancies and agent offers are refreshed last, when the user's club and role are settled.
    JobManager::UpdateJobs();
    CheckForAgentJobOffers();
}

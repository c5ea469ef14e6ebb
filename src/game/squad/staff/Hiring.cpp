/*
 * Brings a staff member into a club and deals with the consequences for money, morale, messages
 * and news. `Hire` is the centre: it releases him from his old club, installs him, signs the
 * contract, and then, at the user's club, welcomes him as manager or as other staff. A new manager
 * also judges the staff he finds, using the same test that `GetLowRatedStaff` applies to support
 * roles. Installing comes before the welcome because the welcoming helpers read his role and wage
 * from him.
 */
#include "base/Log.h"
#include "base/Random.h"
#include "base/Rounding.h"
#include "game/calendar/DateManager.h"
#include "game/career/UserMessageData.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/messages/news/Newspaper.h"
#include "game/messages/news/SocialMediaNews.h"
#include "game/rewards/AchievementManager.h"
#include "game/squad/ContractRules.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/morale/MoraleManager.h"
#include "game/squad/staff/StaffController.h"
#include "text/ScriptLocalization.h"

#include <algorithm>

namespace {

constexpr float kManagersPremiumOverStaff = 1.2f;
constexpr int kWageStep = 50;
constexpr int kControllingPersonality = 5;
constexpr int kDaysBeforeUserSetsTheStyle = 2;
constexpr int kExpectedManagerMargin = 2;   // Over the club's rating.
constexpr int kImpressiveManagerMargin = 4; // Likewise.
constexpr int kWeeksBetweenStaffDemands = 6;

/// Whether the man in charge wants this person replaced. He spares the very good, the new and those about to leave.
bool IsNotGoodEnoughFor(const Staff* staff, const Staff& boss)
{
    // With a boss rated 80, someone rated 75 may be replaced and someone rated 76 may not; above
    // 80 nobody is. He must have served at least 180 days and have more than 30 left on his
    // contract. `IsReal` comes first, so vacant posts and caretakers never reach the other tests.
    return StaffController::IsReal(staff) && staff->GetRating() < boss.GetRating() - 4 && staff->GetRating() <= 80 &&
           staff->GetTimeInJob() >= 180 && staff->GetRemainingContractDays() > 30;
}

void SignContract(Club& club, Staff& hiree, int wage, int term, int alternateSigningOnFee, bool fromAnotherClub)
{
    // The wage is raised to the minimum before the fees, which are worked out from `hiree._wage`
    // and not from the `wage` argument.
    hiree.SetWage(std::max(wage, Staff::minStaffWage));
    hiree.SetContract(Today(), ContractRules::EndOfTerm(term));
    FinanceController& finances = club.Finances();
    finances.PayAgentFee(hiree._wage, term);
    // A fee of 1 or more is paid as it stands. Anything lower, such as the -1 from
    // `HireFirstStaffForAnyClubMode`, has the fee worked out from wage and term.
    if (alternateSigningOnFee >= 1)
        finances.PaySigningOnFee(alternateSigningOnFee);
    else
        finances.PaySigningOnFee(hiree._wage, term, fromAnotherClub);
}

void TakeUpDuties(Club& club, Staff& hiree)
{
    // Relies on `Hire` having installed him, since the role is read from the person.
    switch (hiree.GetStaffRole()) {
    case StaffType::HeadCoach: User().ForceCoachToMatchYourPlayStyle = 0; break;
    case StaffType::CommercialManager: club.Finances().RecalculateRemainingAdvertisingOffers(true); break;
    case StaffType::U23Manager:
        AchievementManager::UnlockAchievement(Achievement::HireU23Manager);
        TickerTapeList::NewMessage(hiree, MessageType::U23ManagerHired, {.delay = 1});
        break;
    case StaffType::OverseasScout: AchievementManager::UnlockAchievement(Achievement::HireOverseasScout); break;
    case StaffType::AcademyManager: User().youthGenerationFormation = hiree._preferredFormation; break;
    default: break;
    }
}

void ManagerMindsBeingOutEarned(Club& club, const Staff& hiree)
{
    Staff* manager = club.GetManager();
    // He complains just when he earns less than the newcomer, and not while an earlier demand is
    // pending. For a newcomer on 1,010 the demand is 1,212, which is 24.24 steps of 50, so it is
    // rounded to 1,200.
    if (!StaffController::IsReal(manager) || User().IsManager() || manager->_wage >= hiree._wage ||
        TickerTapeList::IsTickerTapePending(MessageType::ManagerWantsImprovedDeal))
        return;
    TickerTapeList::NewMessage(manager, MessageType::ManagerWantsImprovedDeal,
                               {.backBtnText = ScriptLocalization::Decline(),
                                .advanceBtnText = ScriptLocalization::AGREE(),
                                .delay = 1,
                                .param1 = RoundToInt(hiree._wage * kManagersPremiumOverStaff / kWageStep) * kWageStep});
}

void WelcomeStaffMember(Club& club, Staff& hiree)
{
    const StaffType role = hiree.GetStaffRole();
    // Other roles join without a headline, as do assistants and head coaches who are no better
    // than the club's rating.
    if ((StaffController::IsAssistantRole(role) || role == StaffType::HeadCoach) &&
        hiree.GetRating() > club.GetClubRating())
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::StaffSign, {.param1 = hiree._staffID});
    TakeUpDuties(club, hiree);
    MoraleManager::UpdateMoraleAfterHiringStaff(hiree);
    ManagerMindsBeingOutEarned(club, hiree);
}

void AnnounceManager(const Club& club, const Staff& manager)
{
    const int margin = manager.GetRating() - club.GetClubRating();
    // A manager 2 points above the club's rating is what was expected and makes no headline. From
    // 3 points up the first one runs, and from 1 point down the other.
    if (margin != kExpectedManagerMargin) {
        Newspaper::SetPendingNewspaper(margin > kExpectedManagerMargin ? NewsPaperHeadline::NewManagerAppointment1
                                                                       : NewsPaperHeadline::NewManagerAppointment3,
                                       {.param1 = manager._staffID});
    }
}

void GiveManagerACleanSlate()
{
    UserMessageData& memory = UserMsgData();
    memory.ManagerQuitThreatInterferenceIssued = false;
    memory.NumManagerBackings = 0;
    // `UndoForcedTactics` treats a positive counter as saved tactics to restore. Left over from a
    // predecessor, it would put his settings on the new manager when that one leaves.
    memory.MatchesRemainingForManagersForcedChange = 0;
    User().TeamMeddlingCostToDate = 0;
    User().ForceManagerToMatchYourPlayStyle = 0;
    User().ClearCurrentManagerRecords();
}

void DiscussPlayStyle(Staff& manager)
{
    const ZEFUser& user = User();
    // Nothing is said when the user's hire conditions are below `HireMinorStaff`, when the manager
    // is a caretaker, when the styles already agree, or when the user has been in the job for less
    // than 2 days.
    if (user._managerHireConditions < ManagerControl::HireMinorStaff || manager.IsCaretaker() ||
        static_cast<int>(user.PreferredPlaystyle) == manager._preferredPlaystyle() ||
        user.GetTimeInCurrentJob() < kDaysBeforeUserSetsTheStyle)
        return;
    // This personality refuses outright, so the message has no buttons to choose from; the others
    // put a yes or no to the user.
    if (manager._personality == kControllingPersonality) {
        TickerTapeList::NewMessage(manager, MessageType::ManagerWontAdoptPlaystyle, {.delay = 1});
    } else {
        TickerTapeList::NewMessage(
            manager, MessageType::ManagerAdoptPlaystyle,
            {.backBtnText = ScriptLocalization::BtnNo(), .advanceBtnText = ScriptLocalization::BtnYes(), .delay = 1});
    }
}

void PlayersSizeUpManager(const Club& club, const Staff& manager)
{
    // With a club rating of 70, he must be rated 75 or more to impress.
    if (manager.GetRating() <= club.GetClubRating() + kImpressiveManagerMargin)
        return;
    const std::vector<Player*> firstString = club.Squad().GetFirstStringPlayers();
    // A player can be picked at random just from a list that has someone in it.
    if (!firstString.empty()) {
        TickerTapeList::NewMessage(Random::Pick(firstString), MessageType::ImpressedWithManager,
                                   {.delay = 7, .param1 = manager._staffID});
    }
}

void WelcomeManager(Club& club, Staff& manager)
{
    ZEFUser& user = User();
    user.ConfirmManagerHireConditionsOnHire();
    AnnounceManager(club, manager);
    MoraleManager::UpdateMoraleAfterHiringManager();
    // The slate is wiped before the play style is discussed, so that a forced style from the last
    // manager does not carry over into the new talks.
    GiveManagerACleanSlate();
    TickerTapeList::NewMessage(manager, MessageType::ManagerThanks, {.delay = 1});
    DiscussPlayStyle(manager);
    if (!user.IsManager()) {
        // `ReleaseStaff` skips the new manager's demands about staff. A user who manages the team
        // himself gets neither these nor the players' reaction.
        if (user._managerHireConditions != ManagerControl::ReleaseStaff)
            club.Staffing().CheckManagerWantsStaff(manager);
        PlayersSizeUpManager(club, manager);
    }
    if (user._managerHireConditions != ManagerControl::None)
        club.CarryOutNewManagersInterviewRequests();
}

void ReportAppointment(Club& club, Club* oldClub, Staff& hiree, StaffType role, int term)
{
    using EntryType = SocialMediaNewsEntry::EntryType;
    StaffTransferMarket::AddToGlobalTransferHistory(hiree, Today(), oldClub, &club, term);
    // News about either club is enough for a post, but the entry names the new club as `club1`.
    if (!SocialMediaNews::Covers(&club) && !SocialMediaNews::Covers(oldClub))
        return;
    SocialMediaNews::NewMessage({
        .entryType = role == StaffType::Manager ? EntryType::NewsBarManagerAppointed : EntryType::NewsBarStaffAppointed,
        .club1 = &club,
        .staff = &hiree,
        .arg1 = static_cast<int>(role),
        .arg2 = term,
    });
}

} // namespace

void StaffController::Hire(Staff& hiree, int wage, int fee, int term, int withAlternateSigningOnFee, StaffType intoRole)
{
    Club& club = *_parentClub;
    Club* oldClub = hiree.GetClub();
    // `Max` means he keeps the role he already has. If that is `Max` too there is no post to fill,
    // and the method leaves before any money moves.
    const StaffType role = intoRole == StaffType::Max ? hiree.GetStaffRole() : intoRole;
    if (role >= StaffType::Max)
        return;

    // His old club loses him from the post he held there, so he changes role only afterwards.
    if (oldClub) {
        club.Finances().PayTransferFee(oldClub, fee, true);
        // With the flags all false this is neither a sacking nor a retirement, and no severance is
        // paid. `oldClub` was saved above because `Fire` clears his club, and it is needed again
        // for the signing-on fee and the news.
        oldClub->Staffing().Fire(&hiree, false, false, false);
    }
    Install(hiree, role);
    SignContract(club, hiree, wage, term, withAlternateSigningOnFee, oldClub != nullptr);
    CloseSearchesFor(role);

    if (IsMyClub(&club)) {
        Log::Info("Signed {0} to the back room, from {1} to {2}, fee £{3}, £{4} a week", hiree._name,
                  oldClub ? oldClub->_clubName : "no club", club._clubName, fee, hiree._wage);
        if (role == StaffType::Manager)
            WelcomeManager(club, hiree);
        else
            WelcomeStaffMember(club, hiree);
        ClearApplications(role);
        club.CheckBudgets(false);
    }
    ReportAppointment(club, oldClub, hiree, role, term);
    club.UpdateStaffRating();
}

void StaffController::ClearApplications(StaffType role) const
{
    // Applications are mails to the user, so hirings by other clubs must not remove them.
    if (!IsMyClub(_parentClub))
        return;
    MailManager::ClearMailWithArg(MailType::ManagerStaffRecommend, static_cast<int>(role));
    MailManager::ClearMailWithArg(MailType::MultipleStaffJobApply, static_cast<int>(role));
}

void StaffController::CheckManagerWantsStaff(Staff& newManager)
{
    int& lastCheck = UserMsgData().LastManagerStaffCheck;
    // A stored 0 or less means no check has been made yet. The value kept at the end is the week
    // plus 1, so it would be above 0 even for week 0. A check in week 10 stores 11, and the next
    // can run in week 17, when 17 - 11 reaches 6.
    if (lastCheck > 0 && DateManager::GetWeek() - lastCheck < kWeeksBetweenStaffDemands)
        return;

    // The first demand uses this message and later ones switch to `ManagerStaffNotWanted2`, so a
    // run of demands does not repeat the opening one.
    MessageType demand = MessageType::ManagerStaffNotWanted;
    for (StaffType role : kStaffRoles) {
        // Support roles get no demand of their own; they share the single message after the loop.
        if (role == StaffType::Manager || IsSupportRole(role) || !IsNotGoodEnoughFor(Slot(role), newManager))
            continue;
        TickerTapeList::NewMessage(newManager, demand,
                                   {.backBtnText = ScriptLocalization::Reject(),
                                    .advanceBtnText = ScriptLocalization::AGREE(),
                                    .delay = 2,
                                    .param1 = Slot(role)->_staffID});
        demand = MessageType::ManagerStaffNotWanted2;
    }
    // `GetLowRatedStaff` looks up the boss in the manager's slot, so the new manager must already
    // be installed.
    if (!GetLowRatedStaff().empty())
        TickerTapeList::NewMessage(newManager, MessageType::StaffNotGoodEnough, {.delay = 2});
    lastCheck = DateManager::GetWeek() + 1;
}

std::vector<Staff*> StaffController::GetLowRatedStaff()
{
    const bool userManages = IsMyClub(_parentClub) && User().IsManager();
    // When the user manages the team himself, his assistant is the one who judges. Without a real
    // boss there is no rating to compare with, and the list stays empty.
    const Staff* boss = userManages ? GetAssistantManager() : GetStaffMember(StaffType::Manager);
    std::vector<Staff*> lowRated;
    if (!IsReal(boss))
        return lowRated;
    for (StaffType role : kStaffRoles) {
        if (IsSupportRole(role) && IsNotGoodEnoughFor(GetStaffMember(role), *boss))
            lowRated.push_back(Slot(role));
    }
    return lowRated;
}

void StaffController::HireFirstStaffForAnyClubMode()
{
    for (StaffType role :
         {StaffType::Physiotherapist, StaffType::AcademyManager, StaffType::HeadScout, StaffType::SportsScientist}) {
        const std::vector<Staff*> candidates = StaffTransferMarket::GetPotentialStaffForRole(
            *_parentClub, role, {.interestedOnly = true, .freeAgentsOnly = true});
        // A post with no interested free agent is passed over, and the loop goes on to the next.
        if (candidates.empty())
            continue;
        Staff& chosen = *Random::Pick(candidates);
        const int wage = chosen.GetNewMinimumAndAgentDemands(*_parentClub, role).minWage;
        // There is no transfer fee, and he signs for the least he asks of this club in this role.
        // The role is passed explicitly so that he takes this post whatever he did before.
        Hire(chosen, wage, 0, ContractRules::GetRandomAgentTerm(chosen), -1, role);
    }
}

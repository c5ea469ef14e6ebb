/*
 * Carries out answers about the club's staff, from camps and courses to raises, sackings,
 * promotions and the hiring of candidates. Many answers queue a further message with Say, whose
 * own answer comes back to the table at the end; thus a refused wish of the manager can grow into
 * a demand, a threat and a resignation. The ID of the person concerned travels along in the
 * parameters, and a flag in UserMsgData tells whether an assistant has been promoted to manager.
 * ForSpeaker and ForSubject look people up anew at each step, since they may have left while a
 * message waited.
 */
#include "base/Lists.h"
#include "base/Random.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/messages/MessageSubjects.h"
#include "game/messages/PaidApproach.h"
#include "game/messages/Termination.h"
#include "game/messages/advisor/answers/MessageAnswer.h"
#include "game/messages/news/Newspaper.h"
#include "game/rewards/AchievementManager.h"
#include "game/squad/ContractRules.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/morale/MoraleManager.h"
#include "game/squad/staff/OwnStaff.h"
#include "game/squad/staff/StaffApproach.h"
#include "game/squad/staff/StaffController.h"

namespace {

using enum MessageType;
using PurchaseID = StoreManager::PurchaseID;
namespace Terms = ScriptLocalization;

constexpr int kDaysAway = 2;
constexpr float kRaiseAfterCourse = 1.2f;
constexpr float kRaiseToKeepAssistant = 1.5f;

// RefuseRaise draws from 0 to 49, so 15 of 50 means that he quits 30 times in 100.
constexpr int kChanceToQuitOverPay = 15; // In 50.
constexpr float kManagerDrivenOut = -40; // The board's and the fans' confidence.
constexpr float kRaiseRefused = -50;
constexpr float kDemandRefused = -30;
// Managers with a personality of 4 or more turn a refused wish into a demand; those below give in.
constexpr int kMostEasygoingWhoInsists = 4; // Personality.
constexpr int kRatingGapWorthQuittingOver = 4;
constexpr int kLeadOverManagerThatProtects = 2; // Rating points.

using StaffConsequence = void (*)(MessageAnswer&, Staff&);

/// Runs a consequence for the speaker, unless he has left the club meanwhile.
template <StaffConsequence Consequence>
void ForSpeaker(MessageAnswer& answer)
{
    // The consequences take a reference and don't check it again, so a type whose speaker may be
    // gone has to be bound through here.
    if (Staff* staff = answer.SpeakingStaff(); IsUsersStaff(staff))
        Consequence(answer, *staff);
}

/// The same for the staff member of the first parameter.
template <StaffConsequence Consequence>
void ForSubject(MessageAnswer& answer)
{
    if (Staff* staff = TickerTapeEntry::GetStaff(answer.entry.param1); IsUsersStaff(staff))
        Consequence(answer, *staff);
}

StaffController& Staffing()
{
    return MyClub()->Staffing();
}

// Trips, camps and courses.

void SendManagerAway(MessageAnswer& answer)
{
    // The message about the trip is queued only once it is paid for, and appears after two days.
    if (answer.Buy(PurchaseID::ManagerAwayTrip))
        TickerTapeList::NewMessage(MyClub()->GetManager(), ManagerAwayTrip, {.delay = kDaysAway});
}

void BookFitnessCamp(MessageAnswer& answer)
{
    if (!answer.Buy(PurchaseID::FitnessCamp))
        return;
    if (User().IsManager())
        Say(MyClub()->GetManager(), ManagerThanksSupport);
    TickerTapeList::NewMessage(MyClub()->GetStaffMember(StaffType::HeadCoach), SquadRecovery, {.delay = kDaysAway});
}

void BookMoraleCamp(MessageAnswer& answer)
{
    if (!answer.Buy(PurchaseID::MoraleCamp))
        return;
    // The speaker gives his thanks at once, and the report on the camp follows from him two days
    // later.
    Say(answer.SpeakingStaff(), ManagerThanksSupport);
    TickerTapeList::NewMessage(answer.SpeakingStaff(), SquadMoraleCamp, {.delay = kDaysAway});
}

void BookLuxuryStay(MessageAnswer& answer)
{
    // When the user is the manager, the club gives the thanks in his place. The explicit
    // MessageSpeaker gives both branches a common type.
    if (answer.Buy(PurchaseID::LuxuryStay))
        Say(User().IsManager() ? MessageSpeaker(MyClub()) : MyClub()->GetManager(), ManagerThanksSupport);
}

void PayForCourse(MessageAnswer& answer, Staff& staff)
{
    // Payment comes first, so that a failed purchase leaves him off the course.
    if (answer.Paid(StoreManager::PurchaseStaffTraining(staff)))
        OwnStaff::EnrolOnCourse(staff);
}

void WelcomeBackFromCourse(MessageAnswer& answer, Staff& staff)
{
    // The rating rises whatever the user answers. One year keeps the present wage, two years raise
    // it by a fifth, from 1000 to 1200 before rounding, and any other answer leaves the contract
    // alone.
    staff.IncreaseStaffRatingAfterTraining();
    if (answer.Chose(Terms::_1Year))
        ContractRules::AcceptContractOffer(staff, staff._wage, 1, -1, staff.GetStaffRole());
    else if (answer.Chose(Terms::_2Year))
        ContractRules::AcceptContractOffer(staff, ContractRules::RoundWage(staff._wage * kRaiseAfterCourse), 2, -1,
                                           staff.GetStaffRole());
}

// Deals and departures.

void Leave(MessageAnswer&, Staff& staff)
{
    LetGo(&staff);
}

void ResignPublicly(MessageAnswer&, Staff& manager)
{
    LetGo(&manager);
    // His ID is read after he has left, so the record must outlive LetGo.
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::ManagerResigns, {.param1 = manager._staffID});
}

void GrantRaise(MessageAnswer& answer, Staff& manager)
{
    // param1 is the wage the manager asked for.
    manager.SetWage(answer.entry.param1);
}

void RefuseRaise(MessageAnswer& answer, Staff& manager)
{
    // Draws of 15 to 49 only cost morale. On 0 to 14 he leaves, and the confidence of both the
    // board and the fans falls as well.
    if (Random::Range(0, 50) >= kChanceToQuitOverPay)
        return MoraleManager::AdjustSTaffMorale(manager, kRaiseRefused);
    ResignPublicly(answer, manager);
    MoraleManager::UpdateBoardConfidenceInYou(kManagerDrivenOut);
    MoraleManager::UpdateFansConfidenceInYou(kManagerDrivenOut);
}

void NoteQuitThreat(MessageAnswer&)
{
    UserMsgData().ManagerQuitThreatInterferenceIssued = true;
}

void LeaveIfResigning(MessageAnswer& answer, Staff& assistant)
{
    // param1 of 1 means that he meant to resign; with any other value the message only closes.
    if (answer.entry.param1 == 1)
        LetGo(&assistant);
}

void AcceptManagersResignation(MessageAnswer&)
{
    LetGo(MyClub()->GetManager());
}

void SeeManagerOff(MessageAnswer&)
{
    // Only a permanent manager is seen off here; an interim one stays. He gets no severance, and
    // RetirementRoll supplies the argument for which a sacking passes false.
    if (Staff* manager = MyClub()->GetPermanentStaffMember(StaffType::Manager))
        Staffing().Fire(manager, false, manager->RetirementRoll(), false);
}

// The manager wants somebody gone.

void SackAndAdvertise(Staff& staff, bool severance)
{
    // The role is read before Fire takes him out of it, because the search for applicants needs it
    // afterwards.
    const StaffType role = staff.GetStaffRole();
    Staffing().Fire(&staff, severance, false, false);
    if (StaffTransferMarket::NeedToSetUpStaffApplicatsForRole(role, MyClub()))
        StaffTransferMarket::SetUpStaffApplicants(role);
}

void Sack(MessageAnswer&, Staff& unwanted)
{
    SackAndAdvertise(unwanted, true);
}

void RefuseWish(MessageAnswer& answer, Staff& manager)
{
    const Staff* unwanted = TickerTapeEntry::GetStaff(answer.entry.param1);
    // The demand is made only over an assistant manager or the head coach, and only by a manager
    // who insists. Otherwise he accepts the refusal with a plain reply.
    if (unwanted && manager._personality >= kMostEasygoingWhoInsists &&
        IsOneOf(unwanted->GetStaffRole(), StaffType::AssistantManager1, StaffType::AssistantManager2,
                StaffType::HeadCoach))
        Say(manager, ManagerDemandsStaffTermination,
            {.back = Terms::Refuse, .answer = Terms::Accept, .param1 = unwanted->_staffID});
    else
        Say(manager, ManagerStaffTerminationRejected);
}

// The second refusal. If the unwanted person has left by now, the quarrel ends without a word.
void RefuseDemand(MessageAnswer& answer, Staff& manager)
{
    const Staff* unwanted = TickerTapeEntry::GetStaff(answer.entry.param1);
    if (!IsUsersStaff(unwanted))
        return;
    // A manager rated 70 threatens to quit over somebody rated 65, but not over one rated 66,
    // where he only loses morale.
    if (unwanted->GetRating() < manager.GetRating() - kRatingGapWorthQuittingOver) {
        // The ID must go along in param1, because agreeing to the threat runs Sack through
        // ForSubject, which reads it there.
        Say(manager, ManagerThreatensQuitStaffTermination,
            {.back = Terms::Refuse, .answer = Terms::AGREE, .param1 = unwanted->_staffID});
        return;
    }
    // This refusal is taken as a percentage of the manager's morale, unlike the points in
    // RefuseRaise.
    MoraleManager::AdjustStaffMoraleByPercentage(*MyClub(), StaffType::Manager, kDemandRefused);
    Say(manager, ManagerFuriousWithNoStaffTermination, {.param1 = unwanted->_staffID});
}

void CallBluff(MessageAnswer&, Staff& manager)
{
    // This must come before Say, or his resignation would be removed along with his other
    // messages. He leaves only when that message is answered.
    TickerTapeList::RemoveEntriesFromStaff(manager);
    Say(manager, ManagerResignsStaffTermination);
}

// Promoting an assistant.

void OfferInterimThePost(MessageAnswer&)
{
    // The first argument says whether he has offered to resign: false here, true in
    // AnswerResignation.
    Staffing().AskToMakeAssistantManagerPromotionPermanent(false, StaffType::Manager);
}

void EndInterimSpell(MessageAnswer&)
{
    Staffing().RestoreManagerToAssistantManager();
}

void ChooseKindOfPromotion(MessageAnswer& answer)
{
    const auto role = StaffRoleFromNumber(answer.entry.param1);
    if (!role)
        return;
    if (answer.Chose(Terms::PermanentManager))
        return Staffing().AskToMakeAssistantManagerPromotionPermanent(false, *role);
    // Any caption but PermanentManager makes him interim manager. The promotion has to come first,
    // since the headline takes its ID from whoever GetManager() then returns.
    Staffing().PromoteAssistantManagerToManager(*role);
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::InterimManager, {.param1 = MyClub()->GetManager()->_staffID});
    answer.Open({.screen = Screen::StaffList});
}

void PromoteForGood(MessageAnswer& answer, Staff& assistant)
{
    // An assistant who already fills in as manager has been through this first step, so only the
    // second is left for him.
    if (!UserMsgData().PromotedAssistantManagerToManager)
        Staffing().PromoteAssistantManagerToManager(assistant.GetStaffRole());
    Staffing().MakeAssistantManagerPromotionPermanent(assistant.GetStaffRole());
    answer.Open({.screen = Screen::StaffList});
}

/// The third parameter is 1 when he had already offered to resign.
void RejectPromotionTerms(MessageAnswer& answer, Staff& assistant)
{
    // Otherwise the club asks about the interim post again: agreeing leads to OfferInterimThePost,
    // declining to EndInterimSpell.
    if (answer.entry.param3 == 1)
        LetGo(&assistant);
    else
        Say(MyClub(), MakeAssistantManagerPromotionPermenant, {.back = Terms::Decline, .answer = Terms::AGREE});
}

void AnswerResignation(MessageAnswer& answer, Staff& assistant)
{
    if (answer.Chose(Terms::OfferManager)) {
        Staffing().AskToMakeAssistantManagerPromotionPermanent(true, assistant.GetStaffRole());
    } else if (answer.Chose(Terms::OfferImprovedContract)) {
        assistant.ExtendContract(1);
        // A wage of 1000 becomes 1500 before rounding, on top of the extra year.
        assistant.SetWage(Utils::RoundToSignificantFigure(assistant._wage * kRaiseToKeepAssistant));
    } else {
        // Any other caption accepts the resignation.
        LetGo(&assistant);
    }
}

// Pay-offs and the market.

Termination JudgePayOff(const Staff& staff)
{
    const StaffType role = staff.GetStaffRole();
    // An interim manager must always be able to get his old post back.
    if (UserMsgData().PromotedAssistantManagerToManager &&
        (User().IsChairman() || StaffController::IsAssistantRole(role)))
        return Termination::Agreed;
    // The cost test leaves out the manager, whose pay-off is never too dear here.
    if (role != StaffType::Manager && !BoardWillPaySeverance(Staffing().GetDefaultSeverence(staff)))
        return Termination::TooDear;
    const Staff* manager = MyClub()->GetManager();
    // With a manager rated 70, somebody rated 71 may go and one rated 72 is too valuable. The
    // manager, measured against himself, always passes, and without a manager everybody does.
    const bool dispensable = !manager || staff.GetRating() < manager->GetRating() + kLeadOverManagerThatProtects;
    return dispensable ? Termination::Agreed : Termination::TooValuable;
}

void PayOffClient(MessageAnswer& answer, Staff& staff)
{
    const Termination verdict = JudgePayOff(staff);
    if (verdict == Termination::Agreed) {
        // Role and verdict are settled before the sacking, which would change what they rest on.
        const bool wasManager = staff.GetStaffRole() == StaffType::Manager;
        // param2 of 0 means that he goes without severance.
        SackAndAdvertise(staff, answer.entry.param2 != 0);
        if (wasManager && MyClub() && MyClub()->AreWeOnALosingStreak())
            AchievementManager::UnlockAchievement(Achievement::FireManagerAfterLosingStreak);
    }
    // The letter goes out for refusals too, and after a sacking it still refers to him, so his
    // record must remain.
    MailTerminationVerdict(verdict, nullptr, &staff);
    answer.Open({.screen = Screen::Home});
}

void AgreeCompensation(MessageAnswer& answer)
{
    // The target works elsewhere, so he is looked up without asking whether he is the user's.
    // param2 is passed on as the bid.
    if (const Staff* target = TickerTapeEntry::GetStaff(answer.entry.param1))
        StaffTransferMarket::PlayerBidMade(*target, answer.entry.param2, true);
}

void TryHisAgent(MessageAnswer& answer)
{
    const Staff* target = TickerTapeEntry::GetStaff(answer.entry.param1);
    if (!target)
        return;
    // The role is kept in shared state, as the next message has no parameter for it; Max stands
    // for a number that is no role. A later approach overwrites it.
    PaidApproach::SetupPaidForBidRole = StaffRoleFromNumber(answer.entry.param2).value_or(StaffType::Max);
    // The target's ID goes into param2 here, not param1 as in the message being answered.
    Say(Utils::Agent(*target).number, AgentBribe,
        {.back = Terms::BtnNo, .answer = Terms::BtnYes, .param2 = target->_staffID, .param3 = answer.entry.param3});
}

/// The parameters are the role and the control that the candidate was promised.
void GoToTerms(MessageAnswer& answer)
{
    Staff* candidate = answer.SpeakingStaff();
    const auto role = StaffRoleFromNumber(answer.entry.param1);
    if (!candidate || !role)
        return;
    // The promise is recorded before the terms screen opens. The speaker is a candidate, so his
    // club isn't checked.
    StaffApproach::PromiseControl(*role, answer.entry.param2);
    answer.Open({.screen = Screen::StaffTerms, .staff = candidate, .value = answer.entry.param1});
}

void BalkAtDemands(MessageAnswer& answer)
{
    // Both parameters are handed on unchanged, because agreeing to this message leads to
    // GoToTerms, which reads role and control from them.
    Say(answer.SpeakingStaff(), ManagerIntSummary2,
        {.back = Terms::ButtonOkay,
         .answer = Terms::AGREE,
         .param1 = answer.entry.param1,
         .param2 = answer.entry.param2});
}

// Where a rule pairs ForSubject with ForSpeaker, accepting acts on the person in param1 and
// refusing on the manager who complained. Rules without a wrapper do their own lookup or act on
// the current holder of a post.
constexpr AnswerRule kRules[] = {
    {{ManagerMoraleLow}, SendManagerAway},
    {{ManagerRequestFitnessCamp}, BookFitnessCamp},
    {{ManagerRequestMoraleCamp}, BookMoraleCamp},
    {{ManagerRequestsLuxuryStay}, BookLuxuryStay},
    {{StaffWantsTraining}, ForSpeaker<PayForCourse>},
    {{StaffTrainingComplete}, ForSpeaker<WelcomeBackFromCourse>},

    {{ManagerWantsImprovedDeal}, ForSpeaker<GrantRaise>, ForSpeaker<RefuseRaise>},
    {{ManagerQuitThreatInterference}, NoteQuitThreat},
    {{ManagerQuitsInterference, ManagerQuitsNoInvestmentAndBehindTarget, CoachResigns, ManagerQuitsNoStaff},
     ForSpeaker<Leave>},
    {{AssistantManPromoteNo}, ForSpeaker<LeaveIfResigning>},
    {{ManagerResignsUnhappy}, AcceptManagersResignation},
    {{ManagerContractExpireWontRenew}, SeeManagerOff},

    {{ManagerStaffNotWanted, ManagerStaffNotWanted2}, ForSubject<Sack>, ForSpeaker<RefuseWish>},
    {{ManagerDemandsStaffTermination}, ForSubject<Sack>, ForSpeaker<RefuseDemand>},
    {{ManagerThreatensQuitStaffTermination}, ForSubject<Sack>, ForSpeaker<CallBluff>},
    {{ManagerResignsStaffTermination}, ForSpeaker<ResignPublicly>},

    {{MakeAssistantManagerPromotionPermenant}, OfferInterimThePost, EndInterimSpell},
    {{PromoteAssistantManagerToManagerAllSeason}, ChooseKindOfPromotion},
    {{AssistantManPromoteOfferYes}, ForSpeaker<PromoteForGood>, ForSpeaker<RejectPromotionTerms>},
    {{AssistantResigns}, ForSpeaker<AnswerResignation>},

    {{TerminateClientContractStaff}, ForSubject<PayOffClient>},
    {{StaffUnderContractDiscussedCompensation, StaffApproachBigComp}, AgreeCompensation},
    {{ThanksPersuade}, TryHisAgent},
    {{ManagerIntInterested, ManagerIntSummary2}, GoToTerms},
    {{ManagerIntSummary}, GoToTerms, BalkAtDemands},
};

} // namespace

std::span<const AnswerRule> StaffAnswers()
{
    return kRules;
}

/*
 * Fills the messages a manager sends or is the subject of, and decides whether they still hold.
 * The speaker is the staff member the message comes from, and the subject is the one param1
 * identifies. Many rows carry a condition, such as the speaker still working for the user, which
 * Build checks before it calls a value function.
 */
#include "game/career/ZEFUser.h"
#include "game/messages/advisor/texts/MessageText.h"
#include "game/rewards/StoreManager.h"
#include "game/squad/staff/StaffController.h"

namespace MessageText {
namespace {

using enum MessageType;

Value SubjectsRole(const Entry& entry)
{
    return Of(Entry::GetStaff(entry.param1), [](Staff& staff) { return Utils::GetRoleString(staff); });
}

Value SubjectsSeverance(const Entry& entry)
{
    return Of(Entry::GetStaff(entry.param1),
              [](Staff& staff) { return Utils::GetFormattedCurrency(staff.GetDefaultSeverence()); });
}

/// A manager asks for the squad's bonus; a user who manages is asked by his board.
Value BonusTarget(const Entry& entry)
{
    // In manager mode the request comes from the board, so the message's club is compared;
    // otherwise a staff member speaks and has to be still employed. If the test fails, the missing
    // value drops the message.
    const bool speakerIsOurs = User().IsManager() ? IsMyClub(entry.GetMsgClub()) : SpeakerStillWorksHere(entry);
    if (!speakerIsOurs)
        return std::nullopt;
    return Utils::GetExpectedFinishAsString(static_cast<ExpectedFinish>(entry.param1), MyClub()->GetCountry());
}

Value SpeakersFormation(const Entry& entry)
{
    return Of(entry.GetMsgStaff(), [](Staff& staff) { return Utils::GetFormationString(staff._preferredFormation); });
}

Value SpeakersSecondFormation(const Entry& entry)
{
    return Of(entry.GetMsgStaff(),
              [](Staff& staff) { return Utils::GetFormationString(staff.GetSecondaryFormation()); });
}

Value SpeakersOwnStyle(const Entry& entry)
{
    // This reads preferredPlayStyle, while SpeakersStyle calls _preferredPlaystyle().
    // ManagerIntDemandsPhil uses this one and the adoption messages the other, so a new row has to
    // pick between them with care.
    return Of(entry.GetMsgStaff(),
              [](Staff& staff) { return Utils::GetPlayingStyleInSentence(staff.preferredPlayStyle); });
}

Value NewFormation(const Entry& entry)
{
    // A new set-up is spread over the entry: formation in param1, mentality in param2 and tactic
    // in param3.
    return Utils::GetFormationString(static_cast<FormationID>(entry.param1));
}

Value NewMentality(const Entry& entry)
{
    return Utils::GetMentalityString(entry.param2);
}

Value NewTactic(const Entry& entry)
{
    return Utils::GetTacticString(entry.param3);
}

Value ManagersName(const Entry&)
{
    return Of(HolderOf(MyClub(), StaffType::Manager), &Staff::_name);
}

Value LuxuryStayPrice(const Entry&)
{
    return StoreManager::GetBasePrice(StoreManager::PurchaseID::LuxuryStay);
}

Value TacticsChangePrice(const Entry&)
{
    return StoreManager::GetPersuadeManagerChangeTacticsCost();
}

Value NoStaffGrievance(const Entry&)
{
    // The value is a localized text of its own: MessageTerms maps ManagerQuitsNoStaff to the term
    // ManagerQuitsGeneric, which this grievance completes.
    return ScriptLocalization::ManagerQuitsNoStaff();
}

bool SpeakersClubLacksManager(const Entry& entry)
{
    // The manager is put through IsReal rather than a plain null test. An entry without a club
    // fails the condition, and its message is dropped.
    return entry.GetMsgClub() && !StaffController::IsReal(entry.GetMsgClub()->GetManager());
}

bool SpeakerIsNoCaretaker(const Entry& entry)
{
    // The first test has to stay first: && stops there for a speaker who has left, before
    // IsCaretaker is called on him.
    return SpeakerStillWorksHere(entry) && !entry.GetMsgStaff()->IsCaretaker();
}

bool SubjectHasClub(const Entry& entry)
{
    const Staff* subject = Entry::GetStaff(entry.param1);
    // Any club will do here, unlike SubjectStillWorksHere, which asks whether the subject is on
    // the user's staff.
    return subject && subject->GetClub();
}

bool ClubHasManager(const Entry&)
{
    return StaffController::IsReal(HolderOf(MyClub(), StaffType::Manager));
}

// Rows with an empty value list are there for their condition alone; without them RuleFor would
// return the plain rule and the message would go out unchecked. The two TooManyPlayers types share
// one term and so need the same values in the same order.
constexpr Rule kRules[] = {
    // His standing at the club.
    {{ManagerIntroduction, ManagerContractUp, ManagerRequestsSupport}, {}, SpeakerStillWorksHere},
    {{ImpressedWithManager, ManagersMoodNotHelping, ManagerUnhappyAtBudgetCut}, {}, SubjectStillWorksHere},
    {{NoManagerIntroduction}, {}, SpeakersClubLacksManager},
    {{ManagerWantsImprovedDeal}, {Amount<1>}},
    {{ManagerContractExpireWontRenew}, {ManagersName}, ClubHasManager},
    {{ManagerContractExpireRenew}, {ManagersName}},
    {{ManagerQuitsNoStaff}, {NoStaffGrievance}},
    {{ManagerIntDemandsPhil}, {SpeakersOwnStyle}},

    // Players and staff.
    {{ManagerDontSellPlayer, ManagerDontSellPlayerRes, ManagerDisapointedNoSigning, ManagerUnhappyNoSigning,
      ManagerHappyPlayerSigned, ManagerPlayerNotInPlans, ManagerLikesNewSigning, ManagerRedCard},
     {PlayerName<1>}},
    {{ManagerUnhappyWithSale, ManagerUnhappyWithSaleRes}, {PlayerName<1>, ClubName<2>}},
    {{ManagerPlayerTerminateRequest}, {PlayerName<1>, Amount<2>}},
    {{TooManyPlayersNoU23Manager, TooManyPlayersU23ManagerHired}, {Number<1>, Number<2>, Number<2>}},
    {{ManagerStaffNotWanted, ManagerStaffNotWanted2},
     {SubjectsRole, StaffName<1>, SubjectsSeverance},
     SubjectStillWorksHere},
    {{ManagerDemandsStaffTermination}, {StaffName<1>}, SubjectHasClub},

    // Requests.
    {{ManagerMoraleLow, ManagerRequestFitnessCamp, ManagerRequestMoraleCamp}, {Number<1>}},
    {{ManagerRequestPlayerRehab}, {PlayerName<1>, Number<2>}},
    {{ManagerRequestsLuxuryStay}, {LuxuryStayPrice}},
    {{ManagerRequestsBonus}, {BonusTarget}},

    // Style and tactics.
    {{ManagerAdoptPlaystyle}, {UsersStyle, SpeakersStyle, UsersStyle}, SpeakerIsNoCaretaker},
    {{ManagerAdoptPlaystyleYes, ManagerAdoptPlaystyleNo}, {}, SpeakerIsNoCaretaker},
    {{ManagerWontAdoptPlaystyle}, {UsersStyle, SpeakersStyle}, SpeakerIsNoCaretaker},
    {{ManagersThoughtsIntro}, {SpeakersFormation, SpeakersSecondFormation}},
    {{ManagerNewTacticsAfterPromotion}, {NewFormation}},
    {{ManagerNewTacticsToImprove, ManagerNewTacticsBehindTarget}, {NewFormation, NewMentality, NewTactic}},
    {{ManagerTacticsChangeAccept}, {TacticsChangePrice}},
};

} // namespace

std::span<const Rule> ManagerRules()
{
    return kRules;
}

} // namespace MessageText

/*
 * Fills the card of somebody the user might hire and starts the ways to get him: an open approach,
 * agreed compensation or a ready-made offer. Refresh draws the general data first and stops early
 * when he is no candidate for the user's club; the code after that point takes a club for granted.
 * The free functions build the board's notes, and three of them return nothing for roles that the
 * note does not fit. ShowQuickHire keeps the drawn offer in quickHire, which the hire button reads
 * later.
 */
#include "screens/staff/StaffSearchDataCard.h"

#include "base/Rounding.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/staff/StaffController.h"
#include "screens/staff/StaffPopUps.h"
#include "screens/transfers/SettlementPopUps.h"
#include "text/ScriptLocalization.h"
#include "ui/Indicators.h"
#include "ui/PanelManager.h"

namespace {

namespace T = ScriptLocalization;
using enum StaffType;
using Utils::GetFormattedCurrency;

std::string CompareWithOurStaff(const Staff& staff)
{
    // A candidate rated 72 against a club staff rating of 68 leads by 4 and gets the "higher"
    // text; only an exact tie gets the "average" one.
    const int lead = staff.GetRating() - MyClub()->GetStaffRating();
    const bool support = StaffController::IsSupportRole(staff.GetStaffRole());
    return Paragraphs({
        lead > 0   ? T::StaffRatedHigherThanAverage()
        : lead < 0 ? T::StaffRatedLowerThanAverage()
                   : T::StaffRatedSameAverage(),
        support ? T::StaffFacilities(StaffController::GetFacilitiesRequiredForSupportStaff(staff.GetStaffRole())) : "",
    });
}

// Max stands for "no role" here. Without a main role there is no note at all, while a missing
// backup only leaves the second name blank.
std::string SuitedRoles(const Staff& staff)
{
    const Staff::DesiredRoles roles = staff.GetDesiredRoles();
    if (IsOffThePitch(staff.GetStaffType()) || roles.main == Max)
        return {};
    return T::StaffPositionInfo(Utils::GetRoleString(roles.main),
                                roles.backup == Max ? "" : Utils::GetRoleString(roles.backup));
}

std::string FormationNote(const Staff& staff)
{
    // A head coach gets no formation note, though StyleNote does cover him.
    if (!IsOneOf(staff.GetStaffRole(true), Manager, AssistantManager1, AssistantManager2, AcademyManager, U23Manager))
        return {};
    return T::ManagerFormInfo(staff._name, Utils::GetFormationString(staff._preferredFormation),
                              Utils::GetFormationString(staff.GetSecondaryFormation()));
}

std::string StyleNote(const Staff& staff)
{
    if (!IsOneOf(staff.GetStaffRole(true), AssistantManager1, AssistantManager2, HeadCoach, AcademyManager))
        return {};
    // The candidate is always measured against the club's present manager. Whether the user is
    // that manager changes only the wording, not the comparison.
    const bool shared = staff._preferredPlaystyle() == MyClub()->GetManager()->_preferredPlaystyle();
    if (User().IsManager())
        return shared ? T::MatchesYourPlayStyle() : T::DoesntMatchYourPlayStyle();
    return shared ? T::MatchesManagersPreferredPlayStyle() : T::DoesntMatchManagersPreferredPlayingStyle();
}

} // namespace

StaffSearchDataCard::StaffSearchDataCard() : StaffCardPage("staff/Candidate")
{
    OnClick("approach", [this] {
        if (StaffApproach::OnMakeApproach(*staffMember))
            GoToSalary();
    });
    // Compensation has its own pop-up, so this route does not go on to the salary talks by itself.
    OnClick("compensate", [this] {
        if (StaffApproach::BeginApproach(*staffMember))
            Panel<StaffAgreeCompensationPopUp>().ShowFor(*staffMember);
    });
    // Dereferences quickHire, so it relies on the offer being on show only while there is one; see
    // ShowQuickHire.
    OnClick("hire", [this] { StaffApproach::OnQuickHire(*staffMember, *quickHire); });
    // Once compensation is agreed, the redraw asks NeedsCompensation again, and the button's
    // wording and "buyable" follow the answer.
    RefreshOn(StaffTransferMarket::StaffCompensationAgreed);
}

void StaffSearchDataCard::Refresh()
{
    Staff& staff = *staffMember;
    Root().Set("title", Utils::GetRoleString(staff));
    dataCard.UpdateDisplayData(staff);
    attributesData.SetupAttributes(staff);
    tactical.UpdateDisplayData(staff, staff._preferredPlaystyle());

    // The club is tested first because everything below the early return dereferences MyClub().
    const bool available = MyClub() && StaffApproach::IsCandidate(staff);
    Root().Set("available", available);
    // ShowQuickHire is skipped on this path, so a box left visible by an earlier candidate has to
    // be hidden here.
    if (!available)
        return Find("quickHire").SetVisible(false);
    const bool needsCompensation = StaffApproach::NeedsCompensation(staff);
    Text(Find("approach")).SetText(needsCompensation ? T::Make_Approach() : T::Offer_Contract());
    // The compensation value is worked out only when compensation is needed; a flat rejection
    // takes the option away.
    Root().Set("buyable", needsCompensation && staff.GetCompensationValue(*MyClub()).response !=
                                                   Staff::StaffCompensationResponse::RejectOffer);
    ShowBoardsView(staff);
    ShowQuickHire(staff);
}

void StaffSearchDataCard::ShowBoardsView(const Staff& staff) const
{
    const FinanceController& finances = MyClub()->Finances();
    const std::pair<const char*, std::string> lines[] = {
        {"comparison", CompareWithOurStaff(staff)},
        {"suited", SuitedRoles(staff)},
        {"formationNote", FormationNote(staff)},
        {"styleNote", StyleNote(staff)},
        {"funds", TransferBudgetLeftText(finances.GetRemainingTransferBudget(true), T::FundsAvailableAmount)},
        {"wagesLeft", WageBudgetLeftText(finances.GetRemainingWageBudget(true), T::RemainingWageBudgetAmount)},
    };
    Avatar(Find("boardAvatar")).SetBoard(MyClub());
    // SetTextOrHide is run for every line on each refresh, so a note that came back empty does not
    // leave the last candidate's words behind.
    for (const auto& [name, words] : lines)
        Text(Find(name)).SetTextOrHide(words);
}

void StaffSearchDataCard::ShowQuickHire(Staff& staff)
{
    // The offer is drawn once per refresh and kept, so the click hires on the very terms shown.
    // Drawing again inside the click handler could give other figures.
    quickHire = StaffApproach::DrawQuickHire(staff);
    const Figures box = Find("quickHire");
    box.SetVisible(quickHire.has_value());
    if (!quickHire)
        return;
    box.Put("hireWage", T::WageAmount(GetFormattedCurrency(quickHire->wage)));
    box.Put("hireYears", T::ContractYears(quickHire->term));
    const Staff* holder = MyClub()->GetPermanentStaffMember(staff.GetStaffRole());
    Text(box.Find("replaces")).SetTextOrHide(holder ? Localization::Format("Staff.Replaces", holder->_name) : "");
    // A caretaker keeps a vacant post going on a wage of his own, which stops when the new man starts: say so, or the
    // wage budget seems to move by less than the wage offered.
    const Staff* standIn = MyClub()->GetStaffMember(staff.GetStaffRole());
    // GetStaffMember also finds a caretaker, whereas GetPermanentStaffMember does not. The
    // caretaker text therefore appears only when the "replaces" line is empty.
    const bool caretaker = !holder && standIn && standIn->IsCaretaker();
    std::string standInWords;
    if (caretaker) {
        // With a signed wage of 1,200 and a caretaker on 900, the rise quoted is 300. At zero or
        // below, only the caretaker's wage is quoted.
        const int rise = quickHire->SignedWage() - standIn->_wage;
        standInWords =
            rise > 0 ? Localization::Format("Staff.ReplacesCaretaker", GetFormattedCurrency(standIn->_wage),
                                            GetFormattedCurrency(rise))
                     : Localization::Format("Staff.ReplacesCaretakerSameWage", GetFormattedCurrency(standIn->_wage));
    }
    Text(box.Find("standIn")).SetTextOrHide(standInWords);
    // The wage is not all he costs: his agent and his signing-on fee are paid the day he signs.
    const int agent = quickHire->AgentFee();
    // The text gets the sum first and then its parts: fees of 2,000 and 5,000 read as 7,000, 2,000
    // and 5,000.
    const int signingOn = quickHire->SigningOnFee();
    Text(box.Find("upFront"))
        .SetText(Localization::Format("Staff.HireUpFront", GetFormattedCurrency(agent + signingOn),
                                      GetFormattedCurrency(agent), GetFormattedCurrency(signingOn)));
}

void StaffSearchDataCard::GoToSalary() const
{
    // The role is chosen before any wage is discussed; the pop-up is handed OnDoGoToSalary to
    // carry on with the chosen role.
    Panel<RoleChoicePopUp>().ShowFor(*staffMember, StaffApproach::OnDoGoToSalary);
}

void StaffSearchDataCard::ResumePaidApproach()
{
    if (StaffApproach::ResumePaidApproach(*staffMember))
        GoToSalary();
}

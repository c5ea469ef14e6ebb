/*
 * Fills the placeholders of messages from and about staff, such as courses, scouting, promotions
 * and hiring. StaffRules hands out a table that ties message types to value functions and, for
 * some, to a check on whether the message still applies. The functions read the entry's numbers,
 * the staff member who speaks or the user's club, and those that need a record give nothing once
 * it is gone.
 */
#include "base/Strings.h"
#include "game/calendar/diary/TrainingSettings.h"
#include "game/career/UserMessageData.h"
#include "game/messages/advisor/texts/MessageText.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/staff/StaffController.h"

namespace MessageText {
namespace {

using enum MessageType;

std::string RoleOf(const Staff& staff)
{
    return Utils::GetRoleString(staff.GetStaffRole(true));
}

Value NextQualification(const Entry& entry)
{
    return Of(entry.GetMsgStaff(), Staff::GetNextQualification);
}

Value SpeakersRole(const Entry& entry)
{
    return Of(entry.GetMsgStaff(), RoleOf);
}

Value SpeakersWage(const Entry& entry)
{
    return Of(entry.GetMsgStaff(), [](Staff& staff) { return Utils::GetFormattedCurrency(staff._wage); });
}

// A number that is no role becomes StaffType::Max, so this function gives a value for whatever
// number comes and does not drop the message itself.
Value VacantRole(const Entry& entry)
{
    return Utils::GetRoleString(StaffRoleFromNumber(entry.param1).value_or(StaffType::Max));
}

// The first parameter is cast as it stands, so whoever creates the message must store a
// TrainingIntensity value in it.
Value Intensity(const Entry& entry)
{
    return TrainingSettings::GetTrainingINtensityString(static_cast<TrainingSettings::TrainingIntensity>(entry.param1));
}

Value LowRatedStaff(const Entry&)
{
    if (!MyClub())
        return std::nullopt;
    // The result is one string in the form "Name - Role, Name - Role". Once nobody is low rated
    // there is nothing left to report, and the message goes.
    std::vector<std::string> names;
    for (const Staff* staff : MyClub()->Staffing().GetLowRatedStaff()) {
        if (staff)
            names.push_back(staff->_name + " - " + RoleOf(*staff));
    }
    return names.empty() ? std::nullopt : Value(Join(names, ", "));
}

/// The second parameter is not 0 when a report on the player's potential is ordered as well.
template <int TransferMarket::ReportQuote::*Figure>
Value ScoutReport(const Entry& entry)
{
    const Player* player = Entry::GetPlayer(entry.param1);
    if (!player || !entry.GetMsgStaff())
        return std::nullopt;
    const StaffType scout = entry.GetMsgStaff()->GetStaffRole(true);
    // Figure picks the field, so one function serves both cost and duration. The combined quote
    // holds the two together; without a potential report they come from separate calls and are put
    // into the same struct.
    if (entry.param2 != 0)
        return TransferMarket::GetScoutReportAndPotentialCost(*player, scout).*Figure;
    const TransferMarket::ReportQuote quote{.cost = TransferMarket::GetScoutReportCost(*player, scout),
                                            .duration = TransferMarket::GetScoutReportDuration(*player)};
    return quote.*Figure;
}

/// With no scout left to send there is no price or time to quote, and a report for nothing is not on offer.
template <auto Figure>
Value PotentialReport(const Entry& entry)
{
    const Player* player = Entry::GetPlayer(entry.param1);
    if (!player || !entry.GetMsgStaff() || !MyClub())
        return std::nullopt;
    const auto details = MyClub()->Staffing().GetPotentialReportDetails(*player);
    // Figure picks one of the days and cost fields, plain or expedited. Without details all four
    // placeholders of the message get nothing.
    return details ? Value(*details.*Figure) : std::nullopt;
}

Value InterimManagersName(const Entry&)
{
    // Only when the user's data records the promotion is the permanent manager the one this
    // message means; without the flag any manager's name would fill it.
    if (!MyClub() || !UserMsgData().PromotedAssistantManagerToManager)
        return std::nullopt;
    return Of(MyClub()->GetPermanentStaffMember(StaffType::Manager), &Staff::_name);
}

Value CandidatesName(const Entry& entry)
{
    // The parameter is a role here, not a person. A number that is no role, or a post without a
    // permanent holder, gives nothing.
    const auto role = StaffRoleFromNumber(entry.param1);
    return role ? Of(MyClub()->GetPermanentStaffMember(*role), &Staff::_name) : std::nullopt;
}

bool ManagersPostIsVacant(const Entry&)
{
    return MyClub() && !MyClub()->GetPermanentStaffMember(StaffType::Manager);
}

bool AssistantCouldStepIn(const Entry& entry)
{
    // The vacancy test must come first: it also proves that there is a club, which the second test
    // dereferences.
    return ManagersPostIsVacant(entry) && StaffController::IsReal(MyClub()->GetAssistantManager());
}

// Empty braces in the second place mark a message that has a check but no placeholders.
// PotentialReportPopRequest uses all four value slots that a Rule has.
constexpr Rule kRules[] = {
    {{ComManagerIntroduction, ScoutIntroduction}, {}, SpeakerStillWorksHere},
    {{ScoutNotGoodEnough, CommercialManNotGoodEnough}, {StaffName<1>}, SubjectStillWorksHere},
    {{StaffNotGoodEnough}, {LowRatedStaff}},

    // Courses and coaching.
    {{StaffWantsTraining}, {NextQualification, Number<1>}},
    {{StaffTrainingConfirm}, {NextQualification}},
    {{StaffTrainingComplete}, {NextQualification}, SpeakerStillWorksHere},
    {{CoachAdoptPlaystyle, CoachWontAdoptPlaystyle}, {UsersStyle, SpeakersStyle}},
    {{CoachAgreesWithPlaystyle}, {SpeakersStyle}},
    {{CoachTrainingInfo}, {Intensity}},

    // Scouting.
    {{ScoutSearchResults, ScoutSearchNoResults}, {Position<1>}},
    {{ScoutPlayer},
     {PlayerName<1>, ScoutReport<&TransferMarket::ReportQuote::cost>,
      ScoutReport<&TransferMarket::ReportQuote::duration>}},
    {{PotentialReportPopRequest},
     {PotentialReport<&PotentialReportDetails::days>, PotentialReport<&PotentialReportDetails::coinCost>,
      PotentialReport<&PotentialReportDetails::expeditedDays>,
      PotentialReport<&PotentialReportDetails::expeditedCost>}},

    // Promotions and hiring.
    {{PromoteAssistantManagerToManager}, {}, AssistantCouldStepIn},
    {{PromoteAssistantManagerToManagerAllSeason}, {CandidatesName}, ManagersPostIsVacant},
    {{MakeAssistantManagerPromotionPermenant}, {InterimManagersName}},
    {{AssistantManPromoteOfferYes}, {Number<1>, Amount<2>}},
    {{RoleAccepted}, {SpeakersRole, SpeakersWage}},
    {{SupportStaffApplicants}, {VacantRole}},
    {{StaffUnderContractDiscussedCompensation}, {Amount<2>}},
    {{StaffApproachDeclined}, {StaffName<1>}},
    {{StaffApproachBigComp}, {StaffName<1>, Amount<2>}},
};

} // namespace

std::span<const Rule> StaffRules()
{
    return kRules;
}

} // namespace MessageText

/*
 * Produces the body text of a mail from its kind and the values given. BodyText first finds the
 * template: a few kinds have a fixed one, some have a row in a table, and the rest use a term
 * built from the kind's own name. GetBody then decides how the template is filled: left as
 * written, given a window's closing date, formatted with nothing, or formatted with the caller's
 * values. The tables hold the exceptions, so a new kind that follows the naming rule needs no
 * entry here.
 */
#include "base/Lists.h"
#include "game/career/ZEFUser.h"
#include "game/messages/MessageSubjects.h"
#include "game/messages/mail/Mail.h"
#include "text/Dates.h"
#include "text/ScriptLocalization.h"

namespace {

using enum MailType;
namespace Terms = ScriptLocalization;

// One term shared by several kinds. The term is called when a body is built, not when the table
// is. An initializer_list does not own its elements, so keep these rows as constants at namespace
// scope, where the arrays behind them last as long as the table.
struct BodyRow {
    std::initializer_list<MailType> kinds;
    Term term;
};

/// The kinds whose body is not the term "E_" and their name.
constexpr BodyRow kOtherBodies[] = {
    {{PlayerBehaviour1, PlayerBehaviour2, PlayerBehaviour3, PlayerBehaviour4, PlayerBehaviour5, PlayerBehaviour6,
      PlayerBehaviour7, StaffJobApply, StaffJobApply2},
     {}},
    {{UpgradeSeatingConfirmed}, Terms::E_UpgradeSeatingConfirmedNEW},
    {{UpgradeFacilitiesConfirmed, UpgradeTrainingGConfirmed, UpgradeAcademyConfirmed, UpgradeFitnessConfirmed,
      UpgradeMedicalConfirmed},
     Terms::E_UpgradeCommenced},
    {{UpgradeFacilitiesCompleted, UpgradeTrainingGCompleted, UpgradeAcademyCompleted, UpgradeFitnessCompleted,
      UpgradeMedicalCompleted},
     Terms::E_UpgradeCompleted},
    {{SponsorOfferGood}, Terms::E_SponsorOfferGoodNEW},
    {{SponsorOfferNotGood}, Terms::E_SponsorOfferNotGoodNEW},
    {{FundsIncreaseCapacity}, Terms::E_IncreaseCapacity},
    {{FundsIncreaseCapacityNo}, Terms::E_IncreaseCapacityNo},
    {{Friendlies}, Terms::EH_Friendlies},
    {{TVMoneyAwarded}, Terms::E_TVMoneyAward},
    {{AgentJobOffer}, Terms::E_Agentjoboffer},
    {{EndOfYearFinance}, Terms::E_Endofyearfinance},
    {{PlayerWantsToEndCareerWithClub}, Terms::E_Playerwantstoendcareerwithclub},
    {{PlayerReactionPositive}, Terms::E_Playerreactionpositive},
    {{PlayerReactionNegative}, Terms::E_Playerreactionnegative},
    {{InjuredLoanBackToAIClub}, Terms::InjuredLoanBackToAIClub},
    {{InjuredLoanBackToOurClub}, Terms::InjuredLoanBackToOurClub},
    {{StaffWantsBetterDeal}, Terms::E_Staffwantsbetterdeal},
    {{MultipleStaffJobApply}, Terms::E_StaffJobCandidates},
    {{BoardContractsExpiring}, Terms::BoardContractsExpiring},
    {{Dividends}, Terms::E_Dividend},
    {{PromotionWageRise}, Terms::PromotionWageRise},
    {{RelegationWageFall}, Terms::RelegationWageFall},
    {{U23GameThisWeekToManager}, Terms::E_U23GameThisWeek},
    {{ManagerAgreeLoan}, Terms::E_ManagerAgreeLoanNew},
    {{SetSeasonTicketPrice}, Terms::SetSeasonTicketPrice},
    {{WatchU23Match}, Terms::E_U23GameWatch},
};

/// What the head scout writes instead to a user who manages the team himself.
constexpr BodyRow kManagerModeBodies[] = {
    {{ManagerSigningReq1stString, ManagerSigningReq1stStringUpgrade}, Terms::E_ManagerSigningReq1stStringNEW},
    {{ManagerSigningReqReserve, ManagerSigningReqReserveUpgrade}, Terms::E_ManagerSigningReqReserveNEW},
};

// These bodies skip the formatter altogether, so any values passed for them are ignored and any
// placeholder in their text would be shown to the user as it stands. Take a kind out of this list
// before giving its text a placeholder.
constexpr MailType kShownAsWritten[] = {PlayersReturn,        LoanOffers,
                                        WageCapRequestNo,     ContractsExpiringEndSeason,
                                        AdminPointsDeduction, AdminPointsDeductionDelay,
                                        PlayerPreInterest,    PlayerPreInterestNo,
                                        ShortlistPlayerFree};

/// Their bodies go through the formatter with no values, whatever the mail screen gathers for them.
constexpr MailType kFormattedWithNoValues[] = {ScoutYouthPlayerRecommend2,
                                               ScoutPlayerRecommend,
                                               AgentPlayerOffer,
                                               ManagerBudgetToLowToTarget,
                                               WeeklyFinance,
                                               BoardConfInManager1,
                                               BoardConfInManager2,
                                               BoardSacksManager,
                                               BoardWantsToSackYou,
                                               ExBoardMemberAdvice,
                                               BoardSacksYou,
                                               NewBoardAtClub,
                                               UpgradeFacilitiesCompleted,
                                               UpgradeTrainingGCompleted,
                                               UpgradeAcademyCompleted,
                                               FansNotHappyWithAmbition,
                                               FansNotHappyFacilities,
                                               BoardInternalInvestigation,
                                               BoardDemandsResignation,
                                               BoardDismissesYou,
                                               BoardAcceptsResignation,
                                               BoardSupportsYou,
                                               InvestigationOutcomeNothing,
                                               InvestigationOutcomeGuilty,
                                               TerminateContractBoardRefusal2,
                                               TerminateContractAgreed,
                                               TransferListBlocked,
                                               TransferOfferWithdrawn,
                                               TransferCancelled,
                                               PlayerTransferRequest,
                                               LoanEnquiryPlayerRefused,
                                               PlayerNoNewDeal,
                                               PersonRetiring,
                                               LoanOfferPlayerReject,
                                               LoanOfferPlayerAccepted,
                                               PlayerUnhappyListed,
                                               YourTransferBlocked,
                                               PlayerWantsDeal,
                                               PlayeDoesntWantDeal,
                                               PlayerUnhappyNoDeal,
                                               ContractRenewalRejected,
                                               NewContractOfferRejected,
                                               ContractOfferInterested,
                                               ContractOfferConsider,
                                               ContractOfferAccepted,
                                               ContractRejectedOutBid,
                                               ContractOfferConsiderButOtherBids,
                                               BoardBlocksContractBudget,
                                               BoardBlocksContractSquadToBig,
                                               TerminateContractBoardRefusal3,
                                               StaffApproachStaffWillLeave,
                                               TransferWindowClosing,
                                               TransferWindowClosed,
                                               BudgetIncreaseRequestRefused,
                                               LoanExpired,
                                               TransferBlocked,
                                               AdvertisingEmailGreat,
                                               AdvertisingEmailGood,
                                               AdvertisingEmailBad,
                                               StadiumNamingRights,
                                               AdvertisingOfferNotInterested,
                                               AgentJobOffer,
                                               EndOfYearFinance,
                                               AgentJobFind,
                                               UpgradeFitnessConfirmed,
                                               UpgradeFitnessCompleted,
                                               UpgradeMedicalConfirmed,
                                               UpgradeMedicalCompleted,
                                               StadiumUpgradeNewContract,
                                               TransferRejectedOutBid,
                                               OverdraftExceeded2,
                                               OverdraftExceeded3};

/// What fills the placeholders of a body that is asked for without values.
const std::vector<std::string> kStandInValues = {"Variable1", "Variable2", "Variable3"};

// Finds the unfilled template. The sources are tried from the most special to the most general,
// and the first match wins, so a kind listed in a table never reaches the term built from its
// name.
std::string BodyText(MailType type)
{
    // The whole body is the first value. Asked for without values, such a mail would read
    // "Variable1".
    if (IsOneOf(type, ManagerOfTheMonth, TopScorers))
        return "{0}"; // Written whole by the sender.
    // Must come before the general lookup and applies only while the user manages the team. For
    // other users these kinds fall through to the term built from their name, as kOtherBodies has
    // no row for them.
    if (const BodyRow* row = RowFor(kManagerModeBodies, type); row && User().IsManager())
        return row->term();
    // The first row of the table gives its kinds a default Term, which keeps them from being
    // looked up by name below.
    if (const BodyRow* row = RowFor(kOtherBodies, type))
        return row->term();
    // The spelling of the enumerator is part of the key: TransferWindowClosed becomes
    // "E_TransferWindowClosed". Renaming a kind that has no row above therefore changes which text
    // is looked up.
    const std::string_view name = Mail::GetTypeName(type);
    // A number that is no kind has an empty name and gets an empty body, rather than a lookup of
    // the bare prefix "E_".
    return name.empty() ? "" : Localization::Text("E_" + std::string(name));
}

} // namespace

// The checks below run in a fixed order and each returns at once, so a kind is handled by the
// first rule that fits it. The caller's values are used by the last rule alone.
std::string Mail::GetBody(MailType type, const std::vector<std::string>& values)
{
    // Built anew on each call and dependent on the user's present role, so the same signing
    // request can read differently once the user takes over the team or gives it up.
    const std::string text = BodyText(type);
    if (Contains(kShownAsWritten, type))
        return text;
    if (IsOneOf(type, TransferWindowOpenSummer, TransferWindowOpenWinter)) {
        // Both windows end on the 31st, of August in summer and of January in winter. The year is
        // that of the day on which the body is built, not of the day the mail was sent.
        const Date lastDay(Today().Year(), type == TransferWindowOpenSummer ? 8 : 1, 31);
        // The date is the single value here; whatever the caller passed is not used.
        return Utils::StringFormat(text, Dates::InWords(lastDay));
    }
    if (Contains(kFormattedWithNoValues, type))
        return Localization::Fill(text, {});
    // An empty list counts as no values at all. Both choices are const vectors that outlive the
    // call, so the reference binds to one of them without a copy.
    const std::vector<std::string>& filling = values.empty() ? kStandInValues : values;
    // The values keep their order, so the first one belongs to {0}, the second to {1} and so on. A
    // caller must gather them in the order in which the text numbers them.
    return Localization::Fill(text, std::vector<FormatArg>(filling.begin(), filling.end()));
}

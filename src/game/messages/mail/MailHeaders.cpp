/*
 * Works out a mail's subject line from its type. Mail::GetHeader calls BuildHeader, which looks
 * the type up in kHeaders, then tries one type that has a subject of its own, then kReplies. A
 * table row ties mail types to a translated term and to sources, small functions that each supply
 * one value for the subject. A source that finds nothing returns no value, and the subject then
 * comes out empty. Nothing is kept between calls: the text is put together afresh each time.
 */
#include "base/Lists.h"
#include "base/Log.h"
#include "game/career/ZEFUser.h"
#include "game/competitions/CompetitionManager.h"
#include "game/messages/mail/MailValues.h"
#include "text/Localization.h"

using namespace MailValues;

namespace {

using enum MailType;
namespace Terms = ScriptLocalization;

// The mail goes unused, but the parameter has to stay so that the function fits the values of a
// HeaderRow. The name is read when the subject is built, so a mail such as BoardSacksYou shows the
// user of that moment, not a name stored in the mail.
Value UsersName(Mail&)
{
    // The space is added whatever the two parts hold, so an empty first name leaves the result
    // starting with a space.
    return User()._firstName + " " + User()._lastName;
}

/// The post in the player's language, not the code's name for it.
Value PostTaken(Mail& mail)
{
    // Wrapping the role text in Value gives the conditional one type for both arms, as
    // std::nullopt converts to Value but not to plain text. Without a staff member there is no
    // post, and so no subject for StaffTransferComplete.
    return mail.GetStaff() ? Value(Utils::GetRoleString(mail.GetStaff()->GetStaffRole())) : std::nullopt;
}

// Finds the league from two parts of the mail together: the club supplies the country, and _value1
// selects the league within it. A TopScorers mail needs both to get a subject.
Value LeagueName(Mail& mail)
{
    const League* league =
        mail.GetClub() ? CompetitionManager::GetLeague(mail.GetClub()->GetCountry(), mail._value1) : nullptr;
    // Reached both when the mail has no club and when the lookup finds no league, so the one log
    // message covers two cases. The check has to come before _compID is read, which would
    // otherwise go through a null pointer.
    if (!league) {
        Log::Error("Top scorers email sent for league which does not exist");
        return std::nullopt;
    }
    return CompetitionManager::GetCompetitionName(league->_compID);
}

// The text travels in the mail itself, so this subject needs no Player object to be looked up.
Value ReleasedYoungsters(Mail& mail)
{
    return mail._fixedString1;
}

// Turns a fixed term into a source. The term is a template argument, not a captured variable, so
// each instance is an ordinary function that can stand in a constexpr table:
// Named<Terms::WorldCup> supplies the tournament's name as the second value of the WorldCup row.
// The term is called only when a subject is built, not when the table is set up.
template <const Term& Name>
Value Named(Mail&)
{
    return Name();
}

// One subject and the mail types that share it. The initializer_list doesn't own its elements;
// they last as long as the row only because the rows are written in braces directly in a
// namespace-scope table. A row assembled in a function and returned from it would be left with a
// dangling list.
struct HeaderRow {
    std::initializer_list<MailType> kinds;
    Term term;
    // At most two sources, in the order in which their results are handed to the term. The
    // LoanEnquiryPlayerBlocked row gives the staff member first and the player second; swapping
    // them would swap the names in the subject. Slots a row doesn't fill stay value-initialised.
    std::array<Source, 2> values{};
};

/// Subject lines that are their term as written, not passed through the formatter.
constexpr MailType kShownAsWritten[] = {InternationalCallups,
                                        PlayersReturn,
                                        QualifiedTeams,
                                        InternationalCallupsU21,
                                        SeasonTicketSales,
                                        AgentPlayerOffers,
                                        AgentplayersExpiring,
                                        AgentplayersUnhappy,
                                        LoanOffers,
                                        TeamOfTheWeek,
                                        ContractsExpiringEndSeason,
                                        SetSeasonTicketPrice,
                                        AdminPointsDeduction,
                                        AdminPointsDeductionDelay};

// RowFor hands back a single row, so a type entered in two rows would get only one of the
// subjects. Several rows repeat a term because the name comes from a different source:
// EH__0_ContractRequest appears with PersonName, PlayerName and StaffName. Watch for types that
// differ by one letter: AgentPlayerOffer gets EH_Re__0_ with the player's name, while
// AgentPlayerOffers gets Transfer_Targets with no name at all.
constexpr HeaderRow kHeaders[] = {
    // Players.
    {{PlayerSuspended, PlayerSuspendedManyYellows}, Terms::EH__0_Suspended, {PlayerName}},
    {{YouthPlayerPromoted}, Terms::EH_YouthPlayer__0_, {PlayerName}},
    {{ScoutYouthPlayerRecommend2}, Terms::EH_YouthPlayerRecommend__0_, {PlayerName}},
    {{ScoutPlayerRecommend}, Terms::EH_ScoutReport__0_, {PlayerName}},
    {{AgentPlayerOffer, AgentPlayerOfferBung, AgentPlayerBoardSuprised, AgentOffersIllegalPlayer, PlayerNoNewDeal,
      LoanPlayerClubRecall, LoanPlayerUsRecall, BoardBlocksContractSquadToBig, LoanExpired, InjuredLoanBackToAIClub,
      InjuredLoanBackToOurClub, ScoutReportComp, LoanToBuy, LoanToBuyOutOfContract, PlayerPreInterest,
      PlayerPreInterestNo, ShortlistPlayerFree},
     Terms::EH_Re__0_,
     {PlayerName}},
    {{PersonRetiring, BoardBlocksContractBudget}, Terms::EH_Re__0_, {PersonName}},
    {{PlayerBehaviour1, PlayerBehaviour2, PlayerBehaviour3, PlayerBehaviour4, PlayerBehaviour5, PlayerBehaviour6,
      PlayerBehaviour7},
     Terms::EH_UnacceptableBehaviour},
    {{UpgradeAcademyConfirmed, UpgradeAcademyCompleted, AcademyRecommends}, Terms::EH_YouthAcademy},
    {{YouthPlayerReleased}, Terms::EH_YouthAcademy, {ReleasedYoungsters}},

    // Transfers and loans.
    {{ManagerSigningReq1stString, ManagerSigningReqReserve, ManagerSigningReq1stStringUpgrade,
      ManagerSigningReqReserveUpgrade, U23ManagerSigningReq, U23ManagerSigningReqSS},
     Terms::EH_TransferTarget},
    {{TransferTargets}, Terms::E_KeyTargets},
    {{AgentPlayerOffers, AgentplayersExpiring, AgentplayersUnhappy}, Terms::Transfer_Targets},
    {{TransferListRemoval, TransferListAccepted, TransferListBlocked}, Terms::EH_TransferStatus__0_, {PlayerName}},
    {{TransferOfferReceived1, OfferWithNoFee, TransferCompletedAdvisor, TransferOfferWithdrawn, TransferOfferAccepted,
      TransferCancelled, YourTransferOfferAccepted},
     Terms::EH_TransferOffer__0_,
     {PlayerName}},
    {{TransferOfferReceived2}, Terms::EH_ImprovedTransferOffer__0_, {PlayerName}},
    {{TransferOfferReceived3}, Terms::EH_FinalOffer__0_, {PlayerName}},
    {{TransferCompleted, YourTransferCompleted, TransferCompletedBoard, PlayerSoldByBoard},
     Terms::EH_TransferCompleted__0_,
     {PlayerName}},
    {{PlayerTransferRequest}, Terms::EH_TransferRequest__0_, {PlayerName}},
    {{PlayerUnhappyListed}, Terms::EH_NotHappy},
    {{YourTransferFailed, TransferRejectedOutBid}, Terms::EH_TransferOff__0_, {PersonName}},
    {{YourTransferBlocked}, Terms::EH_TransferBlocked__0_, {PersonName}},
    {{TransferBlocked}, Terms::EH_TransferBlocked__0_, {PlayerName}},
    {{TransferWindowOpenSummer, TransferWindowOpenWinter}, Terms::EH_TransferWindowOpen},
    {{TransferWindowClosing}, Terms::EH_TransferWindowClosing},
    {{TransferWindowClosed}, Terms::EH_TransferWindowClosed},
    {{ManagerEnquiryPlayer, LoanEnquiryPlayerRefused, LoanOfferPlayerReject}, Terms::EH__0__Availability, {PlayerName}},
    {{LoanPlayerAgreed, LoanOfferPlayerAccepted, ManagerAgreeLoan},
     Terms::EH__0_Loanto_1_finalised,
     {PlayerName, ClubName}},
    {{LoanEnquiryPlayerBlocked}, Terms::EH__0_Blocks_1_LoanMove, {StaffName, PlayerName}},
    {{LoanOfferClub, LoanOfferClubAccept}, Terms::EH__0_LoanOffer, {PlayerName}},
    {{LoanOffers}, Terms::LoanOffers},

    // Contracts.
    {{ManagerNewPlayerDealRequest, ManagerKeyPlayerDealRequest}, Terms::EH__0_NewContract, {PlayerName}},
    {{ManagerNewStaffDealRequest}, Terms::EH__0_NewContract, {StaffName}},
    {{PlayerInDemandWantsNewDeal, PlayerWantsToEndCareerWithClub, PlayerReactionPositive, PlayerReactionNegative},
     Terms::EH_NewContractRequest__0_,
     {PlayerName}},
    {{PlayerWantsDeal}, Terms::EH__0_ContractRequest, {PersonName}},
    {{PlayerWantsImprovedDeal, PlayerWantsImprovedContract}, Terms::EH__0_ContractRequest, {PlayerName}},
    {{StaffWantsBetterDeal}, Terms::EH__0_ContractRequest, {StaffName}},
    {{PlayeDoesntWantDeal}, Terms::EH__0_ContractExpiring, {PersonName}},
    {{ContractRenewalAccepted, NewContractOfferConfirmed, ContractOfferAccepted},
     Terms::EH__0_ContractProposalAccepted,
     {PersonName}},
    {{ContractRenewalRejected, NewContractOfferRejected, ContractRejectedOutBid},
     Terms::EH__0_ContractProposalRejected,
     {PersonName}},
    {{ContractOfferInterested, ContractOfferConsider, ContractOfferConsiderButOtherBids},
     Terms::EH__0_ContractOffer,
     {PersonName}},
    {{ManagerNoPlayerDealRequest_EmailB}, Terms::EH__0_ContractRenewal, {PlayerName}},
    {{ManagerNoNewStaffDealRequest_EmailB}, Terms::EH__0_ContractRenewal, {StaffName}},
    {{ContractExpired, BoardContractsExpiring, StaffContractsExpiring}, Terms::EH_ContractsExpired},
    {{ContractsExpiringEndSeason}, Terms::EH_ContractExpiring},
    {{TerminateContractBoardRefusal1, TerminateContractBoardRefusal2, TerminateContractAgreed,
      TerminateContractBoardRefusal3},
     Terms::EH_ContractTermination__0_,
     {PersonName}},

    // Staff.
    {{ManagerStaffRecommend}, Terms::EH_Recommended_0_, {RoleName}},
    {{ManagerNoNewStaffDealRequest, ManagerStaffMemberNoGood, AssistantManagerReturns}, Terms::EH_Re__0_, {StaffName}},
    {{StaffOfferNo, StaffOfferAccepted, StaffApproachRequest, StaffApproachStaffRequest, StaffApproachStaffWillLeave},
     Terms::EH_Approachfor_0_,
     {StaffName}},
    {{StaffTransferComplete}, Terms::EH__0_Joinsas_1_, {StaffName, PostTaken}},
    {{StaffTransferBlocked, StaffTransferFailed}, Terms::EH__0_ContractDealOff, {StaffName}},
    {{StaffApproachFailed}, Terms::EH__0_Notinterestedinjoining_1_, {StaffName, ClubName}},
    {{StaffApproachSuccess, StaffResignsJoinsClub}, Terms::EH__0_Hasjoined_1_, {StaffName, ClubName}},
    {{StaffApproachStaffResigns}, Terms::EH_Resignationof_0_, {StaffName}},
    {{ManagerForceHire}, Terms::EH__0_Hired, {StaffMembersRole}},
    {{MultipleStaffJobApply}, Terms::EH__0_Vacancy, {RoleName}},
    {{InterimManagerReturns}, Terms::InterimManager},

    // The board, the fans and the user's job.
    {{ManagerBudgetToLowToTarget, BoardWantsToSackYou}, Terms::EH_CurrentProgress},
    {{MediaReportsManagerInDemand}, Terms::EH_MediaReports},
    {{ExBoardMemberAdvice}, Terms::EH_MediaCampaign},
    {{BoardConfInManager1, BoardConfInManager2}, Terms::EH_BoardConfidencein_0_, {StaffName}},
    {{BoardSacksManager, YouSackManagerBoardHappy, YouSackManagerBoardNotHappy},
     Terms::EH_ContractTermination__0_,
     {StaffName}},
    {{BoardSacksYou, BoardDismissesYou, BoardAcceptsResignation}, Terms::EH_ContractTermination__0_, {UsersName}},
    {{NewBoardAtClub, NewBoardInstalledAtClub}, Terms::EH_ClubTakeover},
    {{FansNotHappyNoTickets, FansNotHappyWithAmbition, FansNotHappyStadium, FansNotHappyFacilities},
     Terms::EH_FansNotHappy},
    {{BoardInternalInvestigation, BoardDemandsResignation, BoardSupportsYou, InvestigationOutcomeNothing,
      InvestigationOutcomeGuilty},
     Terms::EH_InvestigationIntoIllegalsTransferDealings},
    {{JobEmail1, JobEmail2, JobEmail3, JobEmail4, JobEmail5, AgentJobOffer}, Terms::EH_JobOffer__0_, {ClubName}},
    {{AgentJobFind}, Terms::EH_AgentJobFind},

    // Money and building.
    {{WeeklyFinance, UnexpectedCosts, InjectedFunds, EndOfYearFinance, Dividends, PromotionWageRise, RelegationWageFall,
      QtrBudgetReview, LoanRecieved, QtrBudgetReviewCM, OverdraftExceeded, OverdraftExceeded2, OverdraftExceeded3},
     Terms::EH_Finances},
    {{AnnualTaxPaid, AnnualTaxRebate}, Terms::EH_AnnualTax},
    {{WageBudgetIncreaseRequest, BudgetIncreaseRequestRefused, AllBudgetsIncreaseRequest, WageCapRequestYes,
      WageCapRequestNo},
     Terms::EH_WageandTransferBudgets},
    {{TVMoney, TVMoneyAwarded, CupGameTV, CupGameAutoTV}, Terms::EH_TV},
    {{AdvertisingEmailGreat, AdvertisingEmailGood, AdvertisingEmailBad, AdvertisingOffer, AdvertisingOfferIncrease,
      AdvertisingSpaceAvailable, ScoreboardOrDigitalPartner, StadiumNamingRights, PremiumAdvertisingOffer,
      AdvertisingOfferNotInterested, NamingRightsOffer, CommManagerAgreesAdvertisingOffer},
     Terms::EH_StadiumAdvertising},
    {{SeasonTicketSales}, Terms::EH_SeasonTicketSales},
    {{SetSeasonTicketPrice}, Terms::EH_TicketPrices},
    {{AdminPointsDeduction, AdminPointsDeductionDelay}, Terms::PointsDeduction},
    {{UpgradeSeatingConfirmed, UpgradeSeatingCompleted, UpgradeStadiumConfirmed, UpgradeStadiumCompleted,
      UpgradeFacilitiesConfirmed, UpgradeFacilitiesCompleted, FundsIncreaseCapacity, FundsIncreaseCapacityNo,
      StadiumUpgradeNewContract},
     Terms::EH_StadiumDevelopment},
    {{UpgradeTrainingGConfirmed, UpgradeTrainingGCompleted}, Terms::EH_TrainingGroundDevelopment},
    {{UpgradeFitnessConfirmed, UpgradeFitnessCompleted}, Terms::FitnessFacilities},
    {{UpgradeMedicalConfirmed, UpgradeMedicalCompleted}, Terms::MedicalFacilities},

    // Competitions.
    {{Fixtures, Friendlies, U23GameThisWeek, U23Game, U23GameThisWeekToManager, WatchU23Match}, Terms::EH_Fixtures},
    {{CupDraw, CupDrawFinal}, Terms::EH__0_CupDraw, {CupName}},
    {{ManagerOfTheMonth}, Terms::EH_ManagerofthemonthAwards},
    {{TopScorers}, Terms::EH_TopGoalscorers__0_, {LeagueName}},
    {{MonthlyAwards}, Terms::EH_MonthyAwards},
    {{TeamOfTheWeek}, Terms::EH_TeamOfTheWeek},
    {{InternationalCallups, PlayersReturn, QualifiedTeams, InternationalCallupsU21}, Terms::EH_InternationalCallups},
    {{WorldCup}, Terms::EH_QTeams, {TournamentYear, Named<Terms::WorldCup>}},
    {{AfricanCupOfNations}, Terms::EH_QTeams, {TournamentYear, Named<Terms::AfricanNations>}},
    {{EuropeanChampionships}, Terms::EH_QTeams, {TournamentYear, Named<Terms::EuroChamps>}},
    {{CopaAmerica}, Terms::EH_QTeams, {TournamentYear, Named<Terms::CopaAmerica>}},
    {{SquadAnnounced, SquadAnnouncedQ}, Terms::EH_Squad, {CountryName}},
};

/// Subject lines that are "RE" and a topic.
struct ReplyRow {
    std::initializer_list<MailType> kinds;
    // Carries its own spaces, as nothing else is put between the prefix and the topic.
    const char* separator;
    Source topic;
};

// Consulted only for types that have no row in kHeaders; a type listed in both tables would never
// get its subject from here. With a topic of "Spring", a CampaignReport row gives the RE term
// followed by " - Spring", and the other rows give it followed by " Spring".
constexpr ReplyRow kReplies[] = {
    {{PlayerUnhappyNoDeal, TransferAgreePayement}, " ", PersonName},
    {{SponsorRenewal, SponsorNoRenewal, SponsorOfferGood, SponsorOfferNotGood, SponsorOfferAgreed, SponsorOfferFinal,
      SponsorshipDealAgreed, SponsorshipRenewalAgreed, SponsorshipExpired, BoardSponsorExpectations,
      SponsorNoRenewalTargetsHit},
     " ",
     SponsorshipName},
    {{CampaignReport}, " - ", Campaign},
};

// Returns an empty string in two situations the caller can't tell apart: the type has no subject
// here, or it has one but a value for it is missing.
std::string BuildHeader(Mail& mail)
{
    if (const HeaderRow* row = RowFor(kHeaders, mail._mailType)) {
        // Tested only after a row is found, so a type in kShownAsWritten still needs its row in
        // kHeaders to have a subject. It also returns before any values are gathered, which means
        // that a source added to such a row would have no effect.
        if (Contains(kShownAsWritten, mail._mailType))
            return row->term();
        // No result from Gather means no subject, so a term is never shown with its places
        // unfilled for want of a value. Rows without sources also pass through here and through
        // Fill, unless they are listed as shown as written.
        const auto values = Gather(row->values, mail);
        return values ? Localization::Fill(row->term(), std::vector<FormatArg>(values->begin(), values->end())) : "";
    }
    // The board's praise comes beside the commercial manager's news of the same deal: its subject says which it is.
    if (mail._mailType == BoardLikesSponsorDeal) {
        // This text is fetched by key through Format and not through a Term, which is why the type
        // can't simply be another row in either table.
        const Value topic = SponsorshipName(mail);
        return topic ? Localization::Format("Mail.BoardLikesSponsorDeal", *topic) : "";
    }
    if (const ReplyRow* row = RowFor(kReplies, mail._mailType)) {
        // The topic must be tested before it is dereferenced: a mail whose person, sponsorship or
        // campaign can't be named yields no value, and a bare prefix would say nothing.
        const Value topic = row->topic(mail);
        return topic ? Terms::RE() + row->separator + *topic : "";
    }
    // A type that matches nothing above ends here without a log entry, so a newly added mail type
    // shows a blank subject until it is given a row.
    return {};
}

} // namespace

// Keeps a failure in one mail's subject from reaching whoever is showing the mail: the exception
// is logged with the type's name and the subject is left blank. Only exceptions derived from
// std::exception are caught; others pass through to the caller.
std::string Mail::GetHeader()
{
    try {
        return BuildHeader(*this);
    } catch (const std::exception& error) {
        Log::Warning("{0} - exception - {1}", GetTypeName(_mailType), error.what());
        return {};
    }
}

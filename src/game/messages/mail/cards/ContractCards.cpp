/*
 * Lists how mails about contracts, wage demands and staff moves are shown. Most rows pair a player
 * or staff card with sources that fill in the text. A few sources defined here work out terms from
 * the player or from `OfferedTerms`, while the others read what the mail itself carries.
 * `ContractRenewalAccepted` also has a note, a paragraph that is added after the body when there
 * is something to say.
 */
#include "game/messages/OfferedTerms.h"
#include "game/messages/mail/cards/CardRule.h"

using namespace MailValues;

namespace {

using enum MailType;
namespace Terms = ScriptLocalization;

Value Age(Mail& mail)
{
    return mail.GetPlayer() ? Value(std::to_string(mail.GetPlayer()->GetAge())) : std::nullopt;
}

Value CareerEndYears(Mail&)
{
    return std::to_string(OfferedTerms::kCareerEndContractYears);
}

// The wage is worked out from the player each time the card is built, not read from the mail. A
// player without a club yields no value, and the card then loses its body and buttons.
Value CareerEndWage(Mail& mail)
{
    if (!mail.GetPlayer() || !mail.GetPlayer()->GetClub())
        return std::nullopt;
    return Utils::GetFormattedCurrency(OfferedTerms::CareerEndWage(*mail.GetPlayer()));
}

/// A renewal's fees, which came out of the transfer budget; a mail from before they were kept names none.
Value RenewalFees(Mail& mail)
{
    // The note is left out only when neither fee is positive. With fees of 100,000 and 0 it is
    // still shown, with a total of 100,000. Unlike a missing value in a row's list, a missing note
    // leaves the rest of the card as it is.
    if (mail._value3 <= 0 && mail._value4 <= 0)
        return std::nullopt;
    // The sum is widened to 64 bits before adding, since two large fees can together exceed a
    // 32-bit integer.
    return Localization::Format("Mail.RenewalFees", Utils::GetFormattedCurrency(mail._value3),
                                Utils::GetFormattedCurrency(mail._value4),
                                Utils::GetFormattedCurrency(int64_t{mail._value3} + mail._value4));
}

constexpr MailButtons kDeleteOrView{Terms::Delete, Terms::ViewProfile};
constexpr MailButtons kPermission{Terms::RefusePermission, Terms::GrantPermission};

// The numbers in `Amount<N>` and `Number<N>` pick a slot of the mail, and the slots differ by
// kind: `PlayerWantsImprovedDeal` takes its amount from the first, `StaffWantsBetterDeal` from the
// third. The order of a row's sources is that of its text, which is why
// `PlayerInDemandWantsNewDeal` and `PlayerWantsImprovedContract` list the same two the other way
// round. A source may be repeated, as `StaffName` is for `AssistantManagerReturns`. `Card::Person`
// serves kinds that can concern either a player or a staff member.
constexpr CardRule kRules[] = {
    // The manager's advice.
    {{ManagerNewPlayerDealRequest}, Card::Player, {PlayerName}, kBackOrView},
    {{ManagerKeyPlayerDealRequest}, Card::Player, {PlayerName}, Single(Terms::ViewProfile)},
    {{ManagerNoPlayerDealRequest_EmailB}, Card::Player, {PlayerName}, kDeleteOrView},
    {{ManagerNewStaffDealRequest}, Card::Staff, {StaffName}, kBackOrView},
    {{ManagerNoNewStaffDealRequest}, Card::Staff, {StaffName}, kDeclineOrView},
    {{ManagerNoNewStaffDealRequest_EmailB}, Card::Staff, {StaffName}, kDeleteOrView},

    // Demands.
    {{PlayerInDemandWantsNewDeal}, Card::Standard, {Number<2>, Amount<1>}, kRejectOrAccept},
    {{PlayerWantsDeal, BoardBlocksContractBudget}, Card::Person, {}, kBackOrView},
    {{PlayerWantsImprovedDeal}, Card::Player, {Amount<1>}, kRejectOrAccept},
    {{PlayerWantsImprovedContract}, Card::Player, {Amount<1>, Number<2>}, kRejectOrAccept},
    {{PlayerWantsToEndCareerWithClub},
     Card::Player,
     {PlayerName, Age, CareerEndYears, CareerEndWage},
     {Terms::ButtonOkay, Terms::Accept}},
    {{PlayerReactionPositive, PlayerReactionNegative, PlayerNoNewDeal}, Card::Player},
    {{StaffWantsBetterDeal}, Card::Staff, {Amount<3>, Number<4>}, kDeclineOrAgree},

    // Talks and their outcome.
    {{ContractOfferInterested}, Card::Person, {}, {Terms::PullOut, Terms::ViewProfile}},
    {{ContractRenewalAccepted}, Card::Person, {PersonName, Number<1>, Amount<2>}, {}, nullptr, RenewalFees},
    {{NewContractOfferConfirmed}, Card::Person, {PersonName}},
    {{ContractOfferAccepted, PlayerUnhappyNoDeal, ContractRejectedOutBid}, Card::Person},
    {{PlayeDoesntWantDeal}, Card::Staff},

    // The end of a contract.
    {{PersonRetiring}, Card::Person, {}, Single(Terms::ViewProfile)},
    {{TerminateContractBoardRefusal1}, Card::Standard, {PersonName}},
    {{ContractExpired, BoardContractsExpiring, StaffContractsExpiring}, Card::Standard, {FixedText}},
    {{ContractsExpiringEndSeason}, Card::OwnPlayers, {}, Single(Terms::View_Squad)},

    // Staff coming and going.
    {{ManagerStaffRecommend}, Card::Staff, {StaffName, RoleName}, kBackOrView},
    {{MultipleStaffJobApply}, Card::Applicants, {RoleName}},
    {{ManagerStaffMemberNoGood, StaffOfferNo, StaffOfferAccepted, StaffTransferComplete, StaffTransferBlocked,
      StaffTransferFailed, StaffApproachStaffResigns},
     Card::Staff,
     {StaffName}},
    {{ManagerForceHire}, Card::Staff, {StaffMembersRole, StaffName}},
    {{StaffApproachRequest}, Card::Staff, {StaffName, Amount<1>}, kPermission},
    {{StaffApproachStaffRequest}, Card::Staff, {ClubName}, kPermission},
    {{StaffApproachFailed}, Card::Standard, {ClubName}},
    {{StaffApproachSuccess}, Card::Standard, {StaffName, ClubName}},
    {{StaffResignsJoinsClub, MediaReportsManagerInDemand}, Card::Staff, {StaffName, ClubName}},
    {{AssistantManagerReturns}, Card::Staff, {StaffName, FixedText, StaffName, StaffName}},
    {{InterimManagerReturns}, Card::Staff, {StaffName}, Single(Terms::Staff)},
};

} // namespace

std::span<const CardRule> ContractCards()
{
    return kRules;
}

/*
 * Works out whose face, post and name stand at the head of a mail. One table ties groups of mail
 * kinds to two functions, one for the portrait and one for the post, and the three Mail methods at
 * the end look the mail's kind up in it. Where the writer depends on the club or the player, the
 * two functions make that choice separately, so a change to one has to be made in the other. Some
 * portrait functions also rewrite the mail's sender, so the portrait has to be asked for before
 * the name.
 */
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/AvatarSeed.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/Utils.h"
#include "game/messages/MessageSubjects.h"
#include "game/messages/mail/Mail.h"
#include "game/squad/market/TransferMarket.h"
#include "text/Localization.h"
#include "text/ScriptLocalization.h"

namespace {

using enum MailType;

constexpr int kNone = AvatarSeed::kNoPortrait;

// The fallback is an ordinary argument, so it is worked out before the call even when the staff
// member exists and it goes unused.
int FaceOf(const Staff* staff, int otherwise = kNone)
{
    return staff ? staff->_avatarID : otherwise;
}

int BoardOf(const Club* club)
{
    return club ? AvatarSeed::GetSeedForBoard(club) : kNone;
}

// A club without a commercial manager negotiates through its board. NegotiatorsPost tests the same
// post, and the two have to agree or the face and the title would belong to different people.
int NegotiatorOf(const Club* club)
{
    return FaceOf(HolderOf(club, StaffType::CommercialManager), BoardOf(club));
}

// The player wins when a mail has both a player and a staff member. The result is empty when it
// has neither, so callers test it before they use it.
std::optional<Utils::Agent> AgentOf(Mail& mail)
{
    if (mail.GetPlayer())
        return *mail.GetPlayer();
    if (mail.GetStaff())
        return *mail.GetStaff();
    return std::nullopt;
}

// The unused parameter is there to fit the function type that PortraitRow stores.
int Nobody(Mail&)
{
    return kNone;
}

// The role is a template argument, so each instance is a plain function that fits in the table
// without any bound state. A vacant post gives kNone.
template <StaffType Role>
int Our(Mail&)
{
    return FaceOf(HolderOf(MyClub(), Role));
}

int OurBoard(Mail&)
{
    return BoardOf(MyClub());
}

int OurAccountant(Mail&)
{
    // The seed comes from the club itself and not from a staff member, so there is no post to find
    // vacant here.
    return MyClub() ? AvatarSeed::GetSeedForFinance(*MyClub()) : kNone;
}

int OurAssistant(Mail&)
{
    return MyClub() ? FaceOf(MyClub()->GetAssistantManager()) : kNone;
}

int OurU23Manager(Mail&)
{
    // A vacant post gives 0 here, where Our would give kNone.
    return FaceOf(HolderOf(MyClub(), StaffType::U23Manager), 0);
}

/// The manager, unless the user is the manager himself.
template <int (*StandIn)(Mail&)>
int OurManagerOr(Mail& mail)
{
    // OurManagerOr<OurAssistant>, for example, shows the assistant to a user who is the manager,
    // and the manager to any other user.
    return User().IsManager() ? StandIn(mail) : Our<StaffType::Manager>(mail);
}

int ReportingScout(Mail& mail)
{
    if (!mail.GetPlayer() || !MyClub())
        return kNone;
    const bool overseas = TransferMarket::IsOverseasPlayer(*mail.GetPlayer());
    // A player who is not from overseas passes a null scout on purpose, so that FaceOf falls back
    // to the head scout. An overseas player ends up there too when the club has no overseas scout.
    return FaceOf(overseas ? HolderOf(MyClub(), StaffType::OverseasScout) : nullptr, Our<StaffType::HeadScout>(mail));
}

// Tries the head scout, then the assistant manager, then the board. Only a user without a club and
// without a head scout gets kNone.
int ShortlistKeeper(Mail& mail)
{
    if (const Staff* scout = HolderOf(MyClub(), StaffType::HeadScout))
        return scout->_avatarID;
    return MyClub() ? FaceOf(MyClub()->GetAssistantManager(), OurBoard(mail)) : kNone;
}

int TheirManager(Mail& mail)
{
    return FaceOf(HolderOf(mail.GetClub(), StaffType::Manager));
}

int TheirBoard(Mail& mail)
{
    return BoardOf(mail.GetClub());
}

int TheirNegotiator(Mail& mail)
{
    return NegotiatorOf(mail.GetClub());
}

// The club is read from the player when the portrait is asked for, not from the mail, so the face
// follows him if he has moved since the mail was posted.
int PlayersManager(Mail& mail)
{
    return mail.GetPlayer() ? FaceOf(HolderOf(mail.GetPlayer()->GetClub(), StaffType::Manager)) : kNone;
}

int EmployersNegotiator(Mail& mail)
{
    const Club* employer = mail.GetStaff() ? mail.GetStaff()->GetClub() : nullptr;
    // With no staff member, or one who has no employer, the user's own board stands in.
    // EmployersNegotiatorsPost leaves the post empty in that same case.
    return employer ? NegotiatorOf(employer) : OurBoard(mail);
}

int ThePersonHimself(Mail& mail)
{
    // The player comes first; a mail with neither person gives kNone through FaceOf.
    return mail.GetPlayer() ? mail.GetPlayer()->_avatarID : FaceOf(mail.GetStaff());
}

int HisAgent(Mail& mail)
{
    const auto agent = AgentOf(mail);
    return agent ? Utils::GetAgentAvatar(*agent) : kNone;
}

int DodgyAgent(Mail& mail)
{
    // Needs a player: unlike HisAgent, this does not fall back to the staff member.
    return mail.GetPlayer() ? Utils::GetAgentAvatar(*mail.GetPlayer(), true) : kNone;
}

int UsersAgent(Mail& mail)
{
    // A first value of -1 means no portrait, and the user's agent is then not looked up at all.
    return mail._value1 == -1 ? kNone : Utils::GetAgentAvatar(User().GetAgent());
}

/// Once the player is out of contract, his agent writes in place of the club that lent him.
int LenderOrAgent(Mail& mail)
{
    if (mail.GetPlayer() && mail.GetPlayer()->GetClub())
        return TheirManager(mail);
    // This changes the mail itself, so that a later GetSenderName shows the agent's name. With
    // neither a player nor a staff member the sender stays as it was posted.
    if (const auto agent = AgentOf(mail))
        mail._sender = Utils::GetAgentName(*agent);
    return HisAgent(mail);
}

int BankManager(Mail& mail)
{
    // Replaces whatever sender the mail was posted with. The name and the face are both looked up
    // under kBankManager, so they have to be changed together.
    mail._sender = Utils::GetThirdPartyStaffName(Utils::kBankManager);
    return Utils::GetThirdPartyStaffAvatar(Utils::kBankManager);
}

// The sender's post, as the letter's head shows it under the name. A sender that is no one person (the board, the
// press, the fans) is named by its own word, which says its role already.

std::string NoRole(Mail&)
{
    // An empty post means that the name has to speak for itself.
    return {};
}

std::string PostOf(StaffType role)
{
    return Utils::GetRoleString(role);
}

template <StaffType Role>
std::string Post(Mail&)
{
    return PostOf(Role);
}

template <std::string (*StandIn)(Mail&)>
std::string ManagerOr(Mail& mail)
{
    return User().IsManager() ? StandIn(mail) : PostOf(StaffType::Manager);
}

std::string ReportingScoutsPost(Mail& mail)
{
    // Checks that the overseas post is filled as well as where the player is from. Without that,
    // the head scout who stands in for a missing overseas scout would be given the wrong post.
    const bool overseas = mail.GetPlayer() && TransferMarket::IsOverseasPlayer(*mail.GetPlayer()) &&
                          HolderOf(MyClub(), StaffType::OverseasScout);
    return PostOf(overseas ? StaffType::OverseasScout : StaffType::HeadScout);
}

std::string ShortlistKeepersPost(Mail&)
{
    if (HolderOf(MyClub(), StaffType::HeadScout))
        return PostOf(StaffType::HeadScout);
    // Empty when the board is the one standing in, which has no personal post to show.
    return MyClub() && MyClub()->GetAssistantManager() ? Utils::GetRoleString(*MyClub()->GetAssistantManager())
                                                       : std::string{};
}

std::string AssistantsPost(Mail&)
{
    // Prefers the assistant's actual role. When there is no assistant the mail still names the
    // post of AssistantManager1, although OurAssistant then has no face to show.
    return MyClub() && MyClub()->GetAssistantManager() ? Utils::GetRoleString(*MyClub()->GetAssistantManager())
                                                       : PostOf(StaffType::AssistantManager1);
}

std::string NegotiatorsPost(const Club* club)
{
    return HolderOf(club, StaffType::CommercialManager) ? PostOf(StaffType::CommercialManager)
                                                        : ScriptLocalization::Board_of_Directors();
}

std::string EmployersNegotiatorsPost(Mail& mail)
{
    const Club* employer = mail.GetStaff() ? mail.GetStaff()->GetClub() : nullptr;
    // No employer means that the portrait is the user's own board, so no post is given.
    return employer ? NegotiatorsPost(employer) : std::string{};
}

std::string TheirNegotiatorsPost(Mail& mail)
{
    return NegotiatorsPost(mail.GetClub());
}

std::string OwnPost(Mail& mail)
{
    // Follows the same order as ThePersonHimself, player before staff member, so that face and
    // post describe one person.
    if (mail.GetPlayer())
        return mail.GetPlayer()->GetRoleString();
    return mail.GetStaff() ? Utils::GetRoleString(*mail.GetStaff()) : std::string{};
}

std::string TheirBoardsPost(Mail&)
{
    return ScriptLocalization::Board_of_Directors();
}

std::string AgentsPost(Mail&)
{
    return ScriptLocalization::Agent();
}

std::string LendersOrAgentsPost(Mail& mail)
{
    // The condition has to stay the same as in LenderOrAgent: a player with a club means that a
    // manager writes, and one without means that the agent does.
    return mail.GetPlayer() && mail.GetPlayer()->GetClub() ? PostOf(StaffType::Manager) : AgentsPost(mail);
}

std::string BankManagersPost(Mail&)
{
    return ScriptLocalization::BankManager();
}

struct PortraitRow {
    // The list refers to an array held elsewhere. That works because kPortraits is a constant at
    // namespace scope, whose lists last as long as the program; a row built from a temporary list
    // would be left dangling.
    std::initializer_list<MailType> kinds;
    // Takes a mail that can be changed, because some writers correct its sender.
    int (*writer)(Mail&);
    // Has to choose the same person as the writer beside it.
    std::string (*role)(Mail&);
};

/// Every other kind comes from the user's board.
constexpr PortraitRow kPortraits[] = {
    {{MediaReportsManagerInDemand, ExBoardMemberAdvice, FansNotHappyNoTickets, FansNotHappyWithAmbition,
      FansNotHappyStadium, FansNotHappyFacilities, StaffJobApply, StaffJobApply2, StaffOfferNo},
     Nobody,
     NoRole},

    // The user's own club.
    {{ManagerStaffRecommend, ManagerNewStaffDealRequest, ManagerNoNewStaffDealRequest, ManagerBudgetToLowToTarget,
      PlayerBehaviour1, PlayerBehaviour2, PlayerBehaviour3, PlayerBehaviour4, PlayerBehaviour5, PlayerBehaviour6,
      PlayerBehaviour7, LoanEnquiryPlayerBlocked, ManagerNoPlayerDealRequest_EmailB,
      ManagerNoNewStaffDealRequest_EmailB, ManagerKeyPlayerDealRequest, ManagerAgreeLoan},
     Our<StaffType::Manager>,
     Post<StaffType::Manager>},
    {{YouthPlayerPromoted, ManagerNewPlayerDealRequest, TransferTargets, InternationalCallups, InternationalCallupsU21},
     OurManagerOr<OurAssistant>,
     ManagerOr<AssistantsPost>},
    {{ManagerSigningReq1stString, ManagerSigningReqReserve, ManagerSigningReq1stStringUpgrade,
      ManagerSigningReqReserveUpgrade},
     OurManagerOr<Our<StaffType::HeadScout>>,
     ManagerOr<Post<StaffType::HeadScout>>},
    {{ManagerStaffMemberNoGood}, OurManagerOr<OurBoard>, ManagerOr<NoRole>},
    {{TopScorers, U23GameThisWeekToManager, PlayersReturn}, OurAssistant, AssistantsPost},
    {{ScoutYouthPlayerRecommend2}, Our<StaffType::HeadScout>, Post<StaffType::HeadScout>},
    {{ScoutPlayerRecommend}, Our<StaffType::OverseasScout>, Post<StaffType::OverseasScout>},
    {{ScoutReportComp}, ReportingScout, ReportingScoutsPost},
    {{ShortlistPlayerFree}, ShortlistKeeper, ShortlistKeepersPost},
    {{YouthPlayerReleased, AcademyRecommends}, Our<StaffType::AcademyManager>, Post<StaffType::AcademyManager>},
    {{U23ManagerSigningReq, U23ManagerSigningReqSS, U23GameThisWeek, U23Game, WatchU23Match},
     OurU23Manager,
     Post<StaffType::U23Manager>},
    {{SponsorRenewal,
      SponsorNoRenewal,
      SponsorOfferGood,
      SponsorOfferNotGood,
      SponsorOfferAgreed,
      SponsorOfferFinal,
      SponsorshipDealAgreed,
      SponsorshipRenewalAgreed,
      SponsorshipExpired,
      AdvertisingEmailGreat,
      AdvertisingEmailGood,
      AdvertisingEmailBad,
      AdvertisingOffer,
      AdvertisingOfferIncrease,
      AdvertisingSpaceAvailable,
      ScoreboardOrDigitalPartner,
      StadiumNamingRights,
      PremiumAdvertisingOffer,
      AdvertisingOfferNotInterested,
      NamingRightsOffer,
      CampaignReport,
      CupGameTV,
      CupGameAutoTV,
      CommManagerAgreesAdvertisingOffer,
      SetSeasonTicketPrice,
      SponsorNoRenewalTargetsHit},
     Our<StaffType::CommercialManager>,
     Post<StaffType::CommercialManager>},
    {{WeeklyFinance, AnnualTaxPaid, AnnualTaxRebate, EndOfYearFinance, Dividends}, OurAccountant, NoRole},
    {{PlayerTransferRequest, PlayerUnhappyListed, StaffApproachStaffRequest, StaffApproachFailed,
      StaffApproachStaffWillLeave, StaffWantsBetterDeal},
     ThePersonHimself,
     OwnPost},

    // Other clubs.
    {{TransferOfferReceived1, TransferOfferReceived2, TransferOfferReceived3, TransferOfferWithdrawn,
      ManagerEnquiryPlayer, LoanEnquiryPlayerRefused, OfferWithNoFee},
     TheirManager,
     Post<StaffType::Manager>},
    {{LoanOfferPlayerReject, LoanOfferPlayerAccepted, LoanOfferClub, YourTransferOfferAccepted},
     PlayersManager,
     Post<StaffType::Manager>},
    {{StaffOfferAccepted}, EmployersNegotiator, EmployersNegotiatorsPost},
    {{StaffApproachRequest}, TheirNegotiator, TheirNegotiatorsPost},
    {{JobEmail1, JobEmail2, JobEmail3, JobEmail4, JobEmail5, TransferRejectedOutBid}, TheirBoard, TheirBoardsPost},
    {{LoanToBuy}, LenderOrAgent, LendersOrAgentsPost},

    // Agents and the bank.
    {{AgentPlayerOffer,
      PlayerInDemandWantsNewDeal,
      PlayerNoNewDeal,
      PersonRetiring,
      PlayerWantsDeal,
      PlayeDoesntWantDeal,
      PlayerUnhappyNoDeal,
      PlayerWantsImprovedDeal,
      ContractRenewalRejected,
      NewContractOfferRejected,
      ContractOfferInterested,
      ContractOfferConsider,
      ContractOfferAccepted,
      ContractRejectedOutBid,
      ContractOfferConsiderButOtherBids,
      TransferAgreePayement,
      PlayerWantsToEndCareerWithClub,
      PlayerReactionPositive,
      PlayerReactionNegative,
      LoanToBuyOutOfContract,
      PlayerWantsImprovedContract,
      PlayerPreInterest,
      PlayerPreInterestNo},
     HisAgent,
     AgentsPost},
    {{AgentPlayerOfferBung, AgentOffersIllegalPlayer}, DodgyAgent, AgentsPost},
    {{AgentJobOffer, AgentJobFind, AgentPlayerOffers, AgentplayersExpiring, AgentplayersUnhappy},
     UsersAgent,
     AgentsPost},
    {{OverdraftExceeded, OverdraftExceeded2, OverdraftExceeded3}, BankManager, BankManagersPost},
};

// The senders who are no one person are kept as the word for them that the language of the day had, so a mail
// keeps its sender across a change of language only once that word is written in the language read now.
constexpr std::string_view kSenderWords[] = {ScriptLocalization::The_Board.key, ScriptLocalization::Advisor.key,
                                             ScriptLocalization::Commercial_Manager.key,
                                             ScriptLocalization::Caretaker.key};
constexpr std::string_view kAtClub = " · "; // A manager's name, or the word for a caretaker, and then his club.

// Translates just the part before the separator, since a club's name is no sender word. A
// caretaker's word followed by " · Rovers" becomes today's word with " · Rovers" put back
// unchanged.
std::string SenderInCurrentLanguage(std::string_view sender)
{
    // Without a separator this is npos, so the substr below takes the whole sender and nothing is
    // added after it.
    const size_t club = sender.find(kAtClub);
    return Localization::InCurrentLanguage(sender.substr(0, club), kSenderWords) +
           std::string(club == std::string_view::npos ? std::string_view{} : sender.substr(club));
}

/// A caretaker carries the word for one in place of a name.
bool IsFromACaretaker(const Mail& mail)
{
    // Matches the bare word alone. A caretaker's word with a club after it is not equal, so such a
    // sender is treated like any named one.
    return SenderInCurrentLanguage(mail._sender) == ScriptLocalization::Caretaker();
}

} // namespace

int Mail::GetAvatar()
{
    // The writer may rewrite the sender as it runs, so this call is more than a lookup.
    if (const PortraitRow* row = RowFor(kPortraits, _mailType))
        return row->writer(*this);
    // A kind without a row is written by the user's board, but one without a type name gets no
    // portrait.
    return GetTypeName(_mailType).empty() ? kNone : OurBoard(*this);
}

std::string Mail::GetSenderRole()
{
    const PortraitRow* row = RowFor(kPortraits, _mailType);
    std::string role = row ? row->role(*this) : std::string{};
    // Drops a post that would repeat the name above it. For a caretaker the post is dropped too,
    // because GetSenderName already works it into the name.
    return role == SenderInCurrentLanguage(_sender) || IsFromACaretaker(*this) ? std::string{} : role;
}

// Reads the stored sender, so GetAvatar has to have run first for the kinds whose portrait
// function replaces it.
std::string Mail::GetSenderName()
{
    std::string sender = SenderInCurrentLanguage(_sender);
    if (!IsFromACaretaker(*this))
        return sender;
    const PortraitRow* row = RowFor(kPortraits, _mailType);
    const std::string role = row ? row->role(*this) : std::string{};
    // The post is taken straight from the table, since GetSenderRole returns nothing for a
    // caretaker. If the row gives no post, the bare word is left as the name.
    return role.empty() ? sender : Localization::Format("Mail.CaretakerSender", role);
}

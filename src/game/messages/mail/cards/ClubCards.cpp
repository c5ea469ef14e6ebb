/*
 * Lists how mails about the squad, the board, the ground and job offers are shown, as a table
 * handed out by `ClubCards`. `RuleFor` walks the rows from the top and takes the first that names
 * the mail's kind and whose condition, if it has one, holds. The functions above the table are the
 * rows' sources and conditions. They run when a card is built, so they ask for the state of the
 * game at that moment.
 */
#include "game/career/UserMessageData.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/messages/mail/cards/CardRule.h"

using namespace MailValues;

namespace {

using enum MailType;
namespace Terms = ScriptLocalization;

Value Capacity(Mail&)
{
    return std::to_string(MyClub() ? MyClub()->GetCapacity(false) : 0);
}

// A user between jobs still gets a value here, because a missing one would cost the job offer its
// text and its buttons.
Value PresentClub(Mail&)
{
    return MyClub() ? MyClub()->_clubName : Terms::PastClubs();
}

Value TheirExpectations(Mail& mail)
{
    return mail.GetClub() ? Value(mail.GetClub()->GetExpectedFinishAsString()) : std::nullopt;
}

Value TheirFinances(Mail& mail)
{
    return mail.GetClub() ? Value(mail.GetClub()->Finances().GetFinancialHealthString()) : std::nullopt;
}

bool ManagerNotYetBacked(Mail&)
{
    return UserMsgData().NumManagerBackings == 0;
}

// When this is false no other row names `BoardSacksManager`, so the mail shows its plain text
// without a staff card.
bool ManagerHasNotRetired(Mail& mail)
{
    return mail.GetStaff() && mail.GetStaff()->_clubID != kJustRetiredClub;
}

constexpr MailButtons kJobOffer{Terms::Decline, Terms::FindOutMore};

// The conditional row for `BoardConfInManager2` must stay above the unconditional one. The other
// way round the plain row would match first and the button to back the manager would never appear.
constexpr CardRule kRules[] = {
    // The squad and the academy.
    {{PlayerSuspended}, Card::Standard, {PlayerName, Number<1>}},
    {{PlayerSuspendedManyYellows}, Card::Standard, {PlayerName, Number<1>, Number<2>}},
    {{YouthPlayerPromoted, PlayerBehaviour1, PlayerBehaviour2, PlayerBehaviour3, PlayerBehaviour4, PlayerBehaviour5,
      PlayerBehaviour6, PlayerBehaviour7},
     Card::Player,
     {PlayerName}},
    {{YouthPlayerReleased}, Card::Standard, {FixedText}},
    {{AcademyRecommends}, Card::Standard, {FixedText}, Single(Terms::Academy)},

    // The board and the manager.
    {{BoardConfInManager1}, Card::Staff, {}, Single(Terms::BackManager)},
    {{BoardConfInManager2}, Card::Staff, {}, Single(Terms::BackManager), ManagerNotYetBacked},
    {{BoardConfInManager2}, Card::Staff},
    {{BoardSacksManager}, Card::Staff, {}, {}, ManagerHasNotRetired},
    {{YouSackManagerBoardHappy, YouSackManagerBoardNotHappy}, Card::Standard, {StaffName}},

    // The ground and the fans.
    {{UpgradeSeatingConfirmed}, Card::Standard, {Number<1>, Number<3>}},
    {{UpgradeStadiumConfirmed}, Card::Standard, {Capacity}},
    {{UpgradeSeatingCompleted, UpgradeStadiumCompleted}, Card::Standard, {Number<1>}},
    {{FansNotHappyNoTickets}, Card::Standard, {ClubName}},
    {{CampaignReport}, Card::Standard, {Campaign, Number<2>}},

    // Job offers.
    {{JobEmail1, JobEmail2, JobEmail5}, Card::Standard, {PresentClub, ClubName}, kJobOffer},
    {{JobEmail3}, Card::Standard, {PresentClub, ClubName, TheirExpectations}, kJobOffer},
    {{JobEmail4}, Card::Standard, {PresentClub, ClubName, TheirFinances}, kJobOffer},
    {{AgentJobOffer}, Card::Standard, {}, kJobOffer},
    {{AgentJobFind}, Card::Standard, {}, Single(Terms::View_Jobs)},
};

} // namespace

std::span<const CardRule> ClubCards()
{
    return kRules;
}

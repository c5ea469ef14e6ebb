/*
 * Tells what an investment offer would bring the user's club, and queues ticker messages from the
 * club's people once a purchase has been made. Both functions start from the purchase id and give
 * up without a club. One maps the id through a table to an investor type and asks the club's
 * finances; the other switches on it to choose who speaks and what is said.
 */
#include "game/rewards/Boosts.h"

#include "base/Lists.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/World.h"
#include "game/messages/generators/Captions.h"
#include "game/squad/SquadController.h"

namespace {

using PurchaseID = StoreManager::PurchaseID;
using Investor = FinanceController::InvestmentType;

struct InvestmentOffer {
    PurchaseID id;
    Investor investor;
};

constexpr InvestmentOffer kInvestments[] = {
    {PurchaseID::BillionaireInvestment, Investor::Billionaire},
    {PurchaseID::GlobalInvestment, Investor::Global},
    {PurchaseID::LocalInvestment, Investor::Local},
    {PurchaseID::SupportersInvestment, Investor::Supporters},
    {PurchaseID::CelebrityInvestment, Investor::Celebrity},
    {PurchaseID::MultiMillionareInvestment, Investor::MultiMillionaire},
};

constexpr int kDaysUntilReport = 2;

void ThankForSupport(const Club& club)
{
    // A user who manages the club himself would be thanking himself, so the message goes out only
    // when someone else holds the post.
    if (!User().IsManager())
        TickerTapeList::NewMessage(club.GetManager(), MessageType::ManagerThanksSupport, {.delay = kFrontOfQueue});
}

MessageSpeaker VoiceOfTheSquad(const Club& club)
{
    // For a managing user the captain speaks, since the manager's words would be his own.
    return User().IsManager() ? MessageSpeaker(club.Squad().GetCaptain()) : MessageSpeaker(club.GetManager());
}

void Report(const MessageSpeaker& speaker, MessageType type)
{
    TickerTapeList::NewMessage(speaker, type, {.delay = kDaysUntilReport});
}

} // namespace

std::optional<FinanceController::InvestmentIncrease> Boosts::InvestmentOf(PurchaseID id)
{
    // The row is null for any purchase that is not an investment, and that ends as an empty result
    // rather than an error.
    const InvestmentOffer* offer = FindRow(kInvestments, &InvestmentOffer::id, id);
    if (!offer || !MyClub())
        return std::nullopt;
    return MyClub()->Finances().GetInvestmentIncrease(offer->investor);
}

void Boosts::Acknowledge(PurchaseID id)
{
    const Club* club = MyClub();
    if (!club)
        return;
    switch (id) {
    case PurchaseID::FitnessCamp:
        ThankForSupport(*club);
        Report(club->GetStaffMember(StaffType::HeadCoach), MessageType::SquadRecovery);
        break;
    case PurchaseID::MoraleCamp:
        ThankForSupport(*club);
        Report(VoiceOfTheSquad(*club), MessageType::SquadMoraleCamp);
        break;
    // Unlike the two camps, the retreat brings no thanks from the manager, only the later report.
    case PurchaseID::LuxuryRetreat: Report(VoiceOfTheSquad(*club), MessageType::StaffSquadLuxuryBreak); break;
    case PurchaseID::SquadRehabilitation:
        TickerTapeList::NewMessage(club->GetStaffMember(StaffType::Physiotherapist), MessageType::SquadRehab,
                                   OkayOr(ScriptLocalization::Physio, {.delay = kDaysUntilReport}));
        break;
    default: break;
    }
}

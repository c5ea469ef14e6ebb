/*
 * Each figure is worked out afresh from the club, the person or the user, and nothing is stored
 * here. A message's text and its answer therefore agree as long as what they are worked out from
 * stays the same between the two calls.
 */
#include "game/messages/OfferedTerms.h"

#include "base/Rounding.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/MessageSubjects.h"
#include "game/messages/advisor/TickerTapeEntry.h"
#include "game/messages/mail/Mail.h"
#include "game/rewards/StoreManager.h"

namespace OfferedTerms {
namespace {

constexpr float kReducedPay = 0.75f;
constexpr float kOneMoreYearRaise = 1.2f;
constexpr float kCareerEndRaise = 1.25f;
constexpr float kCareerEndOverAgentDemands = 1.1f;
constexpr float kLeavingPaymentShareOfFee = 0.2f;

int ApproachPrice(const Staff& staff)
{
    // The user's own staff are priced as a renewal. For an outsider the facilities come first: if
    // they fall short, that is what has to be paid for, and otherwise his agent.
    if (IsUsersStaff(&staff))
        return StoreManager::GetPersuadeContractRenewCost(staff);
    return staff.AreFacilitiesGoodEnoughForStaff(MyClub()) ? StoreManager::GetAgentBribeCost(staff)
                                                           : StoreManager::GetPersuadeFacilitiesGoodEnoughCost();
}

int ApproachPrice(const Player& player)
{
    // `IsUsersPlayer` is true of scholars as well, so they are taken out again here and priced
    // through the agent.
    return IsUsersPlayer(&player) && !player.IsScholar() ? StoreManager::GetPersuadeContractRenewCost(player)
                                                         : StoreManager::GetAgentBribeCost(player);
}

Extension OneMoreYear(const auto& person, int wage)
{
    // A wage of 1000 rises to about 1200 before the rounding.
    return {.wage = Utils::RoundToSignificantFigure(wage * kOneMoreYearRaise),
            .price = StoreManager::GetPersuadeContractRenewCost(person)};
}

} // namespace

UserPay NewUserContract(const Club& club, const TickerTapeEntry& offer)
{
    // The agent's improved offer is the final one, and all three figures must be asked for with
    // the same flag.
    const bool finalOffer = offer.panelType == MessageType::ContractOfferAgentImprove;
    return {.monthlyWage = club.GetNewContractMonthlyWageCalc(offer.param1, offer.param2, finalOffer),
            .winBonus = club.GetNewContractWinBonusCalc(offer.param1, offer.param2, finalOffer),
            .hitTargetBonus = club.GetNewContractHitTargetBonusCalc(offer.param1, offer.param2, finalOffer)};
}

UserPay ReducedUserContract()
{
    // Three quarters of the present terms, without rounding to a significant figure: 4000 becomes
    // 3000.
    return {.monthlyWage = ToInt(kReducedPay * User().GetMonthlyWage()),
            .winBonus = ToInt(kReducedPay * User().GetWinBonus()),
            .hitTargetBonus = ToInt(kReducedPay * User().GetHitTargetBonus())};
}

LoanDetails BankLoan(const Club& club, const TickerTapeEntry& application)
{
    // Any `param1` but 0 asks for the long loan.
    return application.param1 != 0 ? Bank::GetLongLoanDetails(club) : Bank::GetShortLoanDetails(club);
}

std::optional<int> ApproachPrice(const TickerTapeEntry& request)
{
    if (const Player* player = TickerTapeEntry::GetPlayer(request.param1))
        return ApproachPrice(*player);
    // Staff are looked up only when `param1` is -1. A request about a player who has gone thus
    // gives nothing, and not the price of some staff member.
    if (const Staff* staff = TickerTapeEntry::GetStaff(request.param2); staff && request.param1 == -1)
        return ApproachPrice(*staff);
    return std::nullopt;
}

Extension OneMoreYear(const TickerTapeEntry& talk)
{
    // A caretaker is passed over. With neither a staff member nor a player to speak, wage and
    // price are both 0.
    if (const Staff* staff = talk.GetMsgStaff(); staff && !staff->IsCaretaker())
        return OneMoreYear(*staff, staff->_wage);
    if (const Player* player = talk.GetMsgPlayer())
        return OneMoreYear(*player, player->_wages);
    return {};
}

int CareerEndWage(Player& player)
{
    // The player must have a club, as it is dereferenced here.
    const int agentDemands = player.GetNewMinimumAndAgentDemands(*player.GetClub()).agentDemands;
    return Utils::RoundToSignificantFigure(
        std::max(ToInt(player._wages * kCareerEndRaise), ToInt(agentDemands * kCareerEndOverAgentDemands)));
}

int LoanToBuyFee(const Player& player)
{
    return Utils::RoundToSignificantFigure(player.GetMinFeeThatTheClubWillAccept());
}

int LeavingPayment(const Mail& demand)
{
    // The mail must carry the fee in `_value5`; a fee of 500000 gives about 100000.
    return ToInt(demand._value5 * kLeavingPaymentShareOfFee);
}

} // namespace OfferedTerms

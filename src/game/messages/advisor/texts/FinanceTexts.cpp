/*
 * Fills the messages about investors, ticket prices, fan campaigns, overdrafts, loans and the
 * club's administration. What is proposed or chosen is read from the entry, while present prices,
 * costs and limits are asked of the user, the club or the store when Build calls the functions.
 * Several of them use MyClub() directly, so their rows carry UserHasClub and Build checks it
 * before asking for values.
 */
#include "base/Enums.h"
#include "base/Lists.h"
#include "game/career/ZEFUser.h"
#include "game/messages/OfferedTerms.h"
#include "game/messages/advisor/texts/MessageText.h"
#include "game/rewards/StoreManager.h"
#include "text/Dates.h"

namespace MessageText {
namespace {

using enum MessageType;
using Campaign = FanbaseCampaignController::CampaignType;

std::string TicketPrice(GatePriceEnum level)
{
    return Utils::GetFormattedCurrency(ToInt(FinanceController::GetActualTicketPrice(level)));
}

Value PresentTicketPrice(const Entry&)
{
    return TicketPrice(User().GatePrice());
}

Value ProposedTicketPrice(const Entry& entry)
{
    // param1 holds a price level, not a sum; TicketPrice turns it into money the same way as the
    // present level, so the two can be compared.
    return TicketPrice(static_cast<GatePriceEnum>(entry.param1));
}

Value ChosenCampaign(const Entry& entry)
{
    return CampaignName(entry.param1);
}

Value ChosenCampaignCost(const Entry& entry)
{
    return Utils::GetFormattedCurrency(
        FanbaseCampaignController::GetCampaignCost(MyClub(), static_cast<Campaign>(entry.param1)));
}

Value EmergingMarkets(const Entry&)
{
    return CampaignName(Index(Campaign::EmergingMarkets));
}

Value EmergingMarketsCoins(const Entry&)
{
    // This cost goes out as a plain number, whereas ChosenCampaignCost formats the result of the
    // same call as currency.
    return FanbaseCampaignController::GetCampaignCost(MyClub(), Campaign::EmergingMarkets);
}

Value BackingPrice(const Entry&)
{
    return Of(MyClub(), StoreManager::GetBackManagerCost);
}

Value MyClubsName(const Entry&)
{
    return Of(MyClub(), &Club::_clubName);
}

Value MonthlyWage(const Entry&)
{
    return User().GetMonthlyWage();
}

Value PresentOverdraftEnd(const Entry&)
{
    // BankIntro tells of the date stored with the user; BankODApplied uses NewOverdraftEnd, which
    // asks ZEFUser for the date instead.
    return Dates::Medium(User().overdraftExpiryDate);
}

Value NewOverdraft(const Entry&)
{
    return Utils::GetFormattedCurrency(MyClub()->Finances().GetOverdraftLimit());
}

Value NewOverdraftEnd(const Entry&)
{
    return Dates::Medium(ZEFUser::GetOverdraftExpiryDate());
}

Value NewOverdraftFee(const Entry&)
{
    return StoreManager::GetOverdraftCost();
}

// Figure may point to a data member or a member function of the loan, since std::invoke accepts
// both. The loan is worked out from club and entry for each figure.
template <auto Figure>
Value LoanNumber(const Entry& entry)
{
    return std::invoke(Figure, OfferedTerms::BankLoan(*MyClub(), entry));
}

template <auto Figure>
Value LoanMoney(const Entry& entry)
{
    return Utils::GetFormattedCurrency(std::invoke(Figure, OfferedTerms::BankLoan(*MyClub(), entry)));
}

Value FacilitySold(const Entry& entry)
{
    constexpr Term kFacilities[] = {ScriptLocalization::Facilities, ScriptLocalization::MedicalFacilities,
                                    ScriptLocalization::FitnessFacilities, ScriptLocalization::Academy_Facilites,
                                    ScriptLocalization::Training_Ground};
    // param2 counts from 1: 1 names the first facility and 5 the training ground. For 0 or 6 the
    // name is an empty string, which still counts as a value, so Build does not drop the message.
    return entry.param2 >= 1 && entry.param2 <= Count(kFacilities) ? kFacilities[entry.param2 - 1]() : std::string();
}

Value RescueMoney(const Entry&)
{
    return Utils::GetFormattedCurrency(User().GetPersonalInvestmentDetails().moneyRaised);
}

Value RescueCoins(const Entry&)
{
    return User().GetPersonalInvestmentDetails().coinCost;
}

// A function may stand twice in a row so that its value fills two positions, as Amount<1> does for
// NewBillionaireInvestment.
constexpr Rule kRules[] = {
    // Investors.
    {{BillionaireInvestment, BillionaireInvestmentNoDeal}, {Amount<1>, Amount<2>, Amount<3>}},
    {{NewBillionaireInvestment, NewBillionaireInvestmentNonewDeal}, {Amount<1>, Amount<1>, Number<2>}},
    {{GlobalLocalInvestment}, {Amount<1>}},
    {{SupportersCelebInvestment}, {Amount<1>, Amount<2>}},

    // Fans and the board.
    {{LowerPricesRequest}, {PresentTicketPrice, ProposedTicketPrice}, UserHasClub},
    {{CampaignConf}, {ChosenCampaign, ChosenCampaignCost}, UserHasClub},
    {{EMCampaignConf}, {EmergingMarkets, EmergingMarketsCoins}, UserHasClub},
    {{BackManagerBoard}, {BackingPrice}},

    // The chairman's advisor.
    {{AdvisorIntroduction}, {MyClubsName}},
    {{AdvisorTargets}, {ExpectedFinishOfMyClub}},
    {{AdvisorBudgets}, {WeeklyWageBudget, TransferBudget}},
    {{AdvisorSetBudgets}, {MonthlyWage}},

    // The bank, fund raising and administration.
    {{BankIntro}, {Amount<1>, PresentOverdraftEnd}},
    {{BankODApplied}, {NewOverdraft, NewOverdraftEnd, NewOverdraftFee}, UserHasClub},
    {{BankLoanApplied},
     {LoanMoney<&LoanDetails::amount>, LoanNumber<&LoanDetails::term>, LoanMoney<&LoanDetails::MonthlyPayment>,
      LoanNumber<&LoanDetails::fee>},
     UserHasClub},
    {{FundRaiserConfirm, CashInjConfirm, AdministratorClubSale, SellClub}, {Number<1>}},
    {{PersonalFundsResults, FansFundsResults, ClubAdministration, StadiumSellOff}, {Amount<1>}},
    {{AdministrationWarning2}, {Amount<2>, Number<1>}},
    {{AssetSellOff}, {FacilitySold, Amount<1>}},
    {{AdministratorUltimatum}, {RescueMoney, RescueCoins}},
};

} // namespace

std::span<const Rule> FinanceRules()
{
    return kRules;
}

} // namespace MessageText

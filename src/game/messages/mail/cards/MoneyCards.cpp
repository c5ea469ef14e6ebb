/*
 * Lists how mails about sponsors, advertisers, budgets and the club's books are shown. Most
 * sources turn a number kept in the mail into a formatted sum, often after converting between
 * weekly and yearly figures. Others ask the club, its league or the calendar when the card is
 * built, so those figures can change while the mail lies in the inbox. The verdicts choose a whole
 * sentence by the sign and size of the figures.
 */
#include "game/calendar/DateManager.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/clubs/finance/Money.h"
#include "game/clubs/finance/SponsorshipManager.h"
#include "game/competitions/domestic/League.h"
#include "game/messages/mail/cards/CardRule.h"

using namespace MailValues;

namespace {

using enum MailType;
namespace Terms = ScriptLocalization;

// A weekly sum for a whole year. It is widened before multiplying, as a large sum times the weeks
// of a year can exceed 32 bits.
template <int N>
Value PerYear(Mail& mail)
{
    return Utils::GetFormattedCurrency(std::int64_t{Raw<N>(mail)} * Money::kWeeksPerYear);
}

/// An advertiser pays the second value for each week that is left.
Value ForRestOfSeason(Mail& mail)
{
    // The weeks are counted when the card is built, so the same offer is worth less the later in
    // the season it is read.
    return Utils::GetFormattedCurrency(std::int64_t{mail._value2} * DateManager::GetWeeksUntilEndOfSeason());
}

// The first value names the type of sponsorship. Without a club or a known type there is nothing
// to compare the renewal with, and the card loses its text and buttons.
Value PresentDeal(Mail& mail)
{
    const auto type = SponsorshipTypeFromNumber(mail._value1);
    if (!mail.GetClub() || !type)
        return std::nullopt;
    return Utils::GetFormattedCurrency(mail.GetClub()->Finances().GetSponsorshipRevenue(*type, true));
}

Value DealExpectedByBoard(Mail& mail)
{
    const auto type = SponsorshipTypeFromNumber(mail._value1);
    // Here a missing club or type counts as zero, so unlike in `PresentDeal` the offer can still
    // be shown and answered. The weekly figure is a float and becomes a whole number only after it
    // is multiplied, which keeps its fraction in the yearly sum.
    const float weekly = mail.GetClub() && type ? mail.GetClub()->Finances().GetBoardExpectations(*type) : 0;
    return Utils::GetFormattedCurrency(ToInt64(weekly * Money::kWeeksPerYear));
}

Value SponsorsName(Mail& mail)
{
    return SponsorshipManager::GetSponsorName(mail._value1);
}

template <int N>
Value PremiumSpace(Mail& mail)
{
    return SponsorshipManager::GetPremiumAdTypeString(static_cast<PremiumAdvertisingType>(Raw<N>(mail)));
}

// The value is the year in which the season ends: 2030 gives "2029/2030".
Value LastSeasonOfDeal(Mail& mail)
{
    return std::to_string(mail._value3 - 1) + "/" + std::to_string(mail._value3);
}

// Widened before adding: increases of 1,500,000,000 and 1,000,000,000 would not fit into 32 bits
// together.
Value BothIncreases(Mail& mail)
{
    return Utils::GetFormattedCurrency(std::int64_t{mail._value1} + mail._value2);
}

/// A yearly wage budget read as the weekly figure the budgets screen gives.
template <int N>
Value PerWeek(Mail& mail)
{
    return Utils::GetFormattedCurrency(Raw<N>(mail) / Money::kWeeksPerYear);
}

// The club is needed for its country, which is passed along with the target to get its wording.
Value RaisedTarget(Mail& mail)
{
    if (!mail.GetClub())
        return std::nullopt;
    return Utils::GetExpectedFinishAsString(static_cast<ExpectedFinish>(mail._value3), mail.GetClub()->GetCountry());
}

/// The fourth value is the expected surplus; the fifth is set when a deficit is grave.
Value BudgetVerdict(Mail& mail)
{
    // A balance of exactly zero counts as a surplus. The fifth value is looked at only for a
    // deficit.
    if (mail._value4 >= 0)
        return Terms::BudgetReviewSurplus();
    return mail._value5 != 0 ? Terms::BudgetReviewSerious() : Terms::BudgetReviewDeficit();
}

Value OverdraftVerdict(Mail& mail)
{
    const int balance = mail._value3;
    const int overdraftLimit = mail._value4;
    // A balance of zero or more needs no remark, and the empty text keeps the rest of the review.
    if (balance >= 0)
        return "";
    if (overdraftLimit < 1)
        return Terms::E_QBRCMNoOD();
    // The limit is positive and the balance negative, so the limit is negated to compare them.
    // With a limit of 1,000, a balance of -500 or -1,000 is within the overdraft and -1,001 is
    // over it.
    return balance >= -overdraftLimit ? Terms::E_QBRCMInOD() : Terms::E_QBRCMOverOD();
}

Value LeaguesTVMoney(Mail& mail)
{
    if (!MyClub() || !MyClub()->GetCurrentLeague())
        return std::nullopt;
    // The first value is one club's share, multiplied here by the number of teams: 2,000,000 in a
    // league of 20 gives 40,000,000.
    return Utils::GetFormattedCurrency(std::int64_t{mail._value1} * MyClub()->GetCurrentLeague()->GetTeamCount());
}

Value FinalPosition(Mail& mail)
{
    return Club::GetPositionString(mail._value2);
}

/// A season ticket at the prices the club charges now.
Value SeasonTicketPrice(Mail&)
{
    return MyClub() ? Value(Utils::GetFormattedCurrency(MyClub()->Finances().GetDefaultSeasonTicketPrice()))
                    : std::nullopt;
}

/// A season ticket at the usual price for a club of its following, whatever it charges now.
Value UsualSeasonTicketPrice(Mail&)
{
    return MyClub()
               ? Value(Utils::GetFormattedCurrency(MyClub()->Finances().GetSeasonTicketPrice(GatePriceEnum::Default)))
               : std::nullopt;
}

constexpr MailButtons kDeclineOrProceed{Terms::Decline, Terms::PROCEED};

// The slots of a mail differ between related kinds. A new sponsorship offer has the sponsor in the
// second value and the weekly sum in the third; a renewal has the weekly sum in the second and no
// sponsor, so `Card::PresentSponsor` looks him up by the type in the first. Advertisers are in the
// first value, with their weekly pay in the second. In `AllBudgetsIncreaseRequest` the first and
// fourth values are yearly wages shown by the week, yet `BothIncreases` adds the first as a yearly
// sum.
constexpr CardRule kRules[] = {
    // Sponsors.
    {{SponsorOfferGood, SponsorOfferNotGood},
     Card::SponsorOfValue2,
     {SponsorshipName, PerYear<3>, Number<4>, DealExpectedByBoard},
     {Terms::NegotiateOffer, Terms::Accept}},
    {{SponsorOfferAgreed, SponsorOfferFinal, SponsorshipDealAgreed},
     Card::SponsorOfValue2,
     {SponsorshipName, PerYear<3>, Number<4>}},
    {{SponsorRenewal}, Card::PresentSponsor, {SponsorshipName, PerYear<2>, Number<3>, PresentDeal}, kRejectOrAccept},
    {{SponsorshipRenewalAgreed}, Card::PresentSponsor, {SponsorshipName, PerYear<2>, Number<3>}},
    {{SponsorNoRenewal, SponsorshipExpired, SponsorNoRenewalTargetsHit, BoardLikesSponsorDeal},
     Card::SponsorOfValue2,
     {SponsorshipName}},
    {{BoardSponsorExpectations}, Card::Standard, {SponsorshipName, Amount<2>}},

    // Advertisers.
    {{AdvertisingOffer}, Card::SponsorOfValue1, {StaffName, ForRestOfSeason}, kDeclineOrAccept},
    {{AdvertisingOfferIncrease}, Card::SponsorOfValue1, {ForRestOfSeason}, kDeclineOrAccept},
    {{AdvertisingOfferNotInterested}, Card::SponsorOfValue1},
    {{CommManagerAgreesAdvertisingOffer}, Card::SponsorOfValue1, {SponsorsName, ForRestOfSeason}},
    {{AdvertisingSpaceAvailable}, Card::Standard, {Number<1>}, kDeclineOrAccept},
    {{ScoreboardOrDigitalPartner}, Card::Standard, {PremiumSpace<1>}},
    {{PremiumAdvertisingOffer}, Card::SponsorOfValue1, {ForRestOfSeason, PremiumSpace<3>}, kDeclineOrAccept},
    {{NamingRightsOffer}, Card::SponsorOfValue1, {Amount<2>, LastSeasonOfDeal, SponsorsName}, kDeclineOrAccept},

    // Budgets.
    {{WageBudgetIncreaseRequest}, Card::Standard, {Amount<1>, Amount<2>}, kDeclineOrProceed},
    {{AllBudgetsIncreaseRequest},
     Card::Standard,
     {BothIncreases, RaisedTarget, PerWeek<4>, PerWeek<1>, Amount<5>, Amount<2>},
     kDeclineOrProceed},
    {{QtrBudgetReview}, Card::Standard, {Amount<1>, Amount<2>, Amount<3>, Amount<4>, BudgetVerdict}},
    {{QtrBudgetReviewCM}, Card::Standard, {Amount<1>, Amount<2>, Amount<3>, Amount<4>, OverdraftVerdict}},
    {{PromotionWageRise, RelegationWageFall, WageCapRequestYes}, Card::Standard, {Number<1>}},

    // The books.
    {{FundsIncreaseCapacity, UnexpectedCosts, InjectedFunds, Dividends, LoanRecieved}, Card::Standard, {Amount<1>}},
    {{AnnualTaxPaid, AnnualTaxRebate}, Card::Standard, {Amount<1>, Amount<2>}},
    {{EndOfYearFinance}, Card::Standard, {}, Single(Terms::Club_Finances)},
    {{TVMoney}, Card::Standard, {LeaguesTVMoney, Amount<2>, Amount<3>, Amount<4>}},
    {{TVMoneyAwarded}, Card::Standard, {Amount<1>, FinalPosition}},
    {{SetSeasonTicketPrice},
     Card::Standard,
     {SeasonTicketPrice, UsualSeasonTicketPrice},
     {Terms::CURRENT_PRICE, Terms::SET_TICKET_PRICE}},
    {{SeasonTicketSales}, Card::Standard, {Number<1>, Amount<2>}},
    {{OverdraftExceeded}, Card::Standard, {Amount<1>, Amount<2>}, Single(Terms::Raise_Finance)},
    {{OverdraftExceeded2, OverdraftExceeded3}, Card::Standard, {}, Single(Terms::Raise_Finance)},
};

} // namespace

std::span<const CardRule> MoneyCards()
{
    return kRules;
}

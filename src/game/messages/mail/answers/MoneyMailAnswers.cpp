/*
 * Carries out the answers to mails about sponsors, advertisers, budgets, ticket prices and the
 * club's finances. Two tables pair kinds of mail with a step and an ending, one table for each
 * button. Steps that change the books mostly run through ForBooks, which hands them the finances
 * of the user's club. The terms of a deal travel in the mail's numbered values, whose meaning
 * differs from one kind of mail to the next, so a step must read them in the layout its sender
 * used. Many steps then post a follow-up that repeats some of those values.
 */
#include "base/Enums.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/calls/PhoneCall.h"
#include "game/messages/mail/answers/MailAnswers.h"
#include "game/rewards/StoreManager.h"
#include "text/ScriptLocalization.h"

namespace {

using enum MailType;

constexpr float kMostAnAdvertiserPays = 0.05f; // Of what all the club's sponsors should pay.
constexpr float kAdvertisersRaise = 1.05f;
constexpr int kNamingRightsBonusDivisor = 3;

/// Runs a step on the books of the mail's club, while that is still the user's.
template <void (*Step)(Mail&, FinanceController&)>
void ForBooks(Mail& mail)
{
    // A mail about a club that is no longer the user's skips the step without any message.
    if (IsMyClub(mail.GetClub()))
        Step(mail, MyClub()->Finances());
}

// Sponsors. The first value is the type of sponsorship.

std::string CommercialManagersName()
{
    // With the post vacant, the localized job title stands in for a name, so the mail still has a
    // sender.
    const Staff* manager = HolderOf(MyClub(), StaffType::CommercialManager);
    return manager ? manager->_name : ScriptLocalization::Commercial_Manager();
}

void PraiseDeal(const std::string& sender, SponsorshipType type, int sponsor, int revenue)
{
    // Revenue must beat the board's expectation for this type; a deal that merely equals it brings
    // no praise.
    if (revenue > MyClub()->Finances().GetBoardSponsorshipExpectations(type, false))
        MailManager::AddMail(BoardLikesSponsorDeal, sender,
                             {.expiry = 7, .delay = 1, .club = MyClub(), .value1 = Index(type), .value2 = sponsor});
}

/// Then come the weekly revenue and the years.
void RenewSponsor(Mail& offer, FinanceController& books)
{
    const auto type = SponsorshipTypeFromNumber(offer._value1);
    if (!type)
        return;
    // A renewal does not name the sponsor, so the current one is read from the books before they
    // are updated.
    const int sponsor = books.GetSponsor(*type);
    // The mail holds a length in years, while the books take the final year: a three-year deal
    // agreed in 2030 is stored as 2033.
    books.UpdateSponsorship(*type, sponsor, Today().Year() + offer._value3, offer._value2);
    MailManager::AddMail(SponsorshipRenewalAgreed, CommercialManagersName(),
                         FollowUp(offer, {.expiry = 7, .delay = 1, .answer = MailAnswer::MustOpen, .valuesKept = 3}));
    if (User().IsDirector())
        PraiseDeal(MailManager::GetFromMyClubAddress(), *type, sponsor, offer._value2);
}

/// Then come the sponsor, the weekly revenue, the years and the offers he has left in him.
void SignSponsor(Mail& offer, FinanceController& books)
{
    // A number that matches no sponsorship type ends the step before anything is booked or posted.
    const auto type = SponsorshipTypeFromNumber(offer._value1);
    if (!type)
        return;
    // The sponsor takes the second value here, which puts revenue and years one place later than
    // in RenewSponsor.
    books.UpdateSponsorship(*type, offer._value2, Today().Year() + offer._value4, offer._value3);
    MailManager::AddMail(SponsorshipDealAgreed, CommercialManagersName(),
                         FollowUp(offer, {.expiry = 7, .delay = 1, .answer = MailAnswer::MustOpen, .valuesKept = 4}));
    PraiseDeal(ScriptLocalization::The_Board.Formatted(), *type, offer._value2, offer._value3);
    // The type of the signed deal is the argument for clearing both kinds of sponsor offer, so
    // rival offers for it don't linger.
    MailManager::ClearMailWithArg(SponsorOfferGood, offer._value1);
    MailManager::ClearMailWithArg(SponsorOfferNotGood, offer._value1);
}

void PhoneSponsor(Mail& offer)
{
    // This step does not run through ForBooks, so it checks for a club itself. The call receives
    // the terms from the mail and nothing is booked here.
    if (MyClub() && SponsorshipTypeFromNumber(offer._value1))
        PhoneCall::StartSponsorCall({.sponsor = offer._value2,
                                     .sponsorType = offer._value1,
                                     .weeklyAmount = offer._value3,
                                     .years = offer._value4,
                                     .remainingOffers = offer._value5});
}

// Advertisers. The first value is the advertiser, the second what he pays a week.

std::string WritersName(Mail& mail)
{
    return mail.GetStaff() ? mail.GetStaff()->_name : CommercialManagersName();
}

void SuggestAdvertisingPush(Mail& offer, const FinanceController& books)
{
    // The push is suggested only when the offers have run out and a slot is still free to fill.
    if (books.GetRemaingAdvertisingOffers() != 0 || !books.IsStadiumAdvertisingSlotAvailable())
        return;
    MailOptions suggestion = FollowUp(offer, {.expiry = 7, .delay = 2, .answer = MailAnswer::MustOpen});
    // FollowUp was told to keep no values, which leaves the first one free for the price of the
    // push.
    suggestion.value1 = StoreManager::GetBasePrice(StoreManager::PurchaseID::StadiumAdvertisingPush);
    MailManager::AddMail(AdvertisingSpaceAvailable, WritersName(offer), suggestion);
}

void TakeAdvertiser(Mail& offer, FinanceController& books)
{
    // The advertiser is booked first, so the check for a free slot in SuggestAdvertisingPush comes
    // after this deal.
    books.UpdateStadiumAdvertiser(offer._value1, offer._value2);
    SuggestAdvertisingPush(offer, books);
}

void HoldOutForMore(Mail& offer, FinanceController& books)
{
    // The limit is 5% of the base amount. With a base of 100,000 it is 5,000: an offer of 4,000
    // comes back at about 4,200, while one of 5,000 or more is lost. A raise may pass the limit,
    // as 4,900 becomes about 5,145, and refusing that one ends the talks.
    if (books.GetBaseSponsorshipAmount(SponsorshipType::max, false) * kMostAnAdvertiserPays > offer._value2) {
        MailOptions better = FollowUp(offer, {.expiry = 7, .delay = 1, .answer = MailAnswer::Due, .valuesKept = 1});
        better.value2 = ToInt(offer._value2 * kAdvertisersRaise);
        MailManager::AddMail(AdvertisingOfferIncrease, WritersName(offer), better);
        // An improved offer uses up one of the remaining advertising offers.
        books.UseAdvertisingOffer();
        return;
    }
    MailManager::AddMail(AdvertisingOfferNotInterested, WritersName(offer),
                         FollowUp(offer, {.expiry = 7, .delay = 1, .answer = MailAnswer::MustOpen, .valuesKept = 1}));
    SuggestAdvertisingPush(offer, books);
}

void BuyAdvertisingPush(Mail& suggestion)
{
    // The purchase is tried only if the user has a club, and a failed purchase leaves the offers
    // as they were and sends no mail.
    if (!MyClub() || !StoreManager::PurchaseAdvertisingPush())
        return;
    if (suggestion.GetClub())
        suggestion.GetClub()->Finances().RecalculateRemainingAdvertisingOffers(true);
    // The thank-you comes from the staff member who wrote the suggestion; without one, the push
    // still counts but no mail follows.
    if (Staff* writer = suggestion.GetStaff())
        MailManager::AddMail(AdvertisingEmailGreat, writer->_name,
                             {.expiry = 14, .answer = MailAnswer::MustOpen, .staff = writer});
}

void TakePremiumAdvertiser(Mail& offer, FinanceController& books)
{
    // The number comes from the mail, so it is checked against the enum's range before the cast; a
    // value outside it books nothing.
    if (offer._value3 >= 0 && offer._value3 < Index(PremiumAdvertisingType::max))
        books.UpdatePremiumStadiumAdvertiser(static_cast<PremiumAdvertisingType>(offer._value3), offer._value1,
                                             offer._value2);
}

/// The third value is the year in which the deal ends.
void SellNamingRights(Mail& offer, FinanceController& books)
{
    // The third value is already a final year, so today's year is not added as it is in the
    // sponsor deals.
    books.UpdateSponsorship(SponsorshipType::NamingRights, offer._value1, offer._value3, offer._value2);
    // A one-off bonus comes on top of the revenue: a third of it, so 300,000 brings 100,000.
    books.RecieveSponshordhipBonus(offer._value2 / kNamingRightsBonusDivisor);
}

// Budgets and tickets.

/// The third value marks the board's emergency offer of the second.
void MoveMoneyToWages(Mail& offer, FinanceController& books)
{
    // The emergency amount travels in the mail, whereas an ordinary request is settled by the
    // books without any figure from here.
    if (offer._value3 != 0)
        books.AcceptEmergencyWageBudgetIncreaseRequest(offer._value2);
    else
        books.AcceptWageBudgetIncreaseRequest();
}

/// The board confirms the new budgets at once, so the answer is not lost in silence.
void TakeBiggerBudgets(Mail&, FinanceController& books)
{
    books.AcceptAllBudgetIncreaseRequest();
    TickerTapeList::NewMessage(MyClub(), MessageType::BoardBudgetsRaised, {.delay = kFrontOfQueue});
}

void SetTicketPrice(Mail& mail)
{
    // The screen gets shared ownership of the mail, which must therefore already be held by a
    // shared pointer.
    Presenter::Current().Open({.screen = Screen::TicketPrice, .mail = mail.shared_from_this()});
}

// A null step means that the button has no effect beyond its ending, which is how most of these
// offers are declined.
constexpr MailAnswerRule kLeft[] = {
    {{SponsorOfferGood, SponsorOfferNotGood}, PhoneSponsor, Ending::Keep},
    {{AdvertisingOffer, AdvertisingOfferIncrease}, ForBooks<HoldOutForMore>, Ending::CloseAndReturn},
    {{SponsorRenewal, WageBudgetIncreaseRequest, AllBudgetsIncreaseRequest, AdvertisingSpaceAvailable,
      PremiumAdvertisingOffer, NamingRightsOffer, SetSeasonTicketPrice},
     nullptr,
     Ending::CloseAndReturn},
    {{EndOfYearFinance}, nullptr, Ending::Return},
};

// Rules that open a screen use Ending::Keep, so the mail survives while the user is there; those
// that settle a matter remove it.
constexpr MailAnswerRule kRight[] = {
    {{SponsorRenewal}, ForBooks<RenewSponsor>, Ending::Close},
    {{SponsorOfferGood, SponsorOfferNotGood}, ForBooks<SignSponsor>, Ending::Close},
    {{AdvertisingOffer, AdvertisingOfferIncrease}, ForBooks<TakeAdvertiser>, Ending::Close},
    {{AdvertisingSpaceAvailable}, BuyAdvertisingPush, Ending::Close},
    {{PremiumAdvertisingOffer}, ForBooks<TakePremiumAdvertiser>, Ending::Close},
    {{NamingRightsOffer}, ForBooks<SellNamingRights>, Ending::Close},
    {{WageBudgetIncreaseRequest}, ForBooks<MoveMoneyToWages>, Ending::Close},
    {{AllBudgetsIncreaseRequest}, ForBooks<TakeBiggerBudgets>, Ending::Close},
    {{SetSeasonTicketPrice}, SetTicketPrice, Ending::Keep},
    {{EndOfYearFinance}, Show<Screen::FinancialBreakdown>, Ending::Keep},
    {{OverdraftExceeded, OverdraftExceeded2, OverdraftExceeded3}, Show<Screen::RaiseFinance>, Ending::Keep},
};

} // namespace

// The spans point at tables with static storage, so the caller may keep them.
MailAnswerRules MoneyMailAnswers()
{
    return {kLeft, kRight};
}

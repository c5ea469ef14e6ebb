// A sponsor's agent haggles over a deal.

#include "game/messages/calls/PhoneCall.h"

#include "base/DebugLog.h"
#include "base/Enums.h"
#include "base/Log.h"
#include "base/Random.h"
#include "game/Presenter.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/clubs/finance/Money.h"
#include "game/clubs/finance/SponsorshipManager.h"
#include "game/core/Staff.h"
#include "game/core/Utils.h"
#include "game/messages/mail/MailManager.h"
#include "text/Localization.h"
#include "text/ScriptLocalization.h"

namespace {

namespace T = ScriptLocalization;

// Roughly how often, in a hundred, a sponsor who will not raise again gives an ultimatum instead
// of pulling out at once.
constexpr int kUltimatumPercent = 51;
constexpr int kDaysToNextOffer = 5;

/// A little more, and at least enough to show once the amount is rounded.
int Raise(int amount)
{
    // Zero times any factor stays zero, so without this the loop below would never end.
    if (amount <= 0)
        return amount;
    // The loop ends only when the rounded figure differs. With a first factor of 1.05, 1,000
    // becomes 1,050; if that rounds to the same figure as before, 1.15 gives 1,150, and so on.
    for (float factor = Random::Range(1.04f, 1.1f);; factor += 0.1f) {
        const int raised = ToInt(factor * amount);
        if (Utils::RoundToSignificantFigure(raised) != Utils::RoundToSignificantFigure(amount))
            return raised;
    }
}

/// The most that a sponsor will pay each week, which depends on who negotiates for the club.
int BestOffer(const Club& club, SponsorshipType type)
{
    const Staff* negotiator = club.GetStaffMember(StaffType::CommercialManager);
    // Each rating point of the negotiator above the club is worth 5 percent, within 0.75 and 1.5:
    // a lead of 4 turns a base of 10,000 into 12,000, and 10 or more gives 15,000. Without a
    // commercial manager the base stands as it is.
    const int lead = negotiator ? negotiator->GetRating() - club.GetClubRating() : 0;
    return ToInt(club.Finances().GetBaseAmountForNewContract(type) * std::clamp(1 + 0.05f * lead, 0.75f, 1.5f));
}

// The state picks the words and decides what a refusal leads to. A call that opens with
// increasedOffer can move through increasedOffer2 and increasedOffer3, or to ultimatum or pullOut;
// one that opens with bestOffer ends at the first refusal. The club is held by reference and must
// outlive the call.
class SponsorCall final : public PhoneCall {
public:
    SponsorCall(Club& myClub, const SponsorCallTerms& terms)
        : PhoneCall(PhoneCallType::NegotiateSponsor,
                    {.name = SponsorshipManager::GetSponsorAgentName(terms.sponsor),
                     .role = Localization::Text("Call.SponsorAgent"),
                     .organisation = SponsorshipManager::GetSponsorName(terms.sponsor),
                     .avatarSeed = SponsorshipManager::GetSponsorAgentAvatar(terms.sponsor),
                     .sponsor = terms.sponsor}),
          club(myClub), sponsor(terms.sponsor), sponsorType(static_cast<SponsorshipType>(terms.sponsorType)),
          term(terms.years), remainingOffers(terms.remainingOffers), bestOffer(BestOffer(club, sponsorType)),
          currentOffer(terms.weeklyAmount)
    {
        // The first raise happens before the phone is answered, so the greeting already quotes
        // more than the terms that were passed in. Otherwise the state stays bestOffer.
        if (currentOffer < bestOffer) {
            currentOffer = Raise(currentOffer);
            state = State::increasedOffer;
        }
        Log::Debug("Sponsor call  remainingOffers = {0}, maxOffer (annual) = {1}", remainingOffers,
                   std::int64_t{Money::kWeeksPerYear} * bestOffer);
    }

private:
    enum class State { bestOffer, offerAccepted, increasedOffer, pullOut, ultimatum, increasedOffer2, increasedOffer3 };

    // The rounded figure is the one that is quoted, signed and mailed, while currentOffer keeps
    // the exact amount for the next raise.
    int WeeklyAmount() const { return Utils::RoundToSignificantFigure(currentOffer); }

    std::string Words() const
    {
        const std::string name = User().GetNameToAddress();
        // The product is formed in 64 bits, so a large weekly amount does not overflow when it is
        // turned into a yearly one.
        const std::string annual = Utils::GetFormattedCurrency(std::int64_t{Money::kWeeksPerYear} * WeeklyAmount());
        switch (state) {
        case State::bestOffer: return T::PC_SponsorOfferBest(name);
        case State::offerAccepted: return T::PC_SponsorOfferAccepted.Formatted();
        case State::increasedOffer: return T::PC_SponsorOffer(name, annual, term);
        case State::pullOut: return T::PC_SponsorNoDeal.Formatted();
        case State::ultimatum: return T::PC_SponsorUltimatum(annual, term);
        case State::increasedOffer2: return T::PC_SponsorNeg2(name, annual, term);
        default: return T::PC_SponsorNeg3(name, annual, term);
        }
    }

    void MoveTo(State next)
    {
        state = next;
        Say(Words());
    }

    void Greet() override { MoveTo(state); }

    void Disagree() override
    {
        // Every refusal uses up an offer, including those that keep this sponsor talking, so a
        // long haggle leaves fewer sponsors to follow.
        --remainingOffers;
        // The third quote repeats the second one's amount in other words; the next refusal breaks
        // off.
        if (state == State::increasedOffer2)
            return MoveTo(State::increasedOffer3);
        if (state != State::increasedOffer)
            return BreakOff();

        if (currentOffer < bestOffer) {
            currentOffer = Raise(currentOffer);
            MoveTo(State::increasedOffer2);
        } else if (Random::Range(0, 100) < kUltimatumPercent) {
            MoveTo(State::ultimatum);
        } else {
            MoveTo(State::pullOut);
            BreakOff();
        }
    }

    void Agree() override
    {
        MoveTo(State::offerAccepted);
        EndAfterWords();
        FinanceController& finances = club.Finances();
        // The contract is stored by its final year: 3 years agreed in 2030 end in 2033.
        finances.UpdateSponsorship(sponsorType, sponsor, Today().Year() + term, WeeklyAmount());

        const Staff* negotiator = club.GetStaffMember(StaffType::CommercialManager);
        MailManager::AddMail(MailType::SponsorOfferAgreed, negotiator ? negotiator->_name : T::Commercial_Manager(),
                             {.expiry = 7,
                              .delay = 1,
                              .club = &club,
                              .value1 = Index(sponsorType),
                              .value2 = sponsor,
                              .value3 = WeeklyAmount(),
                              .value4 = term});
        // Only a director hears from the board, and only when the amount is above its expectation;
        // an equal amount brings no mail.
        if (User().IsDirector() && WeeklyAmount() > finances.GetBoardSponsorshipExpectations(sponsorType, false))
            MailManager::AddMail(
                MailType::BoardLikesSponsorDeal, T::The_Board.Formatted(),
                {.expiry = 7, .delay = 1, .club = &club, .value1 = Index(sponsorType), .value2 = sponsor});
    }

    /// The deal is off, and the next sponsor writes in a few days.
    void BreakOff()
    {
        EndAfterWords();
        // The old mails must go before the new offer is created, or the clearing could take the
        // next sponsor's mail with them.
        ClearOfferMails();
        // The count was already lowered by the refusal. Starting from 3, one refusal leaves 2, and
        // the next offer is created with 1 to follow; starting from 2, it leaves 1, and the next
        // offer is the final one with 0.
        const bool finalOffer = remainingOffers < 2;
        club.Finances().CreateSponsorOffer(sponsorType, SponsorshipManager::GetNextRandomSponsor(club, sponsor),
                                           finalOffer ? 0 : remainingOffers - 1, finalOffer, kDaysToNextOffer);
    }

    /// Only once, so that the next sponsor's mail stays.
    void ClearOfferMails()
    {
        if (std::exchange(mailsCleared, true))
            return;
        MailManager::ClearMailWithArg(MailType::SponsorOfferGood, Index(sponsorType));
        MailManager::ClearMailWithArg(MailType::SponsorOfferNotGood, Index(sponsorType));
    }

    void Finish() override
    {
        // This does the clearing after an agreement or a call that was never answered; after
        // BreakOff it does nothing.
        ClearOfferMails();
        Presenter::Current().Open({.screen = Screen::Home});
    }

    Club& club;
    int sponsor;
    SponsorshipType sponsorType;
    int term; // Years.
    int remainingOffers;
    // Members are initialised in the order of declaration, so this must stay below club and
    // sponsorType, from which it is worked out.
    int bestOffer; // Both per week.
    int currentOffer;
    State state = State::bestOffer;
    bool mailsCleared = false;
};

} // namespace

void PhoneCall::StartSponsorCall(const SponsorCallTerms& terms)
{
    // The club is tested because the call keeps a reference to it.
    if (CanRing() && MyClub())
        Ring(std::make_unique<SponsorCall>(*MyClub(), terms));
}

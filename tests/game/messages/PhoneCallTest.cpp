/*
 * Plays telephone calls from the first ring to the close and checks the loans, sponsorships, mail
 * and ticker messages they leave behind. A call is started, answered, then argued with OnDisagree,
 * OnAgree or OnHangUp, and Close clears it away or lets it ring again. The current call is static
 * state of PhoneCall, so a test handles one call at a time and has to start it before Answer can
 * pick it up.
 */
#include "game/messages/calls/PhoneCall.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/SquadController.h"
#include "support/WorldTest.h"
#include "text/Localization.h"

namespace {

using Phase = PhoneCall::Phase;

// The members are set up before the constructor body runs: first the user's own club through
// TakeJob, then the club that wants to borrow. The presenter is given the phone screen alone.
class PhoneCallTest : public WorldTest {
protected:
    PhoneCallTest() { presenter.screens = {Screen::PhoneCall}; }

    static PhoneCall& Answer()
    {
        PhoneCall::Current()->OnAnswer();
        return *PhoneCall::Current();
    }

    // Sets the phone ringing with a loan enquiry for the last man in the squad list. The same
    // terms go to the user's loan offers and to the call: three months, a fee of 900, steps of 100
    // and a ceiling of 1'150.
    Player& RingAbout(SquadStatus status)
    {
        Player& player = *club.Squad().GetPlayers().back();
        player._squadStatus = status;
        player.SetWage(2'000);
        User().AddLoanOffer(player, borrower, 3, 900, 100, 1'150);
        PhoneCall::StartLoanCall(*borrower.GetManager(), player, 3, {900, 100, 1'150});
        return player;
    }

    Club& club = TakeJob();
    Club& borrower = ClubIn(Country::England, 5);
};

TEST_F(PhoneCallTest, ABorrowerRaisesHisOfferUntilHeGivesUp)
{
    const Player& player = RingAbout(SquadStatus::Prospects);
    PhoneCall& call = Answer();
    // Two refusals lift the fee from 900 to 1'000 and 1'100. A third would make it 1'200, over the
    // ceiling of 1'150, so the caller gives up.
    for (const Phase phase : {Phase::Talking, Phase::Talking, Phase::Ending}) {
        call.OnDisagree();
        EXPECT_EQ(call.GetPhase(), phase);
    }
    // Agreeing once the call is ending comes too late: no loan follows, and the offer is gone from
    // the user's list.
    call.OnAgree();
    PhoneCall::Close();

    EXPECT_FALSE(PhoneCall::inPhoneCall());
    EXPECT_FALSE(player.IsOnLoan());
    EXPECT_EQ(User().GetNumLoanOffersForPlayer(player), 0);
}

TEST_F(PhoneCallTest, AnAgreedLoanGoesAheadUnlessTheManagerNeedsThePlayer)
{
    const Player& regular = RingAbout(SquadStatus::FirstString);
    // Agreeing is not enough for a first-string man: he stays and a mail reports the block.
    Answer().OnAgree();
    PhoneCall::Close();
    EXPECT_FALSE(regular.IsOnLoan());
    EXPECT_TRUE(MailManager::DoesMailExist(MailType::LoanEnquiryPlayerBlocked));

    const Player& prospect = RingAbout(SquadStatus::Prospects);
    PhoneCall& call = Answer();
    call.OnDisagree();
    call.OnAgree();
    EXPECT_EQ(prospect.GetClub(), &borrower);
    // One refusal took the fee from 900 to 1'000, which is half of his wage of 2'000. The mail
    // carries that share as 50.
    EXPECT_EQ(std::tie(prospect._wages, prospect._loanExpiryMonth), std::tuple(1'000, 3));
    EXPECT_EQ(MailManager::GetMail(MailType::LoanPlayerAgreed)->_value1, 50);
}

TEST_F(PhoneCallTest, TheOpeningLoanFeeIsOneStepBelowAFairOne)
{
    // Equal wages throughout the borrower's squad, and a rating set relative to the club's own,
    // keep the result free of whatever the world generated.
    for (Player* player : borrower.Squad().GetPlayers())
        player->_wages = 2'100;
    Player& player = *club.Squad().GetPlayers().back();
    player._wages = 1'000;
    player._overall = borrower.GetClubRating() + 4;

    const LoanFeeOffer offer = PhoneCall::GetLoanFeeBaseOffer(player, borrower);

    // The opening fee of 1'000 is one step of 100 under 1'100, and the ceiling of 1'320 is 1.2
    // times 1'100.
    EXPECT_EQ(std::tie(offer.fee, offer.increment, offer.maxFee), std::tuple(1'000, 100, 1'320));
}

TEST_F(PhoneCallTest, ASponsorRaisesALowOfferAndSigns)
{
    constexpr auto kSlot = SponsorshipType::Kit;
    PhoneCall::StartSponsorCall(
        {.sponsor = 5, .sponsorType = Index(kSlot), .weeklyAmount = 100, .years = 2, .remainingOffers = 3});
    PhoneCall& call = Answer();
    call.OnDisagree();
    call.OnDisagree();
    // The contract is in the club's books as soon as OnAgree returns; the checks do not wait for
    // Close.
    call.OnAgree();

    EXPECT_EQ(club.Finances().GetSponsor(kSlot), 5);
    EXPECT_EQ(club.Finances().GetSponsorExpiry(kSlot).Year(), 2024);
    EXPECT_EQ(club.Finances().GetSponsorshipRevenue(kSlot, false), 200); // Two raises, each to the next 50.
}

TEST_F(PhoneCallTest, TheSponsorsYesIsWrittenWithNoValues)
{
    const Localization::Texts english = Localization::TextsOf("en-GB");
    Localization::Texts marked = english;
    // Formatting turns doubled braces into single ones, so "{yes}" proves that the text went
    // through it once and needed no value.
    marked["PC_SponsorOfferAccepted"] = "{{yes}}";
    Localization::ReplaceTexts("en-GB", marked);

    PhoneCall::StartSponsorCall({.sponsor = 5, .weeklyAmount = 100, .years = 2, .remainingOffers = 3});
    Answer().OnAgree();
    EXPECT_EQ(PhoneCall::Current()->GetWords(), "{yes}");
    PhoneCall::Close();
    // The texts are shared by the whole process, so the marked ones would otherwise leak into
    // later tests.
    Localization::ReplaceTexts("en-GB", english);
}

TEST_F(PhoneCallTest, AFailedSponsorCallBringsTheNextOfferOrAFinalDeal)
{
    const auto refuse = [](int remainingOffers) {
        // At ten million a week a single refusal loses the sponsor, whereas the offer of 100 above
        // was raised twice.
        PhoneCall::StartSponsorCall(
            {.sponsor = 5, .weeklyAmount = 10'000'000, .years = 2, .remainingOffers = remainingOffers});
        Answer().OnDisagree();
        PhoneCall::Close();
    };
    const auto offers = [] {
        return CountIf(MailManager::GetPendingMail(), [](const auto& mail) {
            return IsOneOf(mail->_mailType, MailType::SponsorOfferGood, MailType::SponsorOfferNotGood);
        });
    };
    refuse(3);
    EXPECT_EQ(offers(), 1);
    refuse(1);
    // With no further offer to come, the count drops to nought: the offer mailed after the first
    // call is no longer pending either.
    EXPECT_EQ(offers(), 0);
    EXPECT_TRUE(MailManager::DoesMailExist(MailType::SponsorOfferFinal));
}

TEST_F(PhoneCallTest, TheSackCannotBeDodged)
{
    PhoneCall::SetPendingPhoneCall(PhoneCallType::SackedByBoard);
    PhoneCall::MakePendingCall();
    EXPECT_FALSE(PhoneCall::IsPendingPhoneCall());
    // Hanging up on the first ring only makes the phone ring again, with no new call started by
    // the test. After the second the call is over and the news comes by ticker tape instead.
    for (const bool lastRing : {false, true}) {
        ASSERT_EQ(PhoneCall::Current()->GetPhase(), Phase::Ringing);
        PhoneCall::Current()->OnHangUp();
        PhoneCall::Close();
        EXPECT_EQ(TickerTapeList::IsTickerTapePending(MessageType::BoardSacksYou), lastRing);
    }
    EXPECT_FALSE(PhoneCall::inPhoneCall());

    PhoneCall::StartPhoneCall(PhoneCallType::SackedByBoard);
    PhoneCall& call = Answer();
    // Once answered, neither arguing nor hanging up ends the call. Agreeing is what costs the user
    // his club.
    call.OnDisagree();
    call.OnHangUp();
    EXPECT_EQ(call.GetPhase(), Phase::Talking);
    call.OnAgree();
    EXPECT_EQ(MyClub(), nullptr);
}

} // namespace

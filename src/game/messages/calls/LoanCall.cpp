// Another club's manager haggles over the weekly fee for borrowing one of the user's players.

#include "game/messages/calls/PhoneCall.h"

#include "base/Random.h"
#include "game/Presenter.h"
#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/Utils.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/SquadController.h"
#include "game/squad/staff/StaffController.h"
#include "text/Localization.h"
#include "text/ScriptLocalization.h"

namespace {

namespace T = ScriptLocalization;

constexpr int kFewestPlayersThatSpareOne = 19;
constexpr int kHighestMultipleOfWage = 3;
constexpr Term kReoffers[] = {T::Call_Reoffer, T::Call_Reoffer1, T::Call_Reoffer2};

// Greet quotes the opening fee, Disagree raises it, Agree lends the player or has the manager
// block the loan, and Finish withdraws the offer whatever the outcome. The borrower and the player
// are held by reference, so both must outlive the call.
class LoanCall final : public PhoneCall {
public:
    LoanCall(const Staff& staffCaller, Player& loanee, int endMonth, const LoanFeeOffer& openingOffer)
        : PhoneCall(PhoneCallType::NegotateLoan,
                    {.name = staffCaller._name,
                     .role = StaffController::GetStaffRoleString(staffCaller.GetStaffRole()),
                     .organisation = staffCaller.GetClub()->_clubName,
                     .avatarSeed = staffCaller._avatarID,
                     .club = staffCaller.GetClub(),
                     .about = Localization::Format("Messages.About", loanee._playerName,
                                                   Player::GetExactRoleString(loanee._position))}),
          borrower(*staffCaller.GetClub()), player(loanee), term(endMonth), offer(openingOffer)
    {}

private:
    void Greet() override
    {
        // Adding 12 carries the count over the new year: in November (11), with a loan until June
        // (6), 6 - 11 + 12 gives 7 months. The same month gives 0.
        const int months = (term - Today().Month() + 12) % 12;
        Say(T::Call_LoanOffer2(Utils::GetFormattedCurrency(offer.fee), months));
    }

    void Disagree() override
    {
        ++offerNumber;
        offer.fee += offer.increment;
        // The raise is tested before it is spoken, so a raised fee that reaches maxFee is not
        // quoted. With a fee of 900, a step of 100 and a limit of 1,100, the first refusal brings
        // 1,000 and the second ends the call.
        if (offer.fee >= offer.maxFee) {
            Say(T::Call_NoOffer());
            return EndAfterWords();
        }
        // The count is already 2 at the first refusal, so the second and third offers take the
        // phrases at index 1 and 2. From the fourth on, one is drawn at random.
        const Term words = offerNumber <= std::ssize(kReoffers) ? kReoffers[offerNumber - 1] : Random::Pick(kReoffers);
        Say(words(Utils::GetFormattedCurrency(offer.fee)));
    }

    void Agree() override
    {
        Say(T::Call_OfferAgreed());
        EndAfterWords();
        // The call is already set to end, so returning here only skips the loan, for a player who
        // is no longer at the user's club.
        if (!MyClub() || !IsMyClub(player.GetClub()))
            return;
        if (CanBeSpared())
            Lend();
        else if (Staff* manager = MyClub()->GetManager())
            MailManager::AddMail(MailType::LoanEnquiryPlayerBlocked, manager->_name,
                                 {.expiry = 7, .answer = MailAnswer::MustOpen, .player = &player, .staff = manager});
    }

    void Finish() override
    {
        User().RemoveLoanOffer(player, borrower);
        LoanOffersChanged();
        Presenter::Current().Open({.screen = Screen::Home});
    }

    bool CanBeSpared() const
    {
        // A user who is the manager has already decided by agreeing. For others the squad's needs
        // can still block the loan.
        return User().IsManager() || (player._squadStatus != SquadStatus::FirstString && !player.IsOnLoan() &&
                                      MyClub()->Squad().GetAvailablePlayerCount() >= kFewestPlayersThatSpareOne);
    }

    void Lend()
    {
        // A fee of 1,500 on a wage of 2,000 is reported as 75 percent. A player without wages
        // counts as 100, which avoids a division by zero.
        const int percentOfWage = player._wages > 0 ? ToInt(100.0f * offer.fee / player._wages) : 100;
        borrower.Squad().Loan(player, offer.fee, true, false, term);
        User().ClearLoanOffersForPlayer(player);
        LoanOffersChanged();
        MailManager::AddMail(MailType::LoanPlayerAgreed, MailManager::GetFromMyClubAddress(),
                             {.expiry = 14, .player = &player, .club = &borrower, .value1 = percentOfWage});
    }

    Club& borrower;
    Player& player;
    int term; // The month in which the loan ends.
    LoanFeeOffer offer;
    int offerNumber = 1;
};

} // namespace

void PhoneCall::StartLoanCall(const Staff& staffCaller, Player& player, int loanExpireMonth, const LoanFeeOffer& offer)
{
    const int endMonth = loanExpireMonth == 0 ? DateManager::GetEndOfSeasonDate().Month() : loanExpireMonth;
    if (CanRing() && staffCaller.GetClub())
        Ring(std::make_unique<LoanCall>(staffCaller, player, endMonth, offer));
}

LoanFeeOffer PhoneCall::GetLoanFeeBaseOffer(const Player& player, const Club& club)
{
    const int average = club.Finances().GetAveragePlayerWageBill();
    // Below the average wage, the worth is the player's wage plus an eleventh of the gap: with an
    // average of 2,100 and a wage of 1,000, 2,100 - 1,100 / 1.1 gives 1,100.
    const int worth = player._wages < average ? average - ToInt((average - player._wages) / 1.1f)
                                              : player.GetWageEstimateForClub(club);
    const int fair = std::min(Utils::RoundToSignificantFigure(worth), kHighestMultipleOfWage * player._wages);
    const int step =
        std::max(Utils::RoundToSignificantFigure(fair * 0.1f), ToInt(Utils::GetSignificantFigureInterval(fair, true)));
    // Each rating point above the club adds 2.5 percent to a base of 10, so 4 points above allow
    // 20 percent over the fair fee. At 4 points below nothing is left, and the first refusal ends
    // the call, because the opening fee plus one step already reaches the limit.
    const float stretch = 0.1f + 0.025f * (player.GetRoundedOverallRating() - club.GetClubRating());
    return {.fee = std::max(fair - step, 0), .increment = step, .maxFee = ToInt(fair + fair * stretch)};
}

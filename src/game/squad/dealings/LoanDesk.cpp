/*
 * Presents the loan offers stored with the user, carries out the answers to them, and sums up how
 * lent-out players are doing. OpenOffers matches each stored offer to its player and club and
 * hands out copies, which the answering functions then work on. Both lists are rebuilt on each
 * call, leaving out entries that no longer apply.
 */
#include "game/squad/dealings/LoanDesk.h"

#include "game/Presenter.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/messages/calls/PhoneCall.h"
#include "game/squad/SquadController.h"
#include "game/squad/dealings/OwnPlayer.h"
#include "text/ScriptLocalization.h"

// Counts across the turn of the year: from October to January is 1 - 10 = -9, plus 12, so 3. An
// offer that expires this month gives 0.
int LoanDesk::Offer::Months() const
{
    const int months = terms.expiryMonth - Today().Month();
    return months < 0 ? months + 12 : months;
}

bool LoanDesk::Offer::AsKeyPlayer() const
{
    return loanee->GetRoundedOverallRating() >= offerClub->GetClubRating();
}

std::vector<LoanDesk::Offer> LoanDesk::OpenOffers()
{
    std::vector<Offer> offers;
    // By reference, because the fee worked out below must be stored with the user and not in a
    // passing copy.
    for (LoanOffer& terms : User().loanOffers) {
        Player* loanee = FindPlayer(terms.playerID);
        Club* club = FindClub(terms.clubID);
        if (!loanee || !club || !OwnPlayer::IsOursAndHere(*loanee))
            continue;
        // A base wage of zero marks an offer without a fee yet.
        if (terms.baseWage == 0) {
            const LoanFeeOffer fee = PhoneCall::GetLoanFeeBaseOffer(*loanee, *club);
            terms.baseWage = fee.fee;
            terms.increments = fee.increment;
            terms.maxOffer = fee.maxFee;
        }
        offers.push_back({loanee, club, terms});
    }
    return offers;
}

void LoanDesk::OnAccept(Offer offer)
{
    // He may have been sold or lent since the offer was listed.
    if (!OwnPlayer::IsOursAndHere(*offer.loanee))
        return;
    offer.offerClub->Squad().Loan(*offer.loanee, offer.terms.baseWage, true, false, offer.terms.expiryMonth);
    Presenter::Current().ShowNotification(
        ScriptLocalization::EH__0_Loanto_1_finalised(offer.loanee->_playerName, offer.offerClub->_clubName), "", false);
}

void LoanDesk::OnReject(Offer offer)
{
    User().RemoveLoanOffer(*offer.loanee, *offer.offerClub);
}

void LoanDesk::OnNegotiate(Offer offer)
{
    // Refers to this function's own copy, so removing the stored offer does not touch it.
    const LoanOffer& terms = offer.terms;
    PhoneCall::StartLoanCall(*offer.offerClub->GetManager(), *offer.loanee, terms.expiryMonth,
                             {terms.baseWage, terms.increments, terms.maxOffer});
    OnReject(offer);
}

std::vector<LoanDesk::Spell> LoanDesk::PlayersOnLoan()
{
    std::vector<Spell> spells;
    for (const LoanedPlayerData& record : User().loanedPlayerData) {
        Spell spell{FindPlayer(record.playerID)};
        if (!spell.player || !OwnPlayer::IsLentOut(*spell.player))
            continue;
        int played = 0;
        float ratings = 0;
        // Each match counts as a game, but only those with minutes count towards the average, and
        // all of these weigh the same. Ratings of 7 and 6 plus one match on the bench make three
        // games and an average of 6.5.
        for (const LoanedPlayerMatchStats& match : record.matchStats) {
            ++spell.games;
            spell.minutes += match.minutesPlayed;
            spell.goals += match.goals;
            spell.assists += match.assists;
            spell.starPlayerAwards += match.startPlayer;
            if (match.minutesPlayed > 0) {
                ++played;
                ratings += match.rating;
            }
        }
        if (played > 0)
            spell.averageRating = ratings / static_cast<float>(played);
        spells.push_back(spell);
    }
    return spells;
}

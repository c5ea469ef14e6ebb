/*
 * Follows players through loans, loan offers and retraining for a new position. Each of the three
 * has its own list of rows, tied to the player by id and not by pointer, so a row can outlive the
 * player it names. Offers and retraining count down as days are advanced: an offer simply lapses,
 * while a finished course changes the player and sends a message from the head coach.
 */
#include "base/Lists.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"

namespace {

constexpr int kDaysALoanOfferStands = 3;

auto OfferBetween(const Player& loanee, const Club& club)
{
    // Holds references to both arguments, so it may be used only while they live; the callers here
    // use it within one statement.
    return [&](const LoanOffer& offer) { return offer.playerID == loanee._pID && offer.clubID == club._clubID; };
}

Staff* HeadCoach()
{
    return MyClub() ? MyClub()->GetStaffMember(StaffType::HeadCoach) : nullptr;
}

void FinishRetraining(const PlayerRetrainingTimer& timer, int usersClubID)
{
    Player* player = FindPlayer(timer.pID);
    // The player may have been sold while he trained. Then the course ends without a new position
    // or a message. Scholars count as still here whatever their club id.
    const bool stillHere = player && (player->IsScholar() || (player->GetClub() && player->_clubID == usersClubID));
    if (!stillHere)
        return;
    player->SwitchPosition(timer.newPos);
    TickerTapeList::NewMessage(HeadCoach(), MessageType::PlayerTrainedNewPos, {.param1 = timer.pID});
}

} // namespace

void ZEFUser::LoanOutPlayer(const Player& player)
{
    // A second call for the same player keeps his row, and with it the match figures gathered so
    // far.
    if (!FindRow(loanedPlayerData, &LoanedPlayerData::playerID, player._pID))
        loanedPlayerData.push_back({player._pID, {}});
}

void ZEFUser::RecallLoanedPlayer(const Player& player)
{
    std::erase_if(loanedPlayerData, [&](const LoanedPlayerData& loan) { return loan.playerID == player._pID; });
}

void ZEFUser::AddLoanedPlayerMatchData(const Player& player, const LoanedPlayerMatchStats& match)
{
    const auto loan = std::ranges::find(loanedPlayerData, player._pID, &LoanedPlayerData::playerID);
    // Figures for a player who is not listed as loaned are dropped.
    if (loan != loanedPlayerData.end())
        loan->matchStats.push_back(match);
}

void ZEFUser::AddLoanOffer(const Player& loanee, const Club& offerClub, int expireMonth, int baseWage, int increments,
                           int maxOffer)
{
    // A club has one offer at a time for a player. A repeated one is ignored, so the first terms
    // and their countdown stand.
    if (std::ranges::any_of(loanOffers, OfferBetween(loanee, offerClub)))
        return;
    loanOffers.push_back(
        {loanee._pID, offerClub._clubID, kDaysALoanOfferStands, expireMonth, baseWage, increments, maxOffer});
}

void ZEFUser::RemoveLoanOffer(const Player& loanee, const Club& offerClub)
{
    std::erase_if(loanOffers, OfferBetween(loanee, offerClub));
}

void ZEFUser::ClearLoanOffersForPlayer(const Player& player)
{
    std::erase_if(loanOffers, [&](const LoanOffer& offer) { return offer.playerID == player._pID; });
}

int ZEFUser::GetNumLoanOffersForPlayer(const Player& player) const
{
    return CountIf(loanOffers, [&](const LoanOffer& offer) { return offer.playerID == player._pID; });
}

void ZEFUser::AdvanceLoanOffers(int numDays)
{
    // Several days may pass at once. A fresh offer of 3 days has 1 left after a step of 2, and is
    // gone after a step of 3.
    for (LoanOffer& offer : loanOffers)
        offer.daysRemaining -= numDays;
    std::erase_if(loanOffers, [](const LoanOffer& offer) { return offer.daysRemaining <= 0; });
}

void ZEFUser::AddRetrainingTimer(int playerID, int duration, PlayingPosition newPos)
{
    _retrainingTimers.push_back({playerID, duration, newPos});
    TickerTapeList::NewMessage(HeadCoach(), MessageType::SpecialistTrainingCommence,
                               {.delay = kFrontOfQueue, .param1 = playerID, .param2 = static_cast<int>(newPos)});
}

const PlayerRetrainingTimer* ZEFUser::GetPlayerRetrainingTimer(int pID) const
{
    // Points into the list, so adding or removing a timer can make the result invalid. Null when
    // he isn't retraining.
    return FindRow(_retrainingTimers, &PlayerRetrainingTimer::pID, pID);
}

void ZEFUser::UpdateRetraining()
{
    // Goes backwards so that erasing a row does not make the loop skip the next one.
    for (int i = Count(_retrainingTimers) - 1; i >= 0; --i) {
        PlayerRetrainingTimer& timer = _retrainingTimers[i];
        const Player* player = FindPlayer(timer.pID);
        // Time spent out on loan does not count: the countdown waits for his return.
        if (player && !player->IsOnLoan())
            --timer.countdown;
        // A player who no longer exists falls through too, so that his timer is dropped rather
        // than kept for ever.
        if (player && timer.countdown > 0)
            continue;
        // The timer is a reference into the list, so it has to be used before the row is erased.
        FinishRetraining(timer, _club);
        _retrainingTimers.erase(_retrainingTimers.begin() + i);
    }
}

// A player off the pitch: morale, discipline, retirement and his season in figures.

#include "game/core/Player.h"

#include "base/Log.h"
#include "base/Random.h"
#include "base/Rounding.h"
#include "game/career/ZEFUser.h"
#include "game/core/DataManager.h"
#include "game/core/Utils.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/market/TransferMarket.h"

#include <algorithm>
#include <cmath>

namespace {

// Refusal sets in below 20 and lifts only above 61, so a player whose morale drifts between the
// two stays as he is instead of changing his mind with each small change.
constexpr float kMoraleThatRefusesRenewal = 20;
constexpr float kMoraleThatRelents = 61;
/// The loan watch holds 90 minutes a game possible, so a game that ran into added time counts no more.
constexpr int kLoanGameMinutes = 90;

// Retire clears each of these types for the player; a type left off the list is not cleared by
// that loop.
constexpr MailType kMailsVoidOnRetirement[] = {
    MailType::LoanPlayerAgreed,
    MailType::TransferOfferReceived1,
    MailType::TransferOfferReceived2,
    MailType::TransferOfferReceived3,
    MailType::OfferWithNoFee,
    MailType::PlayerSuspended,
    MailType::PlayerSuspendedManyYellows,
    MailType::ScoutPlayerRecommend,
    MailType::AgentPlayerOffer,
    MailType::TransferOfferWithdrawn,
    MailType::LoanToBuy,
    MailType::LoanToBuyOutOfContract,
    MailType::TransferCompletedAdvisor,
};

} // namespace

void Player::AdjustMorale(float moraleChange)
{
    _morale = MoveMeter(_morale, moraleChange);
    // Keeps the change that was asked for, not the distance the meter really moved.
    _moraleChange = moraleChange;
    if (_wontRenew) {
        // Relenting takes a rise, morale above 61 and enough contract left. At 60 a rise of 1
        // reaches only 61, which is not yet enough.
        if (moraleChange > 0 && _morale > kMoraleThatRelents &&
            GetRemainingContractDays() >= GetDaysToContractDeadline())
            _wontRenew = false;
    } else if (_morale < kMoraleThatRefusesRenewal && _squadStatus != SquadStatus::Prospects) {
        // Only the user's own players speak to him; the rest of the world's squads would fill his dialogue.
        if (IsMyClub(_currentClub))
            TickerTapeList::NewMessage(this, MessageType::PlayerVeryUnhappy);
        // Stands outside the club check, so players all over the world refuse too, just without a
        // message.
        SetWontRenewContract();
    }
}

void Player::AdjustBehaviourByAmount(float amount)
{
    // The fraction is cut off after each change, so small steps do not add up evenly: from 50, a
    // gain of 0.9 leaves 50, while a loss of 0.1 gives 49.
    _behaviour = std::trunc(std::clamp(_behaviour + amount, 1.0f, 100.0f));
}

std::string Player::GetPersonaliyString() const
{
    return Utils::GetPlayerPersonalityString(_personality);
}

std::string Player::GetBehaviourString() const
{
    return Utils::GetBehaviourString(_behaviour);
}

std::string Player::GetAgressionString() const
{
    return Utils::GetAgressionString(_aggression);
}

std::string Player::GetWorkRateString() const
{
    return Utils::GetWorkRateString(GetWorkRate());
}

void Player::SuspendPlayer(int matchCount, bool includesCurrentMatch, int dueToNumYellowCards,
                           bool servedByCurrentMatch)
{
    // The mail gives the matches still to miss, so a match that already counts towards the ban is
    // taken off. A ban of 3 is announced as 2, and a ban of 1 sends no mail.
    const int matchesToMiss = includesCurrentMatch && servedByCurrentMatch ? matchCount - 1 : matchCount;
    if (matchesToMiss > 0 && IsMyClub(_currentClub)) {
        MailManager::AddMail(includesCurrentMatch ? MailType::PlayerSuspended : MailType::PlayerSuspendedManyYellows,
                             MailManager::GetFromMyClubAddress(),
                             {.expiry = 3,
                              .answer = MailAnswer::MustOpen,
                              .player = this,
                              .value1 = matchesToMiss,
                              .value2 = includesCurrentMatch ? 0 : dueToNumYellowCards});
    }
    // Adds the full count, unlike the mail, and adds to a ban still running instead of replacing
    // it.
    _banDuration += matchCount;
}

void Player::DecrementSuspension()
{
    if (!IsSuspended())
        Log::Warning("Decrementing suspension of unsuspended player");
    // The floor of 0 keeps a call for an unsuspended player, which is only logged, from leaving a
    // negative ban that would shorten the next one.
    _banDuration = std::max(_banDuration - 1, 0);
}

void Player::Retire()
{
    for (const MailType type : kMailsVoidOnRetirement)
        MailManager::ClearMailForPlayer(type, *this);
    TransferMarket::ForgetRetiredPlayer(*this);
    if (HasUser())
        User().ClearLoanOffersForPlayer(*this);

    // The player is already without a club and marked as just retired when DataManager is told of
    // him.
    _currentClub = nullptr;
    _retiring = false;
    _clubID = kJustRetiredClub;
    DataManager::Instance().PlayerRetired(*this);
}

void Player::FreeAgentRetirementCheck(bool beAggressive)
{
    const int yearsPastIt = GetAge() - (beAggressive ? 28 : 32);
    const int percentPerYear = _position == PlayingPosition::GK ? 8 : 15;
    // An outfield player of 35 has a threshold of 3 * 15 = 45, or 7 * 15 = 105 when aggressive,
    // which is beyond the range drawn. A goalkeeper of 35 has 24 or 56. At the base age or below,
    // no random number is drawn.
    if (yearsPastIt > 0 && Random::Range(0, 100) < yearsPastIt * percentPerYear)
        Retire();
}

void Player::UpdateSeasonStats(bool wasLeague)
{
    // A negative start time means he did not play, 0 that he started and anything above 0 that he
    // came on later. Matches on loan count for his season but not for his total at the club.
    if (_lastClubMatchStartTime >= 0) {
        ++_seasonStats._matchesPlayed;
        if (!IsOnLoan())
            ++_totalMatchesPlayedForClub;
    }
    if (_lastClubMatchStartTime > 0)
        ++_seasonStats._subbedOn;

    // Adds the last match on top of the season, so a second call for the same match would count it
    // twice.
    _seasonStats._shots += _lastMatchStats._shots;
    _seasonStats._assists += _lastMatchStats._assists;
    _seasonStats._successfulPasses += _lastMatchStats._successfulPasses;
    _seasonStats._failedPasses += _lastMatchStats._failedPasses;
    _seasonStats._yellowCards += _lastMatchStats._yellowCards;
    _seasonStats._redCards += _lastMatchStats._redCards;
    _seasonStats._fouls += _lastMatchStats._fouls;
    (wasLeague ? _seasonStats._leagueGoals : _seasonStats._nlGoals) += _lastMatchStats._goals;
}

void Player::UpdateLoanPlayerStats(bool wasStarPlayer, int matchDuration)
{
    if (!IsOnLoan() || !IsLoanedOutFrom(MyClub()))
        return;
    // Without figures from a match, an empty entry is still recorded for him.
    if (!_hasLastMatchStats) {
        User().AddLoanedPlayerMatchData(*this, {});
        return;
    }
    // A negative end time means he stayed on, so the length of the match stands in for it.
    const int endTime = _lastMatchStats._endTime < 0 ? matchDuration : _lastMatchStats._endTime;
    // Times are in seconds and the minute begun counts. On at 3600 and still there at 5400 gives
    // 30 + 1 = 31; a full 5400 gives 91, cut to 90. The inner floor covers an end before the
    // start.
    const int minutes = _lastClubMatchStartTime < 0
                            ? 0
                            : std::min(std::max((endTime - _lastClubMatchStartTime) / 60, 0) + 1, kLoanGameMinutes);
    User().AddLoanedPlayerMatchData(*this, {.minutesPlayed = minutes,
                                            .goals = _lastMatchStats._goals,
                                            .assists = _lastMatchStats._assists,
                                            .startPlayer = wasStarPlayer,
                                            .rating = _matchRating[0] / 100.0f});
}

void Player::UpdateAvailabilityStat()
{
    if (!IsSuspended() && !IsInjured())
        ++_seasonStats._matchesAvailableForSelection;
}

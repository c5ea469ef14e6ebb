// Injuries, recovery, and fitness between matches.

#include "game/core/Player.h"

#include "base/Random.h"
#include "base/Rounding.h"
#include "game/calendar/DateManager.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/squad/morale/InjuryData.h"
#include "text/ScriptLocalization.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFitnessWhenInjured = 10;
// Both the mark at which an injury ends and the fitness a player restarts from.
constexpr float kFitnessWhenRecovered = 60;
// Healing runs at half the nominal rate, so real lay-offs last about twice the estimate.
constexpr float kHealedShareOfDailyIncrease = 0.5f;
constexpr float kRustySharpness = 50;
constexpr float kFitnessAfterSummer = 40;
constexpr int kMedicalLevelForRehab = 5;
constexpr int kDaysOutForRehab = 60;
constexpr int kDaysOutThatEndACareer = 150;
constexpr int kLastAgeSureToComeBack = 26;
constexpr float kScalarWithoutScientist = 0.95f;

bool CanEndCareer(int injury)
{
    return injury == 1 || injury == 3;
}

/// The physio of the user's club, if the player is there.
Staff* MyPhysioOf(const Player& player)
{
    return IsMyClub(player.GetClub()) ? player.GetClub()->GetStaffMember(StaffType::Physiotherapist) : nullptr;
}

void AnnounceReturn(const Player& player)
{
    // Without a physio at the user's club nothing is announced, which also silences players of
    // other clubs.
    Staff* physio = MyPhysioOf(player);
    if (!physio)
        return;
    MessageOptions options{.param1 = player._pID};
    if (!physio->IsCaretaker()) {
        options.backBtnText = ScriptLocalization::ButtonOkay();
        options.advanceBtnText = ScriptLocalization::ViewInjuredPlayers();
    }
    TickerTapeList::NewMessage(physio, MessageType::PhysioPlayerReturn, options);
}

/// The days he needs at that share of the nominal healing rate.
float DaysToHeal(const Player& player, float shareOfRate)
{
    if (!player.IsInjured() || player._fitness >= kFitnessWhenRecovered)
        return 0;
    const float rate = shareOfRate * player.GetDailyFitnessIncrease();
    // A rate of zero gives 0 days instead of a division by zero. From fitness 10 at a rate of 0.5
    // the result is 50 / 0.5 = 100 days.
    return rate > 0 ? (kFitnessWhenRecovered - player._fitness) / rate : 0;
}

} // namespace

void Player::InjurePlayer(int injury)
{
    // Fitness and injury must be set before the estimate below, which reads both.
    _fitness = kFitnessWhenInjured;
    _injuryIndex = injury;
    if (!_currentClub || _currentClub->_medicalLevel < kMedicalLevelForRehab ||
        GetEstimatedDaysLeftUntilRecovery() <= kDaysOutForRehab)
        return;
    HalfDaysToRecovery();
    if (Staff* physio = MyPhysioOf(*this))
        TickerTapeList::NewMessage(physio, MessageType::PhysioSendPlayerRehab, {.delay = 1, .param1 = _pID});
}

float Player::GetDailyFitnessIncrease() const
{
    return InjuryData::GetInjuryHealRate(_injuryIndex) * (_currentClub ? _currentClub->GetHealingModifier() : 1);
}

// Counts at the full nominal rate. The limits for rehab and for ending a career are in these days,
// not in those of GetDaysLeftUntilRecovery.
int Player::GetEstimatedDaysLeftUntilRecovery() const
{
    return RoundToInt(DaysToHeal(*this, 1));
}

int Player::GetDaysLeftUntilRecovery() const
{
    // Rounded up to whole UpdateRecovery steps: at fitness 59 with a nominal increase of 0.8, 1 /
    // 0.4 = 2.5 becomes 3.
    return CeilToInt(DaysToHeal(*this, kHealedShareOfDailyIncrease));
}

std::string Player::GetEstimatedDaysLeftUntilRecoveryString() const
{
    const int days = GetDaysLeftUntilRecovery();
    if (days <= 7)
        return ScriptLocalization::Up_to_1_week.Formatted();
    // Months round down and weeks round up: 119 days read as 3 months, 8 days as 2 weeks.
    if (days > 90)
        return ScriptLocalization::Approx__0__months(days / 30);
    return ScriptLocalization::Approx__0__weeks((days + 6) / 7);
}

std::string Player::GetReturnDate() const
{
    return Today().AddDays(GetDaysLeftUntilRecovery()).ToShortString();
}

bool Player::WillReturnToTrainingThisWeek() const
{
    // With a nominal increase of 1, a week heals 3.5 points, so he must already be above 56.5.
    const float weeksHealing = 7 * kHealedShareOfDailyIncrease * GetDailyFitnessIncrease();
    return IsInjured() && _fitness <= kFitnessWhenRecovered && _fitness + weeksHealing > kFitnessWhenRecovered;
}

// Closes half the gap to recovery, so 10 becomes 35 and the days left halve too. The injury itself
// stays until UpdateRecovery clears it. The pending rehab request is removed even if he is no
// longer injured.
void Player::HalfDaysToRecovery()
{
    TickerTapeList::RemoveEntriesOfType(MessageType::ManagerRequestPlayerRehab, _pID);
    if (IsInjured() && _fitness < kFitnessWhenRecovered)
        _fitness += (kFitnessWhenRecovered - _fitness) / 2;
}

// Call this for injured players only: it doesn't check, and a fit player at 80 would be set back
// to 60 and announced as returning.
void Player::UpdateRecovery()
{
    _fitness += kHealedShareOfDailyIncrease * GetDailyFitnessIncrease();
    // Sharpness drops by 2 a call down to 50; a value already below that is raised to it.
    _matchSharpness = std::max(_matchSharpness - 2, kRustySharpness);
    if (_fitness < kFitnessWhenRecovered)
        return;
    _fitness = kFitnessWhenRecovered;
    _injuryIndex = -1;
    AnnounceReturn(*this);
}

bool Player::CheckForInjuryRetirement() const
{
    if (!CanEndCareer(_injuryIndex) || IsOnLoan() || GetAge() <= kLastAgeSureToComeBack ||
        GetEstimatedDaysLeftUntilRecovery() < kDaysOutThatEndACareer)
        return false;
    // He decides as the estimate is about to drop below the mark, not on every day of a long lay-off.
    const float increase = GetDailyFitnessIncrease();
    // The increase can't be zero here, because DaysToHeal would have given 0 days and the check
    // above would have returned. The test holds from an estimate of about 149.5 up to 151, and
    // each UpdateRecovery takes off half a day, so it can be true on a few days running.
    const bool decisionDay = (kFitnessWhenRecovered - (_fitness + increase)) / increase < kDaysOutThatEndACareer;
    // The chance grows by 10 points a year: at 30 the roll must be below 40.
    return decisionDay && Random::Range(0, 100) < 10 * (GetAge() - kLastAgeSureToComeBack);
}

void Player::UpdateFitnessLevelAndSharpness()
{
    if (IsInjured())
        return;
    const int today = DateManager::GetDayIndex();
    // The day index restarts each year: a last update on day 360 seen from day 5 becomes -5, which
    // makes 10 days.
    const int lastUpdate = _lastFitnessUpdate > today ? _lastFitnessUpdate - 365 : _lastFitnessUpdate;
    // Days before firstTrainingDay earn nothing. While today is still before it the result is
    // negative, and fitness falls.
    const float training = GetSportsScientistScalar() * (today - std::max(lastUpdate, firstTrainingDay));
    _lastFitnessUpdate = today;

    // Younger players gain faster: 100 / 20 = 5 points per unit of training at 22, 4 at 32.
    _fitness = std::min(_fitness + training * 100 / (0.5f * GetAge() + 9), 100.0f);
    // Training alone brings a player to 85; above that he loses his edge between matches.
    if (training < 0 || _matchSharpness < 85)
        AdjustMatchSharpness(training);
    else
        AdjustMatchSharpness(-std::min(training, _matchSharpness > 95 ? 4.0f : 2.0f));
}

float Player::GetSportsScientistScalar() const
{
    if (!_currentClub)
        return kScalarWithoutScientist;
    const float facilities = 0.02f * _currentClub->_fitnessLevel;
    if (!IsMyClub(_currentClub))
        return 1 + facilities;

    float science = kScalarWithoutScientist;
    // Each rating point between scientist and club is worth 1%, up to 4% either way. One rated 3
    // above the club, with a fitness level of 3, gives 1.03 * 1.04, about 1.07.
    if (const Staff* scientist = _currentClub->GetStaffMember(StaffType::SportsScientist))
        science = 1 + std::clamp(0.01f * (scientist->GetRating() - _currentClub->GetClubRating()), -0.04f, 0.04f);
    return science * (0.98f + facilities);
}

void Player::AdjustMatchSharpness(float amount)
{
    _matchSharpness = MoveMeter(_matchSharpness, amount);
}

void Player::DropFitnessAfterBadBehaviour()
{
    // Only sharpness is cut, and a value already below 50 is left alone.
    if (!IsInjured())
        _matchSharpness = std::min(_matchSharpness, kRustySharpness);
}

void Player::NewSeason()
{
    ResetSeasonStats();
    // An injured player's fitness is his healing progress; setting it to 40 here would skip much
    // of the lay-off. His season stats are reset all the same.
    if (IsInjured())
        return;
    _fitness = kFitnessAfterSummer;
    _matchSharpness = kRustySharpness;
}

/*
 * Turns game values into the text, tone and properties that small widgets show. The static tone
 * functions hold the thresholds and take only the value, so other code can colour by the same
 * scale without a widget. Overspent budgets are written as positive amounts, and the wording or a
 * property carries the sign.
 */
#include "ui/Indicators.h"

#include "base/Enums.h"
#include "base/Strings.h"
#include "base/Utf8.h"
#include "game/core/Player.h"
#include "text/ScriptLocalization.h"

#include <cmath>

const char* PositionChip::ToneOf(PlayingPosition position)
{
    // Indexed by role, so the order must match that of the role enumeration and each role needs an
    // entry.
    constexpr const char* kByRole[] = {"good", "info", "poor", "bad"};
    return kByRole[Index(Player::GetRole(position))];
}

void PositionChip::SetPlayingPosition(PlayingPosition position) const
{
    SetText(Player::GetExactRoleString(position));
    Set("tone", ToneOf(position));
}

Tone RatingColour::GetRatingColour(int rating)
{
    // Must stay in falling order, as the first bound reached wins: 70 is Good, 69 is Caution, and
    // 44 falls through to Bad.
    constexpr std::pair<int, Tone> kScale[] = {
        {85, Tone::Excellent}, {70, Tone::Good}, {55, Tone::Caution}, {45, Tone::Poor}};
    for (const auto& [least, tone] : kScale) {
        if (rating >= least)
            return tone;
    }
    return Tone::Bad;
}

void RatingColour::SetRating(int rating) const
{
    SetText(rating);
    SetTone(GetRatingColour(rating));
}

void RatingColour::SetMatchRating(float rating, int decimals) const
{
    // Rounded first, so that a figure written "8.5" is never coloured as the 8.46 that it came from.
    const int scale = decimals == 1 ? 10 : 100;
    const int shown = static_cast<int>(std::lround(rating * static_cast<float>(scale)));
    SetText(FormatNumber(static_cast<double>(shown) / scale, decimals == 1 ? "F1" : "F2"));
    // Brings both scales back to 0 to 100, dropping the remainder: 8.46 is 85 with one decimal,
    // hence Excellent, but 84 with two, hence Good.
    SetTone(GetRatingColour(shown * 10 / scale));
}

void ContractStatusColour::SetContractStatus(Utils::ContractStatus status) const
{
    using enum Utils::ContractStatus;
    SetText(Utils::GetContractStatusString(status));
    switch (status) {
    case UnderContract:
    case YouthPlayer: return SetTone(Tone::Good);
    case Expiring:
    case WontRenew: return SetTone(Tone::Bad);
    case OnLoan: return SetTone(Tone::Caution);
    case TransferListed: return SetTone(Tone::Poor);
    default: return SetTone(Tone::Quiet);
    }
}

void ProfitLossTextColour::SetAmount(int newAmount) const
{
    SetText(Utils::GetFormattedCurrency(newAmount));
    SetTone(newAmount < 0 ? Tone::Bad : Tone::Good);
}

void ProfitLossTextColour::SetBudgetLeft(int left, int allowedOver) const
{
    // Negated in 64 bits, because the lowest int has no positive counterpart in 32. With 50,000
    // allowed, -20,000 is Caution and -60,000 is Bad; with the default of 0 each overspend is Bad.
    const bool allowed = left < 0 && -std::int64_t{left} <= allowedOver;
    SetText(Utils::GetFormattedCurrency(left < 0 ? -std::int64_t{left} : left));
    SetTone(allowed ? Tone::Caution : left < 0 ? Tone::Bad : Tone::Good);
    Set("overspent", left < 0);
    if (Has("allowed"))
        Set("allowed", allowed);
}

std::string WageBudgetLeftText(int weeklyLeft, Term leftWords)
{
    return weeklyLeft < 0
               ? Localization::Format("Budget.WagesOverspentBy", Utils::GetFormattedCurrency(-std::int64_t{weeklyLeft}))
               : leftWords(Utils::GetFormattedCurrency(weeklyLeft));
}

std::string TransferBudgetLeftText(int left, Term leftWords)
{
    return left < 0 ? Localization::Format("Budget.FundsOverspentBy", Utils::GetFormattedCurrency(-std::int64_t{left}))
                    : leftWords(Utils::GetFormattedCurrency(left));
}

Tone ConfidenceMeter::ToneOf(int confidence)
{
    // Both bounds are exclusive: 70 is still Caution and 45 already Bad.
    return confidence > 70 ? Tone::Good : confidence > 45 ? Tone::Caution : Tone::Bad;
}

void ConfidenceMeter::SetConfidence(int confidence) const
{
    SetValue(static_cast<float>(confidence) / 100);
    SetTone(ToneOf(confidence));
}

void MoraleFace::SetMorale(float morale, float change) const
{
    Set("band", Index(Utils::GetMoraleState(morale)));
    // Keeps only the sign of the change: 1, 0 or -1.
    Set("trend", (change > 0) - (change < 0));
}

void FormSlots::SetResults(std::string_view history)
{
    const std::string letters = ReplaceAll(history, " ", "");
    Set("hasResults", !letters.empty());
    // Counted and cut by character rather than byte, since a localised letter may take several
    // bytes. An empty history shows no chips.
    Show(Utf8::Length(letters), [&](const Text& chip, int i) {
        const std::string letter = Utf8::Substring(letters, i, 1);
        chip.SetText(letter);
        chip.SetTone(letter == ScriptLocalization::WonShort()    ? Tone::Good
                     : letter == ScriptLocalization::LostShort() ? Tone::Bad
                                                                 : Tone::Quiet);
    });
}

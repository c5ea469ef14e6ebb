#pragma once

#include "game/core/Utils.h"
#include "text/Term.h"
#include "ui/Lists.h"

// Small widgets that say the same thing in the same way on every screen.

/// A `Chip` with a rating from 0 to 100, or a match rating out of ten on the same scale: 8.5 wears the colour of 85.
struct RatingColour : Text {
    using Text::Text;

    static Tone GetRatingColour(int rating);
    void SetRating(int rating) const;
    /// With one decimal or two; the colour is that of the figure as it is written.
    void SetMatchRating(float rating, int decimals = 1) const;
};

/// A `PositionChip`, in the colour of its line of the team.
struct PositionChip : Text {
    using Text::Text;

    /// The kit's tone for the position's line: keepers green, defenders blue, midfielders orange, forwards red.
    static const char* ToneOf(PlayingPosition position);
    void SetPlayingPosition(PlayingPosition position) const;
};

/// A soft `Chip` or a `Label` with a contract's status.
struct ContractStatusColour : Text {
    using Text::Text;

    void SetContractStatus(Utils::ContractStatus status) const;
};

/// A `Label` or a `Stat` with money that is good or bad news by its sign.
struct ProfitLossTextColour : Text {
    using Text::Text;

    void SetAmount(int newAmount) const;
    /// What is left of a budget, or, once more has gone than it holds, by how much it is overspent: the layout words
    /// its caption by the figure's `overspent`, and by `allowed` when the overspend is within what the board allows.
    void SetBudgetLeft(int left, int allowedOver = 0) const;
};

/// "Wage budget left: £1,400 a week" in the words given, or "Wage budget overspent by £800 a week".
std::string WageBudgetLeftText(int weeklyLeft, Term leftWords);
/// "Transfer budget left: £490,000" in the words given, or "Transfer budget overspent by £20,000".
std::string TransferBudgetLeftText(int left, Term leftWords);

/// A `MeterRow` or a `Meter` with a confidence from 0 to 100.
struct ConfidenceMeter : Meter {
    using Meter::Meter;

    static Tone ToneOf(int confidence);
    void SetConfidence(int confidence) const;
};

/// The kit's `Mood`: a face, and an arrow for the way that it is heading.
struct MoraleFace : Widget {
    using Widget::Widget;

    void SetMorale(float morale, float change = 0) const;
};

/// The kit's `Form`: a chip for each recent result.
struct FormSlots : ScrollList<Text> {
    using ScrollList::ScrollList;

    /// From `Club::GetMatchHistory`, the latest result first, which the strip marks.
    void SetResults(std::string_view history);
};

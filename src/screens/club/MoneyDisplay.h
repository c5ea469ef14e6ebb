#pragma once

#include "screens/career/Facts.h"
#include "ui/Indicators.h"

#include <functional>

/// club/Figure.qml: the one sum that matters on a card.
struct Figure : ProfitLossTextColour {
    using ProfitLossTextColour::ProfitLossTextColour;

    /// What is left of a budget, above a bar of what has gone.
    void SetBudget(int remaining, int budget, std::string_view noteTerm, int allowedOver = 0) const;
};

/// club/PaidButton.qml: a button with its price in coins.
struct PaidButton : Button {
    using Button::Button;

    void SetPrice(int coins) const;
    /// A user who cannot pay is told so instead.
    void OnBuy(std::function<void()> handler) const;
};

// Money as these pages write it.

std::string Cash(int amount);
/// In the colour of bad news when it is negative.
Facts::Fact MoneyFact(std::string_view term, int amount);
Facts::Fact HealthFact(const Club& club);
/// From 0 to 1. Any part of nothing is the whole of it.
float ShareOf(int part, int whole);
/// How much of a transfer fee the board lets the user spend again.
std::string ReinvestmentText(const Club& club);
/// Season tickets are paid for in full when they are sold in June, long before the first home game: while their money
/// is in the season's books, this says so. Empty otherwise.
std::string SeasonTicketsText(const Club& club);

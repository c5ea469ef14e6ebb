#pragma once

/// The live match's topics for `MatchDice`.
namespace LiveDice {
constexpr int Commentary = 20;
constexpr int Crowd = 21;
constexpr int TeamTalk = 22;
} // namespace LiveDice

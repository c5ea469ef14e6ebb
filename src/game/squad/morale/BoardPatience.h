#pragma once

#include "game/clubs/Club.h"

#include <algorithm>

/// The confidence levels below which a board acts.
struct BoardPatience {
    float firstWarning; ///< About the manager. Once warned twice, he can be sacked below it.
    float secondWarning;
    float sacksYou;

    static const BoardPatience& Of(const Club& club)
    {
        static constexpr BoardPatience kByStyle[] = {
            {20, 17, 0},  // Loyal: never sacks you during a season.
            {23, 19, 18}, // Supportive
            {26, 22, 19}, // Expectant
            {29, 25, 20}, // Impatient
            {34, 30, 22}, // Erratic
        };
        return kByStyle[std::clamp(club._boardStyle, 1, 5) - 1];
    }
};

/// The steps of `UserMessageData::ConfidenceInManagerQuestioned`.
namespace ManagerStanding {
constexpr int kUnquestioned = 0;
constexpr int kWarnedOnce = 1;
constexpr int kWarnedTwice = 2;
constexpr int kSacked = 3;
} // namespace ManagerStanding

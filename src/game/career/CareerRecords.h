#pragma once

#include "game/career/ClubRecord.h"

#include <string_view>

/// The user's career summed up over all his clubs.
namespace CareerRecords {

enum class RecordType {
    HighestAttendance,
    RecordWin,
    RecordLoss,
    LeadingScorer,
    HighestGoalsScored,
    LowestGoalsConceded,
    HighestAppearances,
    LongestServingManager,
    RecordSigning,
    RecordSale,
    RecordWinningStreak,
    RecordUnbeatenStreak,
    MostSuccessfulManager,
    Max
};

/// One record in words.
struct Feat {
    std::string value;
    std::string extra;
    std::optional<int> avatar{};
};

ClubRecord Totals();
/// Points for each match played; 0 before the first.
float PointsPerGame(const ClubRecord& record);
/// The spell that holds the career's best, the earliest of equals; null when there is none yet.
const ClubRecord* GetHistoryRecord(RecordType type);
/// Nothing when the spell has set no such record.
std::optional<Feat> Describe(RecordType type, const ClubRecord& record);
/// "2023, 2025"; empty for a competition that the user has never won.
std::string GetYearsWonString(std::string_view compID);

} // namespace CareerRecords

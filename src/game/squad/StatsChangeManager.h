#pragma once

#include "base/Colour.h"
#include "base/Date.h"

#include <functional>
#include <string>
#include <vector>

class JsonIo;

/// A figure that changes over a career.
struct Stat {
    enum class DataType { User, Player, Manager, HeadCoach };
    enum class ChangeFrequency { Daily, AfterGame, Monthly };

    const char* StatId;
    DataType type = DataType::User;
    ChangeFrequency frequency = ChangeFrequency::Monthly;
};

struct StatChange {
    std::string StatId;
    std::string RecordId; ///< Whose figure it is.
    int ChangeAmount = 0;
    Date ChangeDate;

    void Fields(JsonIo& io);
};

/// A log of changes to such figures, kept beside the game's own files.
namespace StatsChangeManager {

constexpr Stat kStats[] = {{"userexperience"},       {"usermanagerialrating"}, {"managermorale"},
                           {"managertactics"},       {"managerloyalty"},       {"manageroverallrating"},
                           {"managermanmanagement"}, {"managermotivation"}};

/// The colour to draw a figure in, which is that of one that has not changed.
constexpr Colour QueryStatChange(std::string_view /*statId*/, std::string_view /*recordId*/)
{
    return Colour::Rgb(0x93A1B8);
}

/// A failure is only logged.
void SaveStatChanges(std::vector<StatChange> statChanges);
/// Throws when the log is missing or damaged.
void GetAllStatChanges(const std::function<void(std::vector<StatChange>)>& callback);

} // namespace StatsChangeManager

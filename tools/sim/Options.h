#pragma once

#include "game/career/CareerTypes.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

/// The command line of touchline-sim.
struct Options {
    static constexpr const char* kUsage =
        "usage: touchline-sim --seed N --seasons N [--role director|chairman|manager|unemployed] [--data-set 1|2]\n"
        "                     [--reload-every DAYS] [--data-dir DIR] [--report FILE] [--check-from SEASON]\n"
        "       touchline-sim --inspect DIR\n"
        "Plays a career with no window, and stops at the first fault. A career that is already in DIR is continued;\n"
        "without DIR the saves are kept in memory. From SEASON on, the world's figures must stay within bounds.\n"
        "A user who manages his side himself must never be spoken to in his own name nor have his choices undone.\n"
        "--inspect loads slot 1 of DIR as the game would, changing nothing, and prints as JSON the career it found,\n"
        "or why it was refused.\n";

    /// Throws `std::invalid_argument`.
    static Options Parse(std::span<char* const> arguments);

    uint64_t seed = 0;
    int seasons = 0;
    std::optional<UserRole> role = UserRole::Director; ///< None: unemployed.
    int dataSet = 1;
    int reloadEvery = 0; ///< Days; 0 never reloads.
    std::string dataFolder;
    std::string reportFile;
    int checkFrom = 0;         ///< The first season whose figures are held to their bounds; 0 for none.
    std::string inspectFolder; ///< Only looks at the career there.
};

#pragma once

/// The settings that carry a career's standing over a restart. The next successful save deletes the four backups;
/// the coaching badge stays, and every new career on the device starts with it.
namespace BackupKey {
constexpr const char* kCoins = "BackedUpCoins";
constexpr const char* kDirectorPoints = "BackedUpDPs";
constexpr const char* kReputation = "BackedUpRep";
constexpr const char* kManagerialRating = "BackedUpManRating";
constexpr const char* kBadge = "Badge";

void DeleteBackups();
} // namespace BackupKey

/*
 * Removes the backed-up standing from the platform's settings, key by key.
 */
#include "game/core/BackupKey.h"

#include "platform/Platform.h"

void BackupKey::DeleteBackups()
{
    for (const char* key : {kCoins, kDirectorPoints, kReputation, kManagerialRating})
        Platform::Settings().DeleteKey(key);
}

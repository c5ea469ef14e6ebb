/*
 * Keeps one integer setting for each save slot, where exactly 1 means marked, and reads and writes
 * it through the platform's settings.
 */
#include "game/calendar/LeftMatchMark.h"

#include "game/core/DataManager.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"

#include <string>

namespace {

std::string Key()
{
    return "ForceLoss" + std::to_string(DataManager::Instance().currentSaveSlot);
}

} // namespace

bool LeftMatchMark::IsSet()
{
    return Platform::Settings().GetInt(Key()) == 1;
}

void LeftMatchMark::Set(bool set)
{
    Platform::Settings().SetInt(Key(), set ? 1 : 0);
    Platform::Settings().TrySave();
}

void LeftMatchMark::ClearForcedLoss()
{
    // A mark whose loss is not yet recorded has to survive the save.
    if (!s_lossForced)
        return;
    Set(false);
    s_lossForced = false;
}

/*
 * Writes a list of stat changes to a JSON text file in the package folder and reads it back.
 */
#include "game/squad/StatsChangeManager.h"

#include "base/JsonIo.h"
#include "base/Log.h"
#include "platform/Platform.h"

namespace {

std::string LogPath()
{
    return Platform::PackageFolder() + "/StatChange.txt";
}

} // namespace

void StatChange::Fields(JsonIo& io)
{
    io.TypeName("StatChange");
    io.Member("StatId", StatId);
    io.Member("RecordId", RecordId);
    io.Member("ChangeAmount", ChangeAmount);
    io.Member("ChangeDate", ChangeDate);
}

void StatsChangeManager::SaveStatChanges(std::vector<StatChange> statChanges)
{
    try {
        Platform::Files().WriteText(LogPath(), JsonIo::ToJSON(statChanges));
    } catch (const std::exception&) {
        // The exception ends here, so the caller does not learn that saving failed.
        Log::Error("An error occurred saving the stat change");
    }
}

void StatsChangeManager::GetAllStatChanges(const std::function<void(std::vector<StatChange>)>& callback)
{
    // Reading and parsing finish before the callback runs, so if either throws it is not called.
    callback(JsonIo::FromJSON<std::vector<StatChange>>(Platform::Files().ReadText(LogPath())));
}

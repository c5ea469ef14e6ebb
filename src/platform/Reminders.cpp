/*
 * Keeps a reminder as two entries in the reminder store, its text under one key and its due minute
 * under another, both ending in the id. Scheduling and cancelling change memory only, until
 * `Commit`; `ShowDue` commits by itself.
 */
#include "platform/Reminders.h"

#include "platform/Platform.h"

#include <spawn.h>
#include <sys/wait.h>
#include <thread>

namespace {

constexpr std::string_view kTextPrefix = "text";

std::string DueKey(const std::string& id)
{
    return "dueMinute" + id;
}

int MinuteOf(Clock::Time time)
{
    // Rounds down, so 90 seconds after the epoch gives 1, and a reminder due at 12:00:59 can show
    // from 12:00:00.
    return static_cast<int>(std::chrono::floor<std::chrono::minutes>(time).time_since_epoch().count());
}

} // namespace

void Reminders::Schedule(int id, const std::string& text, Clock::Time due)
{
    Platform::ReminderStore().SetString(std::string(kTextPrefix) + std::to_string(id), text);
    Platform::ReminderStore().SetInt(DueKey(std::to_string(id)), MinuteOf(due));
}

void Reminders::CancelAll()
{
    Platform::ReminderStore().Restore({});
}

void Reminders::Commit()
{
    Platform::ReminderStore().TrySave();
}

void Reminders::ShowDue(const std::function<void(const std::string&)>& show)
{
    SettingsStore& store = Platform::ReminderStore();
    std::map<int, std::string> due;
    // Walks a copy, because the loop deletes from the store as it goes.
    for (const auto& [key, value] : SettingsStore::Values(store.Snapshot())) {
        if (!key.starts_with(kTextPrefix))
            continue;
        const std::string dueKey = DueKey(key.substr(kTextPrefix.size()));
        if (store.GetInt(dueKey) > MinuteOf(Platform::WallClock().Now()))
            continue;
        // The map is ordered by minute, so its last entry is the latest. Of two due in the same
        // minute, the one whose key sorts later stays.
        due[store.GetInt(dueKey)] = store.GetString(key);
        store.DeleteKey(key);
        store.DeleteKey(dueKey);
    }
    Commit();
    if (!due.empty())
        show(due.rbegin()->second);
}

void Reminders::NotifyDesktop(const std::string& text)
{
    // No shell reads the text, and "--" keeps one that starts with a dash from being taken for an
    // option.
    const char* arguments[] = {"notify-send", "--", "Touchline", text.c_str(), nullptr};
    // A child that nobody waits for stays a zombie, so a detached thread waits without holding up
    // the caller.
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) == 0)
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

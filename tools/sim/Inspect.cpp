// What a data folder holds, told by loading it as the game does without changing a byte of it.

#include "sim/Inspect.h"

#include "base/Log.h"
#include "base/Random.h"
#include "base/Routine.h"
#include "base/Secrets.h"
#include "game/Presenter.h"
#include "game/calendar/FixtureManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/DataManager.h"
#include "game/core/Player.h"
#include "game/core/RecordFile.h"
#include "game/core/Staff.h"
#include "platform/MemoryFileSystem.h"
#include "platform/Platform.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>

namespace {

// Loads slot 1 of a data folder through the game's own DataManager and prints a JSON report of
// what came out. Overlay sits between the load and the disk: reads fall through to the folder,
// while writes and removals stay in memory. Onlooker takes the place of the screens and records a
// damaged-save request. The platform, clock and random seed are set before DataManager is first
// used, then the scheduler is stepped by hand until loading ends.
constexpr float kFrameSeconds = 1;
// Fixed, so that a report does not depend on the day it is made.
constexpr Date kWallClockDay(2024, 3, 9);

/// The folder on disk as the load sees it, with every change it makes kept in memory on top.
class Overlay final : public FileSystem {
public:
    bool Exists(const std::string& path) override
    {
        // Memory is asked first, so a file written again after its removal exists.
        return _changes.Exists(path) || (!IsRemoved(path) && _disk.Exists(path));
    }

    bool IsFolder(const std::string& path) override
    {
        if (_changes.Exists(path) || IsRemoved(path))
            return _changes.IsFolder(path);
        return _disk.IsFolder(path);
    }

    Bytes Read(const std::string& path) override
    {
        // A removed path is also sent to memory, which does not hold it, so it fails there as a
        // missing file would and the disk's copy stays hidden.
        if (_changes.Exists(path) || IsRemoved(path))
            return _changes.Read(path);
        return _disk.Read(path);
    }

    Bytes Read(const std::string& path, size_t limit) override
    {
        if (_changes.Exists(path) || IsRemoved(path))
            return _changes.Read(path, limit);
        return _disk.Read(path, limit);
    }

    void Write(const std::string& path, ByteSpan bytes) override
    {
        // The parent may exist in either layer.
        if (!Exists(Parent(path)))
            throw FileError(path + ": No such file or directory");
        // The folder may be on disk alone, so memory needs its own before the file can go in.
        _changes.CreateFolder(Parent(path));
        _changes.Write(path, bytes);
        // Lifts the mark from this path only. A removed folder above it keeps hiding its other
        // files on disk.
        _removed.erase(WithoutSlash(path));
    }

    void CreateFolder(const std::string& path) override { _changes.CreateFolder(path); }

    void Remove(const std::string& path) override
    {
        _changes.Remove(path);
        // The mark hides the disk's copy, which is never touched.
        _removed.insert(WithoutSlash(path));
    }

    void Rename(const std::string& from, const std::string& to) override
    {
        // Written before the old name goes, so a failed read or write leaves the source in place.
        Write(to, Read(from));
        Remove(from);
    }

    std::optional<std::chrono::system_clock::time_point> LastWriteTime(const std::string& path) override
    {
        if (_changes.Exists(path) || IsRemoved(path))
            return _changes.LastWriteTime(path);
        return _disk.LastWriteTime(path);
    }

private:
    static std::string Parent(const std::string& path)
    {
        // A closing slash is skipped: "a/b/" and "a/b" both give "a/". The result keeps its slash,
        // so the parent of "/a" is "/" and not empty.
        const size_t slash = path.find_last_of('/', path.ends_with('/') ? path.size() - 2 : std::string::npos);
        return slash == std::string::npos ? "." : path.substr(0, slash + 1);
    }

    static std::string WithoutSlash(std::string path)
    {
        while (path.size() > 1 && path.ends_with('/'))
            path.pop_back();
        return path;
    }

    bool IsRemoved(const std::string& path) const
    {
        const std::string entry = WithoutSlash(path);
        // The added slash stops a removed "save1" from hiding "save10", while everything beneath
        // "save1" is hidden.
        return std::ranges::any_of(
            _removed, [&](const std::string& removed) { return entry == removed || entry.starts_with(removed + "/"); });
    }

    DiskFileSystem _disk;
    MemoryFileSystem _changes;
    // Held without closing slashes, as IsRemoved compares them.
    std::set<std::string> _removed;
};

/// Stands where the screens would, and notes the pop-up of a slot that cannot be loaded.
class Onlooker final : public Presenter {
public:
    bool Has(Screen screen) const override { return screen == Screen::DamagedSave; }
    bool Open(const ScreenRequest& request) override
    {
        // Once set it stays set, whatever is asked for later.
        refused |= request.screen == Screen::DamagedSave;
        return Has(request.screen);
    }

    bool refused = false;
};

const char* LevelName(Log::Level level)
{
    switch (level) {
    case Log::Level::Info: return "info";
    case Log::Level::Warning: return "warning";
    default: return "error";
    }
}

/// The same for two loads of the same save, and different wherever a record differs.
std::string DigestOfWorld()
{
    const DataManager& data = DataManager::Instance();
    std::string all;
    for (const Bytes& part : {WriteRecords(data.Players), WriteRecords(data.Clubs), WriteRecords(data.Staff),
                              FixtureManager::Serialize(), Serialize(User())}) {
        // The length keeps the parts apart: "ab" and "c" give "2:ab1:c", but "a" and "bc" give
        // "1:a2:bc".
        all += fmt::format("{}:", part.size());
        all += AsText(part);
    }
    return Secrets::Digest(all);
}

} // namespace

int Inspect(const std::string& dataFolder)
{
    Log::SetConsoleLevel(Log::Level::Silent);
    nlohmann::json messages = nlohmann::json::array();
    // Held until the function returns, as the lambda writes to a local.
    const Connection logging = Log::Written().Connect([&](Log::Level level, const std::string& line) {
        messages.push_back({{"level", LevelName(level)}, {"text", line}});
    });
    nlohmann::json report;
    if (!std::filesystem::is_directory(dataFolder)) {
        report["refused"] = dataFolder + " is not a folder";
        report["messages"] = messages;
    } else {
        Onlooker onlooker;
        onlooker.Install();
        Platform::Install(
            {std::make_shared<Overlay>(), std::make_shared<FixedClock>(kWallClockDay), dataFolder, {"en", "GB"}});
        // Any draw from Random during the load then comes out the same each time.
        Random::Seed(0);
        DataManager& data = DataManager::Instance();
        data.Initialise();
        std::string failure;
        // Connected before PostLogin, so a failure at its very start is still caught.
        const Connection failing = data.LoadFailed.Connect([&](const std::string& cause) { failure = cause; });
        if (!SaveSlot(1).IsTaken()) {
            report["refused"] = "Slot 1 holds no career";
        } else {
            data.PostLogin(1);
            // No window runs here to drive the frames, so the loop does.
            while (data.IsLoading())
                Scheduler::Step(kFrameSeconds);
            if (data.DataLoaded) {
                const std::string& folder = data.GlobalFilePath;
                // Cuts off the data folder and the slash after it: "/d/abc" under "/d" becomes
                // "abc".
                report["folder"] = folder.substr(Platform::DataFolder().size() + 1);
                report["date"] = Today().Format("yyyy-MM-dd");
                report["club"] = MyClub() ? nlohmann::json(MyClub()->_clubName) : nlohmann::json();
                report["world"] = DigestOfWorld();
                if (data.openedOlderSave)
                    report["olderSave"] = data.openedOlderSave->Format("yyyy-MM-dd");
            } else {
                report["refused"] = failure.empty() ? "The career could not be loaded" : failure;
            }
            report["popUp"] = onlooker.refused;
        }
        // Copied before the reset, so what the reset logs is not reported.
        report["messages"] = messages;
        data.ResetDataForRestart();
    }
    // Bytes that are not valid UTF-8 are replaced; by default the dump would throw on them.
    fmt::print("{}\n", report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    return report.contains("refused") ? 1 : 0;
}

#include "platform/Platform.h"

#include "base/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct InstalledDevice {
    explicit InstalledDevice(Platform::Device installed)
        : device(std::move(installed)), settings(*device.files, device.dataFolder + "/settings.json"),
          secrets(*device.files, device.dataFolder + "/secrets.json"),
          reminders(*device.files, device.dataFolder + "/reminders.json"),
          careers(*device.files, device.dataFolder + "/careers.json")
    {}

    Platform::Device device;
    SettingsStore settings, secrets, reminders, careers;
};

std::unique_ptr<InstalledDevice> s_installed;

constexpr const char* kLockFile = "/touchline.lock";

/// The system drops a lock with the last descriptor, so it is released when the program ends, even when killed.
///
/// The folder itself is locked, which no one can delete or replace while it holds anything, and the lock file in it
/// as well, which is all that copies of the game from before locked.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder)
    {
        _folder = Take(folder, open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), folder);
        const std::string path = folder + kLockFile;
        int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (file < 0)
            file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        // A lock file that cannot be opened, such as a link to nowhere, leaves the folder's lock to do the work.
        try {
            _file = Take(folder, file, path);
        } catch (const Platform::FolderInUse&) {
            if (_folder >= 0)
                close(_folder);
            throw;
        }
        if (_folder < 0 && _file < 0)
            // A folder that cannot hold the lock cannot hold a save either, and saving says so.
            Log::Warning("The data folder {0} cannot be locked: {1}", folder, std::strerror(errno));
    }
    ~FolderLock()
    {
        for (const int descriptor : {_folder, _file}) {
            if (descriptor >= 0)
                close(descriptor);
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    /// The descriptor, locked; -1 when it could not be opened or locked. Throws when another program holds the lock.
    static int Take(const std::string& folder, int descriptor, const std::string& what)
    {
        if (descriptor < 0)
            return -1;
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            return descriptor;
        const bool taken = errno == EWOULDBLOCK;
        close(descriptor);
        if (taken)
            throw Platform::FolderInUse(folder);
        Log::Warning("{0} cannot be locked: {1}", what, std::strerror(errno));
        return -1;
    }

    int _folder = -1;
    int _file = -1;
};

std::unique_ptr<FolderLock> s_lock;

InstalledDevice& Installed()
{
    if (!s_installed)
        throw std::logic_error("No device has been installed");
    return *s_installed;
}

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path DefaultDataFolder()
{
    const fs::path xdg = Environment("XDG_DATA_HOME");
    return (xdg.is_absolute() ? xdg : fs::path(Environment("HOME")) / ".local/share") / "touchline";
}

/// From a name such as "pt_BR.UTF-8".
Platform::Locale EnvironmentLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string name = Environment(variable);
        name = name.substr(0, name.find_first_of(".@"));
        if (name == "C" || name == "POSIX")
            break;
        if (const size_t bar = name.find('_'); !name.empty())
            return {name.substr(0, bar), bar == name.npos ? "" : name.substr(bar + 1)};
    }
    return {"en", ""};
}

} // namespace

Platform::FolderInUse::FolderInUse(const std::string& inUse)
    : std::runtime_error("The data folder " + inUse + " is in use by another copy of the game"), folder(inUse)
{}

std::string Platform::DataFolderOf(const std::string& dataFolder)
{
    const fs::path folder = fs::absolute(dataFolder.empty() ? DefaultDataFolder() : fs::path(dataFolder));
    return (folder / "").lexically_normal().parent_path().string();
}

std::string Platform::ChosenLanguageIn(const std::string& dataFolder)
{
    try {
        const std::string text = DiskFileSystem().ReadText(DataFolderOf(dataFolder) + "/settings.json");
        const nlohmann::json language = nlohmann::json::parse(text).value("prefLanguage", nlohmann::json());
        return language.is_string() ? language.get<std::string>() : "";
    } catch (const std::exception&) {
        return "";
    }
}

namespace {

constexpr int kLargeBlock = 1 << 20;

} // namespace

Platform::Device Platform::RealDevice(const std::string& dataFolder)
{
    return {.files = std::make_shared<DiskFileSystem>(),
            .clock = std::make_shared<SystemClock>(),
            .dataFolder = DataFolderOf(dataFolder),
            .locale = EnvironmentLocale(),
            .exclusive = true};
}

void Platform::KeepLargeBlocksApart()
{
#if defined(__GLIBC__)
    // The heap would otherwise move its bound up to the largest block ever freed, and the files of a save in memory
    // and a season's new lists, which come and go, would leave holes in it that the program keeps for good. Its top
    // is given back only beyond two such blocks, so that the heap does not shrink and grow again day after day,
    // touching its memory afresh.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
#endif
}

void Platform::Install(Device device)
{
    device.files->CreateFolder(device.dataFolder);
    // A lock of this program on the same file would refuse this one.
    s_lock.reset();
    if (device.exclusive)
        s_lock = std::make_unique<FolderLock>(device.dataFolder);
    s_installed = std::make_unique<InstalledDevice>(std::move(device));
}

FileSystem& Platform::Files()
{
    return *Installed().device.files;
}

SettingsStore& Platform::Settings()
{
    return Installed().settings;
}

SettingsStore& Platform::SecretStore()
{
    return Installed().secrets;
}

SettingsStore& Platform::ReminderStore()
{
    return Installed().reminders;
}

SettingsStore& Platform::CareerStore()
{
    return Installed().careers;
}

const Clock& Platform::WallClock()
{
    return *Installed().device.clock;
}

const Platform::Locale& Platform::SystemLocale()
{
    return Installed().device.locale;
}

const std::string& Platform::DataFolder()
{
    return Installed().device.dataFolder;
}

const std::string& Platform::PackageFolder()
{
    static const std::string folder = fs::canonical("/proc/self/exe").parent_path().parent_path() / "share/touchline";
    return folder;
}

Bytes Platform::ReadPackagedFile(const std::string& name)
{
    return DiskFileSystem().Read(PackageFolder() + "/" + name);
}

std::vector<std::string> Platform::ListPackagedFiles(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(PackageFolder()) / folder, missing)) {
        if (entry.is_regular_file())
            names.push_back(folder + "/" + entry.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

std::string_view Platform::Version()
{
    return TOUCHLINE_VERSION;
}

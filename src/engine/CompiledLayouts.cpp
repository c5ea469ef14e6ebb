/*
 * Boils the state of a layout folder down to a 64-bit stamp, and picks the folder for its compiled
 * files by that stamp. A layout that is added, renamed or touched gives another stamp and so
 * another folder, while an unchanged set comes back to the one it had. Each call also clears out
 * what has gone unused under the base.
 */
#include "engine/CompiledLayouts.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

fs::path CompiledLayoutsFolder(const fs::path& layoutFolder, const fs::path& base)
{
    std::error_code error;
    uint64_t stamp = 0xcbf29ce484222325; // FNV-1a
    const auto mix = [&stamp](const void* bytes, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i)
            stamp = (stamp ^ static_cast<const unsigned char*>(bytes)[i]) * 0x100000001b3;
    };
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(layoutFolder, fs::directory_options::follow_directory_symlink, error), end;
         !error && it != end; it.increment(error))
        if (it->is_regular_file(error))
            files.push_back(it->path());
    // A directory walk has no specified order, and the stamp depends on the order in which things
    // are mixed in.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string name = file.lexically_relative(layoutFolder).generic_string();
        const auto size = static_cast<uint64_t>(fs::file_size(file, error));
        const auto time = static_cast<int64_t>(fs::last_write_time(file, error).time_since_epoch().count());
        // The null that ends the name is mixed in too, and marks where the name stops.
        mix(name.data(), name.size() + 1);
        mix(&size, sizeof size);
        mix(&time, sizeof time);
    }

    char name[24];
    std::snprintf(name, sizeof name, "set-%016llx", static_cast<unsigned long long>(stamp));
    const fs::path folder = base / name;
    fs::create_directories(folder, error);
    const auto now = fs::file_time_type::clock::now();
    // A folder that already exists would keep its old time, and the clearing below, when run for
    // another set, goes by that time.
    fs::last_write_time(folder, now, error);

    const auto dayAgo = now - std::chrono::hours(24);
    for (fs::directory_iterator it(base, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        const fs::path& other = it->path();
        const bool otherSet = other != folder && other.filename().string().starts_with("set-");
        const bool oldFile = it->is_regular_file(ignored) && other.extension() == ".qmlc";
        if ((otherSet || oldFile) && it->last_write_time(ignored) < dayAgo)
            fs::remove_all(other, ignored);
    }
    return folder;
}

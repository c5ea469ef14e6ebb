/*
 * Reads a JSON file into a map of ints, floats and strings, answers from that map, and writes it
 * back on `Save`. The constructor tries the main file first and then the spare. `_stored` mirrors
 * what was last read from or written to the main file, which lets `Save` skip a write when nothing
 * has changed.
 */
#include "platform/SettingsStore.h"

#include "base/Log.h"
#include "platform/FileSystem.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* kSpareSuffix = ".spare";
constexpr const char* kDamagedSuffix = ".damaged";
/// Far more than any device's settings: a larger file is damage, and is not read into memory.
constexpr size_t kLargestFile = 16 << 20;

// Throws when the text is not JSON, when its top is not an object, or when a value is a boolean, a
// list or an object; `Load` then counts the whole file as damaged. Nulls are dropped.
SettingsStore::Values Parse(const std::string& text)
{
    const nlohmann::json json = nlohmann::json::parse(text);
    SettingsStore::Values values;
    for (const auto& [key, value] : json.get_ref<const nlohmann::json::object_t&>()) {
        // Integers are tested first because `is_number` holds for them too: 3 comes back as an
        // int, 3.0 as a float.
        if (value.is_number_integer())
            values[key] = value.get<int>();
        else if (value.is_number())
            values[key] = value.get<float>();
        else if (!value.is_null())
            values[key] = value.get<std::string>();
    }
    return values;
}

std::string Print(const SettingsStore::Values& values)
{
    // Starts as an object, so that an empty store prints as {}, which `Parse` accepts, and not as
    // null, which it refuses.
    nlohmann::json json = nlohmann::json::object();
    for (const auto& entry : values)
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    // Text that is not valid UTF-8 has the bad bytes replaced, where the default handler would
    // throw.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class T>
T Get(const SettingsStore::Values& values, const std::string& key, const T& fallback)
{
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

} // namespace

SettingsStore::SettingsStore(FileSystem& files, std::string path) : _files(files), _path(std::move(path))
{
    if (Load(_path)) {
        _stored = _values;
        _wasFound = true;
    } else {
        // `_stored` stays empty here, so the next `Save` writes what came from the spare back to
        // the main file.
        _wasFound = Load(_path + kSpareSuffix);
    }
}

bool SettingsStore::Load(const std::string& path)
{
    if (!_files.Exists(path))
        return false;
    try {
        // `_values` is assigned only once parsing has succeeded, so a damaged file leaves nothing
        // half read behind.
        _values = Parse(_files.ReadText(path, kLargestFile));
        return true;
    } catch (const std::exception&) {
        // The parser's own words would quote the file, which may hold secrets.
        Log::Error("The settings file {0} is damaged and is set aside", path);
    }
    _wasDamaged = true;
    try {
        _files.Rename(path, path + kDamagedSuffix);
    } catch (const FileError& error) {
        Log::Error("It could not be moved: {0}", error.what());
    }
    return false;
}

std::string SettingsStore::GetSpareString(const std::string& key) const
{
    const std::string spare = _path + kSpareSuffix;
    try {
        return _files.Exists(spare) ? Get<std::string>(Parse(_files.ReadText(spare, kLargestFile)), key, {}) : "";
    } catch (const std::exception&) {
        return {};
    }
}

int SettingsStore::GetInt(const std::string& key, int fallback) const
{
    return Get(_values, key, fallback);
}

float SettingsStore::GetFloat(const std::string& key, float fallback) const
{
    return Get(_values, key, fallback);
}

std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const
{
    return Get(_values, key, fallback);
}

void SettingsStore::Save()
{
    if (_values == _stored)
        return;
    const std::string text = Print(_values);
    // The main file goes first. If this throws, `_stored` keeps the old values, so the next `Save`
    // tries again, and the spare has not been touched.
    _files.WriteText(_path, text);
    _stored = _values;
    try {
        _files.WriteText(_path + kSpareSuffix, text);
    } catch (const FileError& error) {
        Log::Warning("The spare settings file could not be written: {0}", error.what());
    }
}

bool SettingsStore::TrySave()
{
    try {
        Save();
        return true;
    } catch (const FileError& error) {
        Log::Error("The settings could not be saved: {0}", error.what());
        return false;
    }
}

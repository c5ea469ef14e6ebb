#pragma once

#include <map>
#include <string>
#include <variant>

class FileSystem;

/// The device's key-value store. Changes are kept in memory until `Save`.
///
/// It names the newest save of each slot, so it is kept twice: a damaged file is set aside and its spare takes over.
class SettingsStore {
public:
    using Values = std::map<std::string, std::variant<int, float, std::string>>;

    SettingsStore(FileSystem& files, std::string path);

    /// A key that is absent, or holds another kind of value, gives the fall-back.
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    bool HasKey(const std::string& key) const { return _values.contains(key); }
    /// The text that the spare file holds under the key, read afresh; empty when it holds none or cannot be read.
    std::string GetSpareString(const std::string& key) const;

    void SetInt(const std::string& key, int value) { _values[key] = value; }
    void SetFloat(const std::string& key, float value) { _values[key] = value; }
    void SetString(const std::string& key, std::string value) { _values[key] = std::move(value); }
    void DeleteKey(const std::string& key) { _values.erase(key); }

    /// Replaces the file atomically, or throws `FileError`.
    void Save();

    /// For a setting that play can go on without: a failure is only logged.
    bool TrySave();

    /// To take back changes whose `Save` failed.
    const Values& Snapshot() const { return _values; }
    void Restore(Values values) { _values = std::move(values); }

    /// Whether a damaged file was found at the start.
    bool WasDamaged() const { return _wasDamaged; }
    /// Whether the file or its spare could be read at the start. Neither is there on a device's first start, or once
    /// both are lost.
    bool WasFound() const { return _wasFound; }

private:
    bool Load(const std::string& path);

    FileSystem& _files;
    std::string _path;
    Values _values;
    Values _stored;
    bool _wasDamaged = false;
    bool _wasFound = false;
};

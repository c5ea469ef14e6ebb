#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// What one save wrote into its folder: the length and digest of every file, the number of the save, which grows
/// from save to save, and the career that it is of. It is written last, once every other file is flushed, so a folder
/// whose files do not all match it holds no whole save. A folder without one was saved before there were manifests,
/// and one without a career before careers were named.
class SaveManifest {
public:
    static constexpr std::string_view kFileName = "SaveManifest.json";
    /// Far more than a manifest of the nine files.
    static constexpr size_t kLargestFile = 1 << 20;

    explicit SaveManifest(int64_t number, std::string career = {}) : _number(number), _career(std::move(career)) {}

    int64_t Number() const { return _number; }
    /// Empty for a save made before careers were named.
    const std::string& Career() const { return _career; }
    /// The length that the save wrote under that name, none for a file that it did not write.
    std::optional<size_t> Length(std::string_view fileName) const;

    /// Records a file as its bytes are written.
    void Add(std::string_view fileName, ByteSpan bytes);
    /// Records a file whose digest was worked out already.
    void Add(std::string_view fileName, size_t length, std::string digest);
    /// Whether the save wrote that file. One it did not write was never part of it, as the fixtures of a slot saved
    /// before there were any.
    bool Lists(std::string_view fileName) const { return _files.contains(std::string(fileName)); }
    /// Throws `ReadError` unless the bytes are those that the save wrote under that name.
    void Check(const std::string& folder, std::string_view fileName, ByteSpan bytes) const;
    /// Throws `ReadError` unless a file is there exactly when the save wrote it.
    void CheckPresence(const std::string& folder, std::string_view fileName, bool present) const;

    /// Reads and checks every file that it lists; false at the first that does not match. Never throws.
    bool MatchesFolder(const std::string& folder) const;

    void Write(const std::string& folder) const;
    /// The manifest of a folder, none when it has none. A damaged one throws `ReadError`.
    static std::optional<SaveManifest> Read(const std::string& folder);

private:
    struct Entry {
        size_t length = 0;
        std::string digest;
    };

    std::string Text() const;

    int64_t _number;
    std::string _career;
    std::map<std::string, Entry, std::less<>> _files;
};

/*
 * Builds, stores and verifies the list of files that make up one save. During a save, Add collects
 * a length and digest for each file, and Write turns them into JSON, adds a digest of that JSON
 * and stores the result. Read goes the other way and rejects text that fails its digest or would
 * not be written back byte for byte. Check, CheckPresence and MatchesFolder then compare a
 * folder's files with the entries. Write and Read share a small cache for each thread, which
 * spares parsing text already seen.
 */
#include "game/core/SaveManifest.h"

#include "base/Checksum.h"
#include "platform/Platform.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Json = nlohmann::json;

/// The manifest's own digest covers the rest of it, so that a changed length or number is seen too.
constexpr const char* kCheckKey = "check";

/// The texts of the manifests last written or read, with what they hold: the same text always reads as the same
/// manifest, and a save reads both of its slot's.
thread_local std::array<std::pair<std::string, std::optional<SaveManifest>>, 2> t_known;

// Compares the whole text, so a manifest changed on disk is not mistaken for the remembered one.
// An unused place holds no manifest and so counts as not known.
std::optional<SaveManifest> Known(std::string_view text)
{
    for (const auto& [known, manifest] : t_known) {
        if (known == text)
            return manifest;
    }
    return std::nullopt;
}

// The rotation brings the older entry to the front, where it is overwritten: after A, B and C, the
// pair holds C and B.
void Remember(std::string text, const SaveManifest& manifest)
{
    std::ranges::rotate(t_known, t_known.end() - 1);
    t_known.front() = {std::move(text), manifest};
}

} // namespace

void SaveManifest::Add(std::string_view fileName, ByteSpan bytes)
{
    Add(fileName, bytes.size(), Checksum::Of(AsText(bytes)));
}

// A name added twice keeps only its last length and digest.
void SaveManifest::Add(std::string_view fileName, size_t length, std::string digest)
{
    _files[std::string(fileName)] = {length, std::move(digest)};
}

// Lengths are compared first, which spares the digest and gives a more exact message. With 100
// bytes recorded, 99 are cut short, 101 are too long, and only 100 get as far as the digest.
void SaveManifest::Check(const std::string& folder, std::string_view fileName, ByteSpan bytes) const
{
    const auto entry = _files.find(fileName);
    const std::string path = folder + std::string(fileName);
    if (entry == _files.end())
        throw ReadError(path + " is not part of the save in its folder");
    if (bytes.size() < entry->second.length)
        throw ReadError(path + " is cut short");
    if (bytes.size() > entry->second.length)
        throw ReadError(path + " is longer than it was saved");
    if (!Checksum::Matches(AsText(bytes), entry->second.digest))
        throw ReadError(path + " has changed since it was saved, or belongs to another save");
}

void SaveManifest::CheckPresence(const std::string& folder, std::string_view fileName, bool present) const
{
    if (present && !Lists(fileName))
        throw ReadError(folder + std::string(fileName) + " is not part of the save in its folder");
    if (!present && Lists(fileName))
        throw ReadError(folder + std::string(fileName) + " is missing");
}

std::optional<size_t> SaveManifest::Length(std::string_view fileName) const
{
    const auto entry = _files.find(fileName);
    return entry == _files.end() ? std::nullopt : std::optional(entry->second.length);
}

// A manifest that lists no files matches any folder.
bool SaveManifest::MatchesFolder(const std::string& folder) const
{
    try {
        for (const auto& [fileName, entry] : _files)
            Check(folder, fileName, Platform::Files().Read(folder + fileName, entry.length));
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// The manifest's digest is taken over this text, so the same contents must always give the same
// text, both when writing and when reading back. An empty career is left out altogether.
std::string SaveManifest::Text() const
{
    Json files = Json::object();
    for (const auto& [fileName, entry] : _files)
        files[fileName] = {{"length", entry.length}, {"digest", entry.digest}};
    Json json = {{"save", _number}, {"files", std::move(files)}};
    if (!_career.empty())
        json["career"] = _career;
    return json.dump();
}

void SaveManifest::Write(const std::string& folder) const
{
    // The parser writes an object's members in the order of their names, wherever the check falls among them.
    const std::string text = Text();
    Json json = Json::parse(text);
    json[kCheckKey] = Checksum::Of(text);
    std::string written = json.dump();
    Platform::Files().WriteText(folder + std::string(kFileName), written);
    // Remembered only once WriteText has returned, so a write that throws leaves no entry behind.
    Remember(std::move(written), *this);
}

std::optional<SaveManifest> SaveManifest::Read(const std::string& folder)
{
    const std::string path = folder + std::string(kFileName);
    if (!Platform::Files().Exists(path))
        return std::nullopt;
    std::string text;
    try {
        text = Platform::Files().ReadText(path, kLargestFile);
    } catch (const FileTooLarge&) {
        throw ReadError(path + " is damaged");
    }
    if (std::optional<SaveManifest> known = Known(text))
        return known;
    try {
        Json json = Json::parse(text);
        const std::string check = json.at(kCheckKey).get<std::string>();
        SaveManifest manifest(json.at("save").get<int64_t>(), json.value("career", std::string()));
        for (const auto& [fileName, entry] : json.at("files").items())
            manifest._files[fileName] = {entry.at("length").get<size_t>(), entry.at("digest").get<std::string>()};
        // Written as the parser gives it back, so that not even a byte outside the values can change unseen.
        if (!Checksum::Matches(manifest.Text(), check) || json.dump() != text)
            throw ReadError("it is not as it was written");
        Remember(std::move(text), manifest);
        return manifest;
    } catch (const std::exception&) {
        // The error thrown just above lands here too, as do parse errors and missing members, so
        // callers see a single kind of failure that names the path.
        throw ReadError(path + " is damaged");
    }
}

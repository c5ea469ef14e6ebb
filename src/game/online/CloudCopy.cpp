// The cloud copy is a save's nine files and the keys that describe them. The keys name the digest of the files, so
// that the copy on show is always the one whose files are there: an upload that breaks off leaves the last whole one.

#include "game/online/CloudDataManager.h"

#include "base/DebugLog.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Secrets.h"
#include "base/Strings.h"
#include "game/core/DataManager.h"
#include "platform/Platform.h"

#include <nlohmann/json.hpp>

using enum ServiceError::Code;
using Data = OnlineService::Data;
using Names = OnlineService::Names;
using Stored = std::map<std::string, OnlineService::RemoteFile>;

namespace {

const Names fileList = {"UserBinary.zef",      "StaffBinary.zef",    "ClubsBinary.zef",
                        "PlayerBinary.zef",    "FixturesBinary.zef", "StaffTransfers.txt",
                        "PlayerTransfers.txt", "Mailbox.txt",        "TickerMessage.txt"};

/// The first four are those that a load cannot do without.
bool IsEssential(const std::string& name)
{
    return IndexOf(fileList, name) < 4;
}

std::string DownloadFolder()
{
    return Platform::DataFolder() + "/download/";
}

/// In tenths of a microsecond since year 1.
std::string TicksNow()
{
    constexpr int64_t kTicksPerSecond = 10'000'000;
    constexpr int64_t kSecondsBefore1970 = 62'135'596'800;
    return std::to_string((kSecondsBefore1970 + Platform::WallClock().Now().time_since_epoch().count()) *
                          kTicksPerSecond);
}

/// Of the save's files, as the service lists those that it holds.
constexpr const char* kDigestKey = "saveDigest";
/// The keys of an upload under way, which become the copy's own if its files arrive and its last update does not.
constexpr const char* kNextCopyKey = "nextCopy";
/// The keys that describe a whole copy.
constexpr const char* kDescriptionKeys[] = {
    "saveDate", "club", "gameDate", "saveVersion", "saveSlot", "integrityCheck1", "integrityCheck2", kDigestKey};

std::string DigestOfFiles(const std::map<std::string, std::string>& digests)
{
    std::string list;
    for (const std::string& name : fileList) {
        if (digests.contains(name))
            list += name + ":" + digests.at(name) + "\n";
    }
    return Secrets::Digest(list);
}

std::string DigestOf(const Stored& stored)
{
    std::map<std::string, std::string> digests;
    for (const auto& [name, file] : stored)
        digests[name] = file.digest;
    return DigestOfFiles(digests);
}

std::string DigestOf(const std::vector<CloudDataManager::Upload>& files)
{
    std::map<std::string, std::string> digests;
    for (const CloudDataManager::Upload& file : files) {
        if (file.bytes)
            digests[file.name] = Secrets::Digest(*file.bytes);
    }
    return DigestOfFiles(digests);
}

/// A career out of work has no club, so that key alone may be empty.
bool IsComplete(Data keys)
{
    const auto filled = [&](const char* key) { return !keys[key].empty(); };
    return keys.contains("club") && keys["integrityCheck1"] == keys["integrityCheck2"] &&
           std::ranges::all_of(std::array{"saveDate", "gameDate", "saveVersion", "saveSlot", "integrityCheck1"},
                               filled);
}

std::vector<CloudDataManager::Upload> ReadNewestSave(const SaveSlot& slot)
{
    std::vector<CloudDataManager::Upload> files;
    for (const std::string& name : fileList) {
        const std::string path = slot.Folder(slot.NewestFolder()) + name;
        try {
            files.push_back({name});
            if (IsEssential(name) || Platform::Files().Exists(path))
                files.back().bytes = Platform::Files().ReadText(path, SaveFile::kLargestFile);
        } catch (const FileError& error) {
            throw ServiceError(NothingToSend, error.what());
        }
    }
    return files;
}

void StoreDownload(const std::map<std::string, std::string>& files)
{
    try {
        Platform::Files().Remove(DownloadFolder());
        Platform::Files().CreateFolder(DownloadFolder());
        for (const auto& [name, bytes] : files)
            Platform::Files().WriteText(DownloadFolder() + name, bytes);
    } catch (const FileError& error) {
        throw ServiceError(Internal, error.what());
    }
}

/// The keys that describe the files that are there, if any do. A copy from before digests were kept has none.
std::optional<Data> DescriptionOf(const Data& keys, const Stored& stored)
{
    if (!keys.contains(kDigestKey) || keys.at(kDigestKey) == DigestOf(stored))
        return keys;
    if (!keys.contains(kNextCopyKey))
        return std::nullopt;
    try {
        const Data next = nlohmann::json::parse(keys.at(kNextCopyKey)).get<Data>();
        if (next.contains(kDigestKey) && next.at(kDigestKey) == DigestOf(stored))
            return next;
    } catch (const nlohmann::json::exception&) {
    }
    return std::nullopt;
}

} // namespace

Routine CloudDataManager::FindCloudSave(std::optional<CloudSave>* copy, Stored* stored)
{
    copy->reset();
    Data keys;
    co_await _service.GetUserData(&keys);
    Log::Debug("Got user data:");
    co_await _service.GetFiles(_entity, stored);
    if (std::optional<Data> described = DescriptionOf(keys, *stored); described && IsComplete(*described)) {
        Data& shown = *described;
        *copy = CloudSave{shown["saveDate"], shown["club"], shown["gameDate"],
                          ParseInt(shown["saveVersion"]).value_or(0), ParseInt(shown["saveSlot"]).value_or(0)};
    }
}

Routine CloudDataManager::DoesCloudSaveExist(std::optional<CloudSave>* copy)
{
    Stored stored;
    co_await FindCloudSave(copy, &stored);
}

Routine CloudDataManager::UploadSaveFilesToCloud(int saveSlot)
{
    const SaveSlot slot(saveSlot);
    const std::string lastUploadTime = TicksNow();
    std::vector<Upload> files = ReadNewestSave(slot);
    Data closing = {{"saveDate", Platform::WallClock().Today().ToShortString()},
                    {"club", Platform::Settings().GetString(slot.ClubKey())},
                    {"gameDate", Platform::Settings().GetString(slot.GameDateKey())},
                    {"saveVersion", std::to_string(slot.Version())},
                    {"saveSlot", std::to_string(saveSlot)},
                    {"integrityCheck1", lastUploadTime},
                    {"integrityCheck2", lastUploadTime},
                    {kDigestKey, DigestOf(files)}};
    // The copy on show keeps its keys until the new files are all there. They are those of the files that the
    // service holds, which may be the upload before, if its files all arrived but its last update did not: the keys
    // of that upload move up before this one's take their place.
    Data keys;
    Stored stored;
    co_await _service.GetUserData(&keys);
    co_await _service.GetFiles(_entity, &stored);
    Data opening;
    if (const std::optional<Data> shown = DescriptionOf(keys, stored); shown && shown != keys) {
        for (const char* key : kDescriptionKeys)
            opening[key] = shown->contains(key) ? shown->at(key) : "";
    }
    opening[kNextCopyKey] = nlohmann::json(closing).dump();
    closing[kNextCopyKey] = "";
    co_await UploadFiles(std::move(files), opening, closing);
}

Routine CloudDataManager::UploadFiles(std::vector<Upload> files, Data before, Data after)
{
    Names names, addresses;
    for (const Upload& file : files)
        names.push_back(file.name);
    co_await BeginUploads(names, &addresses);

    std::exception_ptr failure;
    try {
        if (!before.empty())
            co_await _service.UpdateUserData(before);
        for (size_t i = 0; i < files.size(); ++i) {
            if (files[i].bytes)
                co_await _service.Put(addresses[i], std::move(*files[i].bytes));
        }
        co_await _service.FinalizeFileUploads(_entity, names);
    } catch (const ServiceError&) {
        failure = std::current_exception();
    }
    if (failure) {
        co_await AbortUploadsOnError(names);
        std::rethrow_exception(failure);
    }
    co_await _service.UpdateUserData(after);
}

/// An upload that once broke off blocks the next. It is cleared away, so that the player's next try succeeds.
Routine CloudDataManager::BeginUploads(Names names, Names* addresses)
{
    std::exception_ptr blocked;
    try {
        co_await _service.InitiateFileUploads(_entity, names, addresses);
    } catch (const ServiceError& error) {
        if (error.code != FileOperationPending)
            throw;
        blocked = std::current_exception();
    }
    if (blocked) {
        co_await AbortUploadsOnError(names);
        std::rethrow_exception(blocked);
    }
}

Routine CloudDataManager::AbortUploadsOnError(Names names)
{
    try {
        co_await _service.AbortFileUploads(_entity, names);
    } catch (const ServiceError& error) {
        Log::Warning("The upload could not be aborted: {0}", error.what());
    }
}

Routine CloudDataManager::LoadCloudSave(int saveSlot)
{
    std::optional<CloudSave> copy;
    Stored stored;
    co_await FindCloudSave(&copy, &stored);
    if (!copy)
        throw ServiceError(NothingToSend, "There is no whole cloud copy");
    std::map<std::string, std::string> files;
    for (const std::string& name : fileList) {
        if (stored.contains(name))
            co_await _service.Get(stored[name], &files[name]);
        else if (IsEssential(name))
            throw ServiceError(NothingToSend, "The cloud copy lacks " + name);
    }
    StoreDownload(files);
    DataManager::Instance().LoadCopy(DownloadFolder(), saveSlot);
}

Routine CloudDataManager::FireBaseDeleteGameSaveFiles()
{
    Data emptied;
    for (const char* key : {"saveDate", "club", "gameDate", "saveVersion", "integrityCheck1", "integrityCheck2",
                            kDigestKey, kNextCopyKey})
        emptied[key] = "";
    co_await _service.UpdateUserData(emptied);
    co_await _service.DeleteFiles(_entity, fileList);
}

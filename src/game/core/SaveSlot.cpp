#include "game/core/SaveSlot.h"

#include "base/Log.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/RecordFile.h"
#include "game/core/SaveManifest.h"
#include "platform/Platform.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

constexpr std::string_view kLastFileOfASave = "TickerMessage.txt";

/// The key does not name the data folder, which may move.
std::string LengthKey(const std::string& path)
{
    const std::string& dataFolder = Platform::DataFolder();
    return "Length" + (path.starts_with(dataFolder) ? path.substr(dataFolder.size()) : path);
}

} // namespace

std::string SaveSlot::Folder(int folder) const
{
    const std::string primary = Platform::DataFolder() + "/" + std::to_string(_number);
    return folder == 1 ? primary + "/" : primary + "_" + std::to_string(folder) + "/";
}

int SaveSlot::NewestFolder() const
{
    return Platform::Settings().GetInt(NumberedKey("LastSave"), 1);
}

void SaveSlot::SetNewestFolder(int folder) const
{
    Platform::Settings().SetInt(NumberedKey("LastSave"), folder);
}

bool SaveSlot::HoldsCareer(int folder) const
{
    return Platform::Files().Exists(Folder(folder).append(SaveFile::kUser));
}

bool SaveSlot::IsTaken() const
{
    return IsValid() && Platform::Settings().HasKey(GameDateKey());
}

int SaveSlot::Version() const
{
    return Platform::Settings().GetInt(NumberedKey("SaveVersion"), kVersion);
}

void SaveSlot::Describe(const std::string& clubName, const std::string& gameDate) const
{
    if (!IsValid())
        return;
    SettingsStore& settings = Platform::Settings();
    settings.SetString(ClubKey(), clubName);
    settings.SetString(GameDateKey(), gameDate);
    settings.SetInt(NumberedKey("SaveVersion"), kVersion);
}

void SaveSlot::Wipe() const
{
    if (!IsValid())
        return;
    for (const std::string& key : {ClubKey(), GameDateKey(), NumberedKey("SaveVersion"), LastLogOnKey()})
        Platform::Settings().DeleteKey(key);
    // Both folders go: a wiped career left in the other one would come back through the fall-back to the older
    // folder or through the keys rebuilt from the folders.
    for (const int folder : {1, 2}) {
        try {
            Platform::Files().Remove(Folder(folder));
        } catch (const FileError& error) {
            Log::Error(error.what());
        }
    }
}

void SaveSlot::RestoreKeysFromFolders() const
{
    // Lengths from a spare copy of the settings may be those of earlier saves.
    for (const int folder : {1, 2}) {
        for (const std::string_view file : SaveFile::kRecordFiles)
            Platform::Settings().DeleteKey(LengthKey(Folder(folder).append(file)));
    }
    if (IsTaken())
        return;
    // A whole save with a manifest comes first, then one from before manifests, then a damaged one, so that a slot
    // that holds anything is never shown as empty and written over.
    using Standing = std::tuple<int, int64_t, std::chrono::system_clock::time_point>;
    const auto standing = [this](int folder) -> Standing {
        try {
            if (const auto manifest = SaveManifest::Read(Folder(folder))) {
                if (manifest->MatchesFolder(Folder(folder))) {
                    RecordSaveNumber(folder, manifest->Number());
                    return {3, manifest->Number(), {}};
                }
                return {1, 0, {}};
            }
        } catch (const ReadError&) {
            return {1, 0, {}};
        } catch (const FileError&) {
            return {1, 0, {}};
        }
        if (const auto finished = Platform::Files().LastWriteTime(Folder(folder).append(kLastFileOfASave)))
            return {2, 0, *finished};
        return {HoldsCareer(folder) ? 1 : 0, 0, {}};
    };
    const Standing first = standing(1), second = standing(2);
    const int newest = first >= second ? 1 : 2;
    if (std::get<0>(std::max(first, second)) == 0)
        return;
    SetNewestFolder(newest);
    DescribeFromFolder(newest);
}

int64_t SaveSlot::NextSaveNumber() const
{
    int64_t highest = 0;
    for (const int folder : {1, 2}) {
        highest = std::max<int64_t>(highest, Platform::Settings().GetInt(SaveNumberKey(folder)));
        try {
            if (const auto manifest = SaveManifest::Read(Folder(folder)))
                highest = std::max(highest, manifest->Number());
        } catch (const std::runtime_error&) {
            // A damaged manifest has no say in the numbering: its folder is the one about to be written.
        }
    }
    return highest + 1;
}

void SaveSlot::RecordSaveNumber(int folder, int64_t number) const
{
    Platform::Settings().SetInt(SaveNumberKey(folder), static_cast<int>(number));
}

std::optional<int64_t> SaveSlot::RecordedSaveNumber(const std::string& path) const
{
    for (const int folder : {1, 2}) {
        if (IsValid() && path == Folder(folder) && Platform::Settings().HasKey(SaveNumberKey(folder)))
            return Platform::Settings().GetInt(SaveNumberKey(folder));
    }
    return std::nullopt;
}

void SaveSlot::DescribeFromFolder(int folder) const
{
    std::string clubName, gameDate;
    try {
        ZEFUser user;
        Deserialize(user, Platform::Files().Read(Folder(folder).append(SaveFile::kUser)));
        gameDate = user._gameDate.ToShortString();
        for (const auto& club : ReadRecords<Club>(Platform::Files().Read(Folder(folder).append(SaveFile::kClubs)))) {
            if (club->_clubID == user._club)
                clubName = club->_clubName;
        }
    } catch (const std::runtime_error& error) {
        // The slot is still shown as taken: loading it tries the other folder.
        Log::Error(error.what());
    }
    Describe(clubName, gameDate);
}

void SaveSlot::RememberLength(const std::string& path, std::size_t length)
{
    Platform::Settings().SetInt(LengthKey(path), static_cast<int>(length));
}

bool SaveSlot::IsCutShort(const std::string& path, std::size_t length)
{
    return std::cmp_less(length, Platform::Settings().GetInt(LengthKey(path)));
}

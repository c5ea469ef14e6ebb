// Saving a career into the older folder of its slot.

#include "game/core/DataManager.h"

#include "base/Log.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/LeftMatchMark.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/BackupKey.h"
#include "game/core/Player.h"
#include "game/core/RecordFile.h"
#include "game/core/Staff.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/market/TransferMarket.h"
#include "platform/Platform.h"
#include "text/Localization.h"

void DataManager::SaveGame()
{
    const SaveSlot slot(currentSaveSlot);
    const int folder = slot.OlderFolder();
    SettingsStore& settings = Platform::Settings();
    SettingsStore::Values settingsBefore = settings.Snapshot();
    std::string folderPath = slot.Folder(folder);
    folderPath.pop_back();
    _fileInPlaceOfFolder.clear();
    try {
        // It is the player's, and is left where it is.
        if (Platform::Files().Exists(folderPath) && !Platform::Files().IsFolder(folderPath)) {
            _fileInPlaceOfFolder = folderPath;
            throw FileError("A file stands where the save folder " + folderPath + " belongs");
        }
        User().lastSaveDate = Today().ToLongString();
        GlobalFilePath = slot.Folder(folder);
        const int64_t saveNumber = slot.NextSaveNumber();
        WriteFolder(saveNumber);
        slot.RecordSaveNumber(folder, saveNumber);

        slot.Describe(MyClub() ? MyClub()->_clubName : "", Today().ToShortString());
        BackupKey::DeleteBackups();
        slot.SetNewestFolder(folder);
        settings.Save();
    } catch (const std::exception& error) {
        settings.Restore(std::move(settingsBefore));
        Log::Error("Save Failed");
        throw std::runtime_error(std::string("Game save failed due to: ") + error.what());
    }
    LeftMatchMark::ClearForcedLoss();
}

std::string DataManager::SaveFailureAdvice() const
{
    return _fileInPlaceOfFolder.empty() ? Localization::Text("Notice.SaveFailedAdvice")
                                        : Localization::Format("Notice.NotAFolder", _fileInPlaceOfFolder);
}

void DataManager::WriteFolder(int64_t saveNumber)
{
    // Starting from an empty folder, a save that breaks off cannot pass for a whole one made of two.
    Platform::Files().Remove(GlobalFilePath);
    Platform::Files().CreateFolder(GlobalFilePath);

    // Each file is flushed before the next is begun, so the manifest, written last, vouches only for stored bytes.
    _manifest = std::make_unique<SaveManifest>(saveNumber);
    try {
        WriteRecordFile(SaveFile::kPlayers, RecordsOf(Players).Data());
        WriteRecordFile(SaveFile::kClubs, RecordsOf(Clubs).Data());
        WriteRecordFile(SaveFile::kStaff, RecordsOf(Staff).Data());
        WriteRecordFile(SaveFile::kFixtures, FixtureManager::Records().Data());
        WriteRecordFile(SaveFile::kUser, Serialize(User()));
        StaffTransferMarket::Save();
        TransferMarket::Save();
        MailManager::Save();
        TickerTapeList::Save();
        _manifest->Write(GlobalFilePath);
    } catch (...) {
        _manifest.reset();
        throw;
    }
    _manifest.reset();
}

void DataManager::WriteRecordFile(std::string_view fileName, ByteSpan bytes) const
{
    const std::string path = GlobalFilePath + std::string(fileName);
    Platform::Files().Write(path, bytes);
    SaveSlot::RememberLength(path, bytes.size());
    if (_manifest)
        _manifest->Add(fileName, bytes);
}

bool DataManager::FileExists(std::string_view fileName) const
{
    const bool present = Platform::Files().Exists(GlobalFilePath + std::string(fileName));
    if (_manifest)
        _manifest->CheckPresence(GlobalFilePath, fileName, present);
    return present;
}

std::string DataManager::ReadTextFile(std::string_view fileName) const
{
    const Bytes bytes = Platform::Files().Read(GlobalFilePath + std::string(fileName));
    CheckFile(fileName, bytes);
    return std::string(AsText(bytes));
}

/// A side file that cannot be written fails the whole save: the folder would otherwise become the newest with the
/// side file of an older save in it, or none.
void DataManager::WriteDataFile(std::string_view fileName, std::string_view text) const
{
    try {
        Platform::Files().WriteText(GlobalFilePath + std::string(fileName), text);
        if (_manifest)
            _manifest->Add(fileName, AsBytes(text));
    } catch (const FileError& error) {
        Log::Error("An error occurred writing the file : {0}, Error : {1}", fileName, error.what());
        throw;
    }
}

// Saving a career into the older folder of its slot.

#include "game/core/DataManager.h"

#include "base/JsonIo.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Secrets.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/LeftMatchMark.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/BackupKey.h"
#include "game/core/Player.h"
#include "game/core/RecordFile.h"
#include "game/core/SaveWriter.h"
#include "game/core/Staff.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/rewards/RewardsList.h"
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
    // The day goes into the save itself, so it is set before writing and taken back if the save fails: the options
    // must not say the career was saved on a day it was not.
    const std::string lastSavedBefore = User().lastSaveDate;
    try {
        // It is the player's, and is left where it is.
        if (Platform::Files().Exists(folderPath) && !Platform::Files().IsFolder(folderPath)) {
            _fileInPlaceOfFolder = folderPath;
            throw FileError("A file stands where the save folder " + folderPath + " belongs");
        }
        User().lastSaveDate = Today().ToLongString();
        GlobalFilePath = slot.Folder(folder);
        const int64_t saveNumber = slot.NextSaveNumber();
        if (_career.empty())
            _career = MakeCareerId();
        WriteFolder(saveNumber);
        slot.RecordSaveNumber(folder, saveNumber);
        slot.RecordCareer(_career, saveNumber);

        slot.Describe(MyClub() ? MyClub()->_clubName : "", Today().ToShortString(),
                      MyClub() ? SaveSlot::CrestOf(*MyClub(), User()) : "");
        BackupKey::DeleteBackups();
        slot.SetNewestFolder(folder);
        settings.Save();
    } catch (const std::exception& error) {
        settings.Restore(std::move(settingsBefore));
        User().lastSaveDate = lastSavedBefore;
        Log::Error("Save Failed, slot {0}, {1}", currentSaveSlot, Today().ToLongString());
        throw std::runtime_error(std::string("Game save failed due to: ") + error.what());
    }
    Log::Info("Saved slot {0}: {1}, {2}", currentSaveSlot, MyClub() ? MyClub()->_clubName : "no club",
              Today().ToLongString());
    LeftMatchMark::ClearForcedLoss();
}

std::string DataManager::MakeCareerId() const
{
    // From a copy of the game's source, so that the career's chances do not change, and the same seed and the same
    // play still give the same save.
    RandomSource chance = Random::source;
    std::string drawn;
    for (int i = 0; i < 4; ++i)
        drawn += std::to_string(chance.Bits()) + ":";
    drawn +=
        std::to_string(Platform::WallClock().Now().time_since_epoch().count()) + ":" + std::to_string(currentSaveSlot);
    return Secrets::Digest(drawn).substr(0, 32);
}

std::string DataManager::SaveFailureAdvice() const
{
    return _fileInPlaceOfFolder.empty() ? Localization::Text("Notice.SaveFailedAdvice")
                                        : Localization::Format("Notice.NotAFolder", _fileInPlaceOfFolder);
}

void DataManager::WriteFolder(int64_t saveNumber)
{
    // The folder is emptied and each file stored and digested on the writer's threads while the next is made. The
    // manifest, written once they all are flushed, vouches only for stored bytes.
    _manifest = std::make_unique<SaveManifest>(saveNumber, _career);
    try {
        _saveWriter = std::make_unique<SaveWriter>(GlobalFilePath);
        // Storage in memory has the emptied folder's memory to lend; a disk's writers keep their own.
        for (size_t file = 0; file < _recordFiles.size(); ++file)
            Platform::Files().Lend(_recordFiles[file], _recordLengths[file]);
        WriteRecordsInto(_recordFiles[0], Players);
        WriteRecordFile(0);
        // A club's books lie apart from it.
        WriteRecordsInto(_recordFiles[1], Clubs, [](const Club& club) {
            const char* const books = reinterpret_cast<const char*>(&club.Finances());
            for (size_t line = 0; line < sizeof(FinanceController); line += 64)
                __builtin_prefetch(books + line);
        });
        WriteRecordFile(1);
        WriteRecordsInto(_recordFiles[2], Staff);
        WriteRecordFile(2);
        FixtureManager::WriteRecordsInto(_recordFiles[3]);
        WriteRecordFile(3);
        _recordFiles[4].Clear();
        RecordIo io(_recordFiles[4]);
        User().Fields(io);
        WriteRecordFile(4);
        StaffTransferMarket::Save();
        TransferMarket::Save();
        MailManager::Save();
        RewardsList::Save();
        TickerTapeList::Save();
        _saveWriter->Finish(*_manifest);
        _saveWriter.reset();
        // The buffers are kept, so that the next save need not grow them again and touch memory afresh.
        _manifest->Write(GlobalFilePath);
    } catch (...) {
        _saveWriter.reset();
        _manifest.reset();
        throw;
    }
    _manifest.reset();
}

void DataManager::WriteRecordFile(size_t file)
{
    const std::string_view fileName = SaveFile::kRecordFiles[file];
    _recordLengths[file] = _recordFiles[file].Data().size();
    SaveSlot::RememberLength(GlobalFilePath + std::string(fileName), _recordLengths[file]);
    _saveWriter->Add(fileName, _recordFiles[file]);
}

bool DataManager::FileExists(std::string_view fileName) const
{
    const std::string path = GlobalFilePath + std::string(fileName);
    const bool present = Platform::Files().Exists(path);
    if (_manifest)
        _manifest->CheckPresence(GlobalFilePath, fileName, present);
    else if (!present && _strictFolder && IsNeverLeftOut(fileName))
        throw ReadError(path + " is missing");
    return present;
}

bool DataManager::IsNeverLeftOut(std::string_view fileName) const
{
    if (fileName == SaveFile::kMailbox)
        return true;
    // Only a save from before there were fixtures lacks them, and the settings noted the lengths of its other files.
    return fileName == SaveFile::kFixtures &&
           !(SaveSlot::IsRemembered(GlobalFilePath + std::string(SaveFile::kUser)) &&
             !SaveSlot::IsRemembered(GlobalFilePath + std::string(SaveFile::kFixtures)));
}

std::string DataManager::ReadTextFile(std::string_view fileName) const
{
    const FileBytes file = ReadSaveFile(fileName);
    CheckFile(fileName, file.bytes);
    return std::string(AsText(file.bytes));
}

/// A side file that cannot be written fails the whole save: the folder would otherwise become the newest with the
/// side file of an older save in it, or none.
void DataManager::WriteDataFile(std::string_view fileName, std::string text) const
{
    if (_saveWriter) {
        if (!Platform::Files().WaitsForStorage()) {
            // Stored and digested before `Add` returns: the text's memory serves the next save's.
            _saveWriter->Add(fileName, AsBytes(text), nullptr, true);
            return JsonIo::GiveBack(std::move(text));
        }
        const auto kept = std::make_shared<const std::string>(std::move(text));
        return _saveWriter->Add(fileName, AsBytes(*kept), kept, true);
    }
    try {
        Platform::Files().WriteText(GlobalFilePath + std::string(fileName), text);
        if (_manifest)
            _manifest->Add(fileName, AsBytes(text));
    } catch (const FileError& error) {
        Log::Error("An error occurred writing the file : {0}, Error : {1}", fileName, error.what());
        throw;
    }
}

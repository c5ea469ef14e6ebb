// From the first frame to the load of a slot.

#include "game/core/DataManager.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "game/Presenter.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionHistoryManager.h"
#include "game/core/Player.h"
#include "game/core/RecordFile.h"
#include "game/core/Staff.h"
#include "platform/Platform.h"
#include "text/Localization.h"

namespace {

// The key's presence matters as much as its value: while it is absent, UpdateStartup keeps asking
// for an orientation and starts no login.
constexpr const char* kOrientationKey = "Orientation"; // 0 landscape, 1 portrait.
constexpr const char* kFilesCopiedKey = "Binaryfilescopied";
constexpr float kSplashSeconds = 0.5f;

std::string_view LanguageOfDevice()
{
    // English is settled before the list is searched, because it has two variants: no region or GB
    // gives en-GB, and a region such as AU gives en-US. Other languages take the first listed code
    // with the same two opening letters, so the order of kLanguages decides between variants.
    const Platform::Locale& locale = Platform::SystemLocale();
    if (locale.language == "en")
        return locale.region.empty() || locale.region == "GB" ? "en-GB" : "en-US";
    for (const std::string_view code : Localization::kLanguages) {
        if (code.substr(0, 2) == locale.language)
            return code;
    }
    return "en-US";
}

/// Both data sets share the clubs.
std::string PackagedName(std::string_view fileName, int dataSet)
{
    // The clubs file lies outside both folders. For the others, 1 or less picks DataSet1 and 2 or
    // more picks DataSet2.
    const std::string folder = fileName == SaveFile::kClubs ? "" : dataSet < 2 ? "DataSet1/" : "DataSet2/";
    return folder + std::string(fileName);
}

// Copies the three files over those in the data folder. The copied marks are set only after the
// last write, so a FileError on the second or third file leaves them as they were and a later
// PostLogin copies all three again.
void CopyDataSet(int dataSet)
{
    for (const std::string_view fileName : {SaveFile::kClubs, SaveFile::kPlayers, SaveFile::kStaff}) {
        try {
            Platform::Files().Write(Platform::DataFolder() + "/" + std::string(fileName),
                                    Platform::ReadPackagedFile(PackagedName(fileName, dataSet)));
        } catch (const FileError& error) {
            Log::Error("Can't copy file : {0}, Error : {1}", fileName, error.what());
            throw;
        }
        Log::Info("Copied file : {0}", fileName);
    }
    Platform::Settings().SetInt("originalfilescopied", 1);
    Platform::Settings().SetInt(kFilesCopiedKey, 1);
    Platform::Settings().TrySave();
}

/// Reads the file as the rules will, so that what would stop them is found before a career depends on it.
void ReadGameFile(const std::string& name, const Bytes& bytes)
{
    // Names are matched by their endings because players and staff arrive with a folder in front.
    // The records read are thrown away; only an exception matters.
    if (name.ends_with("HonoursRoll.zef")) {
        CompetitionHistoryManager roll;
        // Reading can succeed and still leave bytes over, so the length read is compared with the
        // file's size.
        if (Deserialize(roll, bytes) != bytes.size())
            throw ReadError("it is longer than its honours");
    } else if (name.ends_with(SaveFile::kClubs)) {
        ReadRecords<Club>(bytes);
    } else if (name.ends_with(SaveFile::kPlayers)) {
        ReadRecords<Player>(bytes);
    } else {
        ReadRecords<Staff>(bytes);
    }
}

// Without a slot screen there is nothing to choose from, so Login loads slot 1 and a GameReload
// starts no login.
bool HasLoginScreens()
{
    return Presenter::Current().Has(Screen::SaveSlots);
}

} // namespace

void DataManager::Initialise()
{
    SettingsStore& settings = Platform::Settings();
    GlobalFilePath = Platform::DataFolder() + "/";
    awaitingLogin = true;
    restartCycle = RestartCycle::Default;
    hasUserData = false;
    _login.StopAll();
    refusal.reset();

    if (settings.HasKey(kOrientationKey))
        SwitchOrientation(settings.GetInt(kOrientationKey) == 0);
    // The slot left behind by a reset is taken once and its key removed; without one, slot 1 is
    // current.
    currentSaveSlot = settings.GetInt(kResetSlotKey, 1);
    settings.DeleteKey(kResetSlotKey);
    // Lost settings are as damaged ones: the folders still say which careers there are. Settings that read are
    // still checked against the folders, for they may be another device's, or older than the saves.
    const SettingsStore::Values before = settings.Snapshot();
    for (int slot = 1; slot <= SaveSlot::kCount; ++slot) {
        if (settings.WasDamaged() || !settings.WasFound())
            SaveSlot(slot).RestoreKeysFromFolders();
        else
            SaveSlot(slot).Reconcile();
    }
    // The snapshots are compared by value, so this write is skipped when the folders changed
    // nothing and the settings were read intact.
    if (settings.Snapshot() != before || settings.WasDamaged() || !settings.WasFound())
        settings.TrySave();
    SetupLanguage();
}

std::vector<std::string> DataManager::DamagedGameFiles(const std::function<Bytes(const std::string&)>& readPackagedFile)
{
    std::vector<std::string> names = {"HonoursRoll.zef"};
    for (const int dataSet : {1, 2}) {
        for (const std::string_view fileName : {SaveFile::kClubs, SaveFile::kPlayers, SaveFile::kStaff}) {
            // The clubs have the same name in both sets, so the second is dropped: one honours
            // file, one clubs file and two each of players and staff make six names.
            if (const std::string name = PackagedName(fileName, dataSet); !Contains(names, name))
                names.push_back(name);
        }
    }
    std::vector<std::string> damaged;
    for (const std::string& name : names) {
        // Each file has its own try, so one damaged file does not hide the next. An empty result
        // means that all of them could be read.
        try {
            ReadGameFile(name, readPackagedFile(name));
        } catch (const std::runtime_error& error) {
            Log::Error("The game's file {0} is damaged: {1}", name, error.what());
            damaged.push_back(name);
        }
    }
    return damaged;
}

void DataManager::SetupLanguage()
{
    SettingsStore& settings = Platform::Settings();
    if (settings.GetString(kLanguageKey).empty())
        settings.SetString(kLanguageKey, std::string(LanguageOfDevice()));
    if (const std::string language = settings.GetString(kLanguageKey); language != Localization::CurrentLanguage())
        Localization::SetLanguage(language);
}

void DataManager::SwitchOrientation(bool landscape)
{
    Landscape = landscape;
    Presenter::Current().SetOrientation(landscape);
    Platform::Settings().SetInt(kOrientationKey, landscape ? 0 : 1);
    Platform::Settings().TrySave();
}

// Takes at most one branch per call, in order of priority: a refusal blocks everything, then the
// missing orientation, then a restart, then the login. The IsShowing tests keep repeated calls
// from opening the same screen again.
void DataManager::UpdateStartup()
{
    Presenter& presenter = Presenter::Current();
    if (refusal) {
        if (!presenter.IsShowing(Screen::CannotStart))
            presenter.Open({.screen = Screen::CannotStart});
    } else if (!Platform::Settings().HasKey(kOrientationKey)) {
        if (!presenter.IsShowing(Screen::OrientationChoice))
            presenter.Open({.screen = Screen::OrientationChoice});
    } else if (restartCycle == RestartCycle::GameRestart) {
        awaitingLogin = false;
        RestartLoadProcess();
    } else if (awaitingLogin || (restartCycle == RestartCycle::GameReload && HasLoginScreens())) {
        // Both triggers are cleared before the routine starts; otherwise the next call would start
        // the login again.
        awaitingLogin = false;
        restartCycle = RestartCycle::Default;
        _login.Start(Login());
    }
}

Routine DataManager::Login()
{
    if (!HasLoginScreens())
        co_return PostLogin(1);
    co_await Seconds(kSplashSeconds);
    Presenter& presenter = Presenter::Current();
    presenter.Open({.screen = presenter.Has(Screen::Login) ? Screen::Login : Screen::SaveSlots});
}

// Makes the next PostLogin that gets as far as loading copy the packaged files again.
void DataManager::ForgetCopiedDataSet()
{
    Platform::Settings().SetInt(kFilesCopiedKey, 0);
    Platform::Settings().TrySave();
}

bool DataManager::HasCopiedDataSet()
{
    return Platform::Settings().GetInt(kFilesCopiedKey) == 1;
}

// Does nothing once data is loaded or a load is running, so a repeated call cannot switch the slot
// underneath it. The data set counts only when files still have to be copied. If that copy fails,
// LoadFailed takes over and LoadSlot is not started.
void DataManager::PostLogin(int saveSlot, int dataSet)
{
    if (DataLoaded || IsLoading())
        return;
    currentSaveSlot = saveSlot;
    try {
        if (!HasCopiedDataSet())
            CopyDataSet(dataSet);
    } catch (const FileError& error) {
        return LoadFailed(error.what());
    }
    _loading.Start(LoadSlot());
}

#pragma once

#include "base/Event.h"
#include "platform/OnlineService.h"

#include <optional>

/// The player's online account, and the one cloud copy of a save slot that it can hold.
///
/// Its routines throw `ServiceError` when they fail; `Explain` words one for the player.
class CloudDataManager {
public:
    enum class FileType { SaveGame, Editor };

    /// How a cloud copy describes itself.
    struct CloudSave {
        std::string saveDate, club, gameDate;
        int saveVersion = 0;
        int saveSlot = 0;
    };

    static CloudDataManager& Instance();
    /// Starts afresh, signed out, with that service. Without a web there is none to be reached.
    static void Connect(std::shared_ptr<Web> web, std::string address);
    static std::string Explain(const ServiceError& error);

    // The account (CloudDataManager.cpp).

    bool IsSignedIn() const { return _service.IsClientLoggedIn(); }
    bool HasLinkedEmailAddress() const { return IsSignedIn() && !_account.email.empty(); }
    const OnlineService::AccountInfo& GetAccountInfo() const { return _account; }
    OnlineService::EntityKey GetEntityKey(FileType type) const;
    OnlineService& Service() { return _service; }

    /// Signs in without asking, in the background, whichever screens come and go meanwhile.
    void DoLogin();
    bool IsLoggingIn() const { return _login.IsRunning(); }
    /// The background login has ended, with its failure or with null.
    Event<const ServiceError*> LoginFinished;

    /// By the custom id that this device has been given, or else by its own id.
    Routine DoDeviceLogin();
    Routine FireBaseSIgnInExistingUserEmail(std::string email, std::string password);
    /// Gives the account an e-mail address and a password, signing in first if need be.
    Routine FireBaseSIgnInNewUserEmail(std::string email, std::string password);
    /// Fails only when the request cannot be delivered, so that it tells nobody which addresses have accounts.
    Routine SendRecoveryMail(std::string email);
    Routine CheckInternetConnection();

    // The cloud copy (CloudCopy.cpp).

    Routine DoesCloudSaveExist(std::optional<CloudSave>* copy);
    /// Uploads the slot's newest save.
    Routine UploadSaveFilesToCloud(int saveSlot);
    /// Fetches the whole copy to a folder of its own, and loads it as that slot's career. The slot's own saves are
    /// untouched until the next save. A copy that arrives but is damaged ends in `DataManager::LoadFailed`.
    Routine LoadCloudSave(int saveSlot);
    Routine FireBaseDeleteGameSaveFiles();

    /// A file that is absent is sent as absent: an older one of that name ceases to exist.
    struct Upload {
        std::string name;
        std::optional<std::string> bytes;
    };
    /// Replaces the files all together, with one update of the account's data before and one after.
    Routine UploadFiles(std::vector<Upload> files, OnlineService::Data before, OnlineService::Data after);

private:
    CloudDataManager(std::shared_ptr<Web> web, std::string address) : _service(std::move(web), std::move(address)) {}

    Routine LogInUnasked();
    void LoginSuccess(const OnlineService::Session& session);
    Routine LinkNewCustomID();
    Routine BeginUploads(OnlineService::Names names, OnlineService::Names* addresses);
    Routine AbortUploadsOnError(OnlineService::Names names);
    /// The copy whose files are there, if any, and those files.
    Routine FindCloudSave(std::optional<CloudSave>* copy, std::map<std::string, OnlineService::RemoteFile>* stored);

    OnlineService _service;
    OnlineService::EntityKey _entity;
    OnlineService::AccountInfo _account;
    int _logins = 0;
    RoutineOwner _login;
};

#pragma once

#include "base/Routine.h"
#include "base/ServiceError.h"
#include "platform/Web.h"

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

/// The client of the account and file service in src/server/.
///
/// Each call is a routine that throws `ServiceError` when it fails; what it fetches goes where its pointer says, which
/// must outlive it. Nothing that the service answers is trusted: a file counts only when its digest is right.
class OnlineService {
public:
    using Data = std::map<std::string, std::string>;
    using Names = std::vector<std::string>;

    struct EntityKey {
        std::string id, type;
    };
    struct AccountInfo {
        std::string accountID, titlePlayerID, email;
    };
    struct Session {
        std::string sessionTicket;
        EntityKey entity;
        AccountInfo info;
    };
    struct RemoteFile {
        std::string address, digest;
    };

    /// `address` must be "https://...", or "http://" to this machine itself.
    OnlineService(std::shared_ptr<Web> web, std::string address);

    /// The calls below are made in this session. It ends when the service no longer knows it.
    void UseSession(std::string sessionTicket) { _ticket = std::move(sessionTicket); }
    bool IsClientLoggedIn() const { return !_ticket.empty(); }

    /// Throws unless that page, or with none the service's own front page, answers with something.
    Routine Probe(std::string page);

    // An id that the service does not know gets a new account. A login does not change the session in use.
    Routine LoginWithDeviceID(std::string id, Session* session);
    Routine LoginWithCustomID(std::string id, Session* session);
    Routine LoginWithEmailAddress(std::string email, std::string password, Session* session);

    Routine GetAccountInfo(AccountInfo* info);
    Routine AddUsernamePassword(std::string userName, std::string email, std::string password);
    Routine LinkCustomID(std::string id);
    Routine SendAccountRecoveryEmail(std::string email);

    Routine GetUserData(Data* data);
    Routine UpdateUserData(Data data);

    Routine GetFiles(EntityKey entity, std::map<std::string, RemoteFile>* files);
    /// Gives an address for each name, in the same order.
    Routine InitiateFileUploads(EntityKey entity, Names names, Names* addresses);
    Routine FinalizeFileUploads(EntityKey entity, Names names);
    Routine AbortFileUploads(EntityKey entity, Names names);
    Routine DeleteFiles(EntityKey entity, Names names);
    Routine GetContentDownloadUrl(std::string key, RemoteFile* file);

    Routine Put(std::string address, std::string bytes);
    Routine Get(RemoteFile file, std::string* bytes);

private:
    using Json = nlohmann::json;
    using Reader = std::function<void(const Json&)>;

    Routine Call(const char* name, const Json& arguments, Reader read = {});
    Routine Exchange(const char* method, std::string path, std::string body, Reader read);
    Routine Fetch(const char* method, std::string path, std::string body, std::string* answer);

    std::shared_ptr<Web> _web;
    std::string _address;
    std::string _ticket;
};

#pragma once

#include "server/Database.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <semaphore>

/// Accounts, each with a few texts and files of its own, and content that is published for everybody.
///
///     POST /api/<call>       a JSON object in, and one out with "ok", or with "code" and "message"
///     PUT, GET /files/<id>   a file's bytes, at an address that a call has handed out
///     GET, POST /recover/<id>  the page behind a recovery mail's link
///
/// Its folder holds `service.db`, the `outbox/` of recovery mails, and `content/`, into which the operator puts what is
/// to be published. Of tickets, device ids and addresses only digests are kept. It may be called from any thread.
class Service {
public:
    static constexpr size_t kLargestFile = 24 << 20;
    static constexpr size_t kLongestCall = 32 << 10;

    struct Request {
        std::string method;
        std::string path;
        std::string ticket;
        std::string_view body;
        std::string peer; ///< The caller's network address.
        std::string contentType;
    };

    struct Response {
        int status = 200;
        std::string body;
        const char* contentType = "application/json";
        int secondsToWait = 0; ///< For a refusal that a later attempt may not meet.
    };

    /// `clock` gives seconds since any fixed moment.
    Service(std::filesystem::path folder, std::function<int64_t()> clock);

    Response Handle(const Request& request);

    /// What the links in its mails begin with.
    std::string publicAddress;

private:
    using Json = nlohmann::json;

    struct Call {
        const Json& arguments;
        const Request& request;
        std::string account; ///< Empty for the calls that need no session.

        /// A text argument, which must be there and be no longer than that.
        std::string Text(const char* name, size_t longest) const;
    };

    /// Runs the work under the lock, in a transaction that is kept only when it does not throw, and turns what it
    /// throws into a refusal.
    Response Locked(const std::function<Response()>& work);
    Response Route(const Request& request);
    Response Dispatch(const Request& request, std::string_view name);
    std::string AccountOf(const Request& request);
    void ForgetExpired();

    /// Counts an attempt, or refuses it when there have been that many of late. It counts even when the call fails.
    void Attempt(const std::string& what, int most);

    /// Refuses a password guess that comes before the wait that earlier failures of the same kind have earned.
    void RequireNoWait(const std::string& what, int free);
    /// Counts a failed guess against each, even though the call fails.
    void Failed(std::vector<std::string> what);
    /// Keeps what the call counted, whether its own changes are kept or not.
    void KeepCounts();

    /// Makes an unguessable id that stands for a subject until it expires.
    std::string Grant(std::string_view kind, std::string_view account, std::string_view subject, int64_t seconds);
    /// The account and the subject.
    std::optional<Database::Row> Granted(std::string_view kind, std::string_view id);

    // Accounts.cpp
    Json LoginWithDeviceID(const Call& call);
    Json LoginWithCustomID(const Call& call);
    Json LoginWithIdentity(const Call& call, std::string_view kind);
    /// Checks the password outside the lock, so that its slow hash holds up no other call.
    Response LoginWithEmailAddress(const Request& request);
    struct Guess {
        std::string email, password, pair, place, account, hash;
    };
    Guess BeginGuess(const Request& request);
    Response EndGuess(const Guess& guess, bool right);
    Json OpenSession(const std::string& account);
    Json GetAccountInfo(const Call& call);
    Json Describe(const std::string& account);
    Json AddUsernamePassword(const Call& call);
    Json LinkCustomID(const Call& call);
    Json SendAccountRecoveryEmail(const Call& call);
    Response RecoveryPage(const Request& request, std::string_view id);

    // Storage.cpp
    Json GetUserData(const Call& call);
    Json UpdateUserData(const Call& call);
    Json GetFiles(const Call& call);
    Json InitiateFileUploads(const Call& call);
    Json FinalizeFileUploads(const Call& call);
    Json AbortFileUploads(const Call& call);
    Json DeleteFiles(const Call& call);
    Json GetContentDownloadUrl(const Call& call);
    Response ReceiveFile(const Request& request, std::string_view id);
    Response SendFile(const Request& request, std::string_view id);
    std::string ReadContent(std::string_view key) const;

    std::mutex _oneAtATime;
    std::counting_semaphore<4> _hashing{4}; ///< Each hash takes 64 MiB.
    std::filesystem::path _folder;
    std::function<int64_t()> _clock;
    Database _database;
    std::vector<std::string> _attempted, _failed;
    int _secondsToWait = 0;
};

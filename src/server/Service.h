#pragma once

#include "server/Database.h"

#include <filesystem>
#include <map>
#include <memory>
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
/// to be published, and `settings.json` with the key of the digests of callers' addresses, which it makes at its first
/// start. Of tickets and device ids only digests are kept, and of addresses and e-mail addresses in the counts of
/// attempts only digests keyed with that key. It may be called from any thread.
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
        /// In place of the body, a stored file's bytes, which every answer that sends the same file shares.
        std::shared_ptr<const std::string> file;
    };

    /// `clock` gives seconds since any fixed moment.
    Service(std::filesystem::path folder, std::function<int64_t()> clock);

    Response Handle(const Request& request);

    /// What the links in its mails begin with.
    std::string publicAddress;

    /// How many bytes of files that are being sent it holds at most. Beyond that a download is told to come back.
    static constexpr size_t kMostBytesBeingSent = 160 << 20;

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

    /// The keyed digest under which a count of attempts or guesses is kept.
    std::string Counted(const std::string& what) const;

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
        std::string email, password, pair, device, place, account, hash;
    };
    Guess BeginGuess(const Request& request);
    /// Refuses a guess while any of the waits that apply to it lasts.
    void RequireNoWaitFor(const Guess& guess, bool known, bool besieged);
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
    std::filesystem::path ContentPath(std::string_view key) const;
    std::string ReadContent(std::string_view key) const;
    /// The one copy of a file that answers share while any of them is still being sent.
    std::shared_ptr<const std::string> Shared(const std::string& name, const std::function<std::string()>& read);

    std::mutex _oneAtATime;
    std::counting_semaphore<4> _hashing{4}; ///< Each hash takes 64 MiB.
    std::filesystem::path _folder;
    std::function<int64_t()> _clock;
    Database _database;
    std::string _addressKey;
    std::map<std::string, std::weak_ptr<const std::string>> _beingSent;
    std::vector<std::string> _attempted, _failed;
    int _secondsToWait = 0;
};

/// Where a caller is, for his share of the limits: an IPv4 address, or the /64 of an IPv6 address, in which one
/// subscriber commonly has all of his addresses. An IPv4 address written as IPv6 is that IPv4 address. What is no
/// address stands for itself.
std::string PlaceOf(std::string_view address);

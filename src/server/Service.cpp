/*
 * Answers one request at a time: Handle sends it through Locked, which takes the lock, opens a
 * transaction, drops what has expired and lets Route pick a JSON call, a file transfer or the
 * recovery page. A refusal is thrown as a ServiceError from any depth, which undoes the
 * transaction and becomes a status with a JSON body. Attempts and failed guesses are gathered in
 * members meanwhile and written in a transaction of their own afterwards, so they outlast a
 * refusal. Login by e-mail address is the one call that Handle does not wrap in this way.
 */
#include "server/Service.h"

#include "base/Lists.h"
#include "base/Secrets.h"
#include "base/ServiceError.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

using enum ServiceError::Code;
namespace fs = std::filesystem;

namespace {

constexpr int64_t kSecondsAnAttemptCounts = 15 * 60;
// A failed guess is forgotten after a day without another, and a place that a password came from after half a year.
constexpr int64_t kSecondsAGuessCounts = 24 * 60 * 60;
constexpr int64_t kSecondsAPlaceIsKnown = 183 * 24 * 60 * 60;
constexpr int64_t kLongestWait = 15 * 60;

// Each statement leaves an existing table as it is, so a column added here does not reach a
// database that already has the table. In `uploads`, `digest` and `bytes` stay NULL until the file
// has been received, and finalizing relies on that.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS accounts (id PRIMARY KEY, titlePlayer, email UNIQUE, userName, password);
    CREATE TABLE IF NOT EXISTS identities (digest PRIMARY KEY, account);
    CREATE TABLE IF NOT EXISTS grants (digest PRIMARY KEY, kind, account, subject, expires);
    CREATE TABLE IF NOT EXISTS data (account, key, value, PRIMARY KEY (account, key));
    CREATE TABLE IF NOT EXISTS files (account, name, digest, bytes, PRIMARY KEY (account, name));
    CREATE TABLE IF NOT EXISTS uploads (account, name, expires, digest, bytes, PRIMARY KEY (account, name));
    CREATE TABLE IF NOT EXISTS attempts (digest, time);
    CREATE INDEX IF NOT EXISTS attemptsByDigest ON attempts (digest, time);
    CREATE INDEX IF NOT EXISTS attemptsByTime ON attempts (time);
    CREATE TABLE IF NOT EXISTS guesses (digest PRIMARY KEY, failures, time);
    CREATE INDEX IF NOT EXISTS guessesByTime ON guesses (time);
    CREATE TABLE IF NOT EXISTS places (digest PRIMARY KEY, time);
    CREATE INDEX IF NOT EXISTS placesByTime ON places (time);
)";

// Called while `_folder` is initialized, so the folders exist and are closed to other users before
// the database is opened in them.
fs::path PrivateFolder(fs::path folder)
{
    fs::create_directories(folder / "outbox");
    fs::create_directories(folder / "content");
    fs::permissions(folder, fs::perms::owner_all);
    return folder;
}

/// The key of the digests of addresses, from the service's settings. The first start makes one, and forgets the
/// counts that were kept before, whose digests it could not have made.
std::string AddressKey(const fs::path& folder, Database& database)
{
    constexpr size_t kKeyDigits = 64;
    const fs::path path = folder / "settings.json";
    // Upper-case digits are refused too, because only the form that is written below is accepted.
    const auto isKey = [](const nlohmann::json& key) {
        return key.is_string() && key.get_ref<const std::string&>().size() == kKeyDigits &&
               key.get_ref<const std::string&>().find_first_not_of("0123456789abcdef") == std::string::npos;
    };
    if (std::ifstream file(path); file) {
        // With exceptions turned off, text that is no JSON gives a discarded value, which is no
        // object and so meets the same error as a missing key. Such a file stops the start and is
        // not replaced, since a new key would match none of the digests kept so far.
        const nlohmann::json settings = nlohmann::json::parse(file, nullptr, false);
        if (!settings.is_object() || !settings.contains("addressKey") || !isKey(settings["addressKey"]))
            throw std::runtime_error(path.string() + " holds no \"addressKey\" of 64 hexadecimal digits");
        return settings["addressKey"];
    }

    const std::string key = Secrets::RandomHex(kKeyDigits / 2);
    const std::string text = nlohmann::json{{"addressKey", key}}.dump(4) + "\n";
    // Written beside the real file, flushed and then renamed over it, so an interrupted start
    // leaves either no `settings.json` or a complete one. A leftover `.new` file is simply
    // truncated by the next start.
    const fs::path written = path.string() + ".new";
    const int descriptor = ::open(written.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const bool stored = descriptor >= 0 && ::write(descriptor, text.data(), text.size()) == std::ssize(text) &&
                        ::fsync(descriptor) == 0;
    if (descriptor >= 0)
        ::close(descriptor);
    if (!stored || ::rename(written.c_str(), path.c_str()) != 0)
        throw std::runtime_error("Cannot write " + path.string());
    database.Transaction([&] {
        database.Run("DELETE FROM attempts");
        database.Run("DELETE FROM guesses");
        database.Run("DELETE FROM places");
    });
    return key;
}

// Codes that are not listed, such as BadRequest and FileOperationPending, become 400. The message
// goes to the caller as it is, so it must hold nothing internal.
Service::Response Refusal(const ServiceError& error)
{
    const int status = error.code == NotSignedIn       ? 401
                       : error.code == NotYours        ? 403
                       : error.code == NotFound        ? 404
                       : error.code == TooLarge        ? 413
                       : error.code == TooManyAttempts ? 429
                       : error.code == Internal        ? 500
                       : error.code == Busy            ? 503
                                                       : 400;
    return {status, nlohmann::json{{"code", error.code}, {"message", error.what()}}.dump()};
}

} // namespace

// Members are initialized in the order the class declares them, and that order matters: the
// database needs the folder, and AddressKey needs both.
Service::Service(fs::path folder, std::function<int64_t()> clock)
    : _folder(PrivateFolder(std::move(folder))), _clock(std::move(clock)), _database(_folder / "service.db", kSchema),
      _addressKey(AddressKey(_folder, _database))
{}

std::string PlaceOf(std::string_view text)
{
    const std::string address(text);
    in_addr four{};
    in6_addr six{};
    char written[INET6_ADDRSTRLEN] = "";
    if (inet_pton(AF_INET6, address.c_str(), &six) == 1 && !IN6_IS_ADDR_V4MAPPED(&six)) {
        // Clears the last 8 of the 16 bytes, so all hosts whose first four groups agree get the
        // same text.
        std::fill(six.s6_addr + 8, six.s6_addr + 16, 0);
        return inet_ntop(AF_INET6, &six, written, sizeof written) + std::string("/64");
    }
    // Only an IPv4 address mapped into IPv6 still parses as IPv6 here, and its last four bytes are
    // the IPv4 address.
    if (inet_pton(AF_INET6, address.c_str(), &six) == 1)
        std::copy_n(six.s6_addr + 12, 4, reinterpret_cast<unsigned char*>(&four));
    else if (inet_pton(AF_INET, address.c_str(), &four) != 1)
        return address;
    return inet_ntop(AF_INET, &four, written, sizeof written);
}

Service::Response Service::Handle(const Request& request)
{
    if (request.method == "POST" && request.path == "/api/LoginWithEmailAddress")
        return LoginWithEmailAddress(request);
    return Locked([&] { return Route(request); });
}

Service::Response Service::Locked(const std::function<Response()>& work)
{
    // The mutex is not recursive, so nothing that runs as `work` may call Locked or Handle again.
    // The members cleared below belong to the current call and are guarded by this lock.
    const std::scoped_lock lock(_oneAtATime);
    _attempted.clear();
    _failed.clear();
    _secondsToWait = 0;
    Response response;
    try {
        _database.Transaction([&] {
            ForgetExpired();
            response = work();
        });
    } catch (const ServiceError& error) {
        // The order of the handlers counts: JSON errors derive from std::exception and would
        // otherwise be reported as internal. The last handler hides the text of unexpected errors
        // from the caller.
        response = Refusal(error);
    } catch (const Json::exception&) {
        response = Refusal({BadRequest, "The request is malformed"});
    } catch (const std::exception&) {
        response = Refusal({Internal, "The service could not do that"});
    }
    // Runs after the transaction above has ended, so undoing the call's work does not undo its
    // counts. When they cannot be stored, the answer is withheld and an internal error takes its
    // place.
    try {
        KeepCounts();
    } catch (const std::exception&) {
        return Refusal({Internal, "The service could not do that"});
    }
    response.secondsToWait = _secondsToWait;
    return response;
}

Service::Response Service::Route(const Request& request)
{
    const std::string_view path = request.path;
    // Splits at the last slash: "/files/ab12" gives "ab12" and the route "GET /files/". A deeper
    // path such as "/files/a/b" leaves "/files/a/", which matches no route.
    const std::string_view last = path.substr(path.find_last_of('/') + 1);
    const std::string route = request.method + " " + std::string(path.substr(0, path.size() - last.size()));
    if (route == "POST /api/")
        return Dispatch(request, last);
    if (route == "PUT /files/")
        return ReceiveFile(request, last);
    if (route == "GET /files/")
        return SendFile(request, last);
    if (route == "GET /recover/" || route == "POST /recover/")
        return RecoveryPage(request, last);
    if (route == "GET /" && last.empty())
        return {200, "Touchline\n", "text/plain"};
    throw ServiceError(NotFound, "There is no such address");
}

Service::Response Service::Dispatch(const Request& request, std::string_view name)
{
    struct Entry {
        std::string_view name;
        Json (Service::*answer)(const Call&);
        bool needsSession = true;
    };
    // A row needs a session unless it says otherwise, so a new call is closed to strangers by
    // default.
    static constexpr Entry kCalls[] = {
        {"LoginWithDeviceID", &Service::LoginWithDeviceID, false},
        {"LoginWithCustomID", &Service::LoginWithCustomID, false},
        {"SendAccountRecoveryEmail", &Service::SendAccountRecoveryEmail, false},
        {"GetAccountInfo", &Service::GetAccountInfo},
        {"AddUsernamePassword", &Service::AddUsernamePassword},
        {"LinkCustomID", &Service::LinkCustomID},
        {"GetUserData", &Service::GetUserData},
        {"UpdateUserData", &Service::UpdateUserData},
        {"GetFiles", &Service::GetFiles},
        {"InitiateFileUploads", &Service::InitiateFileUploads},
        {"FinalizeFileUploads", &Service::FinalizeFileUploads},
        {"AbortFileUploads", &Service::AbortFileUploads},
        {"DeleteFiles", &Service::DeleteFiles},
        {"GetContentDownloadUrl", &Service::GetContentDownloadUrl},
    };

    const Entry* entry = FindRow(kCalls, &Entry::name, name);
    if (!entry)
        throw ServiceError(NotFound, "There is no such call");
    if (request.body.size() > kLongestCall)
        throw ServiceError(TooLarge, "The request is too large");
    // The session is checked before the body is parsed, so a caller without one gets 401 even when
    // his JSON is malformed.
    const std::string account = entry->needsSession ? AccountOf(request) : "";
    const Json arguments = Json::parse(request.body);
    Json answer = (this->*entry->answer)({arguments, request, account});
    // A handler may return an empty value: it is null, and this assignment turns it into an
    // object.
    answer["ok"] = true;
    return {200, answer.dump()};
}

std::string Service::Call::Text(const char* name, size_t longest) const
{
    // A missing argument or one that is no text throws a JSON exception, which Locked answers with
    // 400. The length is counted in bytes.
    auto text = arguments.at(name).get<std::string>();
    if (text.size() > longest)
        throw ServiceError(TooLarge, std::string(name) + " is too long");
    return text;
}

std::string Service::AccountOf(const Request& request)
{
    const std::optional<Database::Row> session = Granted("session", request.ticket);
    if (!session)
        throw ServiceError(NotSignedIn, "The session has ended");
    return session->front();
}

// Runs before the work of each call under Locked, so later queries need not look at `expires` or
// `time`. A grant made at 1000 for 900 seconds is gone at 1900. When the call is refused the
// deletions are undone too, and the next call repeats them.
void Service::ForgetExpired()
{
    const int64_t now = _clock();
    _database.Run("DELETE FROM grants WHERE expires <= ?", {now});
    _database.Run("DELETE FROM uploads WHERE expires <= ?", {now});
    _database.Run("DELETE FROM attempts WHERE time <= ?", {now - kSecondsAnAttemptCounts});
    _database.Run("DELETE FROM guesses WHERE time <= ?", {now - kSecondsAGuessCounts});
    _database.Run("DELETE FROM places WHERE time <= ?", {now - kSecondsAPlaceIsKnown});
}

std::string Service::Counted(const std::string& what) const
{
    return Secrets::KeyedDigest(_addressKey, what);
}

void Service::Attempt(const std::string& what, int most)
{
    const std::string digest = Counted(what);
    // With `most` at 300, the 300th attempt finds 299 rows and passes, and the next is refused. A
    // refused attempt is not recorded, so trying on does not prolong the wait. The wait reported
    // is the whole window, which is the longest it can take.
    if (std::stoll(_database.Value("SELECT count(*) FROM attempts WHERE digest = ?", {digest}).value()) >= most) {
        _secondsToWait = static_cast<int>(kSecondsAnAttemptCounts);
        throw ServiceError(TooManyAttempts, "Too many attempts: try again later");
    }
    _attempted.push_back(digest);
}

/// The first `free` failures cost nothing; then each doubles the wait before the next guess, up to a quarter of an
/// hour.
void Service::RequireNoWait(const std::string& what, int free)
{
    const auto rows = _database.Run("SELECT failures, time FROM guesses WHERE digest = ?", {Counted(what)});
    if (rows.empty() || std::stoll(rows[0][0]) < free)
        return;
    // With `free` at 5, the 5th failure costs 1 s, the 8th 8 s and the 14th 512 s; the 15th would
    // cost 1024 s and is cut to 900. Limiting the exponent to 20 keeps the shift in range however
    // many failures there are.
    const int64_t wait = std::min(int64_t{1} << std::min<int64_t>(std::stoll(rows[0][0]) - free, 20), kLongestWait);
    // The wait runs from the latest failure: 8 s earned 3 s ago leave 5.
    const int64_t left = std::stoll(rows[0][1]) + wait - _clock();
    if (left > 0) {
        _secondsToWait = static_cast<int>(left);
        throw ServiceError(TooManyAttempts, "Too many attempts: try again in " + std::to_string(left) + " s");
    }
}

// Only notes the digests; KeepCounts writes them once the call's own transaction is over.
void Service::Failed(std::vector<std::string> what)
{
    for (std::string& key : what)
        _failed.push_back(Counted(key));
}

void Service::KeepCounts()
{
    if (_attempted.empty() && _failed.empty())
        return;
    const int64_t now = _clock();
    _database.Transaction([&] {
        for (const std::string& digest : _attempted)
            _database.Run("INSERT INTO attempts VALUES (?, ?)", {digest, now});
        // The first failure makes a row with a count of 1. Later ones raise it and renew the time,
        // which restarts both the wait and the day after which it is forgotten.
        for (const std::string& digest : _failed)
            _database.Run("INSERT INTO guesses VALUES (?, 1, ?) "
                          "ON CONFLICT (digest) DO UPDATE SET failures = failures + 1, time = excluded.time",
                          {digest, now});
    });
}

std::string Service::Grant(std::string_view kind, std::string_view account, std::string_view subject, int64_t seconds)
{
    // Only the digest is stored, so the returned id is the sole copy and cannot be looked up
    // again. If the call is refused later on, the row is undone and the id is worth nothing.
    std::string id = Secrets::RandomHex(32);
    _database.Run("INSERT INTO grants VALUES (?, ?, ?, ?, ?)",
                  {Secrets::Digest(id), kind, account, subject, _clock() + seconds});
    return id;
}

std::optional<Database::Row> Service::Granted(std::string_view kind, std::string_view id)
{
    // The kind is part of the match, so an upload's id opens no download. An id is not used up by
    // this. Whether the account is the caller's own is left to the code that asks.
    const auto rows =
        _database.Run("SELECT account, subject FROM grants WHERE digest = ? AND kind = ?", {Secrets::Digest(id), kind});
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

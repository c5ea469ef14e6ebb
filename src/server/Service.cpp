#include "server/Service.h"

#include "base/Lists.h"
#include "base/Secrets.h"
#include "base/ServiceError.h"

#include <nlohmann/json.hpp>

using enum ServiceError::Code;
namespace fs = std::filesystem;

namespace {

constexpr int64_t kSecondsAnAttemptCounts = 15 * 60;
// A failed guess is forgotten after a day without another, and a place that a password came from after half a year.
constexpr int64_t kSecondsAGuessCounts = 24 * 60 * 60;
constexpr int64_t kSecondsAPlaceIsKnown = 183 * 24 * 60 * 60;
constexpr int64_t kLongestWait = 15 * 60;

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

fs::path PrivateFolder(fs::path folder)
{
    fs::create_directories(folder / "outbox");
    fs::create_directories(folder / "content");
    fs::permissions(folder, fs::perms::owner_all);
    return folder;
}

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

Service::Service(fs::path folder, std::function<int64_t()> clock)
    : _folder(PrivateFolder(std::move(folder))), _clock(std::move(clock)), _database(_folder / "service.db", kSchema)
{}

Service::Response Service::Handle(const Request& request)
{
    if (request.method == "POST" && request.path == "/api/LoginWithEmailAddress")
        return LoginWithEmailAddress(request);
    return Locked([&] { return Route(request); });
}

Service::Response Service::Locked(const std::function<Response()>& work)
{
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
        response = Refusal(error);
    } catch (const Json::exception&) {
        response = Refusal({BadRequest, "The request is malformed"});
    } catch (const std::exception&) {
        response = Refusal({Internal, "The service could not do that"});
    }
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
    const std::string account = entry->needsSession ? AccountOf(request) : "";
    const Json arguments = Json::parse(request.body);
    Json answer = (this->*entry->answer)({arguments, request, account});
    answer["ok"] = true;
    return {200, answer.dump()};
}

std::string Service::Call::Text(const char* name, size_t longest) const
{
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

void Service::ForgetExpired()
{
    const int64_t now = _clock();
    _database.Run("DELETE FROM grants WHERE expires <= ?", {now});
    _database.Run("DELETE FROM uploads WHERE expires <= ?", {now});
    _database.Run("DELETE FROM attempts WHERE time <= ?", {now - kSecondsAnAttemptCounts});
    _database.Run("DELETE FROM guesses WHERE time <= ?", {now - kSecondsAGuessCounts});
    _database.Run("DELETE FROM places WHERE time <= ?", {now - kSecondsAPlaceIsKnown});
}

void Service::Attempt(const std::string& what, int most)
{
    const std::string digest = Secrets::Digest(what);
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
    const auto rows = _database.Run("SELECT failures, time FROM guesses WHERE digest = ?", {Secrets::Digest(what)});
    if (rows.empty() || std::stoll(rows[0][0]) < free)
        return;
    const int64_t wait = std::min(int64_t{1} << std::min<int64_t>(std::stoll(rows[0][0]) - free, 20), kLongestWait);
    const int64_t left = std::stoll(rows[0][1]) + wait - _clock();
    if (left > 0) {
        _secondsToWait = static_cast<int>(left);
        throw ServiceError(TooManyAttempts, "Too many attempts: try again in " + std::to_string(left) + " s");
    }
}

void Service::Failed(std::vector<std::string> what)
{
    for (std::string& key : what)
        _failed.push_back(Secrets::Digest(key));
}

void Service::KeepCounts()
{
    if (_attempted.empty() && _failed.empty())
        return;
    const int64_t now = _clock();
    _database.Transaction([&] {
        for (const std::string& digest : _attempted)
            _database.Run("INSERT INTO attempts VALUES (?, ?)", {digest, now});
        for (const std::string& digest : _failed)
            _database.Run("INSERT INTO guesses VALUES (?, 1, ?) "
                          "ON CONFLICT (digest) DO UPDATE SET failures = failures + 1, time = excluded.time",
                          {digest, now});
    });
}

std::string Service::Grant(std::string_view kind, std::string_view account, std::string_view subject, int64_t seconds)
{
    std::string id = Secrets::RandomHex(32);
    _database.Run("INSERT INTO grants VALUES (?, ?, ?, ?, ?)",
                  {Secrets::Digest(id), kind, account, subject, _clock() + seconds});
    return id;
}

std::optional<Database::Row> Service::Granted(std::string_view kind, std::string_view id)
{
    const auto rows =
        _database.Run("SELECT account, subject FROM grants WHERE digest = ? AND kind = ?", {Secrets::Digest(id), kind});
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

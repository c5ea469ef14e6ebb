// What an account keeps: texts by key and files by name. Both live in the database, so no name is ever a path.

#include "server/Service.h"

#include "base/Secrets.h"
#include "base/ServiceError.h"

#include <fstream>
#include <nlohmann/json.hpp>

using enum ServiceError::Code;
using Json = nlohmann::json;

namespace {

constexpr int64_t kAddressSeconds = 15 * 60;
constexpr size_t kLongestName = 64, kLongestValue = 2000;
constexpr size_t kMostKeys = 32, kMostFiles = 16;
constexpr int64_t kMostBytesOfAnAccount = 64 << 20;
// Counted over the 15 minutes of Attempt. GetFiles and GetContentDownloadUrl use the same key and
// so share this allowance.
constexpr int kMostListings = 300;

bool IsPlainName(std::string_view name)
{
    // Takes an unsigned char because std::isalnum is undefined for negative values, which bytes
    // above 127 may be as plain char.
    const auto plain = [](unsigned char letter) {
        return std::isalnum(letter) || letter == '.' || letter == '_' || letter == '-';
    };
    return !name.empty() && name.size() <= kLongestName && name.front() != '.' && std::ranges::all_of(name, plain);
}

void RequireOwnEntity(const Json& arguments, const std::string& account)
{
    // A missing or non-text `entityId` throws a JSON exception and ends as 400. The queries use
    // the session's account and not this argument.
    if (arguments.at("entityId").get_ref<const std::string&>() != account)
        throw ServiceError(NotYours, "Those files belong to another account");
}

// An empty list passes, and duplicates are kept, so each caller has to cope with a name that comes
// twice.
std::vector<std::string> OwnFileNames(const Json& arguments, const std::string& account)
{
    RequireOwnEntity(arguments, account);
    auto names = arguments.at("names").get<std::vector<std::string>>();
    if (names.size() > kMostFiles || !std::ranges::all_of(names, IsPlainName))
        throw ServiceError(BadRequest, "Those are not acceptable file names");
    return names;
}

} // namespace

Json Service::GetUserData(const Call& call)
{
    Json data = Json::object();
    for (const Database::Row& row : _database.Run("SELECT key, value FROM data WHERE account = ?", {call.account}))
        data[row[0]] = row[1];
    return {{"data", data}};
}

Json Service::UpdateUserData(const Call& call)
{
    // The conversion refuses any value that is not text. Keys that the request does not name keep
    // their values.
    for (const auto& [key, value] : call.arguments.at("data").get<std::map<std::string, std::string>>()) {
        if (!IsPlainName(key) || value.size() > kLongestValue)
            throw ServiceError(TooLarge, "A key or a value is not acceptable");
        _database.Run("INSERT OR REPLACE INTO data VALUES (?, ?, ?)", {call.account, key, value});
    }
    // Counted after the writes, so replacing a value at 32 keys passes while a 33rd key is
    // refused. The throw undoes every write of the call.
    if (_database.Run("SELECT 1 FROM data WHERE account = ?", {call.account}).size() > kMostKeys)
        throw ServiceError(TooLarge, "This account has too many keys");
    return {};
}

Json Service::GetFiles(const Call& call)
{
    RequireOwnEntity(call.arguments, call.account);
    // Each listing adds a grant for each file, so this limit also bounds the table: 300 listings
    // of 16 files make 4800 grants.
    Attempt("listing " + call.account, kMostListings);
    Json files = Json::object();
    for (const Database::Row& row : _database.Run("SELECT name, digest FROM files WHERE account = ?", {call.account}))
        files[row[0]] = {{"address", "/files/" + Grant("file", call.account, row[0], kAddressSeconds)},
                         {"digest", row[1]}};
    return {{"files", files}};
}

Json Service::InitiateFileUploads(const Call& call)
{
    Json addresses = Json::array();
    for (const std::string& name : OwnFileNames(call.arguments, call.account)) {
        // A name stays taken until the upload is finalized, aborted or 15 minutes old. A name
        // given twice in one request is refused here as well, and with it the whole request.
        if (_database.Value("SELECT 1 FROM uploads WHERE account = ? AND name = ?", {call.account, name}))
            throw ServiceError(FileOperationPending, "An upload of " + name + " is still pending");
        _database.Run("INSERT INTO uploads (account, name, expires) VALUES (?, ?, ?)",
                      {call.account, name, _clock() + kAddressSeconds});
        // An address from an earlier upload of this name may not have expired yet. ReceiveFile
        // finds the pending row by name, so without this the old address could write into the new
        // upload.
        _database.Run("DELETE FROM grants WHERE kind = ? AND account = ? AND subject = ?",
                      {"upload", call.account, name});
        addresses.push_back("/files/" + Grant("upload", call.account, name, kAddressSeconds));
    }
    // UNION drops duplicates, so a file that is being replaced counts once: with 16 files stored,
    // uploading 3 of them anew still makes 16.
    if (_database
            .Run("SELECT name FROM uploads WHERE account = ?1 UNION SELECT name FROM files WHERE account = ?1",
                 {call.account})
            .size() > kMostFiles)
        throw ServiceError(TooLarge, "This account has too many files");
    return {{"addresses", addresses}};
}

Service::Response Service::ReceiveFile(const Request& request, std::string_view id)
{
    const std::string account = AccountOf(request);
    const std::optional<Database::Row> upload = Granted("upload", id);
    // The grant alone is not enough, because it outlives an upload that was finalized or aborted;
    // the pending row must be there too. Another account's address gets the same answer as an
    // unknown one.
    if (!upload || upload->at(0) != account ||
        !_database.Value("SELECT 1 FROM uploads WHERE account = ? AND name = ?", {account, upload->at(1)}))
        throw ServiceError(NotFound, "No upload is pending at that address");
    if (request.body.size() > kLargestFile)
        throw ServiceError(TooLarge, "The file is too large");

    const std::string digest = Secrets::Digest(request.body);
    // Sending again to the same address replaces the bytes, and does not extend the time the
    // upload has left.
    _database.Run("UPDATE uploads SET digest = ?, bytes = ? WHERE account = ? AND name = ?",
                  {digest, request.body, account, upload->at(1)});
    // The sum includes the bytes just stored: two files of 24 MiB make 48 and pass, a third makes
    // 72 and is refused, and the throw takes its bytes out again.
    if (_database.Value("SELECT 1 FROM uploads WHERE account = ? GROUP BY account HAVING total(length(bytes)) > ?",
                        {account, kMostBytesOfAnAccount}))
        throw ServiceError(TooLarge, "The files are too large");
    return {200, Json{{"ok", true}, {"digest", digest}}.dump()};
}

/// All the files change together. One that was never sent ceases to exist, so no older version lingers among the new.
Json Service::FinalizeFileUploads(const Call& call)
{
    for (const std::string& name : OwnFileNames(call.arguments, call.account)) {
        if (!_database.Value("SELECT 1 FROM uploads WHERE account = ? AND name = ?", {call.account, name}))
            throw ServiceError(NotFound, "No upload of " + name + " is pending");
        // The old row has to go first, or the insert would collide with the primary key. An upload
        // that was never received has a NULL digest, so nothing is inserted for it.
        _database.Run("DELETE FROM files WHERE account = ? AND name = ?", {call.account, name});
        _database.Run("INSERT INTO files SELECT account, name, digest, bytes FROM uploads "
                      "WHERE account = ? AND name = ? AND digest IS NOT NULL",
                      {call.account, name});
    }
    // Checked once all names are replaced, so the versions that went do not count and the order of
    // the names does not matter.
    if (_database.Value("SELECT 1 FROM files WHERE account = ? GROUP BY account HAVING total(length(bytes)) > ?",
                        {call.account, kMostBytesOfAnAccount}))
        throw ServiceError(TooLarge, "The files are too large");
    return AbortFileUploads(call);
}

// Names without a pending upload are passed over. Addresses handed out for the others stop working
// at once, since ReceiveFile asks for the row.
Json Service::AbortFileUploads(const Call& call)
{
    for (const std::string& name : OwnFileNames(call.arguments, call.account))
        _database.Run("DELETE FROM uploads WHERE account = ? AND name = ?", {call.account, name});
    return {};
}

// Pending uploads are left alone, so finalizing one later brings the file back. Download addresses
// already given out then find no row and end as 404.
Json Service::DeleteFiles(const Call& call)
{
    for (const std::string& name : OwnFileNames(call.arguments, call.account))
        _database.Run("DELETE FROM files WHERE account = ? AND name = ?", {call.account, name});
    return {};
}

Json Service::GetContentDownloadUrl(const Call& call)
{
    Attempt("listing " + call.account, kMostListings);
    // Not held to IsPlainName, because a key may contain slashes to reach into subfolders.
    const std::string key = call.Text("key", 2 * kLongestName);
    // Reads the whole file, so an unknown or oversized key is refused before any address is
    // granted. The attempt above counts even then.
    const std::string digest = Secrets::Digest(ReadContent(key));
    return {{"address", "/files/" + Grant("content", call.account, key, kAddressSeconds)}, {"digest", digest}};
}

Service::Response Service::SendFile(const Request& request, std::string_view id)
{
    constexpr const char* kBinary = "application/octet-stream";
    const std::string account = AccountOf(request);
    if (const auto content = Granted("content", id); content && content->at(0) == account) {
        const std::filesystem::path path = ContentPath(content->at(1));
        // Size and time of change are part of the name, so content that the operator replaces is
        // read anew while the older copy is still being sent.
        const std::string name = "content " + content->at(1) + " " + std::to_string(file_size(path)) + " " +
                                 std::to_string(last_write_time(path).time_since_epoch().count());
        return {.contentType = kBinary, .file = Shared(name, [&] { return ReadContent(content->at(1)); })};
    }
    if (const auto file = Granted("file", id); file && file->at(0) == account) {
        // Only a file that is not being sent already is read, which takes a while.
        const std::optional<std::string> digest =
            _database.Value("SELECT digest FROM files WHERE account = ? AND name = ?", {account, file->at(1)});
        if (digest) {
            const auto read = [&] {
                return _database.Value("SELECT bytes FROM files WHERE account = ? AND name = ?", {account, file->at(1)})
                    .value();
            };
            // Named by digest and not by account, so equal files of different accounts share one
            // copy.
            return {.contentType = kBinary, .file = Shared("file " + *digest, read)};
        }
    }
    throw ServiceError(NotFound, "There is no file at that address");
}

std::shared_ptr<const std::string> Service::Shared(const std::string& name, const std::function<std::string()>& read)
{
    size_t held = 0;
    for (auto entry = _beingSent.begin(); entry != _beingSent.end();) {
        // Senders may let go of a copy at any moment without the lock. Holding a strong pointer
        // keeps it alive while it is measured or returned.
        const std::shared_ptr<const std::string> file = entry->second.lock();
        if (!file) {
            entry = _beingSent.erase(entry);
            continue;
        }
        // Joining a copy that is already held adds no bytes, so it is not subject to the limit
        // below.
        if (entry->first == name)
            return file;
        held += file->size();
        ++entry;
    }
    auto file = std::make_shared<const std::string>(read());
    // Six files of 24 MiB make 144 and fit; a seventh would make 168 and is told to come back in 2
    // seconds. When nothing is held, a file is admitted whatever its size.
    if (held > 0 && held + file->size() > kMostBytesBeingSent) {
        _secondsToWait = 2;
        throw ServiceError(Busy, "The service is busy: try again shortly");
    }
    // The map keeps only a weak pointer; the answers own the bytes, which are freed when the last
    // of them is done.
    _beingSent[name] = file;
    return file;
}

/// The key is compared with the files that are there, and is never itself opened.
std::filesystem::path Service::ContentPath(std::string_view key) const
{
    const std::filesystem::path published = _folder / "content";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(published)) {
        // Compares with the path relative to `content`, written with forward slashes, so a key
        // with ".." in it equals none of them.
        if (!entry.is_regular_file() || entry.path().lexically_relative(published).generic_string() != key)
            continue;
        if (entry.file_size() > kLargestFile)
            throw ServiceError(TooLarge, "That content is too large");
        return entry.path();
    }
    throw ServiceError(NotFound, "Nothing is published under that key");
}

std::string Service::ReadContent(std::string_view key) const
{
    std::ifstream file(ContentPath(key), std::ios::binary);
    // Turning exceptions on throws at once if the file could not be opened. Reaching the end
    // through the buffer iterators sets no failbit, so an empty file gives an empty string and no
    // error.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    return {std::istreambuf_iterator<char>(file), {}};
}

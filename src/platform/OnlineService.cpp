/*
 * Talks to the online service in JSON over HTTP, through routines that wait frame by frame for the
 * answer. A named call passes through `Call`, `Exchange` and `Fetch` to `Send`, while a download
 * starts at `Fetch`. `Fetch` turns any status but 200 into a `ServiceError`, `Exchange` demands an
 * `ok` of true, and a reader then copies the fields into the caller's result. Results are written
 * through raw pointers, so what they point to must outlive the routine.
 */
#include "platform/OnlineService.h"

#include "base/Secrets.h"

#include <nlohmann/json.hpp>
#include <regex>

using enum ServiceError::Code;
using Json = nlohmann::json;

namespace {

constexpr int kOk = 200;
constexpr int kDeepestAnswer = 8;

[[noreturn]] void RejectAnswer()
{
    throw ServiceError(BadAnswer, "The service's answer makes no sense");
}

/// Passwords and tickets travel in the clear only within this machine.
bool IsSafe(const std::string& address)
{
    // The whole address must match: localhost with port 8080 passes, but not with a path or a
    // longer host name after it. Trailing slashes would fail too, but the constructor has cut
    // them.
    static const std::regex loopback(R"(http://(127\.0\.0\.1|localhost|\[::1\])(:\d{1,5})?)");
    return address.starts_with("https://") || std::regex_match(address, loopback);
}

/// A file lies with the service itself, so an answer cannot send the session ticket elsewhere.
std::string FileAddress(const Json& value)
{
    constexpr std::string_view kFolder = "/files/";
    auto address = value.get<std::string>();
    // Only hex digits may follow the folder: "/files/3fa9" passes, while a dot or a further slash,
    // as in "/files/../x", is refused.
    if (!address.starts_with(kFolder) || address.find_first_not_of("0123456789abcdef", kFolder.size()) != address.npos)
        RejectAnswer();
    return address;
}

OnlineService::RemoteFile ReadRemoteFile(const Json& file)
{
    return {FileAddress(file.at("address")), file.at("digest")};
}

OnlineService::AccountInfo ReadAccountInfo(const Json& answer)
{
    return {answer.at("accountID"), answer.at("titlePlayerID"), answer.at("email")};
}

auto IntoSession(OnlineService::Session* session)
{
    return [session](const Json& answer) {
        *session = {answer.at("ticket"), {answer.at("entityId"), answer.at("entityType")}, ReadAccountInfo(answer)};
        if (session->sessionTicket.empty() ||
            session->sessionTicket.find_first_not_of("0123456789abcdef") != std::string::npos)
            RejectAnswer();
    };
}

Json FilesOf(const OnlineService::EntityKey& entity, const OnlineService::Names& names)
{
    return {{"entityId", entity.id}, {"entityType", entity.type}, {"names", names}};
}

// A syntax error, a missing field or one of the wrong type becomes `BadAnswer`, while a
// `ServiceError` thrown by `read` passes through unchanged.
void ReadAnswer(const std::string& text, const std::function<void(const Json&)>& read)
{
    try {
        // The depth is checked during parsing, so text nested too deeply is refused before the
        // rest of it is built. The `false` is never reached; it only gives the expression a value.
        read(Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            return depth <= kDeepestAnswer || (RejectAnswer(), false);
        }));
    } catch (const Json::exception&) {
        RejectAnswer();
    }
}

Routine Send(std::shared_ptr<Web> web, Web::Request request, Web::Response* response)
{
    // The answer may come after whoever asked has gone.
    const auto answer = std::make_shared<std::optional<Web::Response>>();
    web->Send(std::move(request), [answer](Web::Response arrived) { *answer = std::move(arrived); });
    while (!answer->has_value())
        co_await NextFrame();
    *response = std::move(**answer);
    if (response->status == 0)
        throw ServiceError(Unreachable, response->body);
}

} // namespace

// Cuts trailing slashes, since the paths added later begin with one. If nothing else is there,
// `npos` + 1 wraps to 0 and the address becomes empty.
OnlineService::OnlineService(std::shared_ptr<Web> web, std::string address)
    : _web(std::move(web)), _address(address.substr(0, address.find_last_not_of('/') + 1))
{}

Routine OnlineService::Fetch(const char* method, std::string path, std::string body, std::string* answer)
{
    if (!_web)
        throw ServiceError(Unreachable, "There is no online service");
    if (!IsSafe(_address))
        throw ServiceError(UnsafeAddress, "The service's address must begin with https://");

    // Copied because `_ticket` may change while the request is under way. A refusal of the old
    // ticket then leaves the new one in place.
    const std::string ticket = _ticket;
    Web::Request request{method, _address + path, ticket, std::move(body)};
    Web::Response response;
    co_await Send(_web, std::move(request), &response);
    // This block always ends in a throw: the service's own code and message, or `BadAnswer` when
    // the refusal cannot be read. So `*answer` is written for status 200 only.
    if (response.status != kOk) {
        ReadAnswer(response.body, [&](const Json& refusal) {
            const auto code = refusal.at("code").get<ServiceError::Code>();
            if (code == NotSignedIn && ticket == _ticket)
                _ticket.clear();
            throw ServiceError(code, refusal.at("message"));
        });
    }
    *answer = std::move(response.body);
}

Routine OnlineService::Exchange(const char* method, std::string path, std::string body, Reader read)
{
    std::string text;
    co_await Fetch(method, std::move(path), std::move(body), &text);
    ReadAnswer(text, [&](const Json& answer) {
        if (answer.at("ok") != true)
            RejectAnswer();
        if (read)
            read(answer);
    });
}

Routine OnlineService::Call(const char* name, const Json& arguments, Reader read)
{
    // The arguments become text before this returns, so they need not outlive the call. Bytes that
    // are not valid UTF-8 are replaced, where the default would throw a JSON exception outside
    // `ReadAnswer`.
    return Exchange("POST", std::string("/api/") + name, arguments.dump(-1, ' ', false, Json::error_handler_t::replace),
                    std::move(read));
}

Routine OnlineService::Probe(std::string page)
{
    Web::Response response;
    // Without a page the service's own root is asked, and without a `Web` `Fetch` throws
    // `Unreachable`. For a given page the status does not matter: a body that is not empty is
    // enough.
    if (page.empty() || !_web) {
        co_await Fetch("GET", "/", "", &response.body);
    } else {
        const Web::Request request{"GET", std::move(page)};
        co_await Send(_web, request, &response);
    }
    if (response.body.empty())
        throw ServiceError(Unreachable, "The network answers with nothing");
}

// As with the other logins, the ticket goes into the caller's `Session` only; `_ticket`, which
// `Fetch` sends, is not set here.
Routine OnlineService::LoginWithDeviceID(std::string id, Session* session)
{
    return Call("LoginWithDeviceID", {{"id", id}}, IntoSession(session));
}

Routine OnlineService::LoginWithCustomID(std::string id, Session* session)
{
    return Call("LoginWithCustomID", {{"id", id}}, IntoSession(session));
}

Routine OnlineService::LoginWithEmailAddress(std::string email, std::string password, Session* session)
{
    return Call("LoginWithEmailAddress", {{"email", email}, {"password", password}}, IntoSession(session));
}

Routine OnlineService::GetAccountInfo(AccountInfo* info)
{
    return Call("GetAccountInfo", Json::object(), [info](const Json& answer) { *info = ReadAccountInfo(answer); });
}

Routine OnlineService::AddUsernamePassword(std::string userName, std::string email, std::string password)
{
    return Call("AddUsernamePassword", {{"userName", userName}, {"email", email}, {"password", password}});
}

Routine OnlineService::LinkCustomID(std::string id)
{
    return Call("LinkCustomID", {{"id", id}});
}

Routine OnlineService::SendAccountRecoveryEmail(std::string email)
{
    return Call("SendAccountRecoveryEmail", {{"email", email}});
}

Routine OnlineService::GetUserData(Data* data)
{
    return Call("GetUserData", Json::object(), [data](const Json& answer) { *data = answer.at("data").get<Data>(); });
}

Routine OnlineService::UpdateUserData(Data data)
{
    return Call("UpdateUserData", {{"data", data}});
}

Routine OnlineService::GetFiles(EntityKey entity, std::map<std::string, RemoteFile>* files)
{
    return Call("GetFiles", FilesOf(entity, {}), [files](const Json& answer) {
        for (const auto& [name, file] : answer.at("files").get_ref<const Json::object_t&>())
            (*files)[name] = ReadRemoteFile(file);
    });
}

Routine OnlineService::InitiateFileUploads(EntityKey entity, Names names, Names* addresses)
{
    return Call("InitiateFileUploads", FilesOf(entity, names), [addresses, count = names.size()](const Json& answer) {
        addresses->clear();
        for (const Json& address : answer.at("addresses"))
            addresses->push_back(FileAddress(address));
        // Each name needs its address: three names answered by two addresses is a bad answer.
        if (addresses->size() != count)
            RejectAnswer();
    });
}

Routine OnlineService::FinalizeFileUploads(EntityKey entity, Names names)
{
    return Call("FinalizeFileUploads", FilesOf(entity, names));
}

Routine OnlineService::AbortFileUploads(EntityKey entity, Names names)
{
    return Call("AbortFileUploads", FilesOf(entity, names));
}

Routine OnlineService::DeleteFiles(EntityKey entity, Names names)
{
    return Call("DeleteFiles", FilesOf(entity, names));
}

Routine OnlineService::GetContentDownloadUrl(std::string key, RemoteFile* file)
{
    return Call("GetContentDownloadUrl", {{"key", key}},
                [file](const Json& answer) { *file = ReadRemoteFile(answer); });
}

Routine OnlineService::Put(std::string address, std::string bytes)
{
    // The digest must be taken before the next statement moves the bytes away. The upload succeeds
    // only if the service reports the same digest.
    const auto confirm = [digest = Secrets::Digest(bytes)](const Json& answer) {
        if (answer.at("digest") != digest)
            RejectAnswer();
    };
    return Exchange("PUT", std::move(address), std::move(bytes), confirm);
}

Routine OnlineService::Get(RemoteFile file, std::string* bytes)
{
    // `*bytes` is filled before the digest is compared, so its content may be used only if the
    // routine ends without throwing.
    co_await Fetch("GET", file.address, "", bytes);
    if (Secrets::Digest(*bytes) != file.digest)
        RejectAnswer();
}

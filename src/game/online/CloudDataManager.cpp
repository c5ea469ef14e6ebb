/*
 * Signs the player in to the online account and keeps the ids that let this device do so again.
 * DoLogin runs LogInUnasked in the background, which turns to DoDeviceLogin when there is no
 * session; the e-mail routines are for signing in by hand. A login that is adopted goes through
 * LoginSuccess, which replaces session, entity and account together and raises a counter. The
 * background steps compare that counter across their waits, so a login made meanwhile is not
 * overwritten.
 */
#include "game/online/CloudDataManager.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Secrets.h"
#include "platform/Platform.h"
#include "text/Localization.h"

using enum ServiceError::Code;

namespace {

// Either id alone opens the account, so both are kept with the secrets and are never logged or shown.
constexpr const char* kCustomIDKey = "LastlogInCustomID";
constexpr const char* kDeviceIDKey = "DeviceID";

std::unique_ptr<CloudDataManager> s_instance;

std::string DeviceID()
{
    SettingsStore& secrets = Platform::SecretStore();
    // Made on first use and stored at once, so later calls give the same id and reach the same
    // account.
    if (secrets.GetString(kDeviceIDKey).empty()) {
        secrets.SetString(kDeviceIDKey, Secrets::RandomUuid());
        secrets.TrySave();
    }
    return secrets.GetString(kDeviceIDKey);
}

} // namespace

CloudDataManager& CloudDataManager::Instance()
{
    if (!s_instance)
        Connect(nullptr, "");
    return *s_instance;
}

void CloudDataManager::Connect(std::shared_ptr<Web> web, std::string address)
{
    // The former instance is destroyed here, so a reference taken earlier from Instance() must not
    // be used afterwards.
    s_instance.reset(new CloudDataManager(std::move(web), std::move(address)));
}

std::string CloudDataManager::Explain(const ServiceError& error)
{
    struct Wording {
        ServiceError::Code code;
        const char* term;
    };
    constexpr Wording kWordings[] = {
        {Unreachable, "Online.Unreachable"},     {UnsafeAddress, "Online.UnsafeAddress"},
        {NothingToSend, "Online.Incomplete"},    {NotSignedIn, "Online.SignedOut"},
        {TooLarge, "Online.TooLarge"},           {TooManyAttempts, "Online.TooManyAttempts"},
        {WrongPassword, "Online.WrongPassword"}, {BadEmail, "Online.BadEmail"},
        {BadPassword, "Online.BadPassword"},     {EmailTaken, "Online.EmailTaken"},
        {AlreadyLinked, "Online.AlreadyLinked"}, {FileOperationPending, "Online.UploadPending"},
    };
    // A code without a row, such as BadAnswer, gets the general text with its number.
    const Wording* wording = FindRow(kWordings, &Wording::code, error.code);
    return wording ? Localization::Text(wording->term)
                   : Localization::Format("Online.Failed", static_cast<int>(error.code));
}

OnlineService::EntityKey CloudDataManager::GetEntityKey(FileType type) const
{
    if (type == FileType::Editor)
        return {Platform::Settings().GetString("sharedNamesEntityId"), ""};
    return _entity;
}

void CloudDataManager::DoLogin()
{
    if (!IsLoggingIn())
        _login.Start(LogInUnasked());
}

Routine CloudDataManager::LogInUnasked()
{
    const int loginsBefore = _logins;
    std::optional<ServiceError> failure;
    try {
        if (IsSignedIn())
            co_await _service.GetAccountInfo(&_account);
    } catch (const ServiceError& error) {
        Log::Error("The account could not be looked up: {0}", error.what());
    }
    try {
        if (!IsSignedIn())
            co_await DoDeviceLogin();
    } catch (const ServiceError& error) {
        Log::Warning("The login failed: {0}", error.what());
        // If the count went from 3 to 4 during the wait, another login succeeded, so this failure
        // is dropped and listeners get null.
        if (_logins == loginsBefore)
            failure = error;
    }
    // The pointer is to a local of this routine, so a listener that needs the error later must
    // copy it.
    LoginFinished(failure ? &*failure : nullptr);
}

Routine CloudDataManager::DoDeviceLogin()
{
    const int loginsBefore = _logins;
    const std::string customID = Platform::SecretStore().GetString(kCustomIDKey);
    OnlineService::Session session;
    if (customID.empty())
        co_await _service.LoginWithDeviceID(DeviceID(), &session);
    else
        co_await _service.LoginWithCustomID(customID, &session);

    // The player may meanwhile have logged in to another account by hand.
    if (_logins == loginsBefore)
        LoginSuccess(session);
}

void CloudDataManager::LoginSuccess(const OnlineService::Session& session)
{
    ++_logins;
    _service.UseSession(session.sessionTicket);
    _entity = session.entity;
    _account = session.info;
}

Routine CloudDataManager::FireBaseSIgnInExistingUserEmail(std::string email, std::string password)
{
    OnlineService::Session session;
    co_await _service.LoginWithEmailAddress(email, password, &session);
    // Adopted before the linking: if that throws, the caller sees a failure while the player stays
    // signed in.
    LoginSuccess(session);
    co_await LinkNewCustomID();
}

Routine CloudDataManager::FireBaseSIgnInNewUserEmail(std::string email, std::string password)
{
    // The account id used below is filled in by a login, so one must have come first.
    if (!IsSignedIn())
        co_await DoDeviceLogin();
    co_await _service.AddUsernamePassword(_account.accountID, email, password);
    _account.email = email;
    co_await LinkNewCustomID();
}

/// An id that the service has not linked would open a new, empty account at the next start.
Routine CloudDataManager::LinkNewCustomID()
{
    const std::string customID = Secrets::RandomUuid();
    // Linked before it is stored: a throw here leaves the previous id in place for the next start.
    co_await _service.LinkCustomID(customID);
    Platform::SecretStore().SetString(kCustomIDKey, customID);
    Platform::SecretStore().TrySave();
}

Routine CloudDataManager::SendRecoveryMail(std::string email)
{
    try {
        co_await _service.SendAccountRecoveryEmail(email);
    } catch (const ServiceError& error) {
        // Other errors end the routine just as a delivered request does.
        if (IsOneOf(error.code, Unreachable, BadAnswer, UnsafeAddress))
            throw;
    }
}

Routine CloudDataManager::CheckInternetConnection()
{
    return _service.Probe(Platform::Settings().GetString("connectivityProbeAddress"));
}

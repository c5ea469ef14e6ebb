#include "base/Strings.h"
#include "online/OnlineTest.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* kEmail = "alex@example.org";
constexpr const char* kPassword = "long throw-in";

class Accounts : public OnlineTest {
protected:
    std::string AccountID() { return Cloud().GetAccountInfo().accountID; }
    OnlineService::EntityKey Mine() { return Cloud().GetEntityKey(CloudDataManager::FileType::SaveGame); }

    std::vector<std::string> Outbox()
    {
        std::vector<std::string> mails;
        for (const auto& entry : std::filesystem::directory_iterator(folder / "outbox"))
            mails.push_back(DiskFileSystem().ReadText(entry.path()));
        return mails;
    }
};

} // namespace

TEST_F(Accounts, AnEmailLoginOnASecondDeviceIsRememberedAndNoSecretIsKeptInTheClear)
{
    Do(Cloud().FireBaseSIgnInNewUserEmail(kEmail, kPassword));
    const std::string account = AccountID();

    SwitchDevice();
    Do(Cloud().DoDeviceLogin());
    EXPECT_NE(AccountID(), account);
    EXPECT_EQ(Outcome(Cloud().FireBaseSIgnInNewUserEmail("ALEX@example.org", kPassword)), Code::EmailTaken);
    EXPECT_EQ(Outcome(Cloud().FireBaseSIgnInNewUserEmail("sam@example.org", "short")), Code::BadPassword);
    EXPECT_EQ(Outcome(Cloud().FireBaseSIgnInNewUserEmail("a@b\nBcc: c", kPassword)), Code::BadEmail);
    Do(Cloud().FireBaseSIgnInExistingUserEmail(kEmail, kPassword));

    RestartDevice();
    CloudDataManager::Connect(wire, kAddress);
    Do(Cloud().DoDeviceLogin());
    EXPECT_EQ(AccountID(), account);
    EXPECT_TRUE(Cloud().HasLinkedEmailAddress());

    const std::string customID = Platform::SecretStore().GetString("LastlogInCustomID");
    std::string database; // with the log of its latest changes
    for (const char* file : {"service.db", "service.db-wal"})
        if (std::filesystem::exists(folder / file))
            database += DiskFileSystem().ReadText(folder / file);
    EXPECT_THAT(customID, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_FALSE(Platform::Settings().HasKey("LastlogInCustomID"));
    EXPECT_TRUE(HasText(database, "$argon2id$") && !HasText(database, kPassword) && !HasText(database, customID));
    EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms::owner_all);
}

TEST_F(Accounts, AnIdThatWasNotLinkedIsNotKeptAndALateBackgroundLoginChangesNothing)
{
    Do(Cloud().FireBaseSIgnInNewUserEmail(kEmail, kPassword));
    const std::string account = AccountID();
    SwitchDevice();

    struct SlowFirstAnswer : Wire {
        using Wire::Wire;
        void Send(Request request, std::function<void(Response)> answered) override
        {
            if (!late)
                late = [=, this] { Wire::Send(request, answered); };
            else if (request.address.ends_with("LinkCustomID"))
                answered({0, "gone"});
            else
                Wire::Send(request, answered);
        }
        std::function<void()> late;
    };
    const auto slow = std::make_shared<SlowFirstAnswer>(service);
    CloudDataManager::Connect(slow, kAddress);
    Cloud().DoLogin();
    EXPECT_EQ(Outcome(Cloud().FireBaseSIgnInExistingUserEmail(kEmail, kPassword)), Code::Unreachable);
    EXPECT_FALSE(Platform::SecretStore().HasKey("LastlogInCustomID"));

    slow->late();
    RunUntil([] { return !Cloud().IsLoggingIn(); });
    EXPECT_EQ(AccountID(), account);
}

TEST_F(Accounts, GuessesCostTheGuesserAWaitThatGrowsAndSurviveARestartButDoNotLockTheOwnerOut)
{
    Do(Cloud().FireBaseSIgnInNewUserEmail(kEmail, kPassword));
    Do(Cloud().FireBaseSIgnInExistingUserEmail(kEmail, kPassword)); // from "peer", which is now known
    std::string ticket;
    const auto login = [&](Service& to, std::string_view email, std::string_view password, std::string place,
                           std::string session = "") {
        const nlohmann::json call = {{"email", email}, {"password", password}};
        const std::string body = call.dump();
        const Service::Response answer = to.Handle(
            {.method = "POST", .path = "/api/LoginWithEmailAddress", .ticket = session, .body = body, .peer = place});
        if (answer.status == 200)
            ticket = nlohmann::json::parse(answer.body).at("ticket");
        return std::pair(answer.status, answer.secondsToWait);
    };

    // Ten strangers' wrong guesses let the address wait: a new place must wait too, the owner's known one need not.
    for (int stranger = 0; stranger < 10; ++stranger)
        EXPECT_EQ(login(service, kEmail, "' OR 1=1 --", "10.0.0." + std::to_string(stranger)).first, 400);
    EXPECT_EQ(login(service, kEmail, kPassword, "10.9.9.9"), std::pair(429, 1));
    EXPECT_EQ(login(service, "nobody@example.org", kPassword, "10.9.9.9").first, 400);
    EXPECT_EQ(login(service, kEmail, kPassword, "peer").first, 200);
    EXPECT_EQ(login(service, kEmail, kPassword, "10.8.8.8", ticket).first, 200); // a device signed in to it

    // One place's own wrong guesses: five are free, then each doubles its wait.
    for (int guess = 0; guess < 5; ++guess)
        EXPECT_EQ(login(service, kEmail, "wrong password", "peer").first, 400);
    EXPECT_EQ(login(service, kEmail, kPassword, "peer"), std::pair(429, 1));
    now += 1;
    EXPECT_EQ(login(service, kEmail, "wrong password", "peer").first, 400);
    EXPECT_EQ(login(service, kEmail, kPassword, "peer"), std::pair(429, 2));

    Service restarted{folder, [this] { return now; }};
    EXPECT_EQ(login(restarted, kEmail, kPassword, "peer"), std::pair(429, 2));
    now += 2;
    EXPECT_EQ(login(restarted, kEmail, kPassword, "peer").first, 200);
    EXPECT_EQ(login(restarted, kEmail, kPassword, "10.9.9.9").first, 429);
    now += 24 * 60 * 60;
    EXPECT_EQ(login(restarted, kEmail, kPassword, "10.9.9.9").first, 200);
}

TEST_F(Accounts, ARecoveryLinkWorksOnceAndTellsNobodyWhoHasAnAccount)
{
    Do(Cloud().FireBaseSIgnInNewUserEmail(kEmail, kPassword));
    Do(Cloud().SendRecoveryMail("nobody@example.org"));
    EXPECT_THAT(Outbox(), testing::IsEmpty());
    Do(Cloud().SendRecoveryMail(kEmail));
    const std::string mail = Outbox().at(0);
    const std::string link(Trim(mail.substr(mail.find("/recover/"))));

    const auto post = [&](std::string_view form) {
        return service
            .Handle({.method = "POST", .path = link, .body = form, .contentType = "application/x-www-form-urlencoded"})
            .status;
    };
    EXPECT_EQ(post("passwords=a+new+password"), 400);
    EXPECT_EQ(post("password=a+new+%70assword"), 200);
    EXPECT_EQ(post("password=a+thief%27s+password"), 404);
    OnlineService::Data data;
    EXPECT_EQ(Outcome(Cloud().Service().GetUserData(&data)), Code::NotSignedIn);
    EXPECT_EQ(Outcome(Cloud().FireBaseSIgnInExistingUserEmail(kEmail, kPassword)), Code::WrongPassword);
    Do(Cloud().FireBaseSIgnInExistingUserEmail(kEmail, "a new password"));

    wire->tamper = [](int, auto) { return Web::Response{0, "gone"}; };
    EXPECT_EQ(Outcome(Cloud().SendRecoveryMail(kEmail)), Code::Unreachable);
}

TEST_F(Accounts, OneAccountCannotTouchAnothersFilesEvenWithTheirAddresses)
{
    Do(Cloud().DoDeviceLogin());
    Do(Cloud().UploadFiles({{"save.zef", "mine"}}, {}, {{"club", "Kingscaster"}}));
    const OnlineService::EntityKey owner = Mine();
    std::map<std::string, OnlineService::RemoteFile> stored;
    OnlineService::Names addresses;
    Do(Cloud().Service().GetFiles(owner, &stored));
    Do(Cloud().Service().InitiateFileUploads(owner, {"save.zef"}, &addresses));
    const std::string uploadAddress = addresses.at(0);

    SwitchDevice();
    Do(Cloud().DoDeviceLogin());
    OnlineService& thief = Cloud().Service();
    std::string bytes;
    OnlineService::Data data;
    EXPECT_EQ(Outcome(thief.GetFiles(owner, &stored)), Code::NotYours);
    EXPECT_EQ(Outcome(thief.InitiateFileUploads(owner, {"save.zef"}, &addresses)), Code::NotYours);
    EXPECT_EQ(Outcome(thief.FinalizeFileUploads(owner, {"save.zef"})), Code::NotYours);
    EXPECT_EQ(Outcome(thief.AbortFileUploads(owner, {"save.zef"})), Code::NotYours);
    EXPECT_EQ(Outcome(thief.DeleteFiles(owner, {"save.zef"})), Code::NotYours);
    EXPECT_EQ(Outcome(thief.Get(stored.at("save.zef"), &bytes)), Code::NotFound);
    EXPECT_EQ(Outcome(thief.Put(uploadAddress, "theirs")), Code::NotFound);
    Do(thief.GetUserData(&data));
    EXPECT_THAT(data, testing::IsEmpty());
}

TEST_F(Accounts, PathsOversizedFilesOldAddressesAndOldTicketsAreRefused)
{
    Do(Cloud().DoDeviceLogin());
    for (const char* name : {"../service.db", "/etc/passwd", "a/b", "..", ""})
        EXPECT_EQ(Outcome(Cloud().UploadFiles({{name, "x"}}, {}, {})), Code::BadRequest) << name;
    OnlineService::RemoteFile file;
    EXPECT_EQ(Outcome(Cloud().Service().GetContentDownloadUrl("../service.db", &file)), Code::NotFound);
    EXPECT_EQ(Outcome(Cloud().UploadFiles({{"big", std::string(Service::kLargestFile + 1, 'x')}}, {}, {})),
              Code::TooLarge);

    OnlineService::Names addresses;
    Do(Cloud().Service().InitiateFileUploads(Mine(), {"late"}, &addresses));
    now += 16 * 60;
    EXPECT_EQ(Outcome(Cloud().Service().Put(addresses.at(0), "x")), Code::NotFound);
    now += 24 * 60 * 60;
    EXPECT_EQ(Outcome(Cloud().FireBaseDeleteGameSaveFiles()), Code::NotSignedIn);
    EXPECT_FALSE(Cloud().IsSignedIn());
}

TEST_F(Accounts, NothingIsSentInTheClearBeyondThisMachine)
{
    wire->tamper = [](int, auto deliver) { return deliver(); };
    for (const char* address : {"http://example.org", "http://127.0.0.1.example.org", "http://localhost@example.org"}) {
        CloudDataManager::Connect(wire, address);
        EXPECT_EQ(Outcome(Cloud().DoDeviceLogin()), Code::UnsafeAddress) << address;
    }
    EXPECT_EQ(wire->sent, 0);
}

/*
 * Tests accounts from both ends: through the client, whose requests travel over a wire that can be
 * altered, and by handing requests straight to the service, where the caller's place and ticket
 * can be chosen. Steps that must succeed go through Do, expected failures through Outcome. Time is
 * the variable now, which the tests move forward by hand to let waits, addresses and tickets run
 * out. The service keeps its database, settings, outbox and content in one folder, so a second
 * Service on that folder acts as a restart.
 */
#include "base/Secrets.h"
#include "base/Strings.h"
#include "online/OnlineTest.h"
#include "server/Database.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* kEmail = "alex@example.org";
constexpr const char* kPassword = "long throw-in";

class Accounts : public OnlineTest {
protected:
    std::string AccountID() { return Cloud().GetAccountInfo().accountID; }
    // Belongs to whoever is signed in at the moment of the call, so a test that needs the first
    // owner's key must take it before switching devices.
    OnlineService::EntityKey Mine() { return Cloud().GetEntityKey(CloudDataManager::FileType::SaveGame); }

    // The order of a directory listing is unspecified, so taking the first entry makes sense only
    // while there is a single mail. The iterator throws if the folder is missing, so the outbox
    // must exist even before anything is sent.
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
    // The same address in other letter case counts as taken. Below, an address with a line break
    // is refused, since in a mail the break would begin a new header line.
    EXPECT_EQ(Outcome(Cloud().FireBaseSIgnInNewUserEmail("ALEX@example.org", kPassword)), Code::EmailTaken);
    EXPECT_EQ(Outcome(Cloud().FireBaseSIgnInNewUserEmail("sam@example.org", "short")), Code::BadPassword);
    EXPECT_EQ(Outcome(Cloud().FireBaseSIgnInNewUserEmail("a@b\nBcc: c", kPassword)), Code::BadEmail);
    Do(Cloud().FireBaseSIgnInExistingUserEmail(kEmail, kPassword));

    RestartDevice();
    CloudDataManager::Connect(wire, kAddress);
    // A plain device login now leads to the email account and not to the one this device had
    // before, because the email login left a custom ID behind that survives the restart.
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
    // The password may appear only as an Argon2id hash, and the custom ID, which is enough to sign
    // in again, must not be readable in the database either.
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
            // The first request is held back until the test calls late. The request and its
            // callback are captured by value because both parameters are gone by then. Later
            // requests pass, except the linking of the custom ID, which gets status 0 as if the
            // connection had failed.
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
    // The password is right, but the link fails, so the whole login is reported as unreachable and
    // the ID is not stored. Otherwise the next start would try an ID the service does not know.
    EXPECT_EQ(Outcome(Cloud().FireBaseSIgnInExistingUserEmail(kEmail, kPassword)), Code::Unreachable);
    EXPECT_FALSE(Platform::SecretStore().HasKey("LastlogInCustomID"));

    // Lets the background login finish after the email login has taken effect. Its answer is out
    // of date and must not replace the account.
    slow->late();
    RunUntil([] { return !Cloud().IsLoggingIn(); });
    EXPECT_EQ(AccountID(), account);
}

TEST_F(Accounts, GuessesCostTheGuesserAWaitThatGrowsAndSurviveARestartButDoNotLockTheOwnerOut)
{
    Do(Cloud().FireBaseSIgnInNewUserEmail(kEmail, kPassword));
    Do(Cloud().FireBaseSIgnInExistingUserEmail(kEmail, kPassword)); // from "peer", which is now known
    std::string ticket;
    // Keeps the ticket of the latest successful login in the outer variable, so the order of calls
    // matters wherever ticket is passed on. Returns the status with the seconds to wait.
    const auto call = [&](Service& to, const char* name, const nlohmann::json& arguments, std::string place,
                          std::string session = "") {
        const std::string body = arguments.dump();
        const Service::Response answer = to.Handle(
            {.method = "POST", .path = std::string("/api/") + name, .ticket = session, .body = body, .peer = place});
        if (answer.status == 200)
            ticket = nlohmann::json::parse(answer.body).at("ticket");
        return std::pair(answer.status, answer.secondsToWait);
    };
    const auto login = [&](Service& to, std::string_view email, std::string_view password, std::string place,
                           std::string session = "") {
        return call(to, "LoginWithEmailAddress", {{"email", email}, {"password", password}}, place, session);
    };

    // Strangers guess, each from a place of his own. Each first guess is checked, and the owner with the right
    // password gets in from a place that is new to him.
    for (int stranger = 0; stranger < 10; ++stranger)
        EXPECT_EQ(login(service, kEmail, "' OR 1=1 --", "10.0.0." + std::to_string(stranger)).first, 400);
    // An address without an account gets the same 400 as a wrong password, so the answer does not
    // tell them apart.
    EXPECT_EQ(login(service, "nobody@example.org", kPassword, "10.9.9.9").first, 400);
    EXPECT_EQ(login(service, kEmail, kPassword, "10.9.9.9").first, 200);
    EXPECT_EQ(login(service, kEmail, kPassword, "10.8.8.8", ticket).first, 200); // a device signed in to it

    // So besieged, a place new to the address has one free guess, and one /64 is one place.
    EXPECT_EQ(login(service, kEmail, "wrong password", "2001:db8:0:1::7").first, 400);
    // The right password is turned away too: the limit is applied before the password counts. This
    // address differs from the one above only after the first four groups, so both share one
    // count, while 2001:db8:0:2 has its own.
    EXPECT_EQ(login(service, kEmail, kPassword, "2001:db8:0:1:ffff::1"), std::pair(429, 1));
    EXPECT_EQ(login(service, kEmail, kPassword, "2001:db8:0:2::7").first, 200);
    now += 1;
    EXPECT_EQ(login(service, kEmail, kPassword, "2001:db8:0:1:ffff::1").first, 200);

    // A known place's own wrong guesses: five are free, then each doubles its wait.
    for (int guess = 0; guess < 5; ++guess)
        EXPECT_EQ(login(service, kEmail, "wrong password", "peer").first, 400);
    EXPECT_EQ(login(service, kEmail, kPassword, "peer"), std::pair(429, 1));
    now += 1;
    // Once the wait is over a guess is checked again, hence 400 and not 429, and being wrong it
    // raises the next wait from one second to two.
    EXPECT_EQ(login(service, kEmail, "wrong password", "peer").first, 400);
    EXPECT_EQ(login(service, kEmail, kPassword, "peer"), std::pair(429, 2));

    // Reads the counts back from the same folder and shares the clock, so the two-second wait must
    // still be standing.
    Service restarted{folder, [this] { return now; }};
    EXPECT_EQ(login(restarted, kEmail, kPassword, "peer"), std::pair(429, 2));
    now += 2;
    EXPECT_EQ(login(restarted, kEmail, kPassword, "peer").first, 200);

    // A day later the siege is forgotten: a new place has five free guesses again.
    now += 24 * 60 * 60;
    for (int guess = 0; guess < 5; ++guess)
        EXPECT_EQ(login(restarted, kEmail, "wrong password", "10.7.7.7").first, 400);
    EXPECT_EQ(login(restarted, kEmail, kPassword, "10.7.7.7"), std::pair(429, 1));

    // At a shared address one guesser uses up only his own share: twenty guesses without a session, over many
    // addresses, hold up whoever comes without one, and nobody who comes from a device of his own.
    const std::string shared = "192.0.2.1";
    // Each guess names another address, so no single address collects enough to be limited; only
    // the count for the place grows. The 21st attempt is held up, even with the right password.
    for (int guess = 0; guess < 20; ++guess)
        EXPECT_EQ(login(restarted, "player" + std::to_string(guess) + "@example.org", "guess", shared).first, 400);
    EXPECT_EQ(login(restarted, "player99@example.org", "guess", shared).first, 429);
    EXPECT_EQ(login(restarted, kEmail, kPassword, shared).first, 429);
    const std::string device(40, 'd');
    // An ASSERT, because the next line needs the ticket this login stores. With that session the
    // email login passes from the place that was just refused without one.
    ASSERT_EQ(call(restarted, "LoginWithDeviceID", {{"id", device}}, shared).first, 200);
    EXPECT_EQ(login(restarted, kEmail, kPassword, shared, ticket).first, 200);
}

TEST_F(Accounts, AShareOfTheLimitsIsAnIPv4AddressOrAnIPv6Slash64)
{
    // For IPv6 only the first four groups count, written in lower case: 2001:db8:1:2:3:4:5:6 and
    // 2001:DB8:1:2:: are one place. Text that is no address stands for itself.
    const std::pair<std::string, std::string> cases[] = {
        {"192.0.2.9", "192.0.2.9"},
        {"::ffff:192.0.2.9", "192.0.2.9"}, // an IPv4 address written as IPv6
        {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
        {"2001:DB8:1:2::", "2001:db8:1:2::/64"},
        {"::1", "::/64"},
        {"peer", "peer"}, // no address
    };
    for (const auto& [address, place] : cases)
        EXPECT_EQ(PlaceOf(address), place) << address;
}

TEST_F(Accounts, TheCountsOfAddressesCannotBeReadWithoutTheKeyThatTheFirstStartMade)
{
    Do(Cloud().DoDeviceLogin());
    EXPECT_EQ(Outcome(Cloud().FireBaseSIgnInExistingUserEmail(kEmail, "wrong password")), Code::WrongPassword);
    const std::filesystem::path settings = folder / "settings.json";
    const auto key = nlohmann::json::parse(DiskFileSystem().ReadText(settings)).at("addressKey").get<std::string>();
    EXPECT_THAT(key, testing::MatchesRegex("[0-9a-f]{64}"));
    EXPECT_EQ(std::filesystem::status(settings).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // The counts are kept under digests made with the key, and under no digest made without it.
    Database database((folder / "service.db").string(), "");
    std::set<std::string> kept;
    for (const char* table : {"SELECT digest FROM attempts", "SELECT digest FROM guesses"})
        for (const Database::Row& row : database.Run(table))
            kept.insert(row[0]);
    const std::string place = "peer";
    // These strings must match the service's own wording to the letter, as a digest reveals
    // nothing about a near miss. One counts guesses at an address from a place, the other guesses
    // from the place alone.
    for (const std::string& what : {"guess " + std::string(kEmail) + " from " + place, "guess from " + place}) {
        EXPECT_TRUE(kept.contains(Secrets::KeyedDigest(key, what))) << what;
        EXPECT_FALSE(kept.contains(Secrets::Digest(what))) << what;
    }

    // A restart keeps the key and the counts. Without the settings the next start makes another key and forgets
    // the counts, whose digests it could not have made; settings that hold no key stop the service instead.
    const auto counts = [&] { return database.Run("SELECT 1 FROM guesses").size(); };
    // The temporary starts the service on the folder and ends with the statement, which is all a
    // restart needs here.
    Service{folder, [this] { return now; }};
    EXPECT_EQ(nlohmann::json::parse(DiskFileSystem().ReadText(settings)).at("addressKey"), key);
    EXPECT_GT(counts(), 0u);
    std::filesystem::remove(settings);
    Service{folder, [this] { return now; }};
    EXPECT_NE(nlohmann::json::parse(DiskFileSystem().ReadText(settings)).at("addressKey"), key);
    EXPECT_EQ(counts(), 0u);
    // A file that is there but yields no proper key is treated differently from a missing one: the
    // start throws and does not make a new key, which would cost the counts.
    for (const char* damaged : {"{}", "{\"addressKey\": \"0123\"}", "not json"}) {
        DiskFileSystem().WriteText(settings, damaged);
        EXPECT_THROW((Service{folder, [this] { return now; }}), std::runtime_error) << damaged;
    }
}

TEST_F(Accounts, ARecoveryLinkWorksOnceAndTellsNobodyWhoHasAnAccount)
{
    Do(Cloud().FireBaseSIgnInNewUserEmail(kEmail, kPassword));
    // Succeeds just as for a known address; only the empty outbox shows that no mail was written.
    Do(Cloud().SendRecoveryMail("nobody@example.org"));
    EXPECT_THAT(Outbox(), testing::IsEmpty());
    Do(Cloud().SendRecoveryMail(kEmail));
    const std::string mail = Outbox().at(0);
    // Takes everything from the path to the end of the mail, so the link has to be the last thing
    // in it. Without a link, substr throws.
    const std::string link(Trim(mail.substr(mail.find("/recover/"))));

    const auto post = [&](std::string_view form) {
        return service
            .Handle({.method = "POST", .path = link, .body = form, .contentType = "application/x-www-form-urlencoded"})
            .status;
    };
    // A form without the right field is refused but does not use up the link, as the next post
    // shows. There the plus signs become spaces and %70 becomes p, giving "a new password".
    EXPECT_EQ(post("passwords=a+new+password"), 400);
    EXPECT_EQ(post("password=a+new+%70assword"), 200);
    EXPECT_EQ(post("password=a+thief%27s+password"), 404);
    OnlineService::Data data;
    // Setting a new password also ends the session that was open before it.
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
    // Opens a real upload, so that the other account later tries an address that does exist.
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
    // Signed addresses of another account are answered as if they did not exist. The lookup relies
    // on the refused GetFiles having left the map as it was, since at() throws on a missing name.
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
    // One byte over the limit, the smallest size that must be refused.
    EXPECT_EQ(Outcome(Cloud().UploadFiles({{"big", std::string(Service::kLargestFile + 1, 'x')}}, {}, {})),
              Code::TooLarge);

    OnlineService::Names addresses;
    Do(Cloud().Service().InitiateFileUploads(Mine(), {"late"}, &addresses));
    // After 16 minutes the upload address has run out while the session still holds; a further day
    // ends the session, and the client then no longer counts itself as signed in.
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

TEST_F(Accounts, AFileThatIsBeingSentIsHeldOnceAndNoMoreThanABoundOfDifferentOnes)
{
    const auto call = [&](const std::string& path, const nlohmann::json& arguments, const std::string& ticket) {
        const std::string body = arguments.dump();
        return service.Handle({.method = "POST", .path = path, .ticket = ticket, .body = body, .peer = "peer"});
    };
    const std::string ticket =
        nlohmann::json::parse(call("/api/LoginWithDeviceID", {{"id", std::string(40, 'h')}}, "").body).at("ticket");
    // Takes two steps: the key is exchanged for an address, which is then fetched with the same
    // ticket.
    const auto download = [&](const std::string& key) {
        const auto granted = nlohmann::json::parse(call("/api/GetContentDownloadUrl", {{"key", key}}, ticket).body);
        return service.Handle({.method = "GET", .path = granted.at("address"), .ticket = ticket});
    };

    // Published files of the largest size, more of them than the bound holds at once.
    const size_t count = Service::kMostBytesBeingSent / Service::kLargestFile + 1;
    for (size_t file = 0; file < count; ++file)
        DiskFileSystem().WriteText(folder / "content" / ("pack" + std::to_string(file)),
                                   std::string(Service::kLargestFile, static_cast<char>('a' + file)));
    std::vector<Service::Response> beingSent;
    // Keeping the responses keeps their files in memory, which fills the bound with all but the
    // last file.
    for (size_t file = 0; file + 1 < count; ++file) {
        beingSent.push_back(download("pack" + std::to_string(file)));
        ASSERT_TRUE(beingSent.back().file) << file;
        EXPECT_EQ(beingSent.back().file->front(), static_cast<char>('a' + file));
    }
    EXPECT_EQ(download("pack0").file, beingSent.front().file); // the same copy, not another
    const Service::Response refused = download("pack" + std::to_string(count - 1));
    EXPECT_EQ(refused.status, 503);
    EXPECT_EQ(refused.secondsToWait, 2);
    // Dropping one response frees its file, and the one just refused now fits.
    beingSent.pop_back();
    EXPECT_EQ(download("pack" + std::to_string(count - 1)).status, 200);
}

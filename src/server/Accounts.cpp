// Who a caller is: logins, linking, and the recovery of a password.

#include "server/Service.h"

#include "base/Secrets.h"
#include "base/ServiceError.h"
#include "base/Utf8.h"

#include <fstream>
#include <nlohmann/json.hpp>

using enum ServiceError::Code;
using Json = nlohmann::json;

namespace {

constexpr int64_t kSessionSeconds = 24 * 60 * 60;
constexpr int64_t kRecoverySeconds = 60 * 60;
constexpr size_t kShortestIdentity = 32, kLongestText = 254;
constexpr int kShortestPassword = 8;
constexpr int kMostIdentities = 200;

// Within a quarter of an hour. Each of a player's logins counts against his own id, or his own e-mail address, from
// his place, so that one player who tries too often costs the others at his address nothing; what opens accounts, and
// the rest, count against the place.
constexpr int kMostLoginsOfAnId = 60;
constexpr int kMostLoginsOfAnAddress = 60;
constexpr int kMostNewAccountsOfAPlace = 60;
constexpr int kMostAttemptsFromAPeer = 60;
constexpr int kMostRecoveryMails = 3;
constexpr int kMostSignUpsOfAnAccount = 10;
constexpr int kMostLinksOfAnAccount = 20;

// Wrong passwords that cost no wait. Whoever guesses waits for his own failures: for one e-mail address from one
// place, for any from one device at a place, and for any from all of a place. Once an e-mail address has failed that
// often from anywhere, a place from which it has never logged in gets only one free guess, and the waits double from
// there; its first guess is still checked, so that the owner with the right password gets in from a new device
// however many strangers guess.
constexpr int kFreeGuessesOfAPlaceForAnAddress = 5;
constexpr int kFreeGuessesOfANewPlaceForABesiegedAddress = 1;
constexpr int kFreeGuessesOfADevice = 20;
constexpr int kFreeGuessesOfAPlace = 100;
constexpr int kFailuresThatBesiegeAnAddress = 10;

std::string CheckedEmail(std::string_view text)
{
    const size_t at = text.find('@');
    const bool printable =
        std::ranges::none_of(text, [](unsigned char letter) { return letter <= ' ' || letter == 0x7F; });
    if (!printable || at == 0 || at == text.npos || at + 1 == text.size() || text.rfind('@') != at)
        throw ServiceError(BadEmail, "That is not an e-mail address");
    return Utf8::ToLower(text);
}

bool IsAcceptablePassword(std::string_view password)
{
    return Utf8::Length(password) >= kShortestPassword && password.size() <= kLongestText;
}

std::string IdentityDigest(std::string_view kind, std::string_view id)
{
    if (id.size() < kShortestIdentity)
        throw ServiceError(BadRequest, "An id that short could be guessed");
    return Secrets::Digest(std::string(kind) + ":" + std::string(id));
}

/// The value of a field of a form that was sent as its body.
std::optional<std::string> FormField(std::string_view form, std::string_view name)
{
    for (size_t start = 0; start <= form.size();) {
        const size_t end = std::min(form.find('&', start), form.size());
        const std::string_view field = form.substr(start, end - start);
        start = end + 1;
        if (!field.starts_with(name) || field.size() <= name.size() || field[name.size()] != '=')
            continue;
        std::string value;
        for (size_t at = name.size() + 1; at < field.size(); ++at) {
            const auto hex = [&](size_t place) { return std::isxdigit(static_cast<unsigned char>(field[place])); };
            if (field[at] == '+')
                value += ' ';
            else if (field[at] == '%' && at + 2 < field.size() && hex(at + 1) && hex(at + 2))
                value += static_cast<char>(std::stoi(std::string(field.substr(at + 1, 2)), nullptr, 16)), at += 2;
            else
                value += field[at];
        }
        return value;
    }
    return std::nullopt;
}

Service::Response Page(int status, std::string_view content)
{
    return {status,
            "<!doctype html><meta charset=utf-8><title>Touchline</title><h1>Touchline</h1>" + std::string(content),
            "text/html"};
}

} // namespace

Json Service::LoginWithDeviceID(const Call& call)
{
    return LoginWithIdentity(call, "device");
}

Json Service::LoginWithCustomID(const Call& call)
{
    return LoginWithIdentity(call, "custom");
}

/// An id that is new to the service gets an account of its own.
Json Service::LoginWithIdentity(const Call& call, std::string_view kind)
{
    const std::string place = PlaceOf(call.request.peer);
    const std::string digest = IdentityDigest(kind, call.Text("id", kLongestText));
    Attempt("login " + digest + " from " + place, kMostLoginsOfAnId);
    std::optional<std::string> account = _database.Value("SELECT account FROM identities WHERE digest = ?", {digest});
    if (!account) {
        Attempt("new account from " + place, kMostNewAccountsOfAPlace);
        account = Utf8::ToUpper(Secrets::RandomHex(8));
        _database.Run("INSERT INTO accounts (id, titlePlayer) VALUES (?, ?)",
                      {*account, Utf8::ToUpper(Secrets::RandomHex(8))});
        _database.Run("INSERT INTO identities VALUES (?, ?)", {digest, *account});
    }
    return OpenSession(*account);
}

Service::Response Service::LoginWithEmailAddress(const Request& request)
{
    std::optional<Guess> guess;
    const Response begun = Locked([&] {
        guess = BeginGuess(request);
        return Response{};
    });
    if (!guess || begun.status != 200)
        return begun;

    // An unknown address takes as long, and gets the same answer and the same waits, as a wrong password.
    _hashing.acquire();
    const bool right = guess->hash.empty() ? (Secrets::HashPassword(guess->password), false)
                                           : Secrets::IsPasswordOf(guess->hash, guess->password);
    _hashing.release();
    return Locked([&] { return EndGuess(*guess, right); });
}

/// Counts the guess as failed until it proves right, so that guesses made at once get no more than their share.
Service::Guess Service::BeginGuess(const Request& request)
{
    if (request.body.size() > kLongestCall)
        throw ServiceError(TooLarge, "The request is too large");
    const Json arguments = Json::parse(request.body);
    const Call call{arguments, request};
    Guess guess{.email = CheckedEmail(call.Text("email", kLongestText)),
                .password = call.Text("password", kLongestText)};
    const std::string place = PlaceOf(request.peer);
    Attempt("guessing " + guess.email + " from " + place, kMostLoginsOfAnAddress);

    // A place that the address has logged in from before, or a device that holds a session of its account, is not
    // held up by what others do at that place.
    const std::optional<Database::Row> session = Granted("session", request.ticket);
    const std::string device = session ? session->front() : "";
    guess.pair = "guess " + guess.email + " from " + place;
    guess.device = "guess from " + place + " by " + device;
    guess.place = "guess from " + place;
    const bool known = _database.Value("SELECT 1 FROM places WHERE digest = ?", {Counted(guess.pair)}) ||
                       (session && Describe(device)["email"] == guess.email);
    const std::optional<std::string> failures =
        _database.Value("SELECT failures FROM guesses WHERE digest = ?", {Counted("guess " + guess.email)});
    const bool besieged = failures && std::stoll(*failures) >= kFailuresThatBesiegeAnAddress;
    RequireNoWaitFor(guess, known, besieged);
    Failed({guess.pair, guess.device, guess.place, "guess " + guess.email});

    const auto rows = _database.Run("SELECT id, password FROM accounts WHERE email = ?", {guess.email});
    if (!rows.empty()) {
        guess.account = rows[0][0];
        guess.hash = rows[0][1];
    }
    return guess;
}

void Service::RequireNoWaitFor(const Guess& guess, bool known, bool besieged)
{
    RequireNoWait(guess.pair,
                  known || !besieged ? kFreeGuessesOfAPlaceForAnAddress : kFreeGuessesOfANewPlaceForABesiegedAddress);
    if (known)
        return;
    // Guesses that come without a session share one device's budget at their place.
    RequireNoWait(guess.device, kFreeGuessesOfADevice);
    RequireNoWait(guess.place, kFreeGuessesOfAPlace);
}

Service::Response Service::EndGuess(const Guess& guess, bool right)
{
    // A password that changed while this one was checked is not the one that was checked.
    if (!right || guess.account.empty() ||
        _database.Value("SELECT password FROM accounts WHERE id = ?", {guess.account}) != guess.hash)
        throw ServiceError(WrongPassword, "The e-mail address or the password is wrong");
    _database.Run("DELETE FROM guesses WHERE digest = ?", {Counted(guess.pair)});
    _database.Run("UPDATE guesses SET failures = failures - 1 WHERE digest IN (?, ?, ?)",
                  {Counted(guess.device), Counted(guess.place), Counted("guess " + guess.email)});
    _database.Run("INSERT OR REPLACE INTO places VALUES (?, ?)", {Counted(guess.pair), _clock()});
    Json session = OpenSession(guess.account);
    session["ok"] = true;
    return {200, session.dump()};
}

Json Service::OpenSession(const std::string& account)
{
    Json session = Describe(account);
    session["ticket"] = Grant("session", account, "", kSessionSeconds);
    return session;
}

Json Service::GetAccountInfo(const Call& call)
{
    return Describe(call.account);
}

Json Service::Describe(const std::string& account)
{
    const Database::Row row = _database.Run("SELECT titlePlayer, email FROM accounts WHERE id = ?", {account}).at(0);
    return {{"accountID", account},
            {"titlePlayerID", row[0]},
            {"email", row[1]},
            {"entityId", account},
            {"entityType", "player"}};
}

Json Service::AddUsernamePassword(const Call& call)
{
    Attempt("peer " + PlaceOf(call.request.peer), kMostAttemptsFromAPeer);
    Attempt("sign-up " + call.account, kMostSignUpsOfAnAccount);
    const std::string email = CheckedEmail(call.Text("email", kLongestText));
    const std::string password = call.Text("password", kLongestText);
    if (!IsAcceptablePassword(password))
        throw ServiceError(BadPassword, "A password needs at least eight characters");
    if (Describe(call.account)["email"] != "")
        throw ServiceError(AlreadyLinked, "This account already has an e-mail address");
    if (_database.Value("SELECT id FROM accounts WHERE email = ?", {email}))
        throw ServiceError(EmailTaken, "That e-mail address already has an account");
    _database.Run("UPDATE accounts SET email = ?, userName = ?, password = ? WHERE id = ?",
                  {email, call.Text("userName", kLongestText), Secrets::HashPassword(password), call.account});
    return {};
}

/// An id that another account holds stays with it, and the answer is the same as for a free one: the game sends the
/// link without waiting for an answer, and nobody else learns which ids are taken.
Json Service::LinkCustomID(const Call& call)
{
    Attempt("peer " + PlaceOf(call.request.peer), kMostAttemptsFromAPeer);
    Attempt("link " + call.account, kMostLinksOfAnAccount);
    const std::string digest = IdentityDigest("custom", call.Text("id", kLongestText));
    if (std::ssize(_database.Run("SELECT 1 FROM identities WHERE account = ?", {call.account})) >= kMostIdentities)
        throw ServiceError(TooLarge, "This account has too many devices");
    _database.Run("INSERT OR IGNORE INTO identities VALUES (?, ?)", {digest, call.account});
    return {};
}

/// The answer is the same whether or not the address has an account.
Json Service::SendAccountRecoveryEmail(const Call& call)
{
    const std::string email = CheckedEmail(call.Text("email", kLongestText));
    Attempt("peer " + PlaceOf(call.request.peer), kMostAttemptsFromAPeer);
    Attempt("recovery " + email, kMostRecoveryMails);
    const std::optional<std::string> account = _database.Value("SELECT id FROM accounts WHERE email = ?", {email});
    if (!account)
        return {};

    const std::filesystem::path file =
        _folder / "outbox" / (std::to_string(_clock()) + "-" + Secrets::RandomHex(4) + ".eml");
    std::ofstream mail(file);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    mail << "To: " << email << "\nSubject: Your Touchline password\n\n"
         << "To choose a new password, open this link within an hour. It works once.\n\n"
         << publicAddress << "/recover/" << Grant("recovery", *account, "", kRecoverySeconds) << '\n';
    return {};
}

Service::Response Service::RecoveryPage(const Request& request, std::string_view id)
{
    const std::optional<Database::Row> recovery = Granted("recovery", id);
    if (!recovery)
        return Page(404, "<p>This link has been used, or is too old.");
    // Only from the form's body: a password in the address would be kept in logs and histories.
    const std::string password =
        request.method == "POST" && request.contentType.starts_with("application/x-www-form-urlencoded")
            ? FormField(request.body, "password").value_or("")
            : "";
    if (request.method != "POST" || !IsAcceptablePassword(password)) {
        return Page(request.method == "POST" ? 400 : 200,
                    "<form method=post><label>New password, of at least eight characters: "
                    "<input type=password name=password minlength=8 required></label> <button>Save</button></form>");
    }

    // Whoever knew the old password is locked out: sessions, links and linked devices all end.
    const std::string& account = recovery->front();
    _database.Run("UPDATE accounts SET password = ? WHERE id = ?", {Secrets::HashPassword(password), account});
    _database.Run("DELETE FROM grants WHERE account = ?", {account});
    _database.Run("DELETE FROM identities WHERE account = ?", {account});
    _database.Run("DELETE FROM guesses WHERE digest = ?",
                  {Counted("guess " + Describe(account)["email"].get<std::string>())});
    return Page(200, "<p>Your password has been changed. Log in with it in the game.");
}

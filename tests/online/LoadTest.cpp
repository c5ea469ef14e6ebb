// The service over loopback, under a crowd, guessers behind a proxy and slow sockets, while one normal player goes on.
// LOAD_FULL=1 gives the full run, which prints the figures that docs/online.md quotes. LOAD_ADDRESS=PORT aims it at a
// service on 127.0.0.1 that runs apart, with 127.0.0.1 as its trusted proxy, to compare builds.

#include "base/Secrets.h"
#include "server/Database.h"
#include "server/HttpServer.h"
#include "server/Service.h"

#include <arpa/inet.h>
#include <atomic>
#include <barrier>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <mutex>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <set>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* kProxy = "127.0.0.1";
constexpr const char* kNormalPlayer = "127.0.0.3";
constexpr const char* kEmail = "owner@example.org";
constexpr const char* kPassword = "a long ball forward";

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// A socket from a loopback address of our choosing, so that each player is a peer of his own. "::1" is the only
/// IPv6 one.
int Connect(const std::string& from, int port)
{
    if (from == "::1") {
        const int socket = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in6 address{.sin6_family = AF_INET6, .sin6_port = htons(port)};
        address.sin6_addr = in6addr_loopback;
        if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(socket);
            return -1;
        }
        return socket;
    }
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &address.sin_addr);
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    address.sin_port = htons(port);
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

struct Answer {
    int status = 0; ///< 0 when none came within the client's patience.
    std::string body;
    std::string retryAfter;
    double seconds = 0;

    Json Read() const { return Json::parse(body, nullptr, false); }
};

/// One request on a connection of its own, as the game's client makes them.
struct Request {
    std::string method = "POST";
    std::string path;
    std::string body;
    std::string ticket;
    std::string forwardedFor;
    std::string extraHead;
    std::string contentType = "application/json";
};

Answer Send(const std::string& from, int port, const Request& request, std::chrono::seconds patience = 15s)
{
    const Clock::time_point start = Clock::now();
    Answer answer;
    const int socket = Connect(from, port);
    if (socket < 0)
        return answer;
    std::string text = request.method + " " + request.path +
                       " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Type: " + request.contentType +
                       "\r\nContent-Length: " + std::to_string(request.body.size()) + "\r\n" + request.extraHead;
    if (!request.ticket.empty())
        text += "X-Session: " + request.ticket + "\r\n";
    if (!request.forwardedFor.empty())
        text += "X-Forwarded-For: " + request.forwardedFor + "\r\n";
    text += "\r\n" + request.body;
    for (size_t sent = 0; sent < text.size();) {
        const ssize_t count = ::send(socket, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (count <= 0)
            break;
        sent += count;
    }

    std::string received;
    for (char buffer[16 << 10];;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(start + patience - Clock::now());
        pollfd readable{.fd = socket, .events = POLLIN};
        if (left <= 0ms || ::poll(&readable, 1, static_cast<int>(left.count())) <= 0)
            break;
        const ssize_t count = ::recv(socket, buffer, sizeof buffer, 0);
        if (count <= 0)
            break;
        received.append(buffer, count);
    }
    ::close(socket);
    answer.seconds = SecondsSince(start);
    const size_t headEnd = received.find("\r\n\r\n");
    if (!received.starts_with("HTTP/1.1 ") || headEnd == std::string::npos)
        return answer;
    answer.status = std::stoi(received.substr(9, 3));
    answer.body = received.substr(headEnd + 4);
    if (const size_t retry = received.find("\r\nRetry-After: "); retry < headEnd)
        answer.retryAfter = received.substr(retry + 15, received.find("\r\n", retry + 15) - retry - 15);
    return answer;
}

void Figure(const std::string& name, const auto& value)
{
    std::cout << "figure: " << name << " = " << value << '\n';
    testing::Test::RecordProperty(name, testing::PrintToString(value));
}

/// The resident memory of the service in MB: of the process that LOAD_PID names when it runs apart, else of this one.
double ServiceMegabytes()
{
    const char* pid = getenv("LOAD_PID");
    std::ifstream status(std::string("/proc/") + (pid ? pid : "self") + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

Request Call(const std::string& name, const Json& arguments, std::string ticket = "", std::string forwardedFor = "")
{
    return {"POST", "/api/" + name, arguments.dump(), std::move(ticket), std::move(forwardedFor)};
}

/// A player signed in with an id of his own.
struct Player {
    std::string from;
    std::string ticket;
    Json entity;
};

class Load : public testing::Test {
protected:
    static int Setting(const char* name, int fallback)
    {
        const char* text = getenv(name);
        return text ? std::atoi(text) : fallback;
    }

    Load()
    {
        if (_external == 0)
            _server = std::make_unique<HttpServer>(
                HttpServer::Options{.folder = _folder, .host = "127.0.0.1,::1", .trustedProxies = {kProxy}});
        _port = _external ? _external : std::stoi(_server->Address().substr(_server->Address().rfind(':') + 1));
    }

    ~Load() override
    {
        _server.reset();
        std::filesystem::remove_all(_folder);
    }

    /// A device's id, long enough for the service to take.
    std::string Id(const std::string& name) const
    {
        return name + "-device-" + _run + "-0123456789abcdef0123456789abcdef";
    }

    Answer Ask(const std::string& from, const Request& request) { return Send(from, _port, request); }

    /// Asks again, as the game's player would, while the service says that it is busy.
    Answer Insist(const std::string& from, const Request& request)
    {
        Answer answer = Ask(from, request);
        for (int again = 0; again < 5 && answer.status == 503; ++again) {
            std::this_thread::sleep_for(200ms);
            answer = Ask(from, request);
        }
        ++_requests;
        return answer;
    }

    std::optional<Player> SignIn(const std::string& from, const std::string& id, const std::string& forwardedFor = "")
    {
        const Answer answer = Insist(from, Call("LoginWithDeviceID", {{"id", Id(id)}}, "", forwardedFor));
        if (answer.status != 200)
            return std::nullopt;
        const Json session = answer.Read();
        return Player{from, session.at("ticket"), {{"entityId", session["entityId"]}, {"entityType", "player"}}};
    }

    /// Signs in and copies a save up and back down. False when any step fails.
    bool CopyASave(const std::string& from, int number)
    {
        const std::optional<Player> player = SignIn(from, "crowd-" + std::to_string(number));
        if (!player)
            return false;
        Json names = player->entity;
        names["names"] = {"UserBinary.zef"};
        const Answer started = Insist(from, Call("InitiateFileUploads", names, player->ticket));
        if (started.status != 200)
            return false;
        const std::string save(64 << 10, static_cast<char>('a' + number % 26));
        const std::string address = started.Read()["addresses"][0];
        if (Insist(from, {"PUT", address, save, player->ticket}).status != 200 ||
            Insist(from, Call("FinalizeFileUploads", names, player->ticket)).status != 200)
            return false;
        const Answer listed = Insist(from, Call("GetFiles", player->entity, player->ticket));
        if (listed.status != 200)
            return false;
        const std::string stored = listed.Read()["files"]["UserBinary.zef"]["address"];
        return Insist(from, {"GET", stored, "", player->ticket}).body == save;
    }

    /// Runs `work` while the normal player keeps asking for his data, and gives the slowest of his answers (the
    /// client's patience for one that never came) and whether every one of them came. `_asked` and `_refused` count
    /// his requests, and those that went unanswered or were refused: he goes on asking after those.
    std::pair<double, bool> WithNormalPlayer(const std::function<void()>& work)
    {
        std::atomic<bool> done = false;
        double slowest = 0;
        bool answered = true;
        _asked = _refused = 0;
        std::thread normal([&] {
            std::string ticket;
            for (; ticket.empty() && !done; std::this_thread::sleep_for(20ms)) {
                const Answer signedIn = Ask(kNormalPlayer, Call("LoginWithDeviceID", {{"id", Id("normal-player")}}));
                slowest = std::max(slowest, signedIn.seconds);
                ++_asked;
                if (signedIn.status == 200)
                    ticket = signedIn.Read().value("ticket", "");
                else
                    answered = false, ++_refused;
            }
            while (!done) {
                const Answer answer = Ask(kNormalPlayer, Call("GetUserData", Json::object(), ticket));
                slowest = std::max(slowest, answer.seconds);
                ++_asked;
                if (answer.status != 200)
                    answered = false, ++_refused;
                std::this_thread::sleep_for(20ms);
            }
        });
        work();
        done = true;
        normal.join();
        return {slowest, answered};
    }

    /// Each holds a connection open and sends it a line of a request's head a second, opening another when the
    /// service hangs up. They are spread over ten addresses, within the share of each, or over those that `from`
    /// gives for each socket's number.
    class SlowSockets {
    public:
        using From = std::function<std::string(int)>;
        SlowSockets(
            int count, int port, From from = [](int index) { return "127.0.2." + std::to_string(1 + index % 10); })
            : _from(std::move(from)), _thread([this, count, port] { Hold(count, port); })
        {}
        ~SlowSockets()
        {
            _done = true;
            _thread.join();
        }

    private:
        void Hold(int count, int port)
        {
            std::vector<int> sockets(count, -1);
            for (; !_done; std::this_thread::sleep_for(100ms)) {
                const bool tick = ++_ticks % 10 == 0;
                for (int index = 0; index < count; ++index) {
                    int& socket = sockets[index];
                    const std::string line = socket < 0 ? "POST /api/LoginWithDeviceID HTTP/1.1\r\n" : "X-Slow: 1\r\n";
                    if (socket < 0)
                        socket = Connect(_from(index), port);
                    else if (!tick)
                        continue;
                    if (socket >= 0 && ::send(socket, line.data(), line.size(), MSG_NOSIGNAL) <= 0) {
                        ::close(socket);
                        socket = -1;
                    }
                }
            }
            for (const int socket : sockets)
                if (socket >= 0)
                    ::close(socket);
        }

        From _from;
        std::atomic<bool> _done = false;
        int _ticks = 0;
        std::thread _thread;
    };

    const bool _full = Setting("LOAD_FULL", 0) != 0;
    const int _external = Setting("LOAD_ADDRESS", 0);
    const int _crowd = _full ? 200 : 40;
    const int _slowSockets = 50;
    const int _guesses = _full ? 1000 : 100;
    const std::chrono::milliseconds _guessing = _full ? 40s : 4s; ///< Over which the guesses are spread.
    const std::chrono::seconds _slowSeconds = _full ? 10s : 3s;
    const std::string _run = std::to_string(getpid()) + "-" + std::to_string(time(nullptr));
    const std::filesystem::path _folder = testing::TempDir() + "touchline-load-" + _run;
    std::unique_ptr<HttpServer> _server;
    int _port = 0;
    std::atomic<int> _requests = 0;
    std::atomic<int> _asked = 0, _refused = 0;
};

} // namespace

TEST_F(Load, ACrowdGuessersAndSlowSocketsLeaveANormalPlayerAnswered)
{
    // A crowd signs in and copies a save up and back at once.
    const auto crowd = [&] {
        std::atomic<int> copied = 0;
        std::barrier start(_crowd);
        std::vector<std::thread> players;
        for (int number = 0; number < _crowd; ++number)
            players.emplace_back([&, number] {
                start.arrive_and_wait();
                copied += CopyASave("127.0.1." + std::to_string(1 + number), number);
            });
        for (std::thread& player : players)
            player.join();
        return copied.load();
    };
    _requests = 0;
    const Clock::time_point crowdStart = Clock::now();
    int copied = 0;
    const auto [crowdSlowest, crowdAnswered] = WithNormalPlayer([&] { copied = crowd(); });
    Figure("crowd requests a second", static_cast<int>(_requests / SecondsSince(crowdStart)));
    Figure("normal player's slowest answer under the crowd (s)", crowdSlowest);
    EXPECT_EQ(copied, _crowd);
    EXPECT_TRUE(crowdAnswered);

    // The owner has logged in from home before. Guessers behind the proxy, one address each, try his password.
    const std::string home = "198.51.100.7";
    const std::optional<Player> owner = SignIn("127.0.0.4", "owner");
    ASSERT_TRUE(owner);
    const Json signUp = {{"email", kEmail}, {"password", kPassword}, {"userName", "owner"}};
    ASSERT_EQ(Ask("127.0.0.4", Call("AddUsernamePassword", signUp, owner->ticket)).status, 200);
    const Json rightPassword = {{"email", kEmail}, {"password", kPassword}};
    ASSERT_EQ(Ask(kProxy, Call("LoginWithEmailAddress", rightPassword, "", home)).status, 200);

    // They keep at it, spread over a while, as strangers who wait for each wait to run out would. A quarter of the
    // way in the owner, on a new device at an address that he has never used, tries as a player would, for a minute
    // at most.
    std::atomic<int> wrong = 0, refused = 0, started = 0;
    int newDevice = 0, tries = 0;
    double newDeviceSeconds = 0;
    const auto [guessSlowest, guessAnswered] = WithNormalPlayer([&] {
        std::vector<std::thread> guessers;
        for (int thread = 0; thread < 8; ++thread)
            guessers.emplace_back([&, thread] {
                for (int guess = thread; guess < _guesses; guess += 8) {
                    const Clock::time_point start = Clock::now();
                    ++started;
                    const std::string place = "10.0." + std::to_string(guess / 250) + "." + std::to_string(guess % 250);
                    const Json guessed = {{"email", kEmail}, {"password", "guess " + std::to_string(guess)}};
                    const int status = Ask(kProxy, Call("LoginWithEmailAddress", guessed, "", place)).status;
                    wrong += status == 400;
                    refused += status == 429;
                    std::this_thread::sleep_until(start + _guessing * 8 / _guesses);
                }
            });
        while (started < _guesses / 4)
            std::this_thread::sleep_for(10ms);
        const Clock::time_point newDeviceStart = Clock::now();
        while (SecondsSince(newDeviceStart) < 60 && tries < 4) {
            const Answer answer = Ask(kProxy, Call("LoginWithEmailAddress", rightPassword, "", "192.0.2.200"));
            newDevice = answer.status;
            ++tries;
            if (newDevice != 429)
                break;
            std::this_thread::sleep_for(std::chrono::seconds(std::clamp(std::atoi(answer.retryAfter.c_str()), 1, 15)));
        }
        newDeviceSeconds = SecondsSince(newDeviceStart);
        for (std::thread& guesser : guessers)
            guesser.join();
    });
    const int owner_ = Ask(kProxy, Call("LoginWithEmailAddress", rightPassword, "", home)).status;
    Figure("wrong passwords checked", wrong.load());
    Figure("wrong passwords refused unchecked", refused.load());
    Figure("normal player's slowest answer under the guessers (s)", guessSlowest);
    Figure("the owner's login from a new address during the guesses", newDevice);
    Figure("the owner's tries from the new address", tries);
    Figure("seconds until the owner was in from the new address, or gave up", newDeviceSeconds);
    Figure("the owner's login from home after the guesses", owner_);
    EXPECT_EQ(newDevice, 200);
    EXPECT_EQ(owner_, 200);
    EXPECT_EQ(wrong + refused, _guesses);
    EXPECT_TRUE(guessAnswered);

    // One player behind the proxy logs in again and again, which costs the next player nothing, at another address
    // or at his own, and also when the proxy writes the port that each came from.
    int last = 0;
    for (int login = 0; login < 61; ++login)
        last = Ask(kProxy, Call("LoginWithDeviceID", {{"id", Id("eager-player")}}, "", "203.0.113.5")).status;
    const int next = Ask(kProxy, Call("LoginWithDeviceID", {{"id", Id("next-player")}}, "", "203.0.113.6")).status;
    int ported = 0;
    for (int login = 0; login < 61; ++login)
        ported = Ask(kProxy, Call("LoginWithDeviceID", {{"id", Id("ported-player")}}, "",
                                  "203.0.113.7:" + std::to_string(40000 + login)))
                     .status;
    const int besideIt =
        Ask(kProxy, Call("LoginWithDeviceID", {{"id", Id("neighbour")}}, "", "203.0.113.7:39999")).status;
    Figure("the 61st login of one player behind the proxy", last);
    Figure("the next player's login behind the proxy", next);
    Figure("the 61st login of one player behind a proxy that writes ports", ported);
    Figure("the next player's login at that address", besideIt);
    EXPECT_EQ(last, 429);
    EXPECT_EQ(next, 200);
    EXPECT_EQ(ported, 429);
    EXPECT_EQ(besideIt, 200);

    // Seventy new players of one IPv6 /64 behind the proxy, where one subscriber has all of his addresses, share
    // one place's budget of new accounts.
    int opened = 0;
    for (int player = 1; player <= 70; ++player) {
        std::ostringstream address;
        address << "2001:db8:7:7::" << std::hex << player;
        opened +=
            Ask(kProxy, Call("LoginWithDeviceID", {{"id", Id("slash64-" + std::to_string(player))}}, "", address.str()))
                .status == 200;
    }
    Figure("new accounts opened by 70 players of one /64", opened);
    EXPECT_EQ(opened, 60);

    // Slow sockets hang on, alone and then with the crowd again.
    const SlowSockets slow(_slowSockets, _port);
    std::this_thread::sleep_for(500ms);
    const auto [slowSlowest, slowAnswered] = WithNormalPlayer([&] { std::this_thread::sleep_for(_slowSeconds); });
    Figure("normal player's slowest answer under the slow sockets (s)", slowSlowest);
    EXPECT_TRUE(slowAnswered);
    EXPECT_LT(slowSlowest, 1.0);

    _requests = 0;
    const Clock::time_point bothStart = Clock::now();
    const auto [bothSlowest, bothAnswered] = WithNormalPlayer([&] { copied = crowd(); });
    Figure("crowd requests a second beside the slow sockets", static_cast<int>(_requests / SecondsSince(bothStart)));
    Figure("normal player's slowest answer under the slow sockets and the crowd (s)", bothSlowest);
    EXPECT_EQ(copied, _crowd);
    EXPECT_TRUE(bothAnswered);
}

TEST_F(Load, TheGateRefusesACrowdFromOnePeerAndUnclearLengthsAndNoPasswordTravelsInAnAddress)
{
    if (_external)
        GTEST_SKIP() << "It reads the service's outbox";
    std::vector<int> held;
    for (int connection = 0; connection < HttpServer::kMostConnectionsOfAPeer; ++connection)
        held.push_back(Connect("127.0.3.1", _port));
    const Answer crowded = Ask("127.0.3.1", Call("LoginWithDeviceID", {{"id", Id("one-too-many")}}));
    EXPECT_EQ(crowded.status, 503);
    EXPECT_EQ(crowded.retryAfter, "2");
    EXPECT_EQ(crowded.Read()["code"], 1012);
    EXPECT_EQ(Ask("127.0.3.2", Call("LoginWithDeviceID", {{"id", Id("another-peer")}})).status, 200);
    for (const int socket : held)
        ::close(socket);

    Request twoLengths = Call("LoginWithDeviceID", {{"id", Id("two-lengths")}});
    twoLengths.extraHead = "Content-Length: 5\r\n";
    EXPECT_EQ(Ask("127.0.3.3", twoLengths).status, 400);
    twoLengths.extraHead = "Content-Length: " + std::to_string(twoLengths.body.size()) + "\r\n";
    EXPECT_EQ(Ask("127.0.3.3", twoLengths).status, 200);

    // Only the form's body sets a new password; the address's query is ignored.
    const std::optional<Player> owner = SignIn("127.0.3.4", "recovering");
    ASSERT_TRUE(owner);
    const Json signUp = {{"email", kEmail}, {"password", kPassword}, {"userName", "owner"}};
    ASSERT_EQ(Ask("127.0.3.4", Call("AddUsernamePassword", signUp, owner->ticket)).status, 200);
    ASSERT_EQ(Ask("127.0.3.4", Call("SendAccountRecoveryEmail", {{"email", kEmail}})).status, 200);
    const auto mail = *std::filesystem::directory_iterator(_folder / "outbox");
    std::ifstream text(mail.path());
    const std::string content{std::istreambuf_iterator<char>(text), {}};
    const size_t start = content.find("/recover/");
    const std::string link = content.substr(start, content.find('\n', start) - start);
    Request form{"POST", link + "?password=chosen+by+a+thief", ""};
    form.contentType = "application/x-www-form-urlencoded";
    EXPECT_EQ(Ask("127.0.3.4", form).status, 400);
    form.path = link;
    form.body = "password=a+new+long+password";
    EXPECT_EQ(Ask("127.0.3.4", form).status, 200);
    const Json newPassword = {{"email", kEmail}, {"password", "a new long password"}};
    EXPECT_EQ(Ask("127.0.3.4", Call("LoginWithEmailAddress", newPassword)).status, 200);
}

TEST_F(Load, ClientsThatNeverTakeTheirAnswersHoldUpNoWorkerAndLittleMemory)
{
    const std::optional<Player> player = SignIn("127.0.4.1", "hoarder");
    ASSERT_TRUE(player);
    Json names = player->entity;
    names["names"] = {"UserBinary.zef"};
    const std::string address =
        Ask("127.0.4.1", Call("InitiateFileUploads", names, player->ticket)).Read()["addresses"][0];
    ASSERT_EQ(Ask("127.0.4.1", {"PUT", address, std::string(20 << 20, 's'), player->ticket}).status, 200);
    ASSERT_EQ(Ask("127.0.4.1", Call("FinalizeFileUploads", names, player->ticket)).status, 200);
    const std::string stored =
        Ask("127.0.4.1", Call("GetFiles", player->entity, player->ticket)).Read()["files"]["UserBinary.zef"]["address"];

    // Far more of them than there are workers, from 32 addresses within the share of each, asking for the save and
    // reading nothing.
    const double before = ServiceMegabytes();
    std::vector<int> hoarders;
    for (int index = 0; index < 32 * HttpServer::kMostConnectionsOfAPeer; ++index) {
        const int socket = Connect("127.0.4." + std::to_string(2 + index / HttpServer::kMostConnectionsOfAPeer), _port);
        const int smallest = 1;
        setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);
        const std::string request =
            "GET " + stored + " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Session: " + player->ticket + "\r\n\r\n";
        ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        hoarders.push_back(socket);
    }
    double most = before;
    const auto [slowest, answered] = WithNormalPlayer([&] {
        for (const Clock::time_point start = Clock::now(); SecondsSince(start) < 5; std::this_thread::sleep_for(100ms))
            most = std::max(most, ServiceMegabytes());
    });
    Figure("the service's memory before the never-reading sockets (MB)", static_cast<int>(before));
    Figure("the service's memory beside 256 never-reading sockets on a 20 MB file (MB)", static_cast<int>(most));
    Figure("normal player's slowest answer beside them (s)", slowest);
    // Run apart, the service is measured whole; within this test, beside what the other tests have left.
    EXPECT_LT(_external ? most : most - before, _external ? 300 : 100);
    EXPECT_TRUE(answered);
    EXPECT_LT(slowest, 1.0);
    for (const int socket : hoarders)
        ::close(socket);
}

TEST_F(Load, SlowHeadsFromManyAddressesOrFromOneSlash64LeaveAPlayerFromAnotherAnswered)
{
    // Six from each of a hundred addresses: more than the service takes in all. Then as many from one IPv6 /64.
    const std::pair<const char*, SlowSockets::From> crowds[] = {
        {"100 addresses", [](int index) { return "127.0.5." + std::to_string(1 + index / 6); }},
        {"one /64", [](int) { return std::string("::1"); }},
    };
    for (const auto& [name, from] : crowds) {
        const SlowSockets slow(600, _port, from);
        std::this_thread::sleep_for(500ms);
        const auto [slowest, answered] = WithNormalPlayer([&] { std::this_thread::sleep_for(_slowSeconds); });
        Figure(std::string("normal player's slowest answer beside 600 slow heads from ") + name + " (s)", slowest);
        Figure(std::string("normal player's requests beside them, and those refused or unanswered, from ") + name,
               std::to_string(_asked) + ", " + std::to_string(_refused));
        EXPECT_TRUE(answered) << name;
        EXPECT_LT(slowest, 1.0) << name;
    }
}

TEST_F(Load, NoAddressCanBeReadFromTheDigestsThatTheServiceKeeps)
{
    if (_external && !getenv("LOAD_FOLDER"))
        GTEST_SKIP() << "LOAD_FOLDER names the service's folder";
    // Players of one /16 behind the proxy log in, and some guess a password.
    const std::optional<Player> owner = SignIn("127.0.8.1", "digested-owner");
    ASSERT_TRUE(owner);
    const std::string email = "digested@example.org";
    const Json signUp = {{"email", email}, {"password", kPassword}, {"userName", "owner"}};
    ASSERT_EQ(Ask("127.0.8.1", Call("AddUsernamePassword", signUp, owner->ticket)).status, 200);
    std::vector<std::string> used;
    for (int player = 0; player < 40; ++player) {
        const std::string place = "10.1." + std::to_string(player * 37 % 256) + "." + std::to_string(player * 11 % 256);
        used.push_back(place);
        SignIn(kProxy, "digested-" + std::to_string(player), place);
        const Json guess = {{"email", email}, {"password", player % 2 ? kPassword : "a wrong guess"}};
        Ask(kProxy, Call("LoginWithEmailAddress", guess, "", place));
    }

    // Whoever has the database tries every address of the /16 in each form of count that the service could make.
    const std::filesystem::path folder = _external ? std::filesystem::path(getenv("LOAD_FOLDER")) : _folder;
    std::set<std::string> kept;
    {
        Database database((folder / "service.db").string(), "");
        for (const char* table : {"attempts", "guesses", "places"})
            for (const Database::Row& row : database.Run((std::string("SELECT digest FROM ") + table).c_str()))
                kept.insert(row[0]);
    }
    std::set<std::string> named;
    for (int third = 0; third < 256; ++third)
        for (int fourth = 0; fourth < 256; ++fourth) {
            const std::string place = "10.1." + std::to_string(third) + "." + std::to_string(fourth);
            for (const std::string& what :
                 {"peer " + place, "new account from " + place, "guess from " + place, "guess from " + place + " by ",
                  "guess " + email + " from " + place, "guessing " + email + " from " + place})
                if (kept.contains(Secrets::Digest(what)))
                    named.insert(place);
        }
    Figure("digests kept", kept.size());
    Figure("addresses of the 40 named by trying all of their /16", named.size());
    EXPECT_THAT(named, testing::IsEmpty());
}

TEST_F(Load, ABodyThatIsStatedButNeverSentHoldsItsSocketNoLongerThanNone)
{
    const Clock::time_point start = Clock::now();
    const int socket = Connect("127.0.4.9", _port);
    const std::string head =
        "PUT /files/x HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(Service::kLargestFile) +
        "\r\n\r\n";
    ::send(socket, head.data(), head.size(), MSG_NOSIGNAL);
    pollfd ended{.fd = socket, .events = POLLIN};
    char byte = 0;
    const bool hungUp = ::poll(&ended, 1, 15000) == 1 && ::recv(socket, &byte, 1, 0) <= 0;
    ::close(socket);
    EXPECT_TRUE(hungUp);
    EXPECT_LT(SecondsSince(start), 12.0);
}

TEST(WhoIsAsking, OnlyATrustedProxyIsBelievedAndThenTheRightMostAddressThatIsNotOurs)
{
    const std::vector<std::string> proxies = {"127.0.0.1", "10.0.0.2", "::1"};
    struct Case {
        std::string peer;
        std::vector<std::string> forwardedFor;
        std::string client;
    };
    const Case cases[] = {
        {"192.0.2.9", {"203.0.113.5"}, "192.0.2.9"},                       // not a proxy: the header is the client's
        {"127.0.0.1", {}, "127.0.0.1"},                                    // a proxy that names nobody
        {"127.0.0.1", {"203.0.113.5"}, "203.0.113.5"},                     //
        {"127.0.0.1", {"1.2.3.4, 203.0.113.5"}, "203.0.113.5"},            // the client wrote the left one
        {"127.0.0.1", {"1.2.3.4, 203.0.113.5, 10.0.0.2"}, "203.0.113.5"},  // through two proxies of ours
        {"127.0.0.1", {"1.2.3.4", "203.0.113.5,10.0.0.2"}, "203.0.113.5"}, // headers in the order they came
        {"127.0.0.1", {"10.0.0.2, 127.0.0.1"}, "10.0.0.2"},                // only proxies: the farthest
        {"127.0.0.1", {"203.0.113.5, not-an-address"}, "127.0.0.1"},       // what the proxy passed on as it came
        {"127.0.0.1", {"1.2.3.4, not-an-address, 10.0.0.2"}, "10.0.0.2"},  //
        {"::1", {"2001:DB8:0:0::7"}, "2001:db8::7"},                       // written plainly
        {"127.0.0.1", {"203.0.113.5 , "}, "127.0.0.1"},                    // an empty hop is no address
        {"127.0.0.1", {"1.2.3.4:80, 203.0.113.5:4711"}, "203.0.113.5"},    // written with the ports they came from
        {"127.0.0.1", {"[2001:db8::7]:4711"}, "2001:db8::7"},              //
        {"127.0.0.1", {"[2001:db8::7]"}, "2001:db8::7"},                   //
        {"127.0.0.1", {"203.0.113.5:"}, "127.0.0.1"},                      // a colon with no port
        {"127.0.0.1", {"203.0.113.5:4711:1"}, "127.0.0.1"},                //
        {"127.0.0.1", {"[2001:db8::7]x"}, "127.0.0.1"},                    //
    };
    for (const Case& each : cases)
        EXPECT_EQ(ClientAddress(each.peer, each.forwardedFor, proxies), each.client)
            << each.peer << " " << testing::PrintToString(each.forwardedFor);
}

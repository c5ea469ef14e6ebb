#include "server/HttpServer.h"

#include "base/ServiceError.h"
#include "server/Service.h"

#include <arpa/inet.h>
#include <condition_variable>
#include <deque>
#include <fcntl.h>
#include <httplib.h>
#include <netdb.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr size_t kWorkers = 16;
constexpr size_t kLongestHead = 16 << 10;
/// Every request has this long from its connection to the end of its head,
constexpr auto kTimeForAHead = 5s;
/// and this long for all of it, plus a second for each so many bytes of its body that have come: one that states a
/// large body and sends none of it is dropped as soon as one that states none. Answers are written as fast.
constexpr auto kTimeForARequest = 10s;
constexpr size_t kSlowestBytesASecond = 32 << 10;
/// What a refused client is told to wait, and how long the gate listens to it before it hangs up.
constexpr int kSecondsToComeBack = 2;
constexpr auto kTimeToHangUp = 1s;
constexpr int kMostRefusalsHeard = 64;

int64_t SecondsNow()
{
    return std::time(nullptr);
}

Clock::duration TimeForBytes(size_t bytes)
{
    return std::chrono::seconds(bytes / kSlowestBytesASecond);
}

std::optional<std::string> PlainAddress(std::string_view text)
{
    const std::string address(text);
    unsigned char bytes[sizeof(in6_addr)];
    char written[INET6_ADDRSTRLEN];
    for (const int family : {AF_INET, AF_INET6}) {
        if (inet_pton(family, address.c_str(), bytes) == 1 && inet_ntop(family, bytes, written, sizeof written))
            return written;
    }
    return std::nullopt;
}

/// A forwarded address, which some proxies write with the port that it came from: "192.0.2.1:4711" or
/// "[2001:db8::1]:4711".
std::optional<std::string> ForwardedAddress(std::string_view hop)
{
    if (std::optional<std::string> plain = PlainAddress(hop))
        return plain;
    const auto isPort = [](std::string_view port) {
        return !port.empty() && port.size() <= 5 && std::ranges::all_of(port, ::isdigit);
    };
    if (hop.starts_with('[')) {
        const size_t close = hop.find(']');
        const bool ported =
            close != hop.npos && close + 1 < hop.size() && hop[close + 1] == ':' && isPort(hop.substr(close + 2));
        return ported || close + 1 == hop.size() ? PlainAddress(hop.substr(1, close - 1)) : std::nullopt;
    }
    const size_t colon = hop.find(':');
    if (colon == hop.npos || hop.find(':', colon + 1) != hop.npos || !isPort(hop.substr(colon + 1)))
        return std::nullopt;
    return PlainAddress(hop.substr(0, colon));
}

std::string PeerOf(const sockaddr_storage& address)
{
    char written[INET6_ADDRSTRLEN] = "";
    if (address.ss_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, written, sizeof written);
    else if (address.ss_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, written, sizeof written);
    return written;
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower;
}

std::string_view Trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t");
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string> Hosts(std::string_view list)
{
    std::vector<std::string> hosts;
    for (size_t start = 0; start <= list.size();) {
        const size_t comma = std::min(list.find(',', start), list.size());
        if (const std::string_view host = Trimmed(list.substr(start, comma - start)); !host.empty())
            hosts.emplace_back(host);
        start = comma + 1;
    }
    return hosts;
}

/// An answer that the gate gives by itself, in the service's form, on a connection that it then hangs up.
std::string Refusal(int status, ServiceError::Code code, std::string_view message)
{
    const std::string body = nlohmann::json{{"code", code}, {"message", message}}.dump();
    std::string head = "HTTP/1.1 " + std::to_string(status) +
                       (status == 503   ? " Service Unavailable"
                        : status == 413 ? " Payload Too Large"
                                        : " Bad Request") +
                       "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
                       "\r\nConnection: close\r\nCache-Control: no-store\r\n";
    if (status == 503)
        head += "Retry-After: " + std::to_string(kSecondsToComeBack) + "\r\n";
    return head + "\r\n" + body;
}

/// A connection from its first byte until a worker has answered it.
struct Connection {
    int socket = -1; ///< -1 once the gate has made room with it.
    std::string peer;
    std::string place; ///< Of the peer, whose share of the connections it uses.
    int port = 0;
    bool taken = false;   ///< Let in, rather than turned away at the door.
    bool counted = false; ///< Against its peer's share.
    Clock::time_point accepted = Clock::now();
    Clock::time_point deadline = accepted + kTimeForAHead;
    std::string bytes;
    size_t length = 0; ///< Of the whole request, once its head has arrived.
    bool hangingUp = false;
    /// What is left of its answer when the client would not take all of it at once, and what it has taken: the rest
    /// of the head, then the rest of a stored file, which stays shared with whoever else is sent it.
    std::string unsent;
    std::shared_ptr<const std::string> file;
    size_t fileFrom = 0, fileTo = 0;
    size_t sent = 0;
    Clock::time_point answered;

    bool Pending() const { return !unsent.empty() || fileFrom < fileTo; }
};

/// The connection that this worker is answering.
thread_local Connection* answering = nullptr;

/// A request that has arrived whole, read by the library from memory; its answer goes straight to the socket.
class ArrivedRequest : public httplib::Stream {
public:
    explicit ArrivedRequest(Connection& connection) : _connection(connection) {}

    bool is_readable() const override { return _read < _connection.bytes.size(); }
    bool is_writable() const override { return true; }

    ssize_t read(char* into, size_t size) override
    {
        const size_t count = std::min(size, _connection.bytes.size() - _read);
        std::copy_n(_connection.bytes.data() + _read, count, into);
        _read += count;
        return static_cast<ssize_t>(count);
    }

    /// Never waits for the client: what the socket will not take now is kept for the gate to send. Of a stored file
    /// only where it stands is kept, not another copy.
    ssize_t write(const char* bytes, size_t size) override
    {
        size_t sent = 0;
        while (!_connection.Pending() && sent < size) {
            const ssize_t count = ::send(_connection.socket, bytes + sent, size - sent, MSG_NOSIGNAL);
            if (count > 0)
                sent += count;
            else if (count == 0 || (errno != EAGAIN && errno != EINTR))
                return -1;
            else if (errno == EAGAIN)
                break;
        }
        _connection.sent += sent;
        if (sent == size)
            return static_cast<ssize_t>(size);
        const std::string* file = _connection.file.get();
        const bool ofFile = file && bytes >= file->data() && bytes + size <= file->data() + file->size();
        const size_t from = ofFile ? bytes + sent - file->data() : 0;
        if (ofFile && (_connection.fileFrom == _connection.fileTo || _connection.fileTo == from)) {
            if (_connection.fileFrom == _connection.fileTo)
                _connection.fileFrom = from;
            _connection.fileTo = from + size - sent;
            return static_cast<ssize_t>(size);
        }
        if (_connection.fileFrom < _connection.fileTo) // Whatever follows a file's rest goes after it.
            _connection.unsent.append(file->data() + _connection.fileFrom, _connection.fileTo - _connection.fileFrom);
        _connection.fileFrom = _connection.fileTo = 0;
        _connection.unsent.append(bytes + sent, size - sent);
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        ip = _connection.peer;
        port = _connection.port;
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        getsockname(_connection.socket, reinterpret_cast<sockaddr*>(&address), &length);
        ip = PeerOf(address);
        port = ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    }

    socket_t socket() const override { return _connection.socket; }

private:
    Connection& _connection;
    size_t _read = 0;
};

/// The library's parsing, routing and writing, for requests that the gate has read.
class Responder : public httplib::Server {
public:
    void Answer(Connection& connection)
    {
        ArrivedRequest stream(connection);
        bool closed = true;
        process_request(stream, true, closed, nullptr);
    }
};

} // namespace

std::string ClientAddress(const std::string& peer, const std::vector<std::string>& forwardedFor,
                          const std::vector<std::string>& trustedProxies)
{
    const auto trusted = [&](const std::string& address) {
        return std::ranges::find(trustedProxies, address) != trustedProxies.end();
    };
    std::string client = PlainAddress(peer).value_or(peer);
    if (!trusted(client))
        return client;

    // Each proxy appends the address that it heard from, so everything left of the first one that is not ours
    // could have been written by the client.
    std::vector<std::string_view> hops;
    for (const std::string& header : forwardedFor) {
        for (size_t start = 0; start <= header.size();) {
            const size_t comma = std::min(header.find(',', start), header.size());
            hops.push_back(Trimmed(std::string_view(header).substr(start, comma - start)));
            start = comma + 1;
        }
    }
    for (auto hop = hops.rbegin(); hop != hops.rend(); ++hop) {
        const std::optional<std::string> address = ForwardedAddress(*hop);
        if (!address)
            return client; // What a trusted proxy passed on as it came is no address; the proxy speaks for it.
        client = *address;
        if (!trusted(client))
            return client;
    }
    return client;
}

struct HttpServer::Parts {
    explicit Parts(const Options& options) : service(options.folder, SecondsNow), trusted(options.trustedProxies)
    {
        for (std::string& address : trusted)
            address = PlainAddress(address).value_or(address);
    }

    ~Parts()
    {
        if (gate.joinable()) {
            const char stop = 0;
            [[maybe_unused]] const ssize_t written = ::write(wake[1], &stop, 1);
            gate.join();
        }
        {
            const std::scoped_lock lock(mutex);
            ending = true;
        }
        arrived.notify_all();
        for (std::thread& worker : workers)
            worker.join();
        for (Connection& connection : waiting)
            ::close(connection.socket);
        for (Connection& connection : unsentAnswers)
            ::close(connection.socket);
        for (const int descriptor : listeners)
            ::close(descriptor);
        for (const int descriptor : {wake[0], wake[1]})
            if (descriptor >= 0)
                ::close(descriptor);
    }

    void Answer(const httplib::Request& in, httplib::Response& out)
    {
        std::vector<std::string> forwardedFor;
        for (auto [header, end] = in.headers.equal_range("X-Forwarded-For"); header != end; ++header)
            forwardedFor.push_back(header->second);
        Service::Response response = service.Handle({.method = in.method,
                                                     .path = in.path,
                                                     .ticket = in.get_header_value("X-Session"),
                                                     .body = in.body,
                                                     .peer = ClientAddress(in.remote_addr, forwardedFor, trusted),
                                                     .contentType = in.get_header_value("Content-Type")});
        out.status = response.status;
        // A stored file follows the head that the library writes, from the one copy that every answer shares.
        if (response.file) {
            if (in.method != "HEAD")
                answering->file = response.file;
            out.set_header("Content-Length", std::to_string(response.file->size()));
        } else {
            out.body = std::move(response.body);
        }
        out.set_header("Content-Type", response.contentType);
        out.set_header("Cache-Control", "no-store");
        out.set_header("Referrer-Policy", "no-referrer");
        if (response.secondsToWait > 0)
            out.set_header("Retry-After", std::to_string(response.secondsToWait));
    }

    /// On every address that the hosts name, all on one port.
    void Listen(const Options& options)
    {
        int port = options.port;
        for (const std::string& host : Hosts(options.host)) {
            addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
            addrinfo* found = nullptr;
            if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
                throw std::runtime_error("Cannot listen on " + host);
            const size_t before = listeners.size();
            for (const addrinfo* address = found; address; address = address->ai_next) {
                const int listener =
                    ::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
                // Not SO_REUSEPORT, which would let another program listen on the same port.
                const int yes = 1;
                setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
                if (address->ai_family == AF_INET6)
                    setsockopt(listener, IPPROTO_IPV6, IPV6_V6ONLY, &yes, sizeof yes);
                if (listener >= 0 && ::bind(listener, address->ai_addr, address->ai_addrlen) == 0 &&
                    ::listen(listener, SOMAXCONN) == 0) {
                    listeners.push_back(listener);
                    port = PortOf(listener); // The next take the port that the first was given.
                } else if (listener >= 0) {
                    ::close(listener);
                }
            }
            freeaddrinfo(found);
            if (listeners.size() == before)
                throw std::runtime_error("Cannot listen on " + host + ":" + std::to_string(port));
        }
        if (listeners.empty() || ::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0)
            throw std::runtime_error("Cannot listen on " + options.host + ":" + std::to_string(options.port));
    }

    static int PortOf(int listener)
    {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(address).sin6_port
                                                   : reinterpret_cast<const sockaddr_in&>(address).sin_port);
    }

    int Port() const { return PortOf(listeners.front()); }

    void Start()
    {
        for (size_t worker = 0; worker < kWorkers; ++worker)
            workers.emplace_back([this] { Work(); });
        gate = std::thread([this] { Guard(); });
    }

    // The gate ----------------------------------------------------------------------------------------------------

    void Guard()
    {
        std::vector<Connection> reading, sending;
        std::vector<pollfd> watched;
        for (;;) {
            const Clock::time_point now = Clock::now();
            Clock::time_point soonest = now + 1s;
            // Out of descriptors, the gate stops taking calls for a moment rather than spin on them.
            const bool taking = now >= resting;
            watched.clear();
            for (const int listener : listeners)
                watched.push_back({.fd = taking ? listener : -1, .events = POLLIN});
            watched.push_back({.fd = wake[0], .events = POLLIN});
            const size_t fixed = watched.size();
            if (!taking)
                soonest = std::min(soonest, resting);
            for (const Connection& connection : reading) {
                watched.push_back({.fd = connection.socket, .events = POLLIN});
                soonest = std::min(soonest, connection.deadline);
            }
            for (const Connection& connection : sending) {
                watched.push_back({.fd = connection.socket, .events = POLLOUT});
                soonest = std::min(soonest, connection.deadline);
            }
            const size_t readers = reading.size(), senders = sending.size();
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::max(soonest - now, Clock::duration()));
            if (::poll(watched.data(), watched.size(), static_cast<int>(wait.count())) < 0 && errno != EINTR)
                break;
            if (watched[fixed - 1].revents && !Woken(sending))
                break;

            std::vector<Connection> still;
            for (size_t index = 0; index < readers; ++index) {
                Connection& connection = reading[index];
                if (connection.socket < 0)
                    continue;
                if (watched[index + fixed].revents && !Read(connection))
                    Close(connection);
                else if (!connection.hangingUp && connection.length > 0 && connection.bytes.size() >= connection.length)
                    Pass(std::move(connection));
                else if (Clock::now() >= connection.deadline)
                    Close(connection);
                else
                    still.push_back(std::move(connection));
            }
            reading = std::move(still);
            still.clear();
            for (size_t index = 0; index < sending.size(); ++index) {
                Connection& connection = sending[index];
                if (connection.socket < 0)
                    continue;
                // Those just taken up have not been watched yet.
                const short events = index < senders ? watched[readers + index + fixed].revents : POLLOUT;
                if (events & (POLLERR | POLLHUP | POLLNVAL))
                    Close(connection);
                else if (events && Send(connection))
                    Finish(connection);
                else if (Clock::now() >= connection.deadline)
                    Close(connection);
                else
                    still.push_back(std::move(connection));
            }
            sending = std::move(still);
            for (size_t index = 0; index < listeners.size(); ++index)
                if (watched[index].revents)
                    Accept(listeners[index], reading, sending);
        }
        for (Connection& connection : reading)
            Close(connection);
        for (Connection& connection : sending)
            Close(connection);
    }

    /// Takes up the answers that workers have left to send. False when the gate is to stop.
    bool Woken(std::vector<Connection>& sending)
    {
        char signals[64];
        bool stop = false;
        for (ssize_t count; (count = ::read(wake[0], signals, sizeof signals)) > 0;)
            stop = stop || std::ranges::find(signals, signals + count, 0) != signals + count;
        const std::scoped_lock lock(mutex);
        for (Connection& connection : unsentAnswers)
            sending.push_back(std::move(connection));
        unsentAnswers.clear();
        return !stop;
    }

    /// Sends what the socket will take. True when all of it has gone.
    bool Send(Connection& connection)
    {
        while (connection.Pending()) {
            const bool head = !connection.unsent.empty();
            const char* bytes = head ? connection.unsent.data() : connection.file->data() + connection.fileFrom;
            const size_t size = head ? connection.unsent.size() : connection.fileTo - connection.fileFrom;
            const ssize_t count = ::send(connection.socket, bytes, size, MSG_NOSIGNAL);
            if (count <= 0)
                return false;
            if (head)
                connection.unsent.erase(0, count);
            else
                connection.fileFrom += count;
            connection.sent += count;
            // The time grows with what the client has taken, so one that reads slower than the least rate falls
            // behind.
            connection.deadline = connection.answered + kTimeForARequest + TimeForBytes(connection.sent);
        }
        return true;
    }

    void Finish(Connection& connection)
    {
        ::shutdown(connection.socket, SHUT_WR);
        Close(connection);
    }

    /// Lets in a connection while its place has fewer than its share and there is room. When there is none, the
    /// connection that has come farthest from finishing, of the place that holds the most, makes room for one
    /// from a place that holds at least two fewer: a crowd from many addresses crowds out only itself.
    void Accept(int listener, std::vector<Connection>& reading, std::vector<Connection>& sending)
    {
        for (;;) {
            sockaddr_storage address{};
            socklen_t length = sizeof address;
            const int socket =
                ::accept4(listener, reinterpret_cast<sockaddr*>(&address), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0) {
                if (errno == EMFILE || errno == ENFILE)
                    resting = Clock::now() + 100ms;
                return;
            }
            Connection connection{.socket = socket, .peer = PeerOf(address)};
            connection.place = PlaceOf(connection.peer);
            connection.port =
                ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(address).sin6_port
                                                    : reinterpret_cast<const sockaddr_in&>(address).sin_port);
            const bool proxy = std::ranges::find(trusted, connection.peer) != trusted.end();
            const int held = proxy ? 0 : Held(connection.place);
            if (!proxy && held >= kMostConnectionsOfAPeer) {
                connection.hangingUp = true;
            } else if (OpenConnections() >= kMostConnections) {
                Connection* room = RoomFor(held, reading, sending);
                if (room)
                    MakeRoom(*room);
                else
                    connection.hangingUp = true;
            }
            if (!connection.hangingUp) {
                const std::scoped_lock lock(mutex);
                connection.taken = true;
                connection.counted = !proxy;
                fromPeer[connection.place] += connection.counted;
                ++open;
            } else {
                HangUp(connection, Refusal(503, ServiceError::Code::Busy, "The service is busy: try again shortly"));
                if (refusing >= kMostRefusalsHeard) { // A crowd that will not go gets no farewell.
                    ::close(connection.socket);
                    continue;
                }
                ++refusing;
            }
            reading.push_back(std::move(connection));
        }
    }

    int Held(const std::string& place)
    {
        const std::scoped_lock lock(mutex);
        const auto found = fromPeer.find(place);
        return found == fromPeer.end() ? 0 : found->second;
    }

    int OpenConnections()
    {
        const std::scoped_lock lock(mutex);
        return open;
    }

    /// Of the connections that the gate holds, one still coming in or one whose answer is not taken, of the place
    /// that holds the most, at least two more than `held`, the one that came first.
    Connection* RoomFor(int held, std::vector<Connection>& reading, std::vector<Connection>& sending)
    {
        Connection* room = nullptr;
        int most = held + 1;
        const auto consider = [&](Connection& connection) {
            if (connection.socket < 0 || !connection.counted || connection.hangingUp)
                return;
            const int count = Held(connection.place);
            if (count > most || (room && count == most && connection.accepted < room->accepted)) {
                room = &connection;
                most = count;
            }
        };
        for (Connection& connection : reading)
            if (connection.length == 0 || connection.bytes.size() < connection.length)
                consider(connection);
        for (Connection& connection : sending)
            consider(connection);
        return room;
    }

    void MakeRoom(Connection& connection)
    {
        Close(connection);
        connection.socket = -1;
    }

    /// False when the connection has ended.
    bool Read(Connection& connection)
    {
        char buffer[64 << 10];
        for (;;) {
            const ssize_t count = ::recv(connection.socket, buffer, sizeof buffer, 0);
            if (count == 0)
                return false;
            if (count < 0)
                return errno == EAGAIN || errno == EINTR;
            if (connection.hangingUp)
                continue;
            connection.bytes.append(buffer, count);
            if (connection.length == 0)
                Examine(connection);
            if (connection.length > 0 && connection.bytes.size() > connection.length)
                connection.bytes.resize(connection.length); // One request for each connection.
            if (connection.length > 0 && !connection.hangingUp)
                connection.deadline = connection.accepted + kTimeForARequest + TimeForBytes(connection.bytes.size());
        }
    }

    /// Once the head has arrived, finds how long the request is. Refuses what it cannot bound.
    void Examine(Connection& connection)
    {
        const size_t end = connection.bytes.find("\r\n\r\n");
        if (end == std::string::npos) {
            if (connection.bytes.size() > kLongestHead)
                HangUp(connection, Refusal(400, ServiceError::Code::BadRequest, "The request's head is too long"));
            return;
        }

        std::optional<std::string_view> stated;
        const std::string_view head = std::string_view(connection.bytes).substr(0, end + 2);
        for (size_t start = head.find("\r\n") + 2; start < head.size();) {
            const size_t lineEnd = head.find("\r\n", start);
            const std::string_view line = head.substr(start, lineEnd - start);
            start = lineEnd + 2;
            const size_t colon = line.find(':');
            const std::string name = Lower(Trimmed(line.substr(0, colon)));
            const std::string_view value = colon == line.npos ? "" : Trimmed(line.substr(colon + 1));
            if (name == "transfer-encoding" || (name == "content-length" && stated && *stated != value)) {
                HangUp(connection, Refusal(400, ServiceError::Code::BadRequest, "The request's length is unclear"));
                return;
            }
            if (name == "content-length")
                stated = value;
        }

        size_t body = 0;
        if (stated && (stated->empty() || stated->size() > 9 || !std::ranges::all_of(*stated, ::isdigit))) {
            HangUp(connection, Refusal(400, ServiceError::Code::BadRequest, "The request's length is unclear"));
            return;
        }
        if (stated)
            body = std::stoul(std::string(*stated));
        if (body > Service::kLargestFile) {
            HangUp(connection, Refusal(413, ServiceError::Code::TooLarge, "The request is too large"));
            return;
        }
        connection.length = end + 4 + body;
    }

    /// Says why, and listens a moment longer so that the client hears it before the line drops.
    void HangUp(Connection& connection, const std::string& answer)
    {
        connection.hangingUp = true;
        connection.bytes.clear();
        [[maybe_unused]] const ssize_t sent = ::send(connection.socket, answer.data(), answer.size(), MSG_NOSIGNAL);
        ::shutdown(connection.socket, SHUT_WR);
        connection.deadline = std::min(connection.deadline, Clock::now() + kTimeToHangUp);
    }

    void Close(Connection& connection)
    {
        ::close(connection.socket);
        const std::scoped_lock lock(mutex);
        if (!connection.taken)
            --refusing;
        else
            --open;
        if (connection.counted && --fromPeer[connection.place] == 0)
            fromPeer.erase(connection.place);
    }

    // The workers -------------------------------------------------------------------------------------------------

    void Pass(Connection connection)
    {
        {
            const std::scoped_lock lock(mutex);
            waiting.push_back(std::move(connection));
        }
        arrived.notify_one();
    }

    void Work()
    {
        for (;;) {
            std::unique_lock lock(mutex);
            arrived.wait(lock, [this] { return ending || !waiting.empty(); });
            if (waiting.empty())
                return;
            Connection connection = std::move(waiting.front());
            waiting.pop_front();
            lock.unlock();

            // A socket that will not take its whole answer at once leaves the rest to the gate, and this worker free.
            answering = &connection;
            http.Answer(connection);
            answering = nullptr;
            if (connection.file)
                ArrivedRequest(connection).write(connection.file->data(), connection.file->size());
            if (!connection.Pending()) {
                Finish(connection);
                continue;
            }
            connection.answered = Clock::now();
            connection.deadline = connection.answered + kTimeForARequest + TimeForBytes(connection.sent);
            {
                const std::scoped_lock again(mutex);
                unsentAnswers.push_back(std::move(connection));
            }
            const char more = 1;
            [[maybe_unused]] const ssize_t written = ::write(wake[1], &more, 1);
        }
    }

    Service service;
    std::vector<std::string> trusted;
    Responder http;
    std::vector<int> listeners;
    int wake[2] = {-1, -1};

    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<Connection> waiting;
    std::vector<Connection> unsentAnswers;
    std::map<std::string, int> fromPeer;
    int open = 0, refusing = 0;
    Clock::time_point resting;
    bool ending = false;

    std::vector<std::thread> workers;
    std::thread gate;
};

HttpServer::HttpServer(const Options& options) : _parts(std::make_unique<Parts>(options))
{
    Responder& http = _parts->http;
    http.set_payload_max_length(Service::kLargestFile);
    http.set_keep_alive_max_count(1);

    // The library bounds only a body that states its length and is not packed, so no other is read.
    http.set_pre_routing_handler([](const httplib::Request& in, httplib::Response& out) {
        constexpr size_t kLongestPath = 200;
        const bool bounded = in.method == "GET" || in.has_header("Content-Length");
        if (bounded && !in.has_header("Transfer-Encoding") && !in.has_header("Content-Encoding") &&
            !in.has_header("Range") && in.path.size() <= kLongestPath)
            return httplib::Server::HandlerResponse::Unhandled;
        out.status = 400;
        return httplib::Server::HandlerResponse::Handled;
    });
    const auto answer = [this](const httplib::Request& in, httplib::Response& out) { _parts->Answer(in, out); };
    http.Get(".*", answer).Post(".*", answer).Put(".*", answer);

    _parts->Listen(options);
    const std::string host = Hosts(options.host).at(0);
    _address =
        "http://" + (host.find(':') == host.npos ? host : "[" + host + "]") + ":" + std::to_string(_parts->Port());
    _parts->service.publicAddress = options.publicAddress.empty() ? _address : options.publicAddress;
    _parts->Start();
}

HttpServer::~HttpServer() = default;

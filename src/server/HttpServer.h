#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

/// Offers a `Service` over HTTP, on threads of its own, for as long as it lives.
///
/// A gate in front of the workers reads each request whole before a worker sees it, so a client that sends slowly
/// costs a socket and no thread. It takes at most `kMostConnectionsOfAPeer` at a time from one place (an IPv4 address
/// or an IPv6 /64; a trusted proxy excepted) and `kMostConnections` in all. When all are taken, a connection of the
/// place that holds the most makes room for one from a place that holds fewer; the rest are refused with 503 and a
/// Retry-After. It gives up on a request that has not arrived whole within its deadline. What of an answer the client
/// does not take at once the gate sends as it is taken, and gives up on as slowly, so a client that reads slowly holds
/// up no worker either, and of a stored file it keeps only where the client has got to.
class HttpServer {
public:
    static constexpr int kMostConnections = 512;
    static constexpr int kMostConnectionsOfAPeer = 8;

    struct Options {
        std::filesystem::path folder;
        std::string host = "127.0.0.1"; ///< Several are separated by commas.
        int port = 0;                   ///< 0 takes any that is free.
        /// Where callers find it, when that is a proxy in front of it.
        std::string publicAddress;
        /// Addresses of the proxies whose X-Forwarded-For is believed.
        std::vector<std::string> trustedProxies;
    };

    /// Throws when the folder cannot be used or the port is taken.
    explicit HttpServer(const Options& options);
    ~HttpServer();

    /// "http://127.0.0.1:8080"
    const std::string& Address() const { return _address; }

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
    std::string _address;
};

/// Who is asking: the peer, or when the peer is a trusted proxy, the right-most address of the forwarded-for
/// headers (in the order they came) that is not a trusted proxy. Addresses come back in their plain written form.
std::string ClientAddress(const std::string& peer, const std::vector<std::string>& forwardedFor,
                          const std::vector<std::string>& trustedProxies);

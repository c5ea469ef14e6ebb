#pragma once

#include <filesystem>
#include <memory>
#include <string>

/// Offers a `Service` over HTTP, on threads of its own, for as long as it lives.
class HttpServer {
public:
    struct Options {
        std::filesystem::path folder;
        std::string host = "127.0.0.1";
        int port = 0; ///< 0 takes any that is free.
        /// Where callers find it, when that is a proxy in front of it.
        std::string publicAddress;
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

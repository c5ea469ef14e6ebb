#include "server/HttpServer.h"

#include "server/Service.h"

#include <httplib.h>
#include <thread>

namespace {

constexpr size_t kThreads = 4;
constexpr time_t kSecondsOfPatience = 10;

int64_t SecondsNow()
{
    return std::time(nullptr);
}

} // namespace

struct HttpServer::Parts {
    explicit Parts(const Options& options) : service(options.folder, SecondsNow) {}

    void Answer(const httplib::Request& in, httplib::Response& out)
    {
        Service::Response response = service.Handle({.method = in.method,
                                                     .path = in.path,
                                                     .ticket = in.get_header_value("X-Session"),
                                                     .body = in.body,
                                                     .peer = in.remote_addr,
                                                     .password = in.get_param_value("password")});
        out.status = response.status;
        out.body = std::move(response.body);
        out.set_header("Content-Type", response.contentType);
        out.set_header("Cache-Control", "no-store");
        out.set_header("Referrer-Policy", "no-referrer");
    }

    Service service;
    httplib::Server http;
    std::thread listener;
};

HttpServer::HttpServer(const Options& options) : _parts(std::make_unique<Parts>(options))
{
    httplib::Server& http = _parts->http;
    http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    http.set_payload_max_length(Service::kLargestFile);
    http.set_read_timeout(kSecondsOfPatience).set_write_timeout(kSecondsOfPatience).set_keep_alive_max_count(1);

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

    // Not the library's default, which would let another program listen on the same port.
    http.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    const int port = options.port == 0                               ? http.bind_to_any_port(options.host)
                     : http.bind_to_port(options.host, options.port) ? options.port
                                                                     : -1;
    if (port < 0)
        throw std::runtime_error("Cannot listen on " + options.host + ":" + std::to_string(options.port));
    _address = "http://" + options.host + ":" + std::to_string(port);
    _parts->service.publicAddress = options.publicAddress.empty() ? _address : options.publicAddress;

    _parts->listener = std::thread([&http] { http.listen_after_bind(); });
    while (!http.is_running())
        std::this_thread::yield();
}

HttpServer::~HttpServer()
{
    _parts->http.stop();
    _parts->listener.join();
}

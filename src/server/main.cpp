#include "base/Strings.h"
#include "server/HttpServer.h"

#include <csignal>
#include <iostream>
#include <map>

namespace {

constexpr std::string_view kUsage =
    R"(usage: touchline-server --data-dir DIR --port N [--host ADDRESS] [--public-address URL]

  --data-dir DIR        accounts, the outbox of recovery mails, and content/ with what is published
  --port N              0 takes any that is free
  --host ADDRESS        what to listen on (default: 127.0.0.1)
  --public-address URL  what links in mails begin with, behind a proxy that speaks HTTPS
)";

} // namespace

int main(int argc, char** argv)
{
    std::map<std::string, std::string> arguments = {
        {"--data-dir", ""}, {"--port", ""}, {"--host", "127.0.0.1"}, {"--public-address", ""}};
    const size_t known = arguments.size();
    for (int i = 1; i + 1 < argc; i += 2)
        arguments[argv[i]] = argv[i + 1];
    const int port = ParseInt(arguments["--port"]).value_or(-1);
    if (argc % 2 == 0 || arguments.size() != known || arguments["--data-dir"].empty() || port < 0 || port > 65'535) {
        std::cerr << kUsage;
        return 2;
    }

    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);
    try {
        const HttpServer server({arguments["--data-dir"], arguments["--host"], port, arguments["--public-address"]});
        std::cout << "Listening on " << server.Address() << std::endl;
        int signal = 0;
        sigwait(&endings, &signal);
    } catch (const std::exception& error) {
        std::cerr << "touchline-server: " << error.what() << '\n';
        return 1;
    }
}

/*
 * Reads the command line into a map of defaults, then keeps an HttpServer alive until SIGINT or
 * SIGTERM arrives. The main thread does nothing but wait for these signals once the server is
 * built. The exit code is 2 for bad arguments, 1 for an exception and 0 after a signal.
 */
#include "base/Strings.h"
#include "server/HttpServer.h"

#include <csignal>
#include <iostream>
#include <map>

namespace {

constexpr std::string_view kUsage =
    R"(usage: touchline-server --data-dir DIR --port N [--host ADDRESS] [--public-address URL] [--trusted-proxies LIST]

  --data-dir DIR        accounts, the outbox of recovery mails, and content/ with what is published
  --port N              0 takes any that is free
  --host ADDRESS        what to listen on (default: 127.0.0.1); several are separated by commas
  --public-address URL  what links in mails begin with, behind a proxy that speaks HTTPS
  --trusted-proxies LIST  the addresses of the proxies in front of it, separated by commas, whose
                        X-Forwarded-For header then tells who is asking
)";

} // namespace

int main(int argc, char** argv)
{
    std::map<std::string, std::string> arguments = {{"--data-dir", ""},
                                                    {"--port", ""},
                                                    {"--host", "127.0.0.1"},
                                                    {"--public-address", ""},
                                                    {"--trusted-proxies", ""}};
    const size_t known = arguments.size();
    for (int i = 1; i + 1 < argc; i += 2)
        arguments[argv[i]] = argv[i + 1];
    const int port = ParseInt(arguments["--port"]).value_or(-1);
    // An even argc means a flag without its value. A flag not listed above adds an entry: `--prot
    // 80` makes six where `known` is five. A port that ParseInt rejects has become -1.
    if (argc % 2 == 0 || arguments.size() != known || arguments["--data-dir"].empty() || port < 0 || port > 65'535) {
        std::cerr << kUsage;
        return 2;
    }

    // A thread inherits the signal mask of the one that starts it, so blocking comes before the
    // server is built. Unblocked, a signal would end the process at once instead of waiting for
    // `sigwait`.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);
    try {
        std::vector<std::string> proxies;
        for (const std::string& proxy : Split(arguments["--trusted-proxies"], ','))
            if (!Trim(proxy).empty())
                proxies.emplace_back(Trim(proxy));
        const HttpServer server(
            {arguments["--data-dir"], arguments["--host"], port, arguments["--public-address"], proxies});
        std::cout << "Listening on " << server.Address() << std::endl;
        int signal = 0;
        // Leaving this block destroys the server before main returns.
        sigwait(&endings, &signal);
    } catch (const std::exception& error) {
        std::cerr << "touchline-server: " << error.what() << '\n';
        return 1;
    }
}

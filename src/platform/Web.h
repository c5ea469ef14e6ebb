#pragma once

#include <functional>
#include <string>

/// Web requests that never hold up a frame. The answer comes later, on the game's own thread, and always comes.
class Web {
public:
    struct Request {
        std::string method;
        std::string address;
        std::string sessionTicket;
        std::string body;
    };

    struct Response {
        int status = 0; ///< 0 when no answer came; the body then says why.
        std::string body;
    };

    virtual ~Web() = default;
    virtual void Send(Request request, std::function<void(Response)> answered) = 0;
};

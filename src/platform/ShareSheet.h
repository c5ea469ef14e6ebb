#pragma once

#include <string>

/// Hands something to one of the player's networks.
class ShareSheet {
public:
    enum class Network { ShortMessages, Social, Photos };

    struct Share {
        Network network;
        std::string text{}, link{};
        bool withScreenshot = false;
    };

    virtual ~ShareSheet() = default;

    /// Throws `std::runtime_error` when the share does not go through.
    virtual void Send(const Share& share) = 0;
};

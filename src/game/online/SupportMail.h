#pragma once

#include "platform/DeviceFacts.h"
#include "platform/OnlineService.h"

/// A mail to the game's makers that carries the facts of the account, the machine and the loaded career.
struct SupportMail {
    OnlineService::AccountInfo account;
    DeviceFacts device;

    /// Percent-encoded.
    std::string GetBody() const;
    /// "mailto:..."
    std::string Address() const;
};

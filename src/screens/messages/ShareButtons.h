#pragma once

#include "engine/Widgets.h"

/// layouts/messages/ShareButtons.qml: sends a picture of the screen to one of three networks.
class ShareButtons : public Widget {
public:
    using Widget::Widget;

    enum class Network { ShortMessages, Social, Photos };

    /// Does the sharing. The buttons are hidden while there is nothing to do it.
    static inline std::function<void(Network, const std::string& message)> Share;

    /// The photo network also gets the message.
    void EnableShareButtons(const std::string& message) const;
    void DisableShareButtons() const;
};

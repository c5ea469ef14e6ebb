#pragma once

#include "engine/Widgets.h"

/// layouts/messages/ShareButtons.qml: sends a picture of the screen to one of three networks.
class ShareButtons : public Widget {
public:
    using Widget::Widget;

    /// The photo network also gets the message.
    void EnableShareButtons(const std::string& message) const;
    void DisableShareButtons() const;
};

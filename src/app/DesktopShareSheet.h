#pragma once

#include "platform/ShareSheet.h"

/// A desktop has no share sheet: the picture is saved, the words are copied, and a notice says so.
class DesktopShareSheet final : public ShareSheet {
public:
    void Send(const Share& share) override;
};

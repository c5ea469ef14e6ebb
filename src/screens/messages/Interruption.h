#pragma once

#include "ui/BasePanel.h"

/// A pop-up that the game raises by itself. It never pushes another out of its group, but waits for its turn, and the
/// hub's navigation rests while it is up.
class Interruption : public BasePanel {
public:
    explicit Interruption(std::string_view layout);

    void Open(const ScreenRequest& request) override;

private:
    Routine ComeInWhenFree();

    bool _waiting = false;
};

#pragma once

#include "ui/BasePanel.h"

/// A pop-up that the game raises by itself. It never stands on another pop-up, but waits for its turn, and the hub's
/// navigation rests while it is up. A warning, which answers what the player has just done, waits only for another
/// warning.
class Interruption : public BasePanel {
public:
    explicit Interruption(std::string_view layout);

    void Open(const ScreenRequest& request) override;

private:
    Routine ComeInWhenFree();
    bool SomethingStandsInTheWay();

    bool _waiting = false;
};

#pragma once

#include "screens/club/MoneyDisplay.h"
#include "ui/BasePanel.h"

/// A page about the user's own club, on club/ClubPage.qml. It keeps up with the calendar and with whatever a
/// conversation or a pop-up above it has changed.
class ClubPage : public BasePanel {
protected:
    explicit ClubPage(std::string_view layout);

    virtual void Show(Club& club) = 0;

    void Refresh() final;
    void ActivePanelUpdate() override;

private:
    bool _outOfDate = false;
};

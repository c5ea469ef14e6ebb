#pragma once

#include "game/career/KitChange.h"
#include "screens/career/KitDesigner.h"
#include "ui/BasePanel.h"

/// Edits a club's home kit, or the away kit of the user's club.
class KitEditor : public BasePanel {
public:
    KitEditor();

    static inline Event<> OnKitChanged;

private:
    void Prepare(const ScreenRequest& request) override;
    void Refresh() override;
    void Try();

    Club* editClub = nullptr;
    bool homeKit = true;
    std::optional<KitChange> _change;
    KitDesigner _designer{Find("designer"), [this] { Try(); }};
};

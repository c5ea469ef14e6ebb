#pragma once

#include "ui/PanelManager.h"

/// The compact card of the user: his face, name, rating and coins. It is hidden until he has been created.
struct ProfileSmall : Widget {
    using Widget::Widget;

    void UpdateFields() const;
};

/// The backdrop of the scenes before and between a career's own.
class TitleFrame {
public:
    explicit TitleFrame(PanelManager& scene);

private:
    Routine FollowTheUser();

    Node _frame;
    ProfileSmall _profile = _frame.Find("profileSmall");
    RoutineOwner _routines;
};

/*
 * Binds the three widgets of the first-job panel by name.
 */
#pragma once

#include "screens/career/ClubWidgets.h"
#include "ui/BasePanel.h"

/// The ways into a first job.
class CareerOptionsPanel : public BasePanel {
public:
    CareerOptionsPanel();

private:
    void Refresh() override;
    void OnBack() override;
    void OnChooseAnyClub();

    // Bound after `BasePanel` is constructed and before the constructor's body, which already uses
    // `_anyClub`.
    UserCard _user = Find("user");
    Button _anyClub = Find("anyClub");
    ScrollList<Button> _searches = Find("searches");
};

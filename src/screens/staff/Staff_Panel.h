#pragma once

#include "screens/staff/StaffDataCard.h"

/// A club's back room. At the user's club a post leads to its holder, or to a way of filling it; in the editor, to his
/// face and his name.
class Staff_Panel : public BasePanel {
public:
    explicit Staff_Panel(bool forEditing);

private:
    void Prepare(const ScreenRequest& request) override { setupForClub = request.club; }
    void Refresh() override;

    void ShowPost(const StaffDataCard& tile, Club& club, StaffType role) const;
    void ShowExpiringContracts(const Club& club);
    void ShowDirector(bool ours) const;
    void OnClickStaffMember(Club& club, StaffType role) const;

    Club* setupForClub = nullptr; ///< Null for the user's.
    const bool editorMode;
    ScrollList<StaffDataCard> _keyPosts = Find("keyPosts");
    ScrollList<StaffDataCard> _supportPosts = Find("supportPosts");
    ScrollList<Figures> _expiring = Find("expiring");
};

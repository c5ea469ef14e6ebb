#pragma once

#include "game/core/StaffType.h"
#include "ui/Lists.h"

class Club;
class ZEFUser;

// What the job centre, the club overview and the profile have in common.

/// The post the user holds. Somebody who has lost his club holds none, though a new career has yet to find one.
std::string PostOf(const ZEFUser& user);

/// career/ClubBanner.qml.
struct ClubBanner : Widget {
    using Widget::Widget;

    void SetClub(const Club& club) const;
    /// "League Two (4th)"; empty without a league.
    static std::string Standing(const Club& club);
};

/// career/Faces.qml: the holders of some posts.
struct StaffFaces : ScrollList<Widget> {
    using ScrollList::ScrollList;

    void SetStaff(const Club& club, const std::vector<StaffType>& roles);
};

/// career/UserCard.qml.
struct UserCard : Widget {
    using Widget::Widget;

    void ShowUser() const;
};

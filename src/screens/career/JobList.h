#pragma once

#include "screens/career/ClubWidgets.h"
#include "screens/career/Facts.h"
#include "ui/BasePanel.h"

/// Whoever owns a list of jobs.
class JobsPanel {
public:
    /// Null clears the choice.
    virtual void SelectClub(Club* club) = 0;

protected:
    ~JobsPanel() = default;
};

/// A row of career/JobList.qml.
struct JobButton : Button {
    using Button::Button;

    void SetTeam(Club& club, JobsPanel& owner, bool selected) const;
};

/// career/JobPreview.qml.
struct JobPreview : Widget {
    using Widget::Widget;

    void SetClub(Club& club);
    /// Opens the club's overview, where the user can apply.
    static void SeeMore(Club& club);

    Facts _club = Find("club");
    Facts _money = Find("money");
    Facts _pay = Find("pay");
    StaffFaces _staff = Find("staff");
};

/// The preview, where there is no room for it beside the list.
class JobPreviewPopUp : public BasePanel {
public:
    JobPreviewPopUp();

    void Show(Club& club, std::function<void()> seeMore);

private:
    JobPreview _preview = Find("preview");
};

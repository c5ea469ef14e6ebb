/*
 * Marks the page out of date when the date or one of three panel groups changes, and leaves the
 * redraw to the next ActivePanelUpdate, so a run of changes between two updates costs one refresh.
 */
#include "screens/club/ClubPage.h"

#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/World.h"
#include "ui/PanelManager.h"

ClubPage::ClubPage(std::string_view layout) : BasePanel(layout)
{
    const auto markOutOfDate = [this] { _outOfDate = true; };
    Listen(DateManager::DateChanged, markOutOfDate);
    for (const char* id : {Groups::PopUps, Groups::Questions, Groups::Messages})
        Listen(PanelManager::Instance().GetPanelGroup(id)->Changed, markOutOfDate);
}

void ClubPage::Refresh()
{
    // Cleared before Show runs, so that a change signalled during the redraw marks the page again.
    _outOfDate = false;
    Root().Set("hasClub", MyClub() != nullptr);
    if (!MyClub())
        return;
    Root().Set("chairman", User().IsChairman());
    Show(*MyClub());
}

void ClubPage::ActivePanelUpdate()
{
    if (_outOfDate)
        RefreshIfOpen();
}

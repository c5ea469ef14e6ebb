/*
 * Declares an interruption that keeps no page data: Prepare passes the request's value to the
 * layout, and Refresh reads the page afresh from Newspaper.
 */
#pragma once

#include "screens/hub/LeagueSnapshotPanel.h"
#include "screens/messages/Interruption.h"
#include "screens/messages/ShareButtons.h"
#include "ui/Avatar.h"

/// The front page of either newspaper.
class NewspaperPanel : public Interruption {
public:
    NewspaperPanel();

private:
    void Prepare(const ScreenRequest& request) override;
    void Refresh() override;
    void OnBack() override;
    void DismissCompleteEvent() override;

    Text date = Find("date");
    Text headline = Find("headline");
    Text subText1 = Find("story");
    Text subText2 = Find("quote");
    Avatar avatar = Find("portrait");
    Node _interview = Find("interview");
    Avatar interviewManager = Find("interview/face");
    Text interviewName = Find("interview/name");
    Text interviewRole = Find("interview/role");
    // A panel within the panel; it is given no data from the page, and Refresh only tells it to
    // refresh itself.
    LeagueSnapshotPanel leaguePanel{Find("table")};
    ShareButtons socialMediaShareArea = Find("share");
};

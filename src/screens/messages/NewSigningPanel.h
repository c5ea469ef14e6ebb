/*
 * Declares an interruption that is handed a player by Prepare and draws everything else from him
 * and his club in Refresh. The three setup methods take the club by reference because Refresh has
 * already ruled out null.
 */
#pragma once

#include "screens/messages/Interruption.h"
#include "screens/messages/ShareButtons.h"
#include "ui/ClubBadge.h"
#include "ui/Lists.h"

/// Presents a notable signing with his new shirt, beside his manager and in front of the club's sponsors.
class NewSigningPanel : public Interruption {
public:
    NewSigningPanel();

private:
    void Prepare(const ScreenRequest& request) override { player = request.player; }
    void Refresh() override;
    void DismissCompleteEvent() override;

    void SetupBanner(const Club& club);
    void SetupBackground(const Club& club);
    void SetupPlayerAndStaff(const Club& club);

    // Not owned, and null until a request names a player; a request without one sets it back to
    // null.
    const Player* player = nullptr;
    ClubBadge badge = Find("badge");
    Text clubName = Find("club");
    Text signingTxt = Find("announcement");
    Image clubAvatar = Find("manager");
    Image playerAvatar = Find("player");
    Image shirt = Find("shirt");
    ClubBadge playerShirtBadge = Find("shirtBadge");
    ScrollList<Image> _wall = Find("wall");
    ShareButtons _share = Find("share");
};

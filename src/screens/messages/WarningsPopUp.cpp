/*
 * Shows the current entry of WarningPopUpList and sends the player's answer back to it. Closing
 * and going back both dismiss the entry, while the bypass button takes the way round. Refresh
 * reads the entry afresh each time and the panel keeps no copy, so the list alone decides what is
 * current.
 */
#include "screens/messages/WarningsPopUp.h"

#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/WarningPopUpList.h"
#include "game/squad/staff/StaffController.h"
#include "screens/messages/TickerTapePopUp.h"
#include "text/Localization.h"

WarningsPopUp::WarningsPopUp() : Interruption("messages/Warning")
{
    OnClick("close", WarningPopUpList::OnDismiss);
    bribeButton.OnClick(WarningPopUpList::OnWarningBypass);
}

namespace {

/// The player or staff member whom the speaker means, unless the heading names him already.
std::string About(const WarningEntry& warning)
{
    // The player is tried before the staff member, but when the heading already names him the
    // search goes on to the staff member.
    if (warning.player && warning.player->_playerName != warning.titleText)
        return Localization::Format("Messages.About", warning.player->_playerName,
                                    Player::GetExactRoleString(warning.player->_position));
    if (warning.staff && warning.staff->_name != warning.titleText)
        return Localization::Format("Messages.About", warning.staff->_name,
                                    StaffController::GetStaffRoleString(warning.staff->GetStaffRole(true)));
    // With nobody left to name, the empty text goes to SetTextOrHide.
    return {};
}

} // namespace

void WarningsPopUp::Refresh()
{
    const WarningEntry* warning = WarningPopUpList::Current();
    if (!warning)
        return;
    _role.SetTextOrHide(warning->role);
    _title.SetTextOrHide(warning->titleText);
    _message.SetText(warning->messageText);
    _about.SetTextOrHide(About(*warning));
    _avatar.SetVisible(warning->avatarSeed != AvatarSeed::kNoPortrait);
    _avatar.SetFromSeed(warning->avatarSeed);
    // The colours are those of the user's own club, so without a club the portrait keeps what the
    // seed gave it.
    if (const Club* club = MyClub(); club && warning->isPlayer)
        _avatar.SetPlayerClothes(1, Utils::HexToColor(club->_color1), Utils::HexToColor(club->_color2));
    bribeButton.SetVisible(warning->CanBypass());
    bribeButton.Set("detail", std::to_string(warning->GetBypassCost()));
    bribeButton.Set("picture", "points");
}

void WarningsPopUp::OnBack()
{
    WarningPopUpList::OnDismiss();
}

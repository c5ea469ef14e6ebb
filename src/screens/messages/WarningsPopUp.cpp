#include "screens/messages/WarningsPopUp.h"

#include "game/clubs/Club.h"
#include "game/core/World.h"
#include "game/messages/WarningPopUpList.h"
#include "screens/messages/TickerTapePopUp.h"

WarningsPopUp::WarningsPopUp() : Interruption("messages/Warning")
{
    OnClick("close", WarningPopUpList::OnDismiss);
    bribeButton.OnClick(WarningPopUpList::OnWarningBypass);
}

void WarningsPopUp::Refresh()
{
    const WarningEntry* warning = WarningPopUpList::Current();
    if (!warning)
        return;
    _role.SetTextOrHide(warning->role);
    _title.SetTextOrHide(warning->titleText);
    _message.SetText(warning->messageText);
    _avatar.SetVisible(warning->avatarSeed != AvatarSeed::kNoPortrait);
    _avatar.SetFromSeed(warning->avatarSeed);
    if (const Club* club = MyClub(); club && warning->isPlayer)
        _avatar.SetPlayerClothes(1, Utils::HexToColor(club->_color1), Utils::HexToColor(club->_color2));
    bribeButton.SetVisible(warning->CanBypass());
    bribeButton.Set("detail", DirectorPointsText(warning->GetBypassCost()));
}

void WarningsPopUp::OnBack()
{
    WarningPopUpList::OnDismiss();
}

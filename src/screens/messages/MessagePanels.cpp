/*
 * Registers the message panels with a scene in three steps, each for fewer scenes than the last:
 * warnings go to any scene, the dialogue and reward pop-ups to the hub and the stadium, and the
 * newspaper, phone, signing and inbox panels to the hub alone. The hub and the stadium also keep
 * an object whose destructor settles whatever pop-ups were still open.
 */
#include "screens/messages/MessagePanels.h"

#include "game/core/World.h"
#include "game/messages/advisor/AdvisorDialogue.h"
#include "game/messages/calls/PhoneCall.h"
#include "game/messages/news/Newspaper.h"
#include "screens/messages/MailBox_Panel.h"
#include "screens/messages/MailDisplay_Panel.h"
#include "screens/messages/NewSigningPanel.h"
#include "screens/messages/NewspaperPanel.h"
#include "screens/messages/PhoneCallPopUp.h"
#include "screens/messages/RewardsPopUp.h"
#include "screens/messages/SocialMediaNewsPanel.h"
#include "screens/messages/TickerTapePopUp.h"
#include "screens/messages/WarningsPopUp.h"
#include "ui/PanelManager.h"

namespace {

/// Tells the game that its pop-ups have gone with their scene, so that nothing waits for an answer that cannot come.
struct UnansweredPopUps {
    ~UnansweredPopUps()
    {
        AdvisorDialogue::Instance().DismissThisPanel();
        RewardsList::OnPopUpsDestroyed();
        Newspaper::StopShowing();
        // Of the calls, only SackedByBoard is put back as pending, and only while the user has a
        // club. The type is read from the current call, so this must come before the reset.
        if (const PhoneCall* call = PhoneCall::Current();
            call && MyClub() && call->GetType() == PhoneCallType::SackedByBoard)
            PhoneCall::SetPendingPhoneCall(call->GetType());
        PhoneCall::HardReset();
    }
};

} // namespace

void AddMessagePanels(PanelManager& scene)
{
    scene.Add<WarningsPopUp>(Groups::Warnings).Shows(Screen::Warning);
    if (!scene.IsHub() && !scene.Is(SceneID::Stadium))
        return;

    // Nothing calls this object; its destructor does the work. Scenes that returned above have no
    // such pop-ups and so need none.
    scene.Keep<UnansweredPopUps>();
    scene.Add<TickerTapePopUp>(Groups::Messages).Shows(Screen::AdvisorDialogue);
    scene.Add<RewardsPopUp>(Groups::Messages).Shows(Screen::Reward);
    scene.Add<BadgeAchievementRewardPopUp>(Groups::Messages).Shows(Screen::BadgeReward);
    if (!scene.IsHub())
        return;

    scene.Add<NewspaperPanel>(Groups::Messages).Shows(Screen::Newspaper);
    scene.Add<PhoneCallPopUp>(Groups::Messages).Shows(Screen::PhoneCall);
    scene.Add<NewSigningPanel>(Groups::Messages).Shows(Screen::NewSigning);
    scene.Add<MailBox_Panel>(Groups::Pages).Shows(Screen::Inbox).Tab({Area::Inbox, "Mail.Title", 10, HasUser});
    scene.Add<MailDisplay_Panel>(Groups::Pages).Shows(Screen::Mail).In(Area::Inbox);
    scene.Add<SocialMediaNewsPanel>(Groups::Pages).Tab({Area::Inbox, "Messages.LeagueNews", 20});
}

/*
 * Offers three share buttons and, once one is pressed, replaces them with a note that the picture
 * was shared. The table pairs each button's name in the layout with the call that shares.
 */
#include "screens/messages/ShareButtons.h"

#include "base/Utf8.h"
#include "game/online/SocialManager.h"
#include "text/ScriptLocalization.h"

namespace {

struct Network {
    const char* button;
    void (*share)(const std::string& message);
};

constexpr Network kNetworks[] = {
    {"tweet", [](const std::string&) { SocialManager::Instance().ShareTwitterScreenshot(); }},
    {"post", [](const std::string&) { SocialManager::Instance().FacebookShareScreenshot(); }},
    {"photo",
     [](const std::string& words) { SocialManager::Instance().ShareInstagramScreenshot(Utf8::ToUpper(words)); }},
};

} // namespace

void ShareButtons::EnableShareButtons(const std::string& message) const
{
    Text(Find("caption")).SetText(ScriptLocalization::SHARE_HEADLINE_WITH_FRIENDS());
    for (const Network& network : kNetworks) {
        const Button button = Find(network.button);
        button.SetVisible(true);
        // The widget and the message are copied, so the handler outlives this call; the network is
        // a reference into the constant table, which lasts as long as the program. The buttons are
        // hidden before the share, as the picture is of the screen.
        button.OnClick([self = *this, &network, message] {
            self.DisableShareButtons();
            network.share(message);
        });
    }
}

void ShareButtons::DisableShareButtons() const
{
    Text(Find("caption")).SetText(Localization::Text("Messages.Shared"));
    for (const Network& network : kNetworks)
        Find(network.button).SetVisible(false);
}

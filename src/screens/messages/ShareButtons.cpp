#include "screens/messages/ShareButtons.h"

#include "base/Utf8.h"
#include "text/ScriptLocalization.h"

namespace {

using enum ShareButtons::Network;
constexpr std::pair<const char*, ShareButtons::Network> kButtons[] = {
    {"tweet", ShortMessages}, {"post", Social}, {"photo", Photos}};

} // namespace

void ShareButtons::EnableShareButtons(const std::string& message) const
{
    SetVisible(Share != nullptr);
    Text(Find("caption")).SetText(ScriptLocalization::SHARE_HEADLINE_WITH_FRIENDS());
    for (const auto& [name, network] : kButtons) {
        const Button button = Find(name);
        button.SetVisible(true);
        button.OnClick([self = *this, network = network, message] {
            self.DisableShareButtons();
            Share(network, network == Photos ? Utf8::ToUpper(message) : std::string());
        });
    }
}

void ShareButtons::DisableShareButtons() const
{
    Text(Find("caption")).SetText(Localization::Text("Messages.Shared"));
    for (const auto& button : kButtons)
        Find(button.first).SetVisible(false);
}

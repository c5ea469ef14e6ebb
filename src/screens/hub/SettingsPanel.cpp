/*
 * Ties the widgets of the settings and graphics panels to the values they change. Refresh fills
 * the widgets from the present values, and the handlers write a choice straight to the device's
 * settings, the user or the window. Drop-downs report an index, so each handler has to read it in
 * the order in which the options were set.
 */
#include "screens/hub/SettingsPanel.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "engine/Window.h"
#include "game/career/ZEFUser.h"
#include "game/core/DataManager.h"
#include "game/core/Utils.h"
#include "platform/Platform.h"
#include "screens/hub/DebugPanel.h"
#include "text/ScriptLocalization.h"
#include "ui/PanelManager.h"
#include "ui/SoundManager.h"

namespace Terms = ScriptLocalization;

namespace {

constexpr char kAudioKey[] = "playAudio";

// The user keeps the country itself and not its index, so the entries can be reordered without
// changing anyone's preference.
constexpr Country kPreferredCountries[] = {
    Country::England,  Country::France,      Country::Germany, Country::Italy,  Country::Spain,
    Country::Portugal, Country::Netherlands, Country::Turkey,  Country::Russia, Country::Scotland,
    Country::Brazil,   Country::Argentina,   Country::Mexico,  Country::US};

constexpr Vec2 kResolutions[] = {{800, 600},  {1024, 768},  {1280, 720},  {1366, 768},
                                 {1600, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160}};

void OnChangeAudio(bool on)
{
    Platform::Settings().SetInt(kAudioKey, on);
    SoundManager::Get().ToggleSFX(on);
    SoundManager::Get().ToggleMusic(on);
    Log::Info(on ? "Audio On" : "Audio Off");
}

} // namespace

SettingsPanel::SettingsPanel() : BasePanel("hub/Settings")
{
    RefreshOn(Localization::LanguageChanged);
    _orientation.OnChanged([](int choice) { DataManager::SwitchOrientation(choice == 0); });
    audioToggle.OnChanged([this](bool on) {
        OnChangeAudio(on);
        // The caption says on or off, so it is written again after the change. The setting must be
        // stored first, because it is read back from there.
        ShowDeviceSettings();
    });
    preferredCountry.OnChanged([](int choice) { User()._prefCountry = kPreferredCountries[choice]; });
    // Option 0 is the user and option 1 the staff. ShowCareerSettings counts on the same order
    // when it passes the flag as the index.
    adBoardCurrent.OnChanged([](int choice) { User().leaveAddBoardsToStaff = choice == 1; });
    loaningOutPlayersCurrent.OnChanged([](int choice) { User().leaveLoaningOutPlayersToStaff = choice == 1; });
    // The index is cast directly, so the speeds must be listed in the order of MatchSpeed.
    gameSpeedCurrent.OnChanged([](int choice) { User().matchSpeed = static_cast<MatchSpeed>(choice); });
    highlightsCurrent.OnChanged([](int choice) { User().highlightMode = choice; });
    OnClick("graphics", [] { Panel<GraphicsSettingsPanel>().BringIn(); });
    OnClick("support", [] { Panel<DebugPanel>().BringIn(); });
}

void SettingsPanel::Refresh()
{
    ShowDeviceSettings();
    ShowCareerSettings();
}

void SettingsPanel::ShowDeviceSettings() const
{
    _language.ShowLanguages();
    _orientation.SetOptions({Localization::Text("Settings.Landscape"), Localization::Text("Settings.Portrait")},
                            DataManager::IsLandscape() ? 0 : 1);
    // Without a stored value the default of 1 applies, so audio starts switched on.
    const bool audio = Platform::Settings().GetInt(kAudioKey, 1) == 1;
    audioToggle.SetOn(audio);
    audioToggle.SetText(Terms::Audio() + " " + (audio ? Terms::ON() : Terms::OFF()));
}

void SettingsPanel::ShowCareerSettings() const
{
    const ZEFUser& user = User();
    std::vector<std::string> countries;
    for (const Country country : kPreferredCountries)
        countries.push_back(Utils::GetCountryString(country));
    preferredCountry.SetOptions(countries, IndexOf(kPreferredCountries, user._prefCountry));
    adBoardCurrent.SetOptions({Terms::You(), Terms::Commercial_Manager()}, user.leaveAddBoardsToStaff);
    loaningOutPlayersCurrent.SetOptions({Terms::You(), Terms::Manager()}, user.leaveLoaningOutPlayersToStaff);
    gameSpeedCurrent.SetOptions(
        {Terms::GameSpeedSlow(), Terms::GameSpeedNormal(), Terms::GameSpeedFast(), Terms::GameSpeedUltra()},
        Index(user.matchSpeed));
    highlightsCurrent.SetOptions({Terms::Highlightson(), Terms::Highlightspartial(), Terms::Highlightsoff()},
                                 user.highlightMode);
}

void SettingsPanel::OnDismissed()
{
    // OnChangeAudio only sets its value; it is saved here, once, when the panel goes.
    Platform::Settings().TrySave();
}

GraphicsSettingsPanel::GraphicsSettingsPanel() : BasePanel("hub/Graphics")
{
    fullScreenToggle.OnChanged([this](bool on) {
        Window::Instance().SetFullScreen(on);
        // A window size can be chosen only while not in full screen; Refresh applies the same
        // rule.
        resolutionsOpts.SetEnabled(!on);
    });
    resolutionsOpts.OnChanged([this](int choice) {
        // The labels are built from this list in the same order, so the index fits. The list must
        // not change without the labels being set again.
        const Vec2 size = availableResolutions.at(choice);
        Window::Instance().Resize(ToInt(size.x), ToInt(size.y));
    });
}

void GraphicsSettingsPanel::Refresh()
{
    const Window& window = Window::Instance();
    fullScreenToggle.SetOn(window.IsFullScreen());
    resolutionsOpts.SetEnabled(!window.IsFullScreen());

    const Vec2 present = window.Size();
    // The present size goes first even when it is not among kResolutions, and the loop skips it so
    // that it is not listed twice.
    availableResolutions = {present};
    for (Vec2 size : kResolutions) {
        // The sizes are written for landscape. In portrait 1280 x 720 becomes 720 x 1280 before it
        // is measured against the screen, and one that is too large in either direction is left
        // out.
        size = window.IsPortrait() ? Vec2{size.y, size.x} : size;
        if (size.x <= window.ScreenSize().x && size.y <= window.ScreenSize().y &&
            (size.x != present.x || size.y != present.y))
            availableResolutions.push_back(size);
    }
    std::vector<std::string> labels;
    for (const Vec2 size : availableResolutions)
        labels.push_back(Utils::StringFormat("{0} x {1}", ToInt(size.x), ToInt(size.y)));
    resolutionsOpts.SetOptions(labels);
}

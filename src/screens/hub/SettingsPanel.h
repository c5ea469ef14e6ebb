#pragma once

#include "screens/hub/LanguageChoice.h"
#include "ui/BasePanel.h"

/// The preferences of the device and of the career. Every change takes effect at once.
class SettingsPanel : public BasePanel {
public:
    SettingsPanel();

private:
    void Refresh() override;
    void OnDismissed() override;

    void ShowDeviceSettings() const;
    void ShowCareerSettings() const;

    LanguageChoice _language = Find("language");
    Dropdown _orientation = Find("orientation");
    ::Toggle audioToggle = Find("audio");
    Dropdown preferredCountry = Find("country");
    Dropdown adBoardCurrent = Find("adBoards");
    Dropdown loaningOutPlayersCurrent = Find("loans");
    Dropdown gameSpeedCurrent = Find("speed");
    Dropdown highlightsCurrent = Find("highlights");
};

/// Full screen, or the size of the window.
class GraphicsSettingsPanel : public BasePanel {
public:
    GraphicsSettingsPanel();

private:
    void Refresh() override;

    ::Toggle fullScreenToggle = Find("fullScreen");
    Dropdown resolutionsOpts = Find("resolution");
    std::vector<Vec2> availableResolutions;
};

#pragma once

#include "game/squad/dealings/ScoutBrief.h"
#include "screens/squad/ScoutWidgets.h"
#include "ui/BasePanel.h"

/// The club's three scouts, and the reports that they are preparing.
class ScoutHubPanel : public BasePanel {
public:
    ScoutHubPanel();

private:
    void Refresh() override;

    ScrollList<ScoutedPlayerEntry> scoutedPlayers = Find("reports");
};

/// Tells one scout what to look for.
class ScoutSearch_Panel : public BasePanel {
public:
    ScoutSearch_Panel();

    /// Needs a club, and a scout in `staff`.
    void Open(const ScreenRequest& request) override;

private:
    void Refresh() override;
    void UpdatePositionToggles();
    void UpdateTierToggles();
    /// Fills a choice, starting on its first option.
    void Offer(std::string_view name, const std::vector<std::string>& options, std::function<void(int)> chosen) const;

    std::optional<ScoutBrief> _brief;
    ScrollList<::Toggle> positionToggles = Find("positions");
    Button _search = Find("search");
};

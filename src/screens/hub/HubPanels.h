#pragma once

class PanelManager;

/// The home page, the calendar, the hints, and the options with all that lies behind them.
void AddHubPanels(PanelManager& scene);

#pragma once

class PanelManager;

/// Fixtures, tables, the diary, honours and the purchase pop-up.
void AddSeasonPanels(PanelManager& scene);

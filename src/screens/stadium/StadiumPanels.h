#pragma once

class PanelManager;

/// The scene of the club's grounds, and the hub's summary of them.
void AddStadiumPanels(PanelManager& scene);

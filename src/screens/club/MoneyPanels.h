#pragma once

class PanelManager;

/// The finance pages, the board and the fans.
void AddMoneyPanels(PanelManager& scene);

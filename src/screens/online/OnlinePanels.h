#pragma once

class PanelManager;

/// Logging in, the account, the name editors with their packs, and earning coins.
void AddOnlinePanels(PanelManager& scene);

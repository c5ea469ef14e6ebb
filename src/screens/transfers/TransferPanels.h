#pragma once

class PanelManager;

/// The transfer pages, and the pop-ups in which fees and contracts are agreed.
void AddTransferPanels(PanelManager& scene);

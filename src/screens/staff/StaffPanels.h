#pragma once

class PanelManager;

/// The back room, its members' cards, the staff market and training.
void AddStaffPanels(PanelManager& scene);

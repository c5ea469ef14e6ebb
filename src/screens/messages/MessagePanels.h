#pragma once

class PanelManager;

/// The inbox, the league's news, and the pop-ups through which the game speaks to the user.
void AddMessagePanels(PanelManager& scene);

#pragma once

class PanelManager;

/// Squads, players, loans, scouting and the academy.
void AddSquadPanels(PanelManager& scene);

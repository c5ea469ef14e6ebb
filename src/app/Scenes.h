#pragma once

class PanelManager;

/// Gives a new scene its panels and sets it going.
void BuildScene(PanelManager& scene);

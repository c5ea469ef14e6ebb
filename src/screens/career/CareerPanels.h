#pragma once

class PanelManager;

/// Everything from the title screen to the first job, and the pages about the user and his jobs.
void AddCareerPanels(PanelManager& scene);

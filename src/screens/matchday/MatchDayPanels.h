#pragma once

class PanelManager;

/// Leaves the build-up for the live match, with no way back.
void KickOff();

/// The match-day scene up to the kick-off, the assistant's feedback, and the post-match scene.
void AddMatchDayPanels(PanelManager& scene);

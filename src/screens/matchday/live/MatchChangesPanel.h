/*
 * Declares the screen for changes during a match, whose widgets are bound by name when the panel
 * is built and whose pending edits sit in one optional object that the handlers test before use.
 */
#pragma once

#include "game/match/live/MatchChanges.h"
#include "screens/matchday/LineUpMarkers.h"
#include "ui/BasePanel.h"

/// Substitutions, moves and tactics while the match is paused, with the manager's thoughts on them.
class MatchChangesPanel : public BasePanel {
public:
    MatchChangesPanel();

private:
    void Refresh() override;
    void OnBack() override { Cancel(); }
    void Confirm();
    void Cancel();
    void Reset();
    void OnTactics();

    void ShowChanges();
    // Bench markers leave out the ideal role and get Count, as a seat has no position of its own.
    void ShowMarker(PlayerChangeMarker& marker, LineUpPlace place, PlayingPosition idealRole = PlayingPosition::Count);
    void ShowPlayStyle(const MatchEngine& engine) const;

    LineUpPitch<PlayerChangeMarker> _pitchDisplay = Find("pitch");
    ScrollList<PlayerChangeMarker> _substitutes = Find("bench");
    Dropdown _playStyle = Find("playStyle");
    Text _remaining = Find("remaining");
    Text _thoughts = Find("speech/words");
    Meter _patience = Find("patience");
    // Empty until the first refresh that has a match to work on.
    std::optional<MatchChanges> _changes;
};

#pragma once

#include "game/match/live/Commentary.h"
#include "screens/matchday/live/MatchDisplayPanel.h"
#include "ui/Avatar.h"

/// `CommentaryBox`: the commentator and his line, in the colours of the club that it is about.
class CommentaryManager : public MatchDisplayPanel {
public:
    CommentaryManager(Node root, const Territory& territory);

    void PanelBringIn() override;
    void PanelDismiss() override { _commentary.reset(); }
    void Update(float frameTime);

private:
    void ShowLine(const Commentary::Line& line) const;

    Avatar commentator = Find("commentator");
    const Territory& _territory;
    std::optional<Commentary> _commentary;
};

#pragma once

#include "screens/matchday/LineUpMarkers.h"
#include "screens/messages/NewsTicker.h"
#include "ui/BasePanel.h"
#include "ui/Indicators.h"

/// The confirmed line-up of either side with its manager, league position and form. It opens on the home side.
class SquadPreviewPanel : public BasePanel {
public:
    SquadPreviewPanel();

private:
    struct SubPreview : Widget {
        Text number = Find("number");
        Text name = Find("name");
    };

    void Refresh() override;
    void SetTeam(const Club& club);

    TabBar _sides = Find("sides");
    LineUpPitch<PlayerPreview> _pitchDisplay = Find("pitch");
    ScrollList<SubPreview> _subContainer = Find("bench");
    FormSlots _matchHistory = Find("form");
    NewsTicker newsBar{Find("news"), NewsBar::NewsType::transfers};
};

#pragma once

#include "screens/squad/PlayerInfoEntry.h"
#include "ui/BasePanel.h"

/// The user's squad as cards, line by line from the goalkeepers to the attack.
class SquadDisplay_Panel : public BasePanel {
public:
    SquadDisplay_Panel() : BasePanel("squad/ByPosition") {}

private:
    struct Block : Widget {
        ScrollList<PlayerInfoEntry> cards = Find("cards");
    };

    void Refresh() override;

    ScrollList<Block> _blocks = Find("blocks");
};

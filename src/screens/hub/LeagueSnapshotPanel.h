#pragma once

#include "game/core/Country.h"
#include "ui/ClubBadge.h"
#include "ui/Lists.h"

/// layouts/hub/LeagueSnapshot.qml: the top of a league table. The user's club takes the last row if it lies lower.
class LeagueSnapshotPanel : public Button {
public:
    explicit LeagueSnapshotPanel(Node node) : Button(std::move(node)) {}

    /// By default the user's own league or, without a club, the top league of his preferred country.
    void RefreshPanel(Country country = Country::Max, int tier = 0);

private:
    struct Row : Widget {
        Text place = Find("place");
        ClubBadge badge = Find("badge");
        Text name = Find("name");
        Text played = Find("played");
        Text difference = Find("difference");
        Text points = Find("points");
    };

    Text _league = Find("league");
    ScrollList<Row> _rows = Find("rows");
};

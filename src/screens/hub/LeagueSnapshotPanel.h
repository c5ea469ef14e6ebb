#pragma once

#include "game/core/Country.h"
#include "ui/ClubBadge.h"
#include "ui/Lists.h"

/// layouts/hub/LeagueSnapshot.qml: a few rows of a league table, those around the user's club when it plays there,
/// else the top.
class LeagueSnapshotPanel : public Button {
public:
    explicit LeagueSnapshotPanel(Node node) : Button(std::move(node)) {}

    /// The index of the first of `rows` rows shown from a table of `clubs`, where the user's club stands at index
    /// `mine` (or nowhere, below 0): one club above it and the rest below, kept within the table.
    static int FirstRowShown(int rows, int clubs, int mine);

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
    Text _note = Find("note");
    ScrollList<Row> _rows = Find("rows");
};

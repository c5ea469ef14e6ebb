#pragma once

#include "ui/BasePanel.h"
#include "ui/Emblems.h"
#include "ui/Lists.h"

struct CompetitionEntry : Widget {
    void SetEntryInfo(const std::string& compID) const;

    Text name = Find("name");
    CompetitionBadge badge = Find("badge");
    Flag flag = Find("flag");
    Button rename = Find("rename");
    Button goToTeams = Find("teams");
};

/// Every competition, to be renamed; the way to the clubs and their people; and the way to name packs.
class EditorMain : public BasePanel {
public:
    EditorMain();

private:
    void Refresh() override { UpdateLeagueDisplay(); }
    void UpdateLeagueDisplay();

    ManagedScrollList<CompetitionEntry> competitionDisplay = Find("competitions");
};

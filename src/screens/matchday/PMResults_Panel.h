#pragma once

#include "game/match/day/LeagueRota.h"
#include "screens/matchday/MatchCards.h"
#include "screens/messages/NewsTicker.h"
#include "ui/BasePanel.h"

/// A league table that moves on to the next league every few seconds.
class PMLeagueTable_Panel : public Widget {
public:
    explicit PMLeagueTable_Panel(Node node);

    /// Starts at the club's own league.
    void PMLeagueTableBringIn(const Club& club);
    void Update(float seconds);

private:
    struct Row : Widget {
        Text rank = Find("rank");
        Image crest = Find("crest");
        Text name = Find("name");
        Text played = Find("played");
        Text goalDifference = Find("goalDifference");
        Text points = Find("points");
    };

    void GetNextLeague();
    void SetUpLeagueTable();

    ManagedScrollList<Row> _leagueTable = Find("table");
    std::optional<LeagueRota> _rota;
    float timeOnLeague = 0;
};

/// The first screen after a match: the day's results beside the tables. It saves the career before the user can go on.
class PMResults_Panel : public BasePanel {
public:
    PMResults_Panel();

    /// Ends the match day.
    static void LoadScene();

private:
    void Refresh() override;
    void ActivePanelUpdate() override;
    Routine Load();
    void ContinuePressed();

    DayFixtures _fixtureList{Find("fixtures")};
    PMLeagueTable_Panel _leaguetables{Find("tables")};
    NewsTicker scoreBar{Find("news"), NewsBar::NewsType::results};
    Button _continueButton = Find("continue");
    bool _hasConference = false;
};

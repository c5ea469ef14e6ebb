/*
 * Compares the two sides of today's match figure by figure. Refresh gathers the statistics into
 * one table of captions and numbers, picks the kits for the colours, and writes a row for each
 * entry. A new statistic therefore needs just one more line in that table.
 */
#include "screens/matchday/PostMatchSummary_Panel.h"

#include "base/Rounding.h"
#include "game/core/Fixture.h"
#include "game/core/MatchStats.h"
#include "game/match/MatchKit.h"
#include "game/match/day/MatchDay.h"
#include "screens/matchday/MatchCards.h"
#include "screens/matchday/live/Scoreboard.h"
#include "text/Localization.h"

void PostMatchSummary_Panel::Refresh()
{
    const Fixture* fixture = MatchDay::TodaysMatch();
    // Both sides' statistics are needed, as each row compares the two; if either is missing the
    // panel is left as it was.
    if (!fixture || !fixture->homeTeamStats || !fixture->awayTeamStats)
        return;
    const MatchStats& home = *fixture->homeTeamStats;
    const MatchStats& away = *fixture->awayTeamStats;
    // Possession is stored as an amount for each side, so it is turned into a share of the sum: 30
    // against 20 gives 60 and 40. With nothing recorded for either side both read 0, which avoids
    // a division by zero.
    const auto possession = [&](const MatchStats& side) {
        const float all = home._possession + away._possession;
        return all > 0 ? RoundToInt(side._possession / all * 100) : 0;
    };
    struct Figure {
        const char* caption;
        int home;
        int away;
        bool percent = false;
    };
    const Figure figures[] = {
        {"Possession", possession(home), possession(away), true},
        {"LineUp.ShotsOnTarget", home._shotsOnTarget, away._shotsOnTarget},
        {"LineUp.ShotsOffTarget", home._shotsOffTarget, away._shotsOffTarget},
        {"LineUp.PassAccuracy", ToInt(home.GetPassAccuracy()), ToInt(away.GetPassAccuracy()), true},
        {"LineUp.Corners", home._corners, away._corners},
        {"LineUp.YellowCards", home._yellowCards, away._yellowCards},
        {"LineUp.RedCards", home._redCards, away._redCards},
    };
    VersusCard(Find("versus")).SetFixture(*fixture);
    // In the colours that the two sides wore, as on the live match and its full-time screens.
    MatchKit::ChooseKits(*fixture->_homeTeam, *fixture->_awayTeam);
    // This call is given nothing but the root node, so the kits have to be chosen before it.
    ShowKitColours(Root());
    _figures.SetListData(figures, [](Row& row, const Figure& figure) {
        row.caption.SetText(Localization::Text(figure.caption));
        const auto write = [&](int value) { return figure.percent ? FormatPercent(value) : FormatNumber(value, "N0"); };
        row.home.SetText(write(figure.home));
        row.away.SetText(write(figure.away));
        // The row gets the bare numbers besides the formatted texts, so its layout has values to
        // work with.
        row.Set("homeFigure", figure.home);
        row.Set("awayFigure", figure.away);
    });
}

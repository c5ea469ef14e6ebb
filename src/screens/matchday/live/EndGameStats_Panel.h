#pragma once

#include "screens/matchday/live/Scoreboard.h"
#include "ui/BasePanel.h"
#include "ui/Lists.h"

/// A row with one player's match: his rating, goals, assists, cards and fitness.
struct HTPlayerDisplay : Widget {
    using Widget::Widget;

    void SetPlayer(const Player& player, bool starPlayer, const Club& club) const;
};

/// Everybody who played: side by side in landscape; in portrait the user's side and then the opponent's. It leads on
/// to the assistant's feedback or, when nothing was at stake, back to the hub.
class EndGameStats_Panel : public BasePanel {
public:
    EndGameStats_Panel();

private:
    void Refresh() override;
    void OnBack() override;
    void Continue();
    void ShowLineUp(std::string_view side, ScrollList<HTPlayerDisplay>& rows, const Fixture& fixture, const Club& club);
    void TurnTo(int newPage);

    Scoreboard _scoreboard = Find("scoreboard");
    ScrollList<HTPlayerDisplay> _homePlayers = Find("homeSide/players");
    ScrollList<HTPlayerDisplay> _awayPlayers = Find("awaySide/players");
    int page = 1;
    bool _reportSent = false;
};

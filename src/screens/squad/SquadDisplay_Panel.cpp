/*
 * Shows the user's squad as four blocks of cards, one for each role, or clears the blocks when the
 * user has no club. Squad statuses are updated before the players are read.
 */
#include "screens/squad/SquadDisplay_Panel.h"

#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/squad/PlayerLists.h"
#include "game/squad/SquadController.h"
#include "text/ScriptLocalization.h"

void SquadDisplay_Panel::Refresh()
{
    // The position of a heading is also the PlayerRole asked for, so the order must match that
    // enum.
    constexpr const char* kHeadings[] = {"Squad.Goalkeepers", "Squad.Defenders", "Squad.Midfielders",
                                         "Squad.Attackers"};
    const Club* club = MyClub();
    if (!club)
        return _blocks.ClearList();
    club->Squad().UpdateSquadStatuses(false);
    _blocks.Show(Count(kHeadings), [&](Block& block, int role) {
        const std::vector<Player*> players = PlayerLists::InRole(*club, static_cast<PlayerRole>(role));
        block.Set("heading", Localization::Text(kHeadings[role]));
        block.Set("count", Count(players));
        block.cards.SetListData(players, [](const PlayerInfoEntry& card, Player* player) { card.SetPlayer(*player); });
    });
}

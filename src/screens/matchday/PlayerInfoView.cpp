#include "screens/matchday/PlayerInfoView.h"

#include "game/core/Player.h"
#include "ui/Avatar.h"
#include "ui/Indicators.h"

void PlayerInfoView::SetPlayer(const Player& player)
{
    Avatar(Find("portrait")).SetPlayer(player);
    Text(Find("name")).SetText(player._playerName);
    PositionChip(Find("position")).SetPlayingPosition(player._position);
    RatingColour(Find("overall")).SetRating(player.GetRoundedOverallRating());

    const std::pair<const char*, float> figures[] = {
        {"goalkeeping", player.GetGoalkeeping(false)}, {"defending", player.GetDefense(false)},
        {"possession", player.GetPossession(false)},   {"attacking", player.GetAttacking(false)},
        {"finishing", player.GetFinishing(false)},     {"fitness", player._fitness},
        {"sharpness", player.GetMatchSharpness()},     {"morale", player._morale},
    };
    for (const auto& [name, figure] : figures) {
        const Meter meter = Find(name);
        meter.SetValue(figure / 100);
        meter.SetText(RoundToInt(figure));
    }
}

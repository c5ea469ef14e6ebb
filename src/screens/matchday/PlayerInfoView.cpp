#include "screens/matchday/PlayerInfoView.h"

#include "base/Rounding.h"
#include "game/core/Player.h"
#include "ui/Avatar.h"
#include "ui/Indicators.h"

void PlayerInfoView::SetPlayer(const Player& player)
{
    Avatar(Find("portrait")).SetPlayer(player);
    Text(Find("name")).SetText(player._playerName);
    PositionChip(Find("position")).SetPlayingPosition(player._position);
    RatingColour(Find("overall")).SetRating(player.GetRoundedOverallRating());

    // The skills are written in whole points as the overall beside them is, dropping the fraction: a keeper's
    // goalkeeping then reads two below his overall, never one.
    struct Figure {
        const char* name;
        float value;
        bool skill;
    };
    const Figure figures[] = {
        {"goalkeeping", player.GetGoalkeeping(false), true}, {"defending", player.GetDefense(false), true},
        {"possession", player.GetPossession(false), true},   {"attacking", player.GetAttacking(false), true},
        {"finishing", player.GetFinishing(false), true},     {"fitness", player._fitness, false},
        {"sharpness", player.GetMatchSharpness(), false},    {"morale", player._morale, false},
    };
    for (const auto& [name, value, skill] : figures) {
        const Meter meter = Find(name);
        meter.SetValue(value / 100);
        meter.SetText(skill ? FloorToInt(value) : RoundToInt(value));
    }
}

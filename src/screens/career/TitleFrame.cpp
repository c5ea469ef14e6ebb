/*
 * The title backdrop is loaded here and adjusted to the scene it stands in. During user creation a
 * routine also redraws the profile card ten times a second, so the card keeps up with a user who
 * is still being made.
 */
#include "screens/career/TitleFrame.h"

#include "base/Format.h"
#include "base/Rounding.h"
#include "game/calendar/GameController.h"
#include "game/career/ZEFUser.h"
#include "game/core/World.h"
#include "platform/Platform.h"
#include "ui/Avatar.h"
#include "ui/Indicators.h"

void ProfileSmall::UpdateFields() const
{
    SetVisible(GameController::Exists() && User()._avatar != 0);
    // The card is hidden before this return, and the user is not read at all while there is no
    // GameController.
    if (!GameController::Exists())
        return;
    Avatar(Find("avatar")).SetUser();
    Text(Find("name")).SetText(User().GetFormalName());
    Text(Find("coins")).SetText(FormatNumber(User().GetCoinBalance(), "N0"));
    RatingColour(Find("rating")).SetRating(ToInt(User().GetRating()));
}

TitleFrame::TitleFrame(PanelManager& scene) : _frame(scene.LoadFrame("career/Title"))
{
    _frame.Set("dimmed", !scene.Is(SceneID::Startup));
    _frame.Set("compact", scene.Is(SceneID::UserCreation));
    Text(_frame.Find("version")).SetText("v" + std::string(Platform::Version()));
    if (scene.Is(SceneID::UserCreation))
        _routines.Start(FollowTheUser());
}

Routine TitleFrame::FollowTheUser()
{
    // The loop has no end of its own. The header declares _routines after _profile, so it is
    // destroyed first, while the card the routine draws on still exists.
    for (;;) {
        _profile.UpdateFields();
        co_await Seconds(0.1f);
    }
}

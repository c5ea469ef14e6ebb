/*
 * Acts as an advert service with posters of the game's own. Load answers at once, Show brings the
 * panel in, ActivePanelUpdate counts the time down, and OnDismissed reports whether it ran out.
 * Initialize must come first, since the later steps call the listener without a test.
 */
#include "screens/online/HouseAdvert.h"

#include "base/Rounding.h"
#include "text/Localization.h"

#include <cmath>

namespace {

constexpr float kSeconds = 10;

struct Poster {
    const char *icon, *headline, *words;
};

constexpr Poster kPosters[] = {
    {"school", "Advert.Academy", "Advert.AcademyWords"},
    {"stadium", "Advert.Stadium", "Advert.StadiumWords"},
    {"travel_explore", "Advert.Scouts", "Advert.ScoutsWords"},
    {"cloud_done", "Advert.Cloud", "Advert.CloudWords"},
};

} // namespace

HouseAdvert::HouseAdvert() : BasePanel("online/Advert")
{
    _collect.OnClick([this] { Dismiss(); });
}

void HouseAdvert::Initialize(Listener& listener)
{
    // Stored before the call, because the listener may ask for a Load straight away, which answers
    // through this pointer.
    _listener = &listener;
    listener.OnInitializationComplete();
}

void HouseAdvert::Load(const std::string& placement)
{
    _loaded = placement;
    _listener->OnAdLoaded();
}

void HouseAdvert::Show(const std::string& placement)
{
    if (!IsReady(placement) || IsCurrent())
        return _listener->OnShowFailure("No advert is ready");
    // Showing uses up the loaded advert, so each Show needs a Load of its own.
    _showing = std::exchange(_loaded, {});
    BringIn();
}

void HouseAdvert::Refresh()
{
    // The count runs on between openings, and the remainder brings the first poster back after the
    // last.
    const Poster& poster = kPosters[_poster++ % std::size(kPosters)];
    Text(Find("icon")).SetText(poster.icon);
    Text(Find("headline")).SetText(Localization::Text(poster.headline));
    Text(Find("words")).SetText(Localization::Text(poster.words));
    _secondsLeft = kSeconds;
}

void HouseAdvert::ActivePanelUpdate()
{
    // Held at exactly 0, which the comparisons below and in OnDismissed rely on.
    _secondsLeft = std::max(_secondsLeft - Scheduler::FrameTime(), 0.0f);
    _progress.SetValue(1 - _secondsLeft / kSeconds);
    _collect.SetEnabled(_secondsLeft == 0);
    // Rounded up, so 9.2 s left reads 10 and 0.1 s reads 1; the countdown never shows 0.
    _collect.SetText(_secondsLeft == 0 ? Localization::Text("Advert.Collect")
                                       : Localization::Format("Advert.Countdown", ToInt(std::ceil(_secondsLeft))));
}

void HouseAdvert::OnDismissed()
{
    _listener->OnShowComplete(std::exchange(_showing, {}), _secondsLeft == 0);
}

/*
 * Asks in two steps within one pop-up: a like leads to the store page, a dislike turns to the
 * second page, which offers feedback.
 */
#include "screens/hub/RateAppPopUp.h"

#include "game/OutsideLinks.h"
#include "game/messages/RateAppManager.h"
#include "game/messages/advisor/TickerTapeList.h"

using OutsideLinks::Link;

RateAppPopUp::RateAppPopUp() : Interruption("hub/RateApp")
{
    OnClick("like", [this] {
        RateAppManager::StopAsking();
        OutsideLinks::Open(Link::StorePage);
        Dismiss();
    });
    OnClick("dislike", [this] {
        // Called before any feedback is given, so closing the second page still ends the asking,
        // whereas closing the first does not.
        RateAppManager::StopAsking();
        ShowPage(true);
    });
    OnClick("feedback", [this] {
        OutsideLinks::Open(Link::ContactPage);
        Dismiss();
    });
    OnClick("close", [this] { Dismiss(); });
}

void RateAppPopUp::ShowPage(bool disliked) const
{
    Root().Set("disliked", disliked);
    Find("feedback").SetVisible(disliked && OutsideLinks::Exists(Link::ContactPage));
}

void RateAppPopUp::DismissCompleteEvent()
{
    // However the pop-up was left, the next waiting message gets its turn.
    TickerTapeList::ShowNextMessage();
}

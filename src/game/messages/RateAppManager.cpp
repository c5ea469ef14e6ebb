/*
 * Two device settings, the wins counted and the answer given, decide whether the user may be
 * asked. `RateOurApp` only raises a flag; `DoRateOurApp` lowers it and opens the prompt.
 */
#include "game/messages/RateAppManager.h"

#include "game/Presenter.h"
#include "platform/Platform.h"

namespace {
constexpr char kWinsKey[] = "RatePromptWins";
constexpr char kAnsweredKey[] = "RatePromptAnswered";
constexpr int kWinsBeforeAsking = 20;
} // namespace

void RateAppManager::CountWin()
{
    Platform::Settings().SetInt(kWinsKey, Platform::Settings().GetInt(kWinsKey) + 1);
}

bool RateAppManager::CanRateOurApp()
{
    return Platform::Settings().GetInt(kAnsweredKey) == 0 && Platform::Settings().GetInt(kWinsKey) >= kWinsBeforeAsking;
}

void RateAppManager::RateOurApp()
{
    if (CanRateOurApp() && Presenter::Current().Has(Screen::RatingPrompt))
        ratingPending = true;
}

void RateAppManager::DoRateOurApp()
{
    ratingPending = false;
    // If the prompt does not open, the wins are kept, so the next success can ask again.
    if (Presenter::Current().Open({.screen = Screen::RatingPrompt}))
        Platform::Settings().SetInt(kWinsKey, 0);
}

bool RateAppManager::IsShowingRatingPopUp()
{
    return Presenter::Current().IsShowing(Screen::RatingPrompt);
}

void RateAppManager::StopAsking()
{
    // Nothing here sets it back to 0, so `CanRateOurApp` stays false from now on.
    Platform::Settings().SetInt(kAnsweredKey, 1);
    Platform::Settings().TrySave();
}

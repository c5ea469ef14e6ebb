/*
 * Fills the front page from the newspaper's current page: story, portrait, league table and
 * interview. The game's Newspaper class decides when the paper closes, so the close button and the
 * back action both go to its OnDismiss, and it is told again once the panel has gone.
 */
#include "screens/messages/NewspaperPanel.h"

#include "game/core/Player.h"
#include "game/core/World.h"
#include "game/messages/news/Newspaper.h"
#include "game/messages/news/NewspaperPage.h"
#include "text/Dates.h"
#include "text/ScriptLocalization.h"

namespace {
constexpr float kSecondsToLand = 0.25f;
} // namespace

NewspaperPanel::NewspaperPanel() : Interruption("messages/Newspaper")
{
    // The paper shrinks from 1.4 times its size while it fades in over 0.25 seconds, and fades out
    // in half that time, 0.125 seconds.
    m_transitionManager.SetTransitions(
        {Transition::Fade(0, 1, kSecondsToLand), Transition::Zoom(1.4f, 1, kSecondsToLand)},
        {Transition::Fade(1, 0, kSecondsToLand / 2)});
    OnClick("close", Newspaper::OnDismiss);
}

void NewspaperPanel::Prepare(const ScreenRequest& request)
{
    Root().Set("paper", request.value);
}

void NewspaperPanel::Refresh()
{
    const NewspaperPage* page = Newspaper::CurrentPage();
    // With no page to show, the panel closes itself without going through Newspaper::OnDismiss.
    if (!page)
        return Dismiss();
    // The date in the reader's own way of writing it: "6/7/2022" would be read as 6 July in most of the languages.
    date.SetText(ScriptLocalization::NewspaperTitlePageAndDate(Dates::Long(Today())));
    headline.SetText(page->headline);
    subText1.SetText(page->subHeading);
    subText2.SetText(page->quote);

    avatar.SetVisible(page->portrait.subject != NewspaperPage::Portrait::Subject::Nobody);
    avatar.SetFromSeed(page->portrait.seed);
    if (const Player* player = page->portrait.inKit)
        avatar.SetPlayerClothes(1, player->GetKitColor(1), player->GetKitColor(2));

    leaguePanel.RefreshPanel();
    // An empty name means no interview. The widgets inside are filled regardless, since the hidden
    // node covers them.
    _interview.SetVisible(!page->interview.name.empty());
    interviewManager.SetFromSeed(page->interview.seed);
    interviewName.SetText(Localization::Format("Paper.Interview", page->interview.name));
    interviewRole.SetText(page->interview.role);
    socialMediaShareArea.EnableShareButtons(page->headline);
}

void NewspaperPanel::OnBack()
{
    Newspaper::OnDismiss();
}

void NewspaperPanel::DismissCompleteEvent()
{
    Newspaper::DismissCompleteEvent();
}

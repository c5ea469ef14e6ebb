/*
 * Shows the result, statistics and posts at full time, and leads to the ratings or on to the scene
 * after the match. Refresh fills it from the live panel's engine, and ActivePanelUpdate then
 * brings the posts in.
 */
#include "screens/matchday/live/EndMatchPanel.h"

#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "screens/matchday/GrowingCard.h"
#include "screens/matchday/live/ActiveMatch_Panel.h"
#include "screens/matchday/live/EndGameStats_Panel.h"
#include "ui/PanelManager.h"

EndMatchPanel::EndMatchPanel() : BasePanel("matchday/live/FullTime")
{
    m_allowBackOnEsc = false;
    OnClick("ratings", [] { Panel<EndGameStats_Panel>().BringIn(); });
    OnClick("results", [this] { Continue(); });
}

void EndMatchPanel::Refresh()
{
    const ActiveMatch_Panel& match = Panel<ActiveMatch_Panel>();
    MatchEngine* engine = match.GetEngine();
    if (!engine)
        return;
    const Fixture& fixture = *engine->GetFixture();
    _scoreboard.SetResult(*engine);
    _scoreboard.SetScorers(match.GetScorers());
    _stats.SetEngine(*engine);
    _stats.PanelBringIn();
    // After an under-23 match the ratings are the one button left to go on with.
    Find("results").SetVisible(fixture._fixtureType != FixtureType::U23);
    SetupTweets(fixture);
}

void EndMatchPanel::SetupTweets(const Fixture& fixture)
{
    // Without a club no post is set, but `talk` is still worked out from what the cards hold.
    if (const Club* club = MyClub()) {
        for (SocialMedisTweets& tweet : _tweets)
            tweet.SetTweet(fixture, *club);
    }
    Root().Set("talk", std::ranges::any_of(_tweets, &SocialMedisTweets::HasPost));
}

void EndMatchPanel::ActivePanelUpdate()
{
    // No card starts while the panel is still moving, though each one is updated in every frame.
    if (!IsTransitioning())
        StartNextCard(_tweets);
    for (SocialMedisTweets& tweet : _tweets)
        tweet.Update();
}

void EndMatchPanel::Continue()
{
    Dismiss();
    Presenter::Current().LoadScene(SceneID::PostMatch);
}

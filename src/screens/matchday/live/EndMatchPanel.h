#pragma once

#include "screens/matchday/SocialMedisTweets.h"
#include "screens/matchday/live/MatchDisplayPanel_Stats.h"
#include "screens/matchday/live/Scoreboard.h"
#include "ui/BasePanel.h"

/// Full time: the result, the statistics, and what the press, the fans and a player post about it.
class EndMatchPanel : public BasePanel {
public:
    EndMatchPanel();

private:
    using TweetType = SocialMedisTweets::TweetType;

    void Refresh() override;
    void ActivePanelUpdate() override;
    void SetupTweets(const Fixture& fixture);
    /// Straight on to the day's results.
    void Continue();

    Scoreboard _scoreboard = Find("scoreboard");
    MatchDisplayPanel_Stats _stats{Find("statistics")};
    std::array<SocialMedisTweets, 3> _tweets{
        {{Find("press"), TweetType::press}, {Find("fans"), TweetType::fans}, {Find("player"), TweetType::player}}};
};

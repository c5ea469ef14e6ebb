#pragma once

#include "game/match/live/HalfTimeTalk.h"
#include "screens/matchday/GrowingCard.h"
#include "screens/matchday/live/MatchDisplayPanel_Stats.h"
#include "screens/matchday/live/Scoreboard.h"
#include "ui/BasePanel.h"
#include "ui/Lists.h"

/// What one member of the staff says at half time.
class HalfTimeMsg : public GrowingCard {
public:
    HalfTimeMsg(Node node, HalfTimeTalk::MsgType type) : GrowingCard(std::move(node)), msgType(type) {}

    /// Leaves the card shrunk; with nobody in the post it is hidden. The manager's words, when the user is the
    /// manager, wait for him to choose them.
    void SetMessage(const MatchEngine& engine, const Club& myClub, RandomSource& dice);

private:
    void OfferChoices(const Club& myClub, std::vector<std::string> lines);

    HalfTimeTalk::MsgType msgType;
    ScrollList<Button> _choices = Find("choices");
    std::vector<std::string> _lines;
};

/// A break in the live match: the score, the statistics and, after the first half, the team talk.
class HalfTimePanel : public BasePanel {
public:
    HalfTimePanel();

    /// Brings the panel in for the break after that period.
    void ShowBreak(int half);

private:
    void Refresh() override;
    void ActivePanelUpdate() override;
    void OnBack() override { OnResume(); }
    void OnResume();
    void SetupMessages(const MatchEngine& engine);

    Scoreboard _scoreboard = Find("scoreboard");
    MatchDisplayPanel_Stats _stats{Find("statistics")};
    std::array<HalfTimeMsg, 3> _messages{{{Find("manager"), HalfTimeTalk::MsgType::Manager},
                                          {Find("assistant"), HalfTimeTalk::MsgType::Assistant},
                                          {Find("scientist"), HalfTimeTalk::MsgType::SportsScientist}}};
    int _half = 1;
};

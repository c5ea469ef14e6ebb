#pragma once

#include "game/match/day/PreMatchConference.h"
#include "screens/matchday/MatchCards.h"
#include "ui/BasePanel.h"

/// A reporter's question before the match and the user's answer, after which the match kicks off.
class MatchDayPrePressConference : public BasePanel {
public:
    enum class ConferenceState { StartDelay, Intro, IntroPause, Question, WaitForResponse, Finish, EndDelay, End };

    MatchDayPrePressConference();

    /// What every "begin match" button does: the conference when one is due, or else the match.
    static void OnBeginMatch();
    ConferenceState State() const { return state; }

private:
    /// Chooses today's question, and says whether there is one.
    bool ShowPressConference();
    void Refresh() override;
    void ActivePanelUpdate() override;
    void SetState(ConferenceState next);
    void NextState();
    bool IsTyping() const;
    void OnClickThrough();
    /// Shows the user's answer and what it drew beside the reporter's closing words.
    void ShowReply(PreMatchConference::Response response);

    Avatar managerAvatar = Find("portrait");
    Text introText = Find("words");
    std::array<Button, 3> responseBtns{Find("positive"), Find("negative"), Find("neutral")};
    std::optional<PreMatchConference> _conference;
    ConferenceState state = ConferenceState::End;
    float timeInState = 0;
    float _readingSeconds = 0;
    std::string showText;
};

#pragma once

#include "screens/matchday/MatchCards.h"
#include "ui/BasePanel.h"

/// The two managers' statements after the match, the home side's first. It leads back to the hub.
class PMPressConference_Panel : public BasePanel {
public:
    PMPressConference_Panel();

    bool HasFinishedSpeaking() const { return speechState == SpeechState::speechFinished; }

private:
    enum class SpeechState { startDelay, speechPartOne, speechPause, speechPartTwo, speechFinished };

    void Refresh() override;
    void ActivePanelUpdate() override;
    void ConferenceBringIn(const Fixture& fixture);
    void SetState(SpeechState newState);
    /// Types one part of the statement, which ends at that letter of the whole. True when it is complete.
    bool Type(const std::string& part, int lastLetter);
    void OnAdvance();

    PressRoom _room = Find("room");
    Avatar managerAvatar;
    Text managerSpeech = Find("words");
    bool homeTeamScreen = true;
    std::optional<AdBoard> _board;
    SpeechState speechState = SpeechState::speechFinished;
    float timeInState = 0;
    std::string displayText1;
    std::string displayText2;
    std::string fullDisplayText;
};

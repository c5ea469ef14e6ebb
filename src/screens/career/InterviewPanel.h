#pragma once

#include "game/career/jobs/BoardInterview.h"
#include "screens/career/Facts.h"
#include "ui/Avatar.h"
#include "ui/BasePanel.h"

/// A member of the board types his way through a `BoardInterview`. A tap on his words shows them all at once.
class InterviewPanel : public BasePanel {
public:
    InterviewPanel();

    void StartInterview(Club& club, InterviewType jobInterviewType, int termOffered);
    void StartGameIntroduction();
    void BringInBadgeWarning(Club& club, InterviewType jobInterviewType, int termOffered);

private:
    void Prepare(const ScreenRequest& request) override;
    void Refresh() override;
    void ActivePanelUpdate() override;
    void OnBack() override;

    void Begin(const BoardInterview& interview);
    void Answer(void (BoardInterview::*answer)());
    void ShowPage();
    void ShowOffer(Club& club);
    void UpdateDisplayedText();

    BoardInterview _interview;
    std::string displayText;
    float timeOnScreen = 0;

    Avatar avatar = Find("portrait");
    Text messageText = Find("words");
    Button _decline = Find("decline");
    Button _accept = Find("accept");
    Facts _terms = Find("terms");
};

#pragma once

#include "screens/club/ClubPage.h"
#include "screens/season/TargetsExpectationsPanel.h"
#include "ui/Avatar.h"
#include "ui/ClubBadge.h"

/// club/BoardFace.qml: who runs the club, and in what mood.
struct BoardFace : Widget {
    void SetClub(const Club& club) const;

    Avatar boardAvatar = Find("face");
    MoraleFace _mood = Find("mood");
    Text moodText = Find("moodText");
};

/// The board: what it is like, what it wants, and what it makes of things so far.
class BoardOfDirectorsPanel : public ClubPage {
public:
    BoardOfDirectorsPanel();

private:
    void Show(Club& club) override;
    void ShowConfidence(const Club& club);
    void ShowMoney(const Club& club);
    static void OnClickManager();

    BoardFace _board{Find("board")};
    ClubBadge clubBadge = Find("badge");
    Facts _character = Find("character");
    RatingColour reputationCol = Find("reputation");
    Text seasonTargetText1 = Find("expected");
    Text seasonTargetText2 = Find("position");
    ScrollList<ConfidenceMeter> _confidence = Find("confidence");
    Facts _money = Find("money");
    Text transferFeeText = Find("reinvestment");
    TargetsExpectationsPanel targetsExpectations = Find("targets");
};

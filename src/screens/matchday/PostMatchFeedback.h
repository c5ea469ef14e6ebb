#pragma once

#include "screens/matchday/SocialMedisTweets.h"
#include "ui/BasePanel.h"
#include "ui/Lists.h"

/// The assistant manager's points on a competitive match, one after another. It leads to the post-match scene.
class PostMatchFeedback : public BasePanel {
public:
    PostMatchFeedback();

private:
    struct PostMatchFeedbackMessage : GrowingCard {
        Text feedbackMsg = Find("sentence");
    };

    void Refresh() override;
    void ActivePanelUpdate() override;
    void SetUpFeedbackMessages(const Fixture& fixture, const Club& club);

    ScrollList<PostMatchFeedbackMessage> feedbackMessages = Find("points");
};

#pragma once

#include "ui/Avatar.h"
#include "ui/BasePanel.h"
#include "ui/Indicators.h"

/// The board asks whether the user really means to leave, outright or for another club.
class ResignPopup : public BasePanel {
public:
    ResignPopup();

private:
    void Prepare(const ScreenRequest& request) override;
    void Refresh() override;

    Avatar avatar = Find("portrait");
    Text _words = Find("words");
    Button _resign = Find("resign");
    Button _stay = Find("stay");
    Club* resignToJoinClub = nullptr;
    int term = -1;
};

/// Offers the two ways of starting the career again.
class SimpleQuestionPopUp : public BasePanel {
public:
    SimpleQuestionPopUp();

private:
    struct OfferCard : Widget {
        void Show(bool soft) const;

        Avatar avatar = Find("portrait");
        Text title = Find("name");
        Text subText = Find("detail");
        RatingColour rating = Find("rating");
        Text coins = Find("coins");
        Text coachingLevel = Find("badge");
        Button accept = Find("accept");
    };

    void Refresh() override;

    OfferCard _full{Find("full")};
    OfferCard _soft{Find("soft")};
};

#pragma once

#include "screens/messages/Interruption.h"

/// Asks whether the user likes the game: then for a rating if he does, and for feedback if he does not.
class RateAppPopUp : public Interruption {
public:
    RateAppPopUp();

private:
    void Refresh() override { ShowPage(false); }
    void DismissCompleteEvent() override;

    void ShowPage(bool disliked) const;
};

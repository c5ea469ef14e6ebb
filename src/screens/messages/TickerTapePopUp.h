#pragma once

#include "screens/messages/Interruption.h"
#include "screens/messages/Typewriter.h"
#include "ui/Avatar.h"

/// Draws the `AdvisorDialogue`: who speaks, what he says and the answers on offer.
class TickerTapePopUp : public Interruption {
public:
    TickerTapePopUp();

private:
    void Refresh() override;
    void ActivePanelUpdate() override;
    void OnDismissed() override;

    void ShowMessage();
    void SetUpActionBtns();

    Avatar avatar = Find("portrait");
    Text titleTextTop = Find("name");
    Text titleTextBottom = Find("role");
    Typewriter messageText = Find("words");
    Button button1 = Find("decline");
    std::vector<Button> actionBtns;
};

/// "3 director points".
std::string DirectorPointsText(int points);

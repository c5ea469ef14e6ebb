#pragma once

#include "screens/squad/PlayerLine.h"
#include "ui/BasePanel.h"

/// `squad/ShirtBack`: a number on a club's shirt. The number 1 is a goalkeeper's grey.
struct ShirtBack : Text {
    using Text::Text;

    void SetNumber(const Club& club, int number) const;
};

/// Gives a player of the user's club any shirt, and shows who wears it now.
class ShirtNumberPopUp : public BasePanel {
public:
    ShirtNumberPopUp() : BasePanel("squad/ShirtNumbers") {}

    void ShowFor(Player& player);

private:
    struct AssignShirtNumberBtn : Button {
        ShirtBack shirt = Find("shirt");
        Text wearer = Find("wearer");
    };

    ScrollList<AssignShirtNumberBtn> shirtNumberBtns = Find("shirts");
};

/// The positions that a player could learn, with their prices.
class PlayerRetraining_Popup : public BasePanel {
public:
    PlayerRetraining_Popup() : BasePanel("squad/Retraining") {}

    void ShowFor(Player& player);

private:
    void ShowOption(const PlayerLine& card, Player& player, int option);
};

#pragma once

#include "screens/messages/Interruption.h"
#include "ui/Avatar.h"

/// Says why something was refused, and offers a way round when there is one.
class WarningsPopUp : public Interruption {
public:
    WarningsPopUp();

private:
    void Refresh() override;
    void OnBack() override;

    Text _role = Find("role");
    Text _title = Find("heading");
    Text _message = Find("words");
    Text _about = Find("about");
    Avatar _avatar = Find("portrait");
    Button bribeButton = Find("bypass");
};

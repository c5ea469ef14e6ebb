#pragma once

#include "game/OutsideLinks.h"
#include "ui/BasePanel.h"

/// Saving and leaving, the way to the settings, and what the user can do about his job.
class OptionsPanel : public BasePanel {
public:
    OptionsPanel();

private:
    void Refresh() override;

    Text saveButtonText = Find("lastSave");
};

/// How the game works, and where to talk about it.
class HelpPanel : public BasePanel {
public:
    HelpPanel() : BasePanel("hub/Help") {}

private:
    void Refresh() override;
};

/// Makes the button open the link, or hides it when the link has no address.
void OfferLink(const Button& button, OutsideLinks::Link link);

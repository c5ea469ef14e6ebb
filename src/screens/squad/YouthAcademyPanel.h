#pragma once

#include "screens/squad/ProfileCards.h"
#include "ui/BasePanel.h"

/// The academy's manager and scholars. The chosen scholar is shown in full, and can be promoted.
class YouthAcademyPanel : public BasePanel {
public:
    YouthAcademyPanel();

private:
    void Refresh() override;
    void OnBack() override;

    void ShowManager(const Club& club) const;
    void ShowPlayers();
    void OnSelectPlayer(Player* player);
    void OnPromote();

    Player* selectedPlayer = nullptr;

    ManagedScrollList<PlayerLine> youthPlayers = Find("scholars");
    PlayerLine _details{Find("details")};
    SkillsCard _skills{Find("skills")};
    CharacterCard _character{Find("character")};
};

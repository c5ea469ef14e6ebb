#pragma once

#include "screens/squad/ProfileCards.h"
#include "ui/BasePanel.h"

/// One footballer, and all that the user can do about him. The hub has one copy for its own players and one for others.
class PlayerInfo_Panel : public BasePanel {
public:
    PlayerInfo_Panel();

    const Player* GetPlayer() const { return _player; }

private:
    /// A line of the list of things to do. Without a handler it only says what is under way.
    struct Action {
        const char* name;
        const char* icon;
        std::string text;
        std::function<void()> handler{};
        int price = -1;
        bool inPoints = false;
    };
    using Actions = std::vector<Action>;

    void Prepare(const ScreenRequest& request) override;
    void Refresh() override;
    void ActivePanelUpdate() override;

    void Browse(int step);
    /// Runs a rule on the player, and shows what has come of it.
    std::function<void()> Doing(std::function<void(Player&)> rule);

    // The buttons (ProfileActions.cpp).
    void WireButtons();
    void UpdateButtons();
    void UpdateOwnButtons();
    void UpdateApproachButtons();
    void AddScouting(Actions& actions);
    void AddRetraining(Actions& actions);
    void AddPerks(Actions& actions);
    void AddClubBusiness(Actions& actions);
    std::string WhyNoDeal() const;

    Player* _player = nullptr;

    ProfileHeader _header{Find("header")};
    SkillsCard _skills{Find("skills")};
    PositionsCard _positions{Find("positions")};
    ConditionCard _condition{Find("condition")};
    PlayerStatsDisplay _statsDisplay{Find("season")};
    CharacterCard _character{Find("character")};
    ReportCard _report{Find("report")};
    Figures _dealings = Find("dealings");
    ScrollList<Button> _actionButtons = Find("actionRows");

    Button shortlistButton = Find("shortlist");
    Button loanButton = Find("loan");
    Button transferButton = Find("sell");
    Button renewContractButton = Find("renew");
    Button makeApprochButton = Find("approach");
};

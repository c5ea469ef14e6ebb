#pragma once

#include "game/squad/SquadSummary.h"
#include "screens/squad/PlayerInfoEntry.h"
#include "ui/BasePanel.h"

/// `squad/SquadFigures`: a squad in numbers, or its under-23 manager.
struct SquadFigures : Figures {
    using Figures::Figures;

    void Show(const Club& club, SquadSummary::SquadList list) const;
};

/// Any club's players as rows, as cards or with their contracts.
class SquadList_Panel : public BasePanel {
public:
    /// The hub has a copy for each, so that a look at another club leaves the user's own list as it was.
    enum class Use { OwnClub, OtherClub, Editor };
    static constexpr const char* kOtherClubs = "OtherSquad";

    explicit SquadList_Panel(Use use);

    /// The request's `value` may ask for `SquadList::U23`.
    void Open(const ScreenRequest& request) override;

private:
    using SquadList = SquadSummary::SquadList;
    enum class SquadDisplayType { List, Grid, Contract };

    void Refresh() override;
    void UpdateSquadDisplay();
    void PopulateList(const SquadSummary& squad);
    void FillRow(PlayerInfoEntry& row, Player& player);
    SquadList Selection() const;

    const Use _use;
    Club* showClub = nullptr;
    SquadList _openingList = SquadList::FirstTeam;
    SquadDisplayType displayType = SquadDisplayType::List;
    /// What the rows hold. While that stays the same, the list keeps its place.
    std::vector<Player*> _listed;

    TabBar _selection = Find("selection");
    TabBar _display = Find("display");
    ManagedScrollList<PlayerInfoEntry> _playerList = Find(_use == Use::Editor ? "editorList" : "list");
    ManagedScrollList<PlayerInfoEntry> _contractList = Find("contracts");
    ScrollList<PlayerInfoEntry> _playerGrid = Find("cards");
    SquadFigures _figures = Find("figures");
};

/// The key to a squad list's marks, and in portrait its figures.
class SquadInfoPanel : public BasePanel {
public:
    SquadInfoPanel() : BasePanel("squad/SquadInfo") {}

    void ShowClub(const Club& club, SquadSummary::SquadList list);
};

#pragma once

#include "engine/Widgets.h"
#include "game/squad/market/MarketFilters.h"

class Player;

/// `squad/ShortlistFilter`: the choices that narrow and order the shortlist, for the screen that shows it.
class ShortlistFilterPanel {
public:
    struct Shortlist {
        PlayerFilter& filter; ///< Shared with the market, whose name and secondary-position settings stay as they are.
        std::function<std::vector<Player*>()> GetRefinedPlayerList;
        std::function<void()> RefineList;
    };

    ShortlistFilterPanel(Node root, Shortlist shortlist);
    ShortlistFilterPanel(const ShortlistFilterPanel&) = delete;

    /// Whenever the shortlist is brought in: applies the choices as they were left.
    void FilterBringIn();

private:
    void SetupOptions();
    void SetFilter();
    void UpdateSearch_Pressed();
    void RemoveFilteredPlayers();

    Node _root;
    Shortlist shortlistPanel;
    std::string _language; ///< Of the options.
};

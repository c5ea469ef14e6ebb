#pragma once

#include "game/squad/market/MarketFilters.h"
#include "screens/squad/ShortlistFilterPanel.h"
#include "screens/transfers/TransferMarketListItem.h"
#include "ui/BasePanel.h"

/// The market's choices. Ages and ratings are picked singly in landscape, and in bands in portrait.
struct TransferFilter_Panel : Widget {
    using Widget::Widget;

    void OnChanged(const std::function<void()>& handler) const;
    /// Words the options in the present language, and keeps what is chosen.
    void SetupOptions() const;
    void SetPositionFilter(PlayingPosition position) const;
    void SetStatusFilter(PlayerFilterStatus status) const;
    void SetFilter(PlayerFilter& filter) const;
};

/// The world's players, by filter or by name.
class TransferMarket_Panel : public BasePanel {
public:
    TransferMarket_Panel();

    /// Shared with the shortlist.
    static inline PlayerFilter filter;

    const std::vector<Player*>& Results() const { return validTargets; }
    /// Whether the market shows a search by name rather than its filters' choice.
    bool SearchesByName() const { return !searchString.empty(); }

private:
    void Prepare(const ScreenRequest& request) override;
    void Refresh() override;
    void RefineSearch();

    TransferFilter_Panel filterPanel = Find("filter");
    ManagedScrollList<TransferMarketListItem> _list = Find("players");
    std::vector<Player*> validTargets;
    std::string searchString;
};

/// The players that the user and his staff are watching.
class TransferMarketShortlist_Panel : public BasePanel {
public:
    TransferMarketShortlist_Panel();

private:
    void Refresh() override;
    void RefineList();

    ManagedScrollList<TransferMarketListItem> _list = Find("players");
    ShortlistFilterPanel filterPanel;
};

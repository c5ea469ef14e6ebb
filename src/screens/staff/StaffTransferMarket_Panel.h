#pragma once

#include "game/squad/market/MarketFilters.h"
#include "screens/staff/StaffDataCard.h"

/// The staff market's choices.
struct StaffTransferFilter_Panel : Widget {
    using Widget::Widget;

    void OnChanged(const std::function<void()>& handler) const;
    /// Words the options in the present language. A role that has no entry of its own is shown as a last one.
    void SetupOptions(StaffType role);
    void SetFilter(StaffFilter& filter) const;

private:
    StaffType _lastEntrysRole = StaffType::Max;
};

/// The world's staff, by filter or by name.
class StaffTransferMarket_Panel : public BasePanel {
public:
    StaffTransferMarket_Panel();

    const std::vector<Staff*>& Results() const { return validTargets; }

private:
    void Prepare(const ScreenRequest& request) override;
    void Refresh() override;
    void RefineSearch();
    void SetStaff(const StaffDataCard& row, Staff& staff) const;

    StaffTransferFilter_Panel filterPanel = Find("filter");
    ManagedScrollList<StaffDataCard> _list = Find("candidates");
    StaffFilter filter;
    std::vector<Staff*> validTargets;
    std::string searchString;
};

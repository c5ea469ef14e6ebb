#pragma once

#include "screens/squad/PlayerLine.h"
#include "ui/BasePanel.h"

struct TransferHistory;

struct TransferEntryListItem : PlayerLine {
    void SetHistory(const TransferHistory& transfer) const;
};

/// The window, the money and this season's moves, with the ways into the market.
class TransferMarketMain_Panel : public BasePanel {
public:
    TransferMarketMain_Panel();

private:
    void Refresh() override;
    void BringInCompleteEvent() override;
    void ShowWindow() const;

    ManagedScrollList<TransferEntryListItem> _history = Find("moves");
};

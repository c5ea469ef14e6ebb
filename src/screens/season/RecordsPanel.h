#pragma once

#include "game/career/CareerRecords.h"
#include "screens/career/Facts.h"
#include "ui/BasePanel.h"

struct RecordListItem : Widget {
    /// A null record leaves only the title.
    void SetRecord(CareerRecords::RecordType type, const ClubRecord* record) const;
};

/// The user's career in numbers, or one spell of it.
class RecordsPanel : public BasePanel {
public:
    RecordsPanel();

private:
    void Prepare(const ScreenRequest& request) override;
    void Refresh() override;
    void ShowSummary(const ClubRecord& record);

    std::optional<ClubRecord> clubHistory;
    bool showingClubHistory = false;
    Facts _results = Find("results");
    Facts _honours = Find("honours");
    ScrollList<RecordListItem> recordLists = Find("records");
};

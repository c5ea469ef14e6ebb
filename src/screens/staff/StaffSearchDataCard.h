#pragma once

#include "game/squad/staff/StaffApproach.h"
#include "screens/staff/StaffDataCard.h"

/// Somebody whom the user might hire, with the board's view of him and the way to approach him.
class StaffSearchDataCard : public StaffCardPage {
public:
    StaffSearchDataCard();

private:
    void Refresh() override;
    void ResumePaidApproach() override;

    void ShowBoardsView(const Staff& staff) const;
    void ShowQuickHire(Staff& staff);
    void GoToSalary() const;

    std::optional<StaffApproach::QuickHire> quickHire;
};

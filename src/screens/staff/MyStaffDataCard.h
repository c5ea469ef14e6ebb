#pragma once

#include "screens/squad/PlayerAdvice_Display.h"
#include "screens/squad/ScoutWidgets.h"
#include "screens/squad/StaffCardSections.h"
#include "screens/staff/StaffDataCard.h"

/// One of the user's own staff: his card, what his job has to show, and all that the user can take up with him.
class MyStaffDataCard : public StaffCardPage {
public:
    MyStaffDataCard();

private:
    void Refresh() override;
    void ResumePaidApproach() override;

    // MyStaffDataCard.cpp
    void OfferActions(Staff& staff) const;
    void ChooseNewRole() const;
    void OnClickTraining() const;

    // StaffSections.cpp
    void UpdatePanels(const Staff& staff);
    void ShowNotes(const Staff& staff) const;
    void ShowCommercial() const;
    void ShowUnfitPlayers();

    ScrollList<InjuredPlayerBtn> injuries = Find("injured");
    ScrollList<PlayerAdvice_Display> _lowFitnessScrollList = Find("unfit");
    ScrollList<PlayerAdvice_Display> _lowSharpnessScrollList = Find("rusty");
    ScrollList<ScoutedPlayerEntry> scoutedPlayers = Find("scouted");
    U23ManagerPanel u23Panel{Find("under23s")};
    AcademyManager_Panel academyPanel{Find("academy")};
    ScoutPanel ScoutSearch{Find("search")};
};

#pragma once

#include "screens/transfers/TalksPopUp.h"

/// An agent names the price of ending his client's contract.
class StaffTerminateContractPopUp : public TalksPopUp {
public:
    StaffTerminateContractPopUp();

    void ShowFor(Staff& staff);
    void ShowFor(Player& player);

private:
    template <class Person>
    void Show(Person& person, const std::string& name, int wage, int compensationAmount);
};

/// The board names what another club must be paid for a member of its staff.
class StaffAgreeCompensationPopUp : public TalksPopUp {
public:
    StaffAgreeCompensationPopUp();

    /// He must have a club.
    void ShowFor(Staff& staff);
};

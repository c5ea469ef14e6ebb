#pragma once

#include "screens/career/Facts.h"
#include "ui/BasePanel.h"

struct ClubRecord;

/// One of the user's spells at a club.
struct CareerHistoryListItem : Button {
    using Button::Button;

    void SetHistory(const ClubRecord& history) const;
};

/// The user: his standing, contract and agent, what he leaves to others, what he can tell the press, and his career.
class MyProfilePanel : public BasePanel {
public:
    MyProfilePanel();

private:
    void Refresh() override;

    void UpdateYourProfile() const;
    void ShowContract();
    void ShowDelegation();
    void UpdateAgentDetails() const;
    void UpdateInteractionsBtns();
    void ShowCareer();
    void PopulateHistory();
    void OnFindJobs() const;
    static void OnSaveAndQuit();

    Button findJobsButton = Find("findJobs");
    Facts _contract = Find("contract");
    Facts _promises = Find("promises");
    Facts _honours = Find("honours");
    Facts _dealings = Find("dealings");
    ScrollList<Button> _delegation = Find("delegation");
    ScrollList<Button> _statements = Find("statements");
    ScrollList<CareerHistoryListItem> careerHistory = Find("history");
};

/*
 * Declares the club overview, whose state is just the club's id, the kind of interview and the
 * editing flag. The widgets are filled from these on each refresh, so a change to them shows only
 * after one.
 */
#pragma once

#include "game/career/CareerTypes.h"
#include "screens/career/ClubWidgets.h"
#include "screens/career/Facts.h"
#include "ui/BasePanel.h"
#include "ui/Indicators.h"

/// A club at a glance, with the ways to come to run it and to edit it. Until it is given a club it shows the user's.
class ClubOverviewPanel : public BasePanel {
public:
    ClubOverviewPanel();

    void ShowClub(int clubID) { ShowClubJobID(clubID, InterviewType::Standard); }
    void ShowClubJobID(int clubID, InterviewType fromInterviewType);
    // Opens the club as ShowClub does and then turns editing on.
    void SetupEditClub(const Club& editClub);

private:
    void Prepare(const ScreenRequest& request) override;
    void Refresh() override;
    void OnDismissed() override;

    Club* Shown() const;
    void OnClubClick(std::string_view name, std::function<void(Club&)> handler) const;
    // The value goes to the opened screen with the request; -1 is sent where none is given.
    void OpenOnClick(std::string_view name, Screen screen, int value = -1) const;
    void ShowStanding(const Club& club);
    void ShowGround(const Club& club);
    void ShowPeople(Club& club);
    void ShowJob(const Club& club, const JobProspect& job);
    void ShowConfidence(const Club& club);
    void UpdateJobAndClubObjs(const Club& club) const;
    void ApplyPressed(Club& club) const;
    void OnBadgeChanged();

    // Negative stands for the user's own club, whichever that is at the moment.
    int showClubID = -1;
    InterviewType interviewType = InterviewType::Standard;
    bool _editing = false;

    Facts _club = Find("club");
    Facts _pay = Find("pay");
    Facts _squad = Find("squad");
    Facts _money = Find("money");
    Facts _ground = Find("ground");
    StaffFaces _staff = Find("staff");
    ScrollList<Meter> _levels = Find("levels");
    ScrollList<ConfidenceMeter> _meters = Find("meters");
};

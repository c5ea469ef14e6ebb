#pragma once

#include "game/career/CareerEntries.h"
#include "screens/squad/InternationalPlayerMarker.h"
#include "ui/BasePanel.h"

/// One league's manager of the month and its best scorers.
struct MonthlyAwardEntry : Widget {
    ScrollList<Figures> scorers = Find("scorers");

    void SetAwards(const MonthlyLeagueAwards& awards);
};

/// The month's awards in the user's country, or a team of the week.
class MonthlyAwardsPanel : public BasePanel {
public:
    MonthlyAwardsPanel() : BasePanel("season/MonthlyAwards") {}

private:
    enum class AwardsType { MonthlyAwards, TeamOfTheWeek };

    void Prepare(const ScreenRequest& request) override;
    void Refresh() override;
    void DisplayTeamOfTheWeek();
    void ShowManagerOfTheWeek() const;

    AwardsType showAwards = AwardsType::MonthlyAwards;
    std::string awardsData;
    int awardsParam = 0;   ///< The formation.
    int awardsParam2 = -1; ///< The manager's staff id.
    ScrollList<MonthlyAwardEntry> awardObjects = Find("leagues");
    ScrollList<InternationalPlayerMarker> totwFirstEleven = Find("eleven");
    ScrollList<InternationalPlayerMarker> totwSubs = Find("substitutes");
};

#pragma once

#include "game/career/CareerEntries.h"
#include "screens/squad/InternationalPlayerMarker.h"
#include "ui/BasePanel.h"

/// One league's manager of the month and its best scorers. The card's content is made as it nears the view; until
/// then the card keeps the room that it will take.
class MonthlyAwardEntry : public Widget {
public:
    using Widget::Widget;

    /// Shows them at once if the content is made, or else as soon as it is.
    void SetAwards(const MonthlyLeagueAwards& awards);

private:
    void ShowAwards();

    MonthlyLeagueAwards _awards;
    ScrollList<Figures> _scorers;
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
    Date namedOn;          ///< The day the team of the week was named, when its mail is known.
    ScrollList<MonthlyAwardEntry> awardObjects = Find("leagues");
    // The team of the week is made when it is first shown.
    ScrollList<InternationalPlayerMarker> totwFirstEleven;
    ScrollList<InternationalPlayerMarker> totwSubs;
};

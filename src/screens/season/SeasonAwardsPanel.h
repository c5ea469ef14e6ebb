#pragma once

#include "game/calendar/awards/AwardsProgramme.h"
#include "screens/messages/Interruption.h"
#include "screens/messages/Typewriter.h"
#include "ui/Avatar.h"
#include "ui/Emblems.h"
#include "ui/Lists.h"

/// A trophy with its winner and, for a league, its best people.
struct SeasonAwardsEntry : Widget {
    TrophyImage trophy = Find("trophy");
    CompetitionBadge badge = Find("badge");
    Text name = Find("name");
    Text winner = Find("winner");

    void SetCompetition(const std::string& competitionID) const;
    void SetCompetition(const std::string& award, const Player& player) const;
};

/// The show at the end of a season, in which a presenter goes through the honours of the whole world.
class SeasonAwardsPanel : public Interruption {
public:
    SeasonAwardsPanel();
    ~SeasonAwardsPanel() override;

private:
    void Refresh() override;
    void ActivePanelUpdate() override;
    void DismissCompleteEvent() override;
    void ShowPage();
    void OnNext();

    std::vector<AwardsPage> _programme;
    int _page = 0;
    Avatar presenterAvatar = Find("portrait");
    Typewriter speechText = Find("words");
    ScrollList<SeasonAwardsEntry> competitions = Find("competitions");
};

/*
 * Shows either the monthly awards of the leagues or a team of the week, as the request decides.
 * Prepare stores what the request carries, and Refresh reads it to choose the view, so Prepare has
 * to come first. The monthly view makes a card for each of the user's stored awards, and a card
 * fills its body once that exists. The weekly view places players on the pitch by formation slot,
 * then lists the substitutes and the manager.
 */
#include "screens/season/MonthlyAwardsPanel.h"

#include "game/calendar/awards/MonthlyAwards.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/match/FormationManager.h"
#include "game/messages/mail/Mail.h"
#include "text/Dates.h"
#include "text/Localization.h"
#include "ui/Emblems.h"

namespace {

// The name stands alone when no club has this ID.
std::string WithClub(const std::string& name, int clubID)
{
    const Club* club = FindClub(clubID);
    return club ? name + " (" + club->_clubName + ")" : name;
}

void ShowPortrait(const Avatar& portrait, const Staff* manager)
{
    if (manager)
        portrait.SetStaff(*manager);
    else
        portrait.SetNullAvatar();
}

} // namespace

void MonthlyAwardEntry::SetAwards(const MonthlyLeagueAwards& awards)
{
    // Kept as a copy because ShowAwards may run later, when the card's content is made.
    _awards = awards;
    // What decides the card's height is known before its content is made.
    const Staff* manager = FindStaff(awards.managerOfTheMonthID);
    Set("manager", manager ? WithClub(manager->_name, manager->_clubID) : "");
    // Counts only scorers who can still be found, which matches the lines that ShowAwards leaves
    // visible.
    Set("scorers", CountIf(awards.topScorers, [](const TopScorerInfo& scorer) { return FindPlayer(scorer.playerID); }));
    // The body may not exist yet, in which case the event fills it. A body that is already there
    // is filled at once, so new awards replace the old ones.
    On("made", [this] { ShowAwards(); });
    if (GetNode("body"))
        ShowAwards();
}

void MonthlyAwardEntry::ShowAwards()
{
    // Looked up on first use, since the list belongs to content that is made after the card.
    if (!_scorers)
        _scorers = Find("scorers");
    CompetitionBadge(Find("badge")).SetCompetition(_awards.competitionId);
    Text(Find("league")).SetText(CompetitionManager::GetCompetitionName(_awards.competitionId));
    ShowPortrait(Find("portrait"), FindStaff(_awards.managerOfTheMonthID));
    _scorers.SetListData(_awards.topScorers, [](const Figures& line, const TopScorerInfo& scorer) {
        const Player* player = FindPlayer(scorer.playerID);
        // Set for found and missing players alike, so a line hidden earlier comes back when it
        // gets a player.
        line.SetVisible(player != nullptr);
        if (!player)
            return;
        line.Set("mine", IsMyClub(FindClub(player->_clubID)));
        line.Put("name", WithClub(player->_playerName, player->_clubID));
        // All goals first, then those in the league: 9 goals with 7 in the league read "9 (7)".
        line.Put("goals", Utils::StringFormat("{0} ({1})", scorer.totalGoals, scorer.leagueGoals));
    });
}

void MonthlyAwardsPanel::Prepare(const ScreenRequest& request)
{
    showAwards = request.screen == Screen::TeamOfTheWeek ? AwardsType::TeamOfTheWeek : AwardsType::MonthlyAwards;
    // For a team of the week the text holds the list of players, the first value the formation and
    // the second the manager's ID.
    awardsData = request.text;
    awardsParam = request.value;
    awardsParam2 = request.value2;
    // Without a mail the date stays unset, and Refresh then shows no week in the subtitle.
    namedOn = request.mail ? request.mail->_appearDate : Date();
}

void MonthlyAwardsPanel::Refresh()
{
    const bool weekly = showAwards == AwardsType::TeamOfTheWeek;
    Root().Set("weekly", weekly);
    // Cleared first, because neither branch below sets it when there is no date or no award.
    Root().Set("subtitle", "");
    Find("noAwards").SetVisible(!weekly && User().monthlyLeagueAwards.empty());
    if (weekly && namedOn.IsSet()) {
        // Counted from the day of the mail rather than from today, so an old mail opened later
        // still names its own week.
        const MonthlyAwards::Week week = MonthlyAwards::WeekBefore(namedOn);
        Root().Set("subtitle", Localization::Format("Awards.Week", Dates::Short(week.first), Dates::Short(week.last)));
    } else if (!weekly && !User().monthlyLeagueAwards.empty()) {
        Root().Set("subtitle", Dates::MonthAndYear(MonthlyAwards::MonthBefore(Today())));
    }
    if (weekly) {
        // The weekly lists are looked up only when this view is first shown.
        if (!totwFirstEleven) {
            totwFirstEleven = Find("eleven");
            totwSubs = Find("substitutes");
        }
        return DisplayTeamOfTheWeek();
    }
    awardObjects.SetListData(
        User().monthlyLeagueAwards,
        [](MonthlyAwardEntry& block, const MonthlyLeagueAwards& awards) { block.SetAwards(awards); });
}

void MonthlyAwardsPanel::DisplayTeamOfTheWeek()
{
    const League* league = MyClub() ? MyClub()->GetCurrentLeague() : nullptr;
    if (!league)
        return;
    CompetitionBadge(Find("weeksBadge")).SetCompetition(league->_compID);
    Text(Find("weeksLeague")).SetText(CompetitionManager::GetCompetitionName(league->_compID));

    const MonthlyAwards::Selection team = MonthlyAwards::GetPlayersFromPlayerList(awardsData);
    // Shows a marker for each slot, even an empty one, because the slot number picks the position
    // in the formation. Leaving out a missing player would move those after him to the wrong
    // places, so his marker is hidden instead.
    totwFirstEleven.Show(Count(team.players), [&](const InternationalPlayerMarker& marker, int slot) {
        const PitchCoord cell = FormationManager::GetPositionOrigin(static_cast<FormationID>(awardsParam), slot);
        marker.Set("cellX", cell.x);
        marker.Set("cellY", cell.y);
        marker.SetVisible(team.players[slot] != nullptr);
        if (team.players[slot])
            marker.SetPlayer(*team.players[slot]);
    });
    // Substitutes have no fixed place, so null ones are simply dropped, and the row can
    // dereference its player.
    totwSubs.SetListData(Filter(team.subs, std::identity()),
                         [](const InternationalPlayerMarker& marker, Player* player) { marker.SetPlayer(*player); });
    ShowManagerOfTheWeek();
}

void MonthlyAwardsPanel::ShowManagerOfTheWeek() const
{
    const Staff* manager = FindStaff(awardsParam2);
    // The manager may be missing, or may have no club that can be found; each case leaves its own
    // texts empty.
    const Club* club = manager ? FindClub(manager->_clubID) : nullptr;
    const RatingColour rating = Find("weeksManager/rating");
    ShowPortrait(Find("weeksManager/portrait"), manager);
    // The rating is hidden without a manager, as there is no figure to give it.
    rating.SetVisible(manager != nullptr);
    if (manager)
        rating.SetRating(manager->GetRating());
    Text(Find("weeksManager/name")).SetText(manager ? manager->_name : "");
    Text(Find("weeksManager/club")).SetText(club ? club->_clubName : "");
}

/*
 * Shows either a competition's rule on foreign players or its past winners. Prepare stores the
 * competition and the mode; Refresh looks up the country and fills the heading, then writes the
 * rule or leaves the rest to SetupCompetitionHistory.
 */
#include "screens/transfers/TransferRules.h"

#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/competitions/domestic/League.h"
#include "game/core/Utils.h"
#include "game/core/World.h"
#include "text/Localization.h"
#include "ui/Emblems.h"

void TransferRules::Prepare(const ScreenRequest& request)
{
    compID = request.text;
    // Only the value 1 asks for the history; any other shows the rules.
    infoType = request.value == 1 ? CompetitionInfoType::CompetitionHistory : CompetitionInfoType::TransferRules;
}

void TransferRules::Refresh()
{
    // A play-off's id finds its league too, and so takes the league's country.
    const League* league = FirstWhere(CompetitionManager::Leagues, [this](const League* candidate) {
        return candidate->_compID == compID || candidate->_playoffID == compID;
    });
    // Country::Max stands for a continental cup, which has no single country, and selects the
    // continental rules below.
    const Country country = league ? league->_country
                            : Contains(Club::kContinentalCups, compID)
                                ? Country::Max
                                : CompetitionManager::GetCompetition(compID)._country;
    Flag(Find("flag")).SetCountry(country);
    CompetitionBadge(Find("competition")).SetCompetition(compID);
    Text(Find("name")).SetText(CompetitionManager::GetCompetitionName(compID));

    const bool history = infoType == CompetitionInfoType::CompetitionHistory;
    Root().Set("history", history);
    if (history)
        return SetupCompetitionHistory(league != nullptr);
    Text(Find("words"))
        .SetTextOrHide(country == Country::Max ? Localization::Text("Market.ContinentalRules")
                                               : Utils::GetLeagueForeignPolicyString(country));
}

void TransferRules::CompetitionHistoryListItem::SetHistory(const Club* winner, int yearWon) const
{
    year.SetText(std::to_string(yearWon - 1) + "/" + std::to_string(yearWon));
    // With no winner the badge is hidden and the name left blank, but the season still shows.
    badge.SetVisible(winner);
    badge.SetBadge(winner);
    club.SetText(winner ? winner->_clubName : "");
}

void TransferRules::SetupCompetitionHistory(bool isLeague)
{
    const CompetitionHistoryManager& roll = User().competitionHistoryManager;
    const auto* winners = isLeague ? roll.GetLeagueWinners(compID) : roll.GetCupWinners(compID);
    const bool decided = isLeague ? roll.LeagueWonThisSeason(compID) : roll.CupWonThisSeason(compID);
    // Until this season is decided, the newest winner belongs to the one before: if the season
    // ends in 2024, the first row is for 2023.
    const int latestYear = DateManager::GetEndOfSeasonDate().Year() - (decided ? 0 : 1);
    const int count = winners ? Count(*winners) : 0;
    // Winners are stored oldest first and shown newest first: of three, row 0 reads index 2 and
    // row 2 reads index 0. Each step back is one year, so the list needs one entry per season.
    _winners.Show(count, [&](CompetitionHistoryListItem& row, int yearsAgo) {
        row.SetHistory(FindClub(winners->at(count - 1 - yearsAgo)), latestYear - yearsAgo);
    });
    // The rules mode writes to this same text, so it has to be set here even when there are
    // winners.
    Text(Find("words")).SetTextOrHide(count == 0 ? Localization::Text("Market.NoWinners") : "");
    ScrollView(Find("body")).ScrollToTop();
}

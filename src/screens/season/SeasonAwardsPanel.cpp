/*
 * Plays the end-of-season show one page at a time. Refresh fetches the programme and starts at its
 * first page, ShowPage fills the blocks and starts the presenter's speech, and OnNext moves on or
 * closes after the last page. ActivePanelUpdate keeps the typed words and the talking portrait in
 * step. The shared flag SeasonAwards::inAwards is cleared when the show is dismissed and also when
 * the panel is destroyed.
 */
#include "screens/season/SeasonAwardsPanel.h"

#include "game/calendar/awards/SeasonAwards.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "text/ScriptLocalization.h"

namespace {

constexpr int kPresenterPortrait = 128'520'505;
constexpr const char* kPresenterName = "Claire Pemberton";
constexpr int kPersonalTrophy = 4;

// A winner whose club can't be found is cited by name alone.
std::string Citation(const std::string& name, int clubID)
{
    const Club* club = FindClub(clubID);
    return club ? ScriptLocalization::EndOfSeasonPlayerStaffAward(name, club->_clubName) : name;
}

// Null gives an empty line, so an award that nobody won needs no check by the caller.
std::string Citation(const Player* player)
{
    return player ? Citation(player->_playerName, player->_clubID) : "";
}

std::string Citation(const Staff* staff)
{
    return staff ? Citation(staff->_name, staff->_clubID) : "";
}

// Country::Max marks the opening page. A country may fill several pages, and only the one that
// opens it has words; on the others the presenter is silent.
std::string GetDisplayText(const AwardsPage& page)
{
    if (page.country == Country::Max)
        return ScriptLocalization::AwardsIntro.Formatted();
    return page.opensCountry ? ScriptLocalization::AwardsCountryIntro(Utils::GetCountryString(page.country)) : "";
}

} // namespace

void SeasonAwardsEntry::SetCompetition(const std::string& competitionID) const
{
    trophy.SetCompetition(competitionID);
    badge.SetCompetition(competitionID);
    name.SetText(CompetitionManager::GetCompetitionName(competitionID));

    League* league = CompetitionManager::GetLeagueByID(competitionID);
    // A league's champion is simply the first of its teams, so the table must still stand in its
    // final order when this is drawn. A competition that isn't a league has its winner looked up
    // by id.
    const Club* champion = !league                  ? CompetitionManager::GetCompetitionWinner(competitionID)
                           : league->_teams.empty() ? nullptr
                                                    : league->_teams.front();
    winner.SetText(champion ? champion->_clubName : "");
    Set("winnersPicture", champion ? PictureOf::Crest(champion) : "");
    Set("isLeague", league != nullptr);
    // Only leagues have the four personal awards. Their lines keep their old text here, and the
    // isLeague value set above tells the cases apart.
    if (!league)
        return;
    const SeasonAwards::Winners best = SeasonAwards::GetBestOfLeagueWinners(*league);
    Text(Find("manager")).SetText(Citation(best.bestManager));
    Text(Find("topScorer")).SetText(Citation(best.topScorer));
    Text(Find("player")).SetText(Citation(best.bestPlayer));
    Text(Find("youngPlayer")).SetText(Citation(best.bestYoungPlayer));
}

// Writes the same fields as the other overload, emptying the badge, so a block that showed a
// competition before keeps none of it in them.
void SeasonAwardsEntry::SetCompetition(const std::string& award, const Player& player) const
{
    trophy.SetTrophy(Country::Max, false, kPersonalTrophy);
    badge.SetPicture("");
    name.SetText(award);
    winner.SetText(Citation(&player));
    Set("winnersPicture", PictureOf::Portrait(player));
    Set("isLeague", false);
}

SeasonAwardsPanel::SeasonAwardsPanel() : Interruption("season/SeasonAwards")
{
    OnClick("next", [this] { OnNext(); });
    OnClick("decline", [this] { Dismiss(); });
}

/// A show that goes with its scene must not hold up the messages behind it.
SeasonAwardsPanel::~SeasonAwardsPanel()
{
    SeasonAwards::inAwards = false;
}

void SeasonAwardsPanel::Refresh()
{
    presenterAvatar.SetFromSeed(kPresenterPortrait);
    Text(Find("presenterName")).SetText(kPresenterName);
    Text(Find("presenterRole")).SetText(Localization::Text("Awards.PresenterRole"));
    // Each Refresh builds the programme again and returns to the first page, so a refresh in the
    // middle restarts the show.
    _programme = AwardsProgramme();
    _page = 0;
    ShowPage();
}

void SeasonAwardsPanel::ShowPage()
{
    const AwardsPage& page = _programme[_page];
    const bool isOpening = page.country == Country::Max;
    const Player* worldsBest = isOpening ? SeasonAwards::GetPlayerOfTheYear() : nullptr;
    // The player of the year takes one block after the competitions. With three competitions and a
    // player there are four blocks, and index 3 is his. Without a player the count stays at three,
    // so the null pointer is never read.
    competitions.Show(Count(page.competitions) + (worldsBest ? 1 : 0), [&](const SeasonAwardsEntry& block, int index) {
        if (index < Count(page.competitions))
            block.SetCompetition(page.competitions[index]);
        else
            block.SetCompetition(ScriptLocalization::PlayerOfTheYear(), *worldsBest);
    });
    Flag(Find("flag")).SetCountry(page.country);
    Text(Find("place")).SetText(isOpening ? Localization::Text("Awards.World") : Utils::GetCountryString(page.country));
    Text(Find("progress")).SetText(Utils::StringFormat("{0} / {1}", _page + 1, Count(_programme)));
    ScrollView(Find("blocks")).ScrollToTop();
    speechText.Start(GetDisplayText(page));
    // Set here too, so that a new page has the right state before the next update.
    Root().Set("speaking", speechText.IsTyping());
}

void SeasonAwardsPanel::ActivePanelUpdate()
{
    speechText.Update();
    presenterAvatar.Speak(speechText.IsTyping());
    Root().Set("speaking", speechText.IsTyping());
}

void SeasonAwardsPanel::OnNext()
{
    // Pages count from 0: in a programme of five, page 4 is the last and the button closes the
    // show.
    if (_page + 1 == Count(_programme))
        return Dismiss();
    ++_page;
    ShowPage();
}

void SeasonAwardsPanel::DismissCompleteEvent()
{
    // The flag holds messages back, so it must be cleared before the next one is asked for.
    SeasonAwards::inAwards = false;
    TickerTapeList::ShowNextMessage();
}

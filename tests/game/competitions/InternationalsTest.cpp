/*
 * Takes the calendar to chosen Mondays and checks what the international schedule does there:
 * calling up squads, drawing qualifiers and sending players home. The schedule acts on the day it
 * is given, so the tests jump from date to date and play nothing in between. Duty is read from a
 * flag on each player.
 */
#include "base/Lists.h"
#include "game/calendar/DateManager.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Player.h"
#include "game/messages/mail/MailManager.h"
#include "game/messages/news/Newspaper.h"
#include "support/WorldTest.h"

namespace {

using InternationalsTest = WorldTest;

void Visit(Date date)
{
    DateManager::SetDate(date);
    CompetitionManager::CheckInternationalSchedule(date);
}

// Country::Max stands for any nation: the test passes if the nation equals the player's own
// country or is Max itself.
std::vector<Player*> OnDuty(Country nation = Country::Max)
{
    return Filter(AllPlayers(), [=](const Player* player) {
        return player->_onInternationalDuty && IsOneOf(nation, player->_countryID, Country::Max);
    });
}

TEST_F(InternationalsTest, ABreakLastsFromMondayToMondayAndEndsEvenForAUserWithoutAClub)
{
    // Both Mondays, the 3rd and the 10th, belong to the break.
    for (const auto& [day, inBreak] : {std::pair(2, false), {3, true}, {10, true}, {11, false}})
        EXPECT_EQ(CompetitionManager::IsInternationalBreak({2022, 10, day}), inBreak) << day;

    Visit({2022, 10, 3});
    EXPECT_TRUE(MailManager::GetMailWaitingForUser());
    const std::vector<Player*> squad = OnDuty(Country::England);
    ASSERT_GE(Count(squad), 22);
    // One common value makes the loss visible: 70 must have become 60 when the players return. One
    // of the squad may differ.
    for (Player* player : squad)
        player->_fitness = 70;

    Visit({2022, 10, 10});
    EXPECT_THAT(OnDuty(), testing::IsEmpty());
    EXPECT_GE(CountIf(squad, [](const Player* player) { return player->_fitness == 60; }), Count(squad) - 1);
}

TEST_F(InternationalsTest, TheBestThreeKeepersGoIfTheyAreFitEnoughForAFriendly)
{
    // Prospects and injured players are left out, so that the ranking below holds candidates for a
    // call-up.
    std::vector<Player*> keepers = Filter(AllPlayers(), [](const Player* player) {
        return player->_countryID == Country::Spain && player->_position == PlayingPosition::GK &&
               player->_squadStatus != SquadStatus::Prospects && !player->IsInjured();
    });
    SortByDescending(keepers, &Player::GetRoundedOverallRating);
    // A friendly asks for a fitness of 60. The best keeper misses it by one, so the next three go,
    // while the World Cup squad takes him at 59.
    for (Player* keeper : keepers)
        keeper->_fitness = keeper == keepers[0] ? 59 : 60;

    CompetitionManager::SelectInternationalSquad(Country::Spain, InternationalType::Friendly, true);
    EXPECT_THAT(Filter(keepers, &Player::_onInternationalDuty),
                testing::ElementsAre(keepers[1], keepers[2], keepers[3]));
    CompetitionManager::SelectInternationalSquad(Country::Spain, InternationalType::WorldCup, true);
    EXPECT_TRUE(keepers[0]->_onInternationalDuty);
}

TEST_F(InternationalsTest, NovemberDrawsTheNextSummersQualifiers)
{
    for (const auto& [monday, nations] :
         {std::pair(Date(2022, 11, 21), 24), {Date(2023, 11, 20), 36}, {Date(2025, 11, 17), 32}}) {
        // Ends what the previous pass began, so each November starts without running
        // internationals.
        CompetitionManager::ForceEndAllInternationals();
        Visit(monday);
        const std::vector<Country>& qualifiers = User().IntTournamentQualifiers;
        EXPECT_EQ(Count(qualifiers), nations);
        // The set drops duplicates, so an equal count shows that no nation was drawn twice.
        EXPECT_EQ(Count(std::set(qualifiers.begin(), qualifiers.end())), nations);
    }
}

TEST_F(InternationalsTest, TheAmericasStartAWeekBeforeEuropeAndBothEndTogether)
{
    // The November visit draws the nations, and the summer call-ups depend on that list.
    Visit({2023, 11, 20});
    Visit({2024, 5, 20});
    // On 20 May the Americans have left and England has not. England follows on the 27th.
    EXPECT_FALSE(OnDuty(Country::Brazil).empty());
    EXPECT_TRUE(OnDuty(Country::England).empty());
    Visit({2024, 5, 27});
    EXPECT_THAT(Count(OnDuty(Country::England)), testing::AllOf(testing::Gt(11), testing::Le(22)));

    Visit({2024, 7, 1});
    EXPECT_THAT(OnDuty(), testing::IsEmpty());
    // The end of the tournaments also empties the list of qualifiers for the next draw.
    EXPECT_THAT(User().IntTournamentQualifiers, testing::IsEmpty());
    EXPECT_TRUE(Newspaper::IsNewspaperHeadlinePending(NewsPaperHeadline::TournamentWin));
}

} // namespace

// The squad's list names each player's club after him, set off by a space as the language writes it.
TEST_F(InternationalsTest, TheSquadListSetsEachClubOffFromItsPlayerByASpace)
{
    // The expected text is built from each player's club, so players without one cannot be used.
    const std::vector<Player*> players =
        Filter(AllPlayers(), [](const Player* player) { return player->GetClub() != nullptr; });
    ASSERT_GE(Count(players), 2);
    const std::vector<Player*> two{players[0], players[1]};
    const std::string text = CompetitionManager::GetSquadStringFromPlayerList(two);
    for (const Player* player : two)
        EXPECT_NE(text.find(player->_playerName + " (" + player->GetClub()->_clubName + ")"), std::string::npos)
            << text;
}

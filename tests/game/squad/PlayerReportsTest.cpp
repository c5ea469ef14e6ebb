/*
 * Tests of what the squad screens tell the user, from potential and scout reports to league
 * leaders, filters and the log of changes. The cases set a few fields on a player or club and then
 * build the report, and after a change they build a new one rather than reread the old. Some also
 * go through shared state, such as the date, the running scout searches and the academy, so the
 * order of steps inside a case matters.
 */
#include "game/squad/dealings/PlayerReports.h"
#include "game/calendar/DateManager.h"
#include "game/squad/PlayerLists.h"
#include "game/squad/SquadNeeds.h"
#include "game/squad/SquadSummary.h"
#include "game/squad/StatsChangeManager.h"
#include "game/squad/YouthManager.h"
#include "game/squad/dealings/ScoutBrief.h"
#include "game/squad/market/FilterChoices.h"
#include "game/squad/market/TransferMarket.h"
#include "platform/Platform.h"
#include "support/ConversationTest.h"
#include "text/ScriptLocalization.h"

namespace {

namespace T = ScriptLocalization;
using PlayerReportsTest = ConversationTest;

TEST_F(PlayerReportsTest, PotentialScalesTheSkillsThatCanGrow)
{
    Player& player = SquadPlayer();
    player._overall = 60;
    player._potential = 75;
    player._defending = player._pace = 50;
    // Growth is potential over overall, 75 / 60 = 1.25, so a defending of 50 becomes 62.5 and is
    // shown as 62. Pace, at index 6, does not grow.
    EXPECT_EQ(PotentialReport(player).skills[1], 62);
    EXPECT_EQ(PotentialReport(player).skills[6], 50);
    // The top verdict starts above 88: exactly 88 still gets the one below it.
    for (const auto& [potential, verdict] : {std::pair{88.5f, T::PotentialReportStarLevel},
                                             {88.0f, T::PotentialReportHighestLevel},
                                             {49.0f, T::PotentialReportNonLeague}}) {
        player._potential = potential;
        EXPECT_EQ(PotentialReport(player).verdict, verdict) << potential;
    }
}

TEST_F(PlayerReportsTest, OnlyAKeeperIsMarkedInGoal)
{
    Player& player = SquadPlayer();
    // Stays at 99 for all three checks, so the last one shows that position and not skill decides.
    player._goalkeeping = 99;
    player._position = PlayingPosition::GK;
    EXPECT_EQ(PlayerReports::AptitudeFor(player, PlayingPosition::GK), PlayerReports::Aptitude::Best);
    EXPECT_EQ(PlayerReports::AptitudeFor(player, PlayingPosition::CB), PlayerReports::Aptitude::None);
    player._position = PlayingPosition::CB;
    EXPECT_EQ(PlayerReports::AptitudeFor(player, PlayingPosition::GK), PlayerReports::Aptitude::None);
}

TEST_F(PlayerReportsTest, TheScoutJudgesTheYoungByPromiseAndTheRestAgainstTheSquad)
{
    Player& player = *rival.Squad().GetPlayers().front();
    player._dateOfBirth = Today().AddYears(-28);
    // At 28 a player is measured by his overall against the club's rating. Four points below still
    // strengthens the squad, five do not.
    for (const auto& [gap, quality] :
         {std::pair{0, T::ScoutReportAddQuality}, {4, T::ScoutReportStrengthen}, {5, T::ScoutReportWontImprove}}) {
        player._overall = club.GetClubRating() - gap;
        EXPECT_EQ(ScoutReport(player, club).quality, quality) << gap;
    }
    player._dateOfBirth = Today().AddYears(-20);
    // At 20 the yardstick is his potential against the scout's own rating. Four below earns no
    // praise, three below does.
    player._potential = club.GetStaffMember(StaffType::HeadScout)->GetRating() - 4;
    EXPECT_EQ(ScoutReport(player, club).quality, T::ScoutPotNoText);
    ++player._potential;
    EXPECT_EQ(ScoutReport(player, club).quality, T::ScoutPotText);
}

TEST_F(PlayerReportsTest, ABriefHasLimitsFromTheClubsMeansAndRunsOnceAtATime)
{
    Staff& scout = *club.GetStaffMember(StaffType::HeadScout);
    club._clubRating = scout.GetRating() - 3;
    for (Player* player : club.Squad().GetPlayers())
        player->_wages = 12'345;
    ScoutBrief brief(scout);
    // The common wage of 12,345 is cut to 12,000 first and then taken once, twice and five times.
    // Cutting after multiplying would make the last limit 61,000.
    EXPECT_THAT(brief.wageLimits, testing::ElementsAre(-1, 12'000, 24'000, 60'000));
    EXPECT_TRUE(brief.SetPosition(PlayingPosition::CB, true) && brief.SetPosition(PlayingPosition::CM, true));
    // Two positions fill the brief, and a third is refused instead of replacing one of them.
    EXPECT_FALSE(brief.SetPosition(PlayingPosition::CF, true));

    EXPECT_TRUE(brief.SearchClicked());
    EXPECT_EQ(TransferMarket::GetScoutSearch(StaffType::HeadScout)->_country, Country::England);
    // The running search is kept by TransferMarket under the staff type and not in the brief, so
    // even a new brief for the same scout is turned down.
    EXPECT_FALSE(ScoutBrief(scout).SearchClicked());
    // Read after the refusal, so it is still the first search. The two positions chosen on the
    // brief stand as three here.
    EXPECT_EQ(Count(TransferMarket::GetScoutSearch(StaffType::HeadScout)->_positions), 3);
}

TEST_F(PlayerReportsTest, APlayerWhoIsInjuredAndBannedIsMissingOnlyOnce)
{
    // This must shorten the list: growing it would add null pointers, which the loop below
    // dereferences.
    club.Squad().allPlayers.resize(8);
    for (Player* player : club.Squad().GetPlayers())
        player->_overall = 55;
    SquadPlayer().InjurePlayer(1);
    SquadPlayer()._banDuration = 1;
    const SquadSummary squad(club, SquadSummary::SquadList::All);
    // One of the eight is both injured and suspended, so he is taken off once: 8 - 1 - 1 + 1 = 7.
    EXPECT_EQ(squad.available, 7);
    EXPECT_EQ(std::tuple(squad.injured, squad.suspended, squad.injuredAndSuspended), std::tuple(1, 1, 1));
    // The sum is divided by eleven even with eight players, 8 * 55 / 11 = 40. Without the injured
    // player it would be 35, so he still counts.
    EXPECT_EQ(squad.bestEleven, 40);
    // Stepping back from the first player wraps round to the last.
    EXPECT_EQ(squad.GetPreviousPlayer(SquadPlayer(0)), &SquadPlayer(7));

    club.Squad().allPlayers.clear();
    // An empty squad has to give 0 and not divide by its size.
    EXPECT_EQ(SquadSummary(club, SquadSummary::SquadList::All).averageWage, 0);
}

TEST_F(PlayerReportsTest, TheSecondFormationUsesEachWantedPlayerOnce)
{
    const SquadNeeds needs(club);
    const SquadNeeds::LineUp lineUp = needs.SwitchFormation(FormationID::Preset_424);
    std::vector<Player*> shown;
    for (const auto* places : {&lineUp.firstEleven, &lineUp.reserves})
        for (const SquadNeeds::Entry& place : *places)
            shown.push_back(place.player);
    // Places nobody fills hold null. What remains is compared with repeats counted, so a player
    // shown twice fails as surely as one left out.
    std::erase(shown, nullptr);
    EXPECT_THAT(shown, testing::UnorderedElementsAreArray(needs.wantedPlayers));
    EXPECT_EQ(lineUp.firstEleven.at(0).player->_position, PlayingPosition::GK);
}

TEST_F(PlayerReportsTest, LeagueGoalsRankTheScorersAndAllTheirGoalsBreakATie)
{
    // The fields not named are reset to their defaults. This player has eight goals in all but
    // three in the league, which must keep him below the other two.
    SquadPlayer(1)._seasonStats = {._matchesPlayed = 2, ._leagueGoals = 3, ._nlGoals = 5};
    SquadPlayer(2)._seasonStats = {._matchesPlayed = 8, ._leagueGoals = 4};
    SquadPlayer(3)._seasonStats = {._matchesPlayed = 8, ._leagueGoals = 4, ._nlGoals = 1};
    const auto leaders = [](auto stat) { return PlayerLists::LeagueLeaders(Country::England, 4, stat); };
    EXPECT_EQ(Count(leaders(PlayerLists::StatType::Goals)), 20);
    // Level on league goals, the cup goal decides.
    const std::vector<Player*> scorers = leaders(PlayerLists::StatType::Goals);
    EXPECT_THAT(std::vector(scorers.begin(), scorers.begin() + 2),
                testing::ElementsAre(&SquadPlayer(3), &SquadPlayer(2)));
    // Three league goals in two matches make 1.5 a game, against 0.5 for four in eight.
    EXPECT_EQ(leaders(PlayerLists::StatType::GoalsPerGame).front(), &SquadPlayer(1));
}

TEST_F(PlayerReportsTest, AProspectIsNamedInSpringAndLeavesTheAcademyWhenPromoted)
{
    Player& scholar = *YouthManager::GetScholars().front();
    scholar._potential = 99;
    scholar._behaviour = 51;
    // Both ends of the season for naming prospects are included: 1 April and 6 June count, the
    // days on either side do not.
    for (const auto& [date, named] :
         {std::pair{Date(2023, 3, 31), false}, {{2023, 4, 1}, true}, {{2023, 6, 6}, true}, {{2023, 6, 7}, false}}) {
        DateManager::SetDate(date);
        EXPECT_EQ(Contains(YouthManager::GetProspects(), &scholar), named) << date.ToShortString();
    }
    // The date is still 7 June 2023 from the last turn of the loop, and the contract is expected
    // to end in the year after.
    YouthManager::Promote(scholar);
    EXPECT_EQ(scholar.GetClub(), &club);
    EXPECT_EQ(scholar.GetContractExpiryYear(), 2024);
    EXPECT_FALSE(Contains(YouthManager::GetScholars(), &scholar));
}

TEST_F(PlayerReportsTest, AFilterChoiceSetsItsOwnFields)
{
    PlayerFilter filter;
    FilterChoices::Apply(FilterChoice::Age, 2, filter);
    FilterChoices::Apply(FilterChoice::Availability, 1, filter);
    // A choice as far out as 99 ends as Count, which stands for no single position, and leaves age
    // and status as set before.
    FilterChoices::Apply(FilterChoice::Position, 99, filter);
    EXPECT_EQ(std::pair(filter._minAge, filter._maxAge), std::pair(0, 21));
    EXPECT_EQ(filter._status, PlayerFilterStatus::Free);
    EXPECT_EQ(filter._playingPosition, PlayingPosition::Count);
}

TEST_F(PlayerReportsTest, TheLogOfChangesIsReadBack)
{
    Platform::Files().CreateFolder(Platform::PackageFolder());
    StatsChangeManager::SaveStatChanges({{"managermorale", "7", -3, Today()}});
    std::vector<StatChange> read;
    // The result is used on the next line, so the callback must have run by the time this call
    // returns.
    StatsChangeManager::GetAllStatChanges([&](std::vector<StatChange> changes) { read = std::move(changes); });
    ASSERT_EQ(Count(read), 1);
    EXPECT_EQ(std::tuple(read[0].StatId, read[0].ChangeAmount, read[0].ChangeDate),
              std::tuple("managermorale", -3, Today()));
}

} // namespace

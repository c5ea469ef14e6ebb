/*
 * Checks the rules a player lives by, from age, ratings and market value to wages, contracts,
 * fitness, growth and generation. Most tests add a player to a small world, set his fields
 * directly, call one rule and compare the result with figures worked out by hand. Where a rule has
 * a faster form for several players at once, the one-player form serves as the reference. The
 * calendar, the random seed and the user's data are shared state, and tests set them before the
 * call that reads them.
 */
#include "SmallWorldTest.h"
#include "base/Lists.h"
#include "base/Random.h"
#include "game/calendar/GameController.h"
#include "game/core/PlayerValues.h"
#include "game/core/Utils.h"
#include "game/squad/morale/InjuryData.h"

#include <algorithm>

namespace {

using PlayerTest = SmallWorldTest;
using enum PlayingPosition;

// Assigns through two tuples of references, so both lists must name the skills in the same order.
// Goalkeeping is left alone, and so is the stored overall rating, which a caller has to update
// himself.
void SetSkills(Player& player, const Player::OutfieldSkills& skills)
{
    std::tie(player._defending, player._midfielding, player._attacking, player._finishing, player._crossing,
             player._pace) = std::tie(skills.defending, skills.midfielding, skills.attacking, skills.finishing,
                                      skills.crossing, skills.pace);
}

#if !defined(__SANITIZE_ADDRESS__)
// Left out under AddressSanitizer, whose allocator holds freed memory in quarantine, so that a
// freed place is not taken again at once.
TEST(PlayerMemory, PlayersMadeInTurnLieSideBySideOnTheirOwnCacheLinesAndAFreedPlaceIsTakenAgain)
{
    std::vector<std::unique_ptr<Player>> players;
    for (int i = 0; i < 600; ++i)
        players.push_back(std::make_unique<Player>());
    // Counts players who touch the one made just before, on either side. 600 players make 599 such
    // pairs, and the limit below tolerates up to 8 breaks.
    size_t besideTheLast = 0;
    for (size_t i = 0; i < players.size(); ++i) {
        const auto at = reinterpret_cast<uintptr_t>(players[i].get());
        EXPECT_EQ(at % 64, 0u);
        // Places given back are taken again last first, so players read after a world's end lie the other way.
        const auto last = i > 0 ? reinterpret_cast<uintptr_t>(players[i - 1].get()) : 0;
        besideTheLast += i > 0 && (at == last + sizeof(Player) || last == at + sizeof(Player));
    }
    // Only where a block of places ends, or where places that another test gave back run out.
    EXPECT_GT(besideTheLast, players.size() - 10);

    Player* const freed = players[300].get();
    // The place must be given back before the new player is made. A plain assignment would build
    // the new player while the old one still held it.
    players[300].reset();
    players[300] = std::make_unique<Player>();
    EXPECT_EQ(players[300].get(), freed);
    // The reused place holds a newly constructed player, with nothing left over from the old one.
    EXPECT_EQ(players[300]->_matchRating[0], Player::kStartingMatchRating);
}
#endif

TEST_F(PlayerTest, AgeFollowsTheCalendar)
{
    Player& player = AddPlayer();
    player._dateOfBirth = Date(2001, 11, 2);
    EXPECT_EQ(player.GetAge(), 20);

    DateManager::SetDate(Date(2022, 11, 2));
    EXPECT_EQ(player.GetAge(), 21);
    // This helper still says 20 on the day he turns 21, so it cannot stand in for GetAge.
    EXPECT_EQ(Utils::GetAge(player._dateOfBirth), 20);

    // A second birth date on the same day shows that the age follows the player's own date and not
    // an earlier answer.
    player._dateOfBirth = Date(1991, 1, 1);
    EXPECT_EQ(player.GetAge(), 31);
}

TEST_F(PlayerTest, AnAgeAskedForOnManyDaysIsTheAgeOfEachDayWhicheverWayTheCalendarMoves)
{
    // Born on the 366th day of a leap year, whose birthday moves to 1 January in the other years.
    Player& leapling = AddPlayer();
    leapling._dateOfBirth = Date(2000, 12, 31);
    Player& other = AddPlayer();
    other._dateOfBirth = Date(2003, 7, 1);
    // The days step across birthdays and year ends and also go back, so an age remembered from
    // another day would show. The player born on 1 July 2003 is 18 on 30 June 2022 and 19 a day
    // later.
    const Date kDays[] = {{2022, 6, 30}, {2022, 7, 1},   {2022, 12, 31}, {2023, 1, 1},   {2022, 12, 31},
                          {2023, 6, 30}, {2024, 12, 30}, {2024, 12, 31}, {2024, 12, 30}, {2021, 3, 3},
                          {2025, 1, 1},  {2025, 7, 1},   {2023, 7, 1},   {2023, 6, 30}};
    for (const Date day : kDays) {
        DateManager::SetDate(day);
        for (Player* player : {&leapling, &other})
            EXPECT_EQ(player->GetAge(), Utils::GetYearsBetween(player->_dateOfBirth, day))
                << player->_dateOfBirth.ToShortString() << " on " << day.ToShortString();
    }
    other._dateOfBirth = Date(2003, 6, 1); // A birth date put right takes effect at once.
    // The calendar stands at 30 June 2023, when a birth date of 1 July still gives 19 and one of 1
    // June gives 20.
    EXPECT_EQ(other.GetAge(), 20);
}

TEST_F(PlayerTest, RatingsWeighSkillsByPosition)
{
    Player& player = AddPlayer();
    SetSkills(player, {80, 60, 40, 20, 50, 70});
    player._position = CB;
    // The overall rating is stored, so it has to be worked out again after skills or position
    // change.
    player.UpdateOverallRating();
    // Each term is the share of one skill. Defending of 80 brings 73.8 and midfielding of 60
    // brings 4.2, in a total of 78.9.
    EXPECT_NEAR(player._overall, 73.8 + 4.2 + 0.6 + 0.3, 0.001);
    // The same skills weigh differently in another position, and 1 comes off because it is not his
    // own: 63.5 in all.
    EXPECT_NEAR(player.GetRatingForPosition(CDM), 21.6 + 42 + 0.6 + 0.3 - 1, 0.001);

    player._position = LM;
    player.UpdateOverallRating();
    EXPECT_NEAR(player._overall, 6.5 + 46.125 + 3.25 + 1 + 2.625, 0.001);
    // A place on the pitch is first turned into a position. The shares add up to 58.7, times 1.025
    // is 60.17, and 2 comes off for playing out of position.
    EXPECT_NEAR(player.GetRatingForLocation({17, 15}, true), (5.2 + 48 + 2.6 + 0.8 + 2.1) * 1.025 - 2, 0.001);
}

TEST_F(PlayerTest, SkillsAndFootDecideTheBestPosition)
{
    // Neighbouring rows differ in little, to show where the choice tips. With defending at 60,
    // attacking of 64 makes a CAM but 63 a CM. Crossing of 80 makes a full-back of a defender whom
    // 74 leaves at CB. For a mixed foot the preferred side decides the flank, so LeftPrefersRight
    // gives RM.
    const struct {
        Player::OutfieldSkills skills;
        Side foot;
        PlayingPosition best;
    } cases[] = {
        {{80, 78, 70, 0, 80}, Side::Right, RWB},
        {{80, 70, 70, 0, 75}, Side::RightPrefersLeft, LB},
        {{80, 78, 70, 0, 74}, Side::Right, CB},
        {{60, 70, 64, 0, 50}, Side::Left, CAM},
        {{64, 70, 60, 0, 50}, Side::Left, CDM},
        {{60, 70, 63, 0, 50}, Side::Left, CM},
        {{60, 70, 63, 0, 80}, Side::LeftPrefersRight, RM},
        {{50, 70, 70, 0, 80}, Side::Left, LW},
        {{50, 60, 70, 0, 50}, Side::Left, CF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Player::GetBestPositionFromStats(c.skills, c.foot), c.best);
}

TEST_F(PlayerTest, RetrainingMovesSkillsBetweenLines)
{
    Player& player = AddPlayer();
    player._position = LB;
    SetSkills(player, {70, 64, 50, 40, 80, 60});

    const auto options = player.GetPotentialPositions();
    EXPECT_EQ(options[0].position, LM);
    // The product is 65.76, so ratings are cut down to whole numbers and not rounded.
    EXPECT_EQ(options[0].rating, 65); // 64.475 * 1.02
    EXPECT_EQ(options[1].position, CB);
    EXPECT_EQ(options[1].rating, 68);

    player.SwitchPosition(LM);
    // The move from LB to LM takes 5 from defending and adds 3 to midfielding. The next move
    // starts from these new skills and takes 2 from all three.
    EXPECT_EQ(std::tie(player._defending, player._midfielding, player._attacking), std::tuple(65, 67, 50));
    player.SwitchPosition(CM);
    EXPECT_EQ(std::tie(player._defending, player._midfielding, player._attacking), std::tuple(63, 65, 48));
}

TEST_F(PlayerTest, PlayersValuedTogetherAreValuedAsEachAlone)
{
    Club& rich = AddClub(70);
    rich.Finances()._wageBudget = 2'000'000;
    Club& poor = AddClub(55);
    poor.Finances()._wageBudget = 300'000;
    // The rows mix two clubs of unlike wealth with different statuses, ages and transfer states,
    // and one player has no club, so players valued in one call do not all take the same path.
    const struct {
        Club* club;
        SquadStatus status;
        float overall, potential;
        int age;
        Player::TransferState state = Player::TransferState::None;
    } kPlayers[] = {
        {&rich, SquadStatus::FirstString, 72, 78, 25},
        {&rich, SquadStatus::FirstString, 86, 86, 31}, // A star anywhere.
        {&rich, SquadStatus::Reserves, 75, 75, 33},    // A star at this club.
        {&rich, SquadStatus::None, 60, 70, 22},
        {&poor, SquadStatus::Surplus, 50, 52, 35},
        {&poor, SquadStatus::Prospects, 48, 80, 17},
        {&rich, SquadStatus::Prospects, 60, 85, 19},
        {&rich, SquadStatus::FirstString, 70, 70, 26, Player::TransferState::Listed},
        {&poor, SquadStatus::Reserves, 58, 58, 28, Player::TransferState::OnLoan},
        {nullptr, SquadStatus::None, 65, 65, 24},
        {&poor, SquadStatus::FirstString, 66, 66, 30},
    };
    std::vector<Player*> players;
    std::vector<int> alone;
    for (const auto& p : kPlayers) {
        Player& player = AddPlayer(p.overall, p.age, p.club);
        player._potential = p.potential;
        player._squadStatus = p.status;
        player._transferState = p.state;
        // A recognisable old value shows afterwards whether a valuation wrote to the player at
        // all.
        player._listedValue = 123;
        // The copy is valued alone, so the original still has its old value when the whole group
        // is valued from the same starting state.
        Player copy = player;
        copy.UpdateValue();
        alone.push_back(copy._listedValue);
        players.push_back(&player);
    }
    UpdateValues(players);
    for (std::size_t i = 0; i < players.size(); ++i)
        EXPECT_EQ(players[i]->_listedValue, alone[i]) << i;
    // Guards against a comparison of values that are all alike: the star has to be worth more than
    // the first player.
    EXPECT_GT(alone[1], alone[0]);
    // The player at index 7 is already listed, so a valuation leaves his asking price as it was.
    EXPECT_EQ(alone[7], 123);
}

TEST_F(PlayerTest, ValueDependsOnLevelAgeAndStatus)
{
    Club& club = AddClub(70);
    // The figures below hold only for an average wage of 1,000, so the budget grows in steps until
    // the club gets there.
    while (club.Finances().GetAverageWage() < 1'000)
        club.Finances()._wageBudget += 52'000;
    ASSERT_EQ(club.Finances().GetAverageWageForValuations(), 1'000);

    // The columns are separate answers about one player. A prospect shows how far they part: his
    // club wants 180,000 for the promise in him, while the generic value is 48,000.
    const struct {
        SquadStatus status;
        float overall, potential;
        int age, fee, listedFee, generic, toClub;
    } cases[] = {
        {SquadStatus::FirstString, 72, 78, 25, 700'000, 500'000, 490'000, 515'040},
        {SquadStatus::FirstString, 76, 76, 27, 1'100'000, 800'000, 900'000, 974'827},
        {SquadStatus::Surplus, 60, 60, 33, 43'000, 32'000, 55'000, 102'000},
        {SquadStatus::Prospects, 52, 82, 18, 180'000, 130'000, 48'000, 41'317},
    };
    for (const auto& c : cases) {
        Player& player = AddPlayer(c.overall, c.age, &club);
        player._potential = c.potential;
        player._squadStatus = c.status;
        EXPECT_EQ(player.GetMinTransferFee(false), c.fee);
        EXPECT_EQ(player.GetMinTransferFee(true), c.listedFee);
        EXPECT_EQ(player.GetGenericPlayerValuation(), c.generic);
        EXPECT_NEAR(player.GetBaseValueToClub(club), c.toClub, 2);
    }

    Player& first = *FindPlayer(0);
    first.SetContract(Today(), Today().AddDays(365));
    // This is the player of the first row. With a year left on his contract the club settles for
    // three quarters of its 700,000.
    EXPECT_EQ(first.GetMinFeeThatTheClubWillAccept(), 525'000);
    first.TransferListPlayer(300'000);
    // Once he is listed the asking price decides, even though it is below the 500,000 the table
    // gives for a listed player.
    EXPECT_EQ(first.GetMinFeeThatTheClubWillAccept(), 300'000);
}

TEST_F(PlayerTest, MinimumWageFollowsItsCurve)
{
    // The points show how steeply the curve rises: from 70 to 82 the wage grows almost
    // nineteenfold, from 82 to 95 it only doubles.
    for (const auto& [overall, wage] : {std::pair{30, 250}, {70, 3'200}, {82, 60'000}, {95, 120'000}})
        EXPECT_NEAR(AddPlayer(overall).GetMinimumWage(), wage, 1) << overall;
    // Both amounts go to the nearer hundred, 1,225 down and 1,275 up.
    EXPECT_EQ(Player::RoundWage(1'225), 1'200);
    EXPECT_EQ(Player::RoundWage(1'275), 1'300);
}

TEST_F(PlayerTest, AnUnhappyPlayerRenewsNearerToHisAgentsFigure)
{
    // The club has no budget, so it adds nothing to his wage: he hopes for 1.04 times it, and his agent asks 1.2 times
    // that.
    Club& club = AddClub(70);
    Player& player = AddPlayer(70, 28, &club);
    player.SetWage(20'000);
    for (const auto& [morale, least] : {std::pair{80, 21'000}, {10, 24'000}}) {
        player._morale = morale;
        const WageDemands demands = player.GetNewMinimumAndAgentDemands(club);
        // 20,000 times 1.04 is 20,800, and times 1.2 is 24,960, which rounds to 25,000. Morale
        // leaves this figure alone and moves only the least he accepts, from 21,000 when content
        // to 24,000 when unhappy.
        EXPECT_EQ(demands.agentDemands, 25'000);
        EXPECT_EQ(demands.minWage, least);
    }
}

TEST_F(PlayerTest, ContractStatusFollowsTheDaysLeft)
{
    using enum Utils::ContractStatus;
    Player& player = AddPlayer(70, 25, &AddClub());
    // The days lie on both sides of the two borders: 360 is still under contract, 359 is expiring,
    // and below 110 he will not renew.
    for (const auto& [days, status] :
         {std::pair{360, UnderContract}, {359, Expiring}, {110, Expiring}, {109, WontRenew}}) {
        player.SetContract(Today(), Today().AddDays(days));
        EXPECT_EQ(player.GetContractStatus(), status) << days;
    }
    // Without a club the dates no longer matter: the contract set in the last turn had 109 days to
    // run, yet none remain.
    player.SetClub(nullptr);
    EXPECT_EQ(player.GetContractStatus(), FreeAgent);
    EXPECT_EQ(player.GetRemainingContractDays(), 0);
}

TEST_F(PlayerTest, ABlockOutlastsALoan)
{
    Player& player = AddPlayer(70, 25, &AddClub());
    player.SetWage(900);
    // The block comes first, and neither the listing nor the loan may lift it.
    player.BlockTransfers();
    player.TransferListPlayer(1);
    player.LoanOut();
    EXPECT_TRUE(player.IsOnLoan() && player.IsTransferLocked());
    // While he is on loan the listed value is his wage of 900, not the 1 from the attempt to list
    // him.
    EXPECT_EQ(player.GetListedValue(), 900);
    player.RemoveFromLoan();
    // The end of the loan brings back the block, not a player free to be sold.
    EXPECT_EQ(player._transferState, Player::TransferState::Blocked);

    // A loan ends on the last day of its month, the next time that month comes round: 11 falls in
    // 2022 but 3 in 2023. Month 12 must stay within the year. The values 0 and 6 both fall back to
    // the end of May.
    for (const auto& [month, end] : {std::pair{3, Date(2023, 3, 31)},
                                     {11, Date(2022, 11, 30)},
                                     {12, Date(2022, 12, 31)},
                                     {0, Date(2023, 5, 31)},
                                     {6, Date(2023, 5, 31)}}) {
        player._loanExpiryMonth = month;
        EXPECT_EQ(player.GetLoanExpiryDate(), end) << month;
    }
}

TEST_F(PlayerTest, AgeAndHomeCountryColourHisViewOfAClub)
{
    Club& club = AddClub();
    // The club's own attractiveness is the base, and the player adds or subtracts his personal
    // view. At 30 he thinks 0.75 less of it, at 22 a full 1.75 less.
    const float base = club.GetClubAttractiveness();
    EXPECT_FLOAT_EQ(AddPlayer(70, 30).GetAttractiveness(&club), base - 0.75f);
    EXPECT_FLOAT_EQ(AddPlayer(70, 22).GetAttractiveness(&club), base - 1.75f);
    Player& local = AddPlayer(70, 31, &AddClub());
    local._countryID = Country::England;
    EXPECT_FLOAT_EQ(local.GetAttractiveness(&club), base + 2.25f);

    Player& released = AddPlayer(10, 28, &club);
    // He has to leave first. After that the club he came from does not interest him, while another
    // club made in the same way does.
    released.SetClub(nullptr);
    EXPECT_EQ(released.GetApproachResponsForRole(&club), ClubApproachResponse::NotInterested);
    EXPECT_EQ(released.GetApproachResponsForRole(local.GetClub()), ClubApproachResponse::Interested);
}

TEST_F(PlayerTest, TheShownReturnDateIsTheDayHeIsFit)
{
    // Takes a low index, a middle one and the last valid one, so that the end of the injury table
    // is covered too.
    for (const int injury : {1, 20, InjuryData::kCount - 1}) {
        Player& player = AddPlayer();
        player.InjurePlayer(injury);
        const int shown = player.GetDaysLeftUntilRecovery();
        EXPECT_EQ(player.GetReturnDate(), Today().AddDays(shown).ToShortString());
        // The estimate is about half of the true time, so it must not be used as the return date.
        EXPECT_NEAR(player.GetEstimatedDaysLeftUntilRecovery(), shown / 2.0, 1);

        int days = 0;
        for (; player.IsInjured(); ++days) {
            // The border of a week may be off by a day, so days close to it are not checked. With
            // 20 days shown, days 12 to 14 are passed over.
            if (std::abs(shown - days - 7) > 1) {
                EXPECT_EQ(player.WillReturnToTrainingThisWeek(), shown - days < 7);
            }
            // One call heals one day's worth. The calendar stands still here, so the days are
            // counted by hand.
            player.UpdateRecovery();
        }
        EXPECT_NEAR(days, shown, 1);
    }
}

TEST_F(PlayerTest, FitnessCatchesUpAcrossTheSummer)
{
    Player& player = AddPlayer(70, 22);
    player.NewSeason();
    // The day number starts again with the season, so the last update at 350 is greater than
    // today's 27. A plain subtraction would give a negative number of days.
    player._lastFitnessUpdate = 350;
    DateManager::SetDate(Date(2022, 7, 3)); // Day 27, four days into training.

    player.UpdateFitnessLevelAndSharpness();

    // Four days of training count, not the whole summer: 40 plus 19 makes a fitness of 59, and
    // sharpness goes from 50 to 53.8.
    EXPECT_FLOAT_EQ(player._fitness, 40 + 0.95f * 4 * 5);
    EXPECT_FLOAT_EQ(player._matchSharpness, 50 + 0.95f * 4);
}

TEST_F(PlayerTest, MiseryEndsRenewalTalksUntilHeCheersUp)
{
    Player& player = AddPlayer(70, 25, &AddClub());
    player.SetContract(Today(), Date(2025, 6, 30));
    // The refusal starts and ends at different levels of morale. It begins when morale is low,
    // survives a rise of 42 and falls away with one point more, so a small change of mood does not
    // switch it back and forth.
    player.AdjustMorale(19);
    player.AdjustMorale(42);
    EXPECT_TRUE(player.GetWontRenewContract());
    player.AdjustMorale(1);
    EXPECT_FALSE(player.GetWontRenewContract());
}

TEST_F(PlayerTest, TheYoungGrowAndTheOldFade)
{
    // A month adds 0.0125 to the growth, or 0.05 with a boost, four times as much.
    for (const auto& [boosted, growth] : {std::pair{false, 0.5125f}, {true, 0.55f}}) {
        Player& youth = AddPlayer(70, 20);
        youth._position = GK;
        youth._goalkeeping = 68;
        youth._potential = 80;
        youth._cumulativeGrowth = 0.5f;
        if (boosted)
            UserMsgData().playersGivenGrowthBoost.push_back(youth._pID);
        youth.ApplyGrowth();
        EXPECT_FLOAT_EQ(youth._cumulativeGrowth, growth);
        // Growth is the share of the way from 60 to his potential of 80. At 0.5 he stood at 70, at
        // 0.5125 he is at 70.25, and at 0.55 at 71.
        EXPECT_NEAR(youth._overall, 60 + 20 * growth, 0.01);
    }

    Player& veteran = AddPlayer(70);
    veteran._dateOfBirth = Date(1986, 12, 1); // Growth month 432, the first at 36.
    veteran._defending = veteran._pace = 60;
    veteran.ApplyGrowth();
    EXPECT_FLOAT_EQ(veteran._defending, 59.75f);
    // Pace fades twice: the quarter point that defending loses too, then one per cent of what is
    // left, which gives 59.15.
    EXPECT_FLOAT_EQ(veteran._pace, 59.75f * 0.99f);
}

TEST_F(PlayerTest, AGeneratedPlayerGrowsTowardsHisOwnPotential)
{
    // The round number picks the case: its parity the old potential, its half the role, and the
    // first 40 rounds the younger age. Each combination of the three comes up five times, since
    // the results are random.
    for (int round = 0; round < 80; ++round) {
        Player& player = AddPlayer();
        player._potential = round % 2 ? 0 : 99; // A fresh record, or a former star's.
        const auto role = static_cast<PlayerRole>(round / 2 % 4);
        const int age = round < 40 ? 17 : 28;

        player.GenerateAsNewPlayer(70, role, Country::Spain, age, false);

        EXPECT_EQ(player.GetRole(), role);
        EXPECT_EQ(player.GetAge(), age);
        // The potential stays near the 70 asked for, whether the record held 0 or 99 before.
        EXPECT_NEAR(player._potential, 68, 10);
        // At 17 he has reached between 65 and 95 % of his potential, at 28 practically all of it.
        EXPECT_NEAR(player._overall / player._potential, age == 17 ? 0.8 : 1, age == 17 ? 0.15 : 0.001);
        EXPECT_GT(std::min({player._defending, player._attacking, player._goalkeeping, player._pace}), 0);
    }
}

TEST_F(PlayerTest, AnAcademyPlayerIsMadeForHisPositionAndFootedForItsFlank)
{
    for (const PlayingPosition position : kPlayingPositions) {
        SCOPED_TRACE(Player::GetExactRoleString(position));
        Player& player = AddPlayer();
        // Every player starts right-footed, so a left foot at the end must come from the
        // generation.
        player._dominantFoot = Side::Right;
        player.GenerateAsNewPlayer(80, position, Country::Spain, 16, true);
        EXPECT_EQ(player._position, position);
        // What matters is the side he prefers to play on, so RightPrefersLeft counts as left.
        // Positions in the centre and on the right must not get such a player.
        const bool leftFooted = IsOneOf(player._dominantFoot, Side::Left, Side::RightPrefersLeft);
        EXPECT_EQ(leftFooted, IsOneOf(position, LB, LWB, LM, LW));
        EXPECT_NEAR(player._potential, 78, 7);
    }
}

TEST_F(PlayerTest, AnAcademyPlayersOtherSkillsAreDrawnRightAfterHisMainSkillAndGoalkeeping)
{
    // Growth scales every skill alike, so the shares drawn stand in the finished player.
    Player& player = AddPlayer();
    // The same seed is set twice, once for the generator and once to repeat its draws by hand. The
    // draws below must therefore keep the generator's order and ranges, and one more or one fewer
    // in between would shift all that follow.
    Random::Seed(9);
    player.GenerateAsNewPlayer(70, CB, Country::Spain, 17, true);

    Random::Seed(9);
    const float defending = Random::Range(68.0f, 72.0f);
    // The goalkeeping value is not needed, but the draw has to be made to keep the sequence in
    // step. Defending is at least 68, so the upper bound is 50 here.
    Random::Range(20.0f, std::min(defending - 5, 50.0f));
    const float midfielding = Random::Range(0.75f, 0.92f);
    const float attacking = Random::Range(0.65f, 0.9f);
    EXPECT_NEAR(player._midfielding / player._defending, midfielding, 1e-4);
    EXPECT_NEAR(player._attacking / player._defending, attacking, 1e-4);
}

TEST_F(PlayerTest, APlayerMovesOnlyToAPositionThatSuitsHimClearlyBetter)
{
    // The player's own position wins unless another is clearly better. The two rows with the same
    // CB skills differ only in the preferred side, which sends one to LW and the other to RW.
    const struct {
        PlayingPosition own;
        Player::OutfieldSkills skills;
        Side foot;
        PlayingPosition settled;
    } cases[] = {
        {LB, {70, 60, 55, 45, 80, 70}, Side::Right, LB},  // Right-back rates the same.
        {RWB, {70, 60, 55, 45, 80, 70}, Side::Left, RWB}, // A full-back would rate a little higher.
        {CB, {70, 69, 55, 45, 50, 60}, Side::Right, CB},  // A holding midfielder would too.
        {CB, {40, 55, 72, 66, 80, 80}, Side::Left, LW},   {CB, {40, 55, 72, 66, 80, 80}, Side::LeftPrefersRight, RW},
        {CF, {30, 30, 30, 30, 30, 30}, Side::Left, GK},
    };
    for (const auto& c : cases) {
        Player& player = AddPlayer();
        SetSkills(player, c.skills);
        // Only the row that should end in goal gets good goalkeeping. Elsewhere 20 keeps GK out of
        // the choice.
        player._goalkeeping = c.own == CF && c.settled == GK ? 60 : 20;
        player._position = c.own;
        player._dominantFoot = c.foot;
        EXPECT_EQ(player.GetSettledPosition(), c.settled) << Player::GetExactRoleString(c.own);
    }
}

TEST_F(PlayerTest, AMatchTiresFourPlayersAtATimeAsItWouldTireEachAlone)
{
    // Morale, sharpness, fitness, decrement and nearness, as a match meets them; a fitness near 0 goes to 0.
    const std::array<float, 5> cases[] = {
        {0, 0, 100, -0.17f, 50},     {100, 100, 99.99f, -0.4f, 1}, {63.5f, 48, 71.25f, -0.23f, 35},
        {12, 90, 0.01f, -0.35f, 49}, {50, 50, 0, -0.3f, 20},       {88, 7, 55.5f, -0.19f, 3},
        {33, 66, 100, 0, 44},        {71, 22, 42.4f, -0.36f, 17}};
    for (const bool inPossession : {false, true}) {
        // Cases are taken in fours without a check for a remainder, so their number has to stay a
        // multiple of 4.
        for (int first = 0; first < std::ssize(cases); first += 4) {
            std::array<float, 4> morale{}, sharpness{}, fitness{}, decrement{}, nearness{};
            std::array<float, 4> tiredFitness{}, tiredModifier{};
            for (int lane = 0; lane < 4; ++lane) {
                const auto& [m, s, f, d, n] = cases[first + lane];
                std::tie(morale[lane], sharpness[lane], fitness[lane], decrement[lane], nearness[lane]) =
                    std::tie(m, s, f, d, n);
                Player& player = AddPlayer();
                player._morale = m;
                player._matchSharpness = s;
                player._fitness = f;
                player._fitnessDecrement = d;
                // The one-player rule changes his fitness and then his modifier, and both are kept
                // as the reference for his lane.
                player.ApplyNearBallFitnessChange(n, inPossession);
                tiredFitness[lane] = player._fitness;
                tiredModifier[lane] = player._statModifier;
            }
            // What does not change with fitness is worked out once for each player, and the steps
            // that follow handle all four lanes together.
            Float4 perNearness{}, withoutFitness{}, perFitness{};
            for (int lane = 0; lane < 4; ++lane) {
                const float moraleFactor = Player::MoraleFactor(morale[lane]);
                perNearness[lane] = Player::TiringPerNearness(decrement[lane], inPossession);
                withoutFitness[lane] = Player::ModifierWithoutFitness(moraleFactor, sharpness[lane]);
                perFitness[lane] = Player::ModifierPerFitness(moraleFactor);
            }
            const Float4 fit = Player::FitnessAfter(Load4(fitness.data()),
                                                    Player::NearBallFitnessChange(Load4(nearness.data()), perNearness));
            const Float4 modifier = Player::StatModifierOf(withoutFitness, perFitness, fit);
            for (int lane = 0; lane < 4; ++lane) {
                // Compared for exact equality, so both forms must do the same float operations in
                // the same order. A mere regrouping of terms could fail here.
                EXPECT_EQ(fit[lane], tiredFitness[lane]) << "case " << first + lane;
                EXPECT_EQ(modifier[lane], tiredModifier[lane]) << "case " << first + lane;
                // Both are the rules' formulas, but for the rounding of reals.
                const double tired = std::clamp(
                    fitness[lane] + nearness[lane] * double{decrement[lane]} / (inPossession ? 450 : 300), 0.0, 100.0);
                // For the case with fitness 0 and morale and sharpness of 50, the clamp keeps
                // tired at 0. Condition is then 17.5, and the modifier is 0.9825 times 0.9175,
                // about 0.9014.
                const double condition = (6.5 * tired + 3.5 * sharpness[lane]) / 10;
                EXPECT_NEAR(fit[lane], tired, 1e-4) << "case " << first + lane;
                EXPECT_NEAR(modifier[lane], (0.945 + 0.00075 * morale[lane]) * (0.9 + 0.001 * condition), 1e-6)
                    << "case " << first + lane;
            }
        }
    }
}

TEST_F(PlayerTest, MatchRatingMovesWithinItsBounds)
{
    using enum Player::MatchRatingEvent;
    Player& player = AddPlayer();
    player.SetActivePosition(5, {10, 14});
    // Ratings are in hundredths, so 650 is 6.5. A goal at 950 adds nothing, because that is the
    // ceiling.
    for (const auto& [from, event, to] :
         {std::tuple{650, Assist, 700}, {905, SuccessfulPass, 920}, {950, Goal, 950}, {500, RedCard, 400}}) {
        player.ForceSetMatchRating(from);
        player.AdjustMatchRating(event);
        EXPECT_EQ(player._matchRating[0], to);
    }
    player._matchRating = {700, 720, 100};
    player.NewMatchRating();
    // Opening a new match rating has pushed out the 100 at the end. The three old values alone
    // would average 5.07, not 6.9.
    EXPECT_EQ(player.GetAverageMatchRatingString(), "6.9");
}

TEST_F(PlayerTest, TheTrainingFocusLiftsOnlyTheUsersOwnPlayersInTheSkillItNames)
{
    using Skill = float (Player::*)(bool, float) const;
    // The order is that of the focus numbers: focus 0 lifts the first skill in the list, focus 3
    // the last.
    constexpr Skill kFocusedSkills[] = {&Player::GetDefense, &Player::GetPossession, &Player::GetAttacking,
                                        &Player::GetFinishing};
    Club& mine = AddClub();
    User()._club = mine._clubID;
    GameController::Create();
    Player& ours = AddPlayer(70, 25, &mine);
    Player& theirs = AddPlayer(70, 25, &AddClub());
    // A player without a club must be handled as well, and must not pass for one of the user's.
    Player& unattached = AddPlayer(70, 25);
    for (Player* player : {&ours, &theirs, &unattached})
        SetSkills(*player, {60, 60, 60, 60, 60, 60});

    // Without a head coach the focus is worth 3 %, with modifiers or without.
    for (int focus = 0; focus < 4; ++focus) {
        User().TrainingFocus = focus;
        for (int skill = 0; skill < 4; ++skill) {
            const Skill get = kFocusedSkills[skill];
            // 60 lifted by 3 % is 61.8. The other three skills of the same player stay at 60, so a
            // focus does not spill over.
            EXPECT_FLOAT_EQ((ours.*get)(false, 1), skill == focus ? 61.8f : 60) << focus << " " << skill;
            EXPECT_FLOAT_EQ((theirs.*get)(false, 1), 60) << focus << " " << skill;
            EXPECT_FLOAT_EQ((unattached.*get)(true, 1), 60) << focus << " " << skill;
        }
    }
}

} // namespace

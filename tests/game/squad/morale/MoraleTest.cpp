/*
 * Checks how results, reviews, dates and departures move morale and the confidence meters, and how
 * injuries are drawn. The plain tests need no clubs; the Morale fixture builds two with stored
 * line-ups, and its tests set starting values, trigger an update and read the same objects back.
 * The meters and the message memory are shared state, reached through UserMorale() and
 * UserMsgData().
 */
#include "base/RecordIo.h"
#include "game/core/Fixture.h"
#include "game/messages/calls/PhoneCall.h"
#include "game/squad/SquadTest.h"
#include "game/squad/morale/InjuryData.h"
#include "game/squad/morale/MoraleManager.h"

namespace {

class Morale : public SquadTest {
protected:
    Morale()
    {
        for (Club* club : {&ours, &rival}) {
            PlainRoster(*club);
            club->Squad().AutoSelectSquad(SelectionPreference::Default);
            // The tests index lastStartingEleven and lastStartingSubs directly, so a squad has to
            // be selected first and then stored.
            club->Squad().StoreMatchLineup();
        }
        ours._boardStyle = 3; // Warns below 26 and 22, and sacks you below 19.
        manager._morale = 70;
    }

    Fixture Played(int ourGoals, int theirGoals)
    {
        Fixture fixture;
        fixture._homeTeam = &ours;
        fixture._awayTeam = &rival;
        fixture._homeScore = ourGoals;
        fixture._awayScore = theirGoals;
        fixture._played = true;
        return fixture;
    }

    // Bound before the constructor body runs, so it stays on this man even after the club replaces
    // him.
    Staff& manager = *ours.GetManager();
    SquadController& squad = ours.Squad();
    UserMoraleData& meters = UserMorale();
};

TEST(MoraleDamping, MovesBeyondTheMiddleBandCountLess)
{
    struct Case {
        float morale, proposed, added;
    };
    // A rise from 70 or 80 loses 5, as does a fall from 30 or 20, so 12 at morale 70 adds 7. Moves
    // back from the extremes gain 10, so 1 at morale 10 adds 11.
    for (const Case c :
         {Case{50, 10, 10}, {70, 12, 7}, {80, 7, 2}, {30, -12, -7}, {20, -7, -2}, {10, 1, 11}, {90, -1, -11}})
        EXPECT_FLOAT_EQ(MoraleManager::GetAdjustedMoraleChange(c.morale, c.proposed), c.added) << c.morale;
}

TEST(MoraleWindow, SpansTheNewYearWithBothEndsIncluded)
{
    const auto inside = [](int month, int day) {
        // The window's ends are written day first, {1, 8} being 1 August, while Date takes the
        // month before the day.
        return MoraleManager::IsDateValidForBiWeeklyChecks(Date(2023, month, day), {1, 8}, {31, 5});
    };
    EXPECT_TRUE(inside(8, 1) && inside(1, 1) && inside(5, 31));
    EXPECT_FALSE(inside(6, 1) || inside(7, 31));
    // With an empty start the check accepts 1 July, which the August to May window would refuse.
    EXPECT_TRUE(MoraleManager::IsDateValidForBiWeeklyChecks(Date(2023, 7, 1), {}, {31, 5}));
}

TEST(ConfidenceMeters, AreSavedAsSixtyEightBytes)
{
    UserMoraleData meters;
    meters.ResetConfidenceForNewJob();
    meters.fansConfidenceInYou = 12.5f;
    meters.agentConfidenceInYou = {70, 0, 100, 33.3f};
    const Bytes saved = Serialize(meters);

    UserMoraleData loaded;
    EXPECT_EQ(Deserialize(loaded, saved), 68u);
    EXPECT_EQ(loaded.fansConfidenceInYou, 12.5f);
    EXPECT_EQ(loaded.agentConfidenceInYou, meters.agentConfidenceInYou);
    // Looks at the raw bytes, because a field moved in both saving and loading would still survive
    // the round trip above.
    EXPECT_EQ(saved[20], 75);
}

TEST(Injuries, MatchInjuriesAreMostlyMinorAndMildOnesAlwaysModerate)
{
    std::array<int, 4> bySeverity{};
    for (int draw = 0; draw < 20'000; ++draw) {
        const int injury = InjuryData::GetRandomInjury(false);
        ASSERT_GT(InjuryData::GetInjuryHealRate(injury), 0);
        // Each threshold reached adds one, so injury 15 lands in group 1 + 1 + 0 = 2, which holds
        // 12 to 23.
        ++bySeverity[(injury >= 4) + (injury >= 12) + (injury >= 24)];
        ASSERT_EQ(InjuryData::GetRandomInjury(true) / 12, 1);
    }
    // Of 20,000 draws, 3% should fall below 4, 9% in 4 to 11 and 60% at 24 or above, which leaves
    // about 28% for the unchecked group 2.
    EXPECT_NEAR(bySeverity[0], 600, 120);
    EXPECT_NEAR(bySeverity[1], 1'800, 200);
    EXPECT_NEAR(bySeverity[3], 12'000, 350);
    EXPECT_EQ(InjuryData::GetInjuryHealRate(-1) + InjuryData::GetInjuryHealRate(48), 0);
}

TEST_F(Morale, WinLiftsPlayersByTheirPartInIt)
{
    MoraleManager::UpdateMoralePostMatch(Played(1, 0));

    // All three players gain 4 for the win, and those in the match-day line-up 0.5 more. Their
    // part adds 3 for a starter and takes 1 from a substitute or 3 from a man left out, giving
    // 67.5, 63.5 and 61.
    EXPECT_FLOAT_EQ(squad.lastStartingEleven[3]->_morale, 60 + 3 + 0.5f + 4);
    EXPECT_FLOAT_EQ(squad.lastStartingSubs[0]->_morale, 60 - 1 + 0.5f + 4);
    EXPECT_FLOAT_EQ(squad.backupPlayers[0]->_morale, 60 - 3 + 4);
    EXPECT_FLOAT_EQ(manager._morale, 74);
}

TEST_F(Morale, DefeatHurtsTheHappyMostAndLeavesRockBottomANumber)
{
    Player& leftOut = *squad.backupPlayers[0];
    Player& despairing = *squad.lastStartingSubs[0];
    leftOut._morale = 72;
    despairing._morale = 0;
    meters.boardConfidenceInYou = meters.fansConfidenceInYou = 50;

    MoraleManager::UpdateMoralePostMatch(Played(0, 1));

    EXPECT_FLOAT_EQ(leftOut._morale, 72 - 3 - 4 * 1.2f * 0.5f);
    // A NaN equals nothing, itself included, so this comparison also catches a calculation that
    // breaks down at zero morale.
    EXPECT_EQ(despairing._morale, 0);
    EXPECT_FLOAT_EQ(meters.fansConfidenceInYou, 46);
    // The board loses only 0.4 of the fans' 4 points, ending at 48.4.
    EXPECT_FLOAT_EQ(meters.boardConfidenceInYou, 50 - 0.4f * 4);
}

TEST_F(Morale, RisesAreCappedByTheManagerAndTheInjuredFallNoLowerThanForty)
{
    manager._morale = 50;
    Player& player = *squad.allPlayers[0];
    const auto after = [&](float morale, float change) {
        player._morale = morale;
        MoraleManager::AdjustPlayersMorale(player, change);
        return player._morale;
    };
    // With the manager at 50, a rise from 60 stops at 65. A player already at 70 gains nothing,
    // but is not pulled down to 65 either.
    EXPECT_EQ(after(60, 10), 65);
    EXPECT_EQ(after(70, 10), 70);
    EXPECT_EQ(after(45, -10), 35);
    player._injuryIndex = 20;
    EXPECT_EQ(after(45, -10), 40);
    // The injured player's floor of 40 only stops a fall; it does not lift someone who is already
    // below it.
    EXPECT_EQ(after(38, -10), 38);
}

TEST_F(Morale, BoardWarnsTwiceInDifferentWeeksBeforeItSacksTheManager)
{
    UserMessageData& memory = UserMsgData();
    memory.ManagerHiredMidSeason = false;
    const auto loseOn = [&](Date date) {
        DateManager::SetDate(date);
        // Confidence is put back to 22 before each defeat, so earlier losses do not add up. Many
        // defeats on one date still raise the count by only one, and the loop ends once he is
        // replaced.
        for (int match = 0; match < 30 && ours.GetManager() == &manager; ++match) {
            meters.boardConfidenceInManager = 22;
            MoraleManager::UpdateMoralePostMatch(Played(0, 1));
        }
        return memory.ConfidenceInManagerQuestioned;
    };
    EXPECT_EQ(loseOn({2022, 10, 1}), 1);
    EXPECT_TRUE(MailManager::DoesMailExist(MailType::BoardConfInManager1));
    EXPECT_EQ(loseOn({2022, 10, 8}), 2);
    EXPECT_EQ(ours.GetManager(), &manager);
    EXPECT_EQ(loseOn({2022, 10, 15}), 3);
    EXPECT_EQ(manager.GetClub(), nullptr);
}

TEST_F(Morale, BoardSacksYouOnlyOnceTheSeasonIsUnderWayAndNeverWhenItIsLoyal)
{
    const auto sacked = [&](Date date, int boardStyle) {
        DateManager::SetDate(date);
        ours._boardStyle = boardStyle;
        meters.boardConfidenceInYou = 19;
        MoraleManager::UpdateBoardConfidenceInYou(-1);
        return PhoneCall::IsPendingPhoneCall();
    };
    EXPECT_FALSE(sacked({2022, 10, 2}, 3)) << "within 120 days of starting";
    EXPECT_FALSE(sacked({2023, 9, 30}, 3));
    EXPECT_FALSE(sacked({2022, 11, 1}, 1));
    // The case that rings comes last, since the lambda clears no pending call. Here 19 - 1 = 18 is
    // under the sacking line of 19 for style 3.
    EXPECT_TRUE(sacked({2022, 11, 1}, 3));
}

TEST_F(Morale, ManagersMoodAndTheUsersHoardWeighOnPlayersEveryFortnight)
{
    DateManager::SetDate(Date(2022, 10, 2));
    Player& player = *squad.allPlayers[0];
    const auto change = [&](float managersMorale, int coins) {
        manager._morale = managersMorale;
        User()._coins = coins;
        player._morale = 50;
        MoraleManager::UpdateMoraleBiWeekly();
        return player._morale - 50;
    };
    // Later results are measured against this baseline, which cancels whatever else the update
    // adds. The hoard costs 2 from one coin above 400,000 and 3 from one above 1,000,000.
    const float usual = change(70, 400'000);
    EXPECT_NEAR(change(62, 400'000), usual - 2, 0.001);
    EXPECT_NEAR(change(70, 400'001), usual - 2, 0.001);
    EXPECT_NEAR(change(70, 1'000'001), usual - 3, 0.001);

    DateManager::SetDate(Date(2023, 7, 2));
    EXPECT_EQ(change(40, 0), 0) << "moods rest over the summer";
}

TEST_F(Morale, ReviewsAndTheSummerMoveConfidenceByTheTable)
{
    ours._expectedRank = 5;
    ours._leagueRank = 20;
    meters.boardConfidenceInManager = 50;
    MoraleManager::UpdateMoraleBoardReview();
    EXPECT_FLOAT_EQ(meters.boardConfidenceInManager, 40);

    meters.fansConfidenceInYou = 95;
    meters.fansConfidenceInManager = 30;
    MoraleManager::UpdateMoraleAfterSeasonFinish();
    // The summer pulls both ends inward: 95 drops to 75, while 30 and the 40 left by the review
    // rise to 60.
    EXPECT_EQ(meters.fansConfidenceInYou, 75);
    EXPECT_EQ(meters.fansConfidenceInManager, 60);
    EXPECT_EQ(meters.boardConfidenceInManager, 60);
}

TEST_F(Morale, OnlyFiveDeparturesADayAreMourned)
{
    Player& prodigy = Add(rival, PlayingPosition::CF);
    prodigy._potential = 99;
    for (int leaver = 1; leaver <= 6; ++leaver) {
        meters.fansConfidenceInYou = 60;
        MoraleManager::UpdateMoraleAfterLosingPlayer(prodigy);
        // The meter is reset on each pass, so every counted loss shows as 60 - 8 = 52. The date
        // never moves, so the sixth leaves it at 60.
        EXPECT_EQ(meters.fansConfidenceInYou, leaver <= 5 ? 52 : 60);
    }
}

} // namespace

/*
 * Plays domestic cups round by round and checks what each result sets off: replays, the next
 * round's pairings, prize money, mail and headlines. A round's clubs come from the one before, so
 * rounds must be finished in order. The two-leg test also calls the message check by hand after
 * each leg, as finishing a match and reporting it are separate steps.
 */
#include "SeasonFixture.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/messages/news/Newspaper.h"

namespace {

class Cups : public SeasonFixture {
protected:
    static int Prizes(const Club* club) { return club->Finances()._twCompetitionIncome; }

    static void PlayRounds(std::string_view cupID, int lastRound)
    {
        for (int round = 1; round <= lastRound; ++round)
            FinishAll(Round(cupID, round));
    }
};

} // namespace

TEST_F(Cups, ADrawIsReplayedAtTheOtherGroundAndHoldsUpTheNextRoundEvenAcrossALoad)
{
    const Fixtures ties = Round("R_1C", 1);
    // The replay's date is counted from today, so the calendar has to stand on the day of the
    // match.
    DateManager::SetDate(ties[0]->_matchDate);
    Club* visitor = ties[0]->_awayTeam;
    Finish(*ties[0], 1, 1);
    // All other ties are settled, which leaves the draw as the one thing that can hold up round 2.
    for (Fixture* tie : std::span(ties).subspan(1))
        Finish(*tie, 1, 0);
    EXPECT_EQ(Prizes(ties[1]->_homeTeam), 90'000);

    ReloadCompetitions();
    // The replay is added at the end of the same round, with the grounds exchanged.
    Fixture& replay = *Round("R_1C", 1).back();
    EXPECT_EQ(replay._homeTeam, visitor);
    EXPECT_EQ(replay._matchDate, Today().AddDays(3));
    EXPECT_EQ(Round("R_1C", 2).front()->_homeTeam, nullptr);

    // A second draw goes to penalties at once and makes no further replay.
    Finish(replay, 0, 0);
    ASSERT_TRUE(replay.WentToPenalties());
    EXPECT_EQ(Prizes(replay.GetWinner()), 0);
    EXPECT_EQ(CountIf(Round("R_1C", 2), [&](Fixture* tie) { return tie->Involves(replay.GetWinner()->_clubID); }), 1);
}

TEST_F(Cups, ATwoLegTieIsLostOnlyWithItsSecondLeg)
{
    PlayRounds("E_C3", 4);
    const Fixtures legs = Knockout::ByDate(Round("E_C3", 5));
    Fixture& first = *legs[0];
    // The return leg names the first leg's game ID in _replay.
    Fixture& second = *FirstWhere(legs, [&](const Fixture* leg) { return leg->_replay == first._gameID; });
    TakeJob(UserRole::Director, first._homeTeam);
    Club& opponent = *first._awayTeam;
    const int prizesBefore = Prizes(&opponent);
    // Old headlines are cleared so that the one found at the end must come from this tie.
    Newspaper::ClearNewspaperHeadlines();

    Finish(first, 0, 1);
    CompetitionManager::CheckForCompetitionMessages(ResultCode::kDefeat, first, 30, opponent, 50);
    EXPECT_FALSE(TickerTapeList::IsTickerTapePending(MessageType::BoardDisapointedCupExit));
    EXPECT_EQ(Prizes(&opponent), prizesBefore);

    // The opponent is now at home and wins 3-1 over both legs. Exit message, headline and prize
    // all wait for this result.
    Finish(second, 2, 1);
    CompetitionManager::CheckForCompetitionMessages(ResultCode::kDefeat, second, 30, opponent, 50);
    EXPECT_TRUE(TickerTapeList::IsTickerTapePending(MessageType::BoardDisapointedCupExit));
    EXPECT_TRUE(Newspaper::IsNewspaperHeadlinePending(NewsPaperHeadline::TeamLosesInSemiFinalOfAnyCup));
    EXPECT_EQ(Prizes(&opponent), prizesBefore + 16'000);
}

TEST_F(Cups, TheUserIsToldOfEachDrawAndKeepsTheTrophy)
{
    Club& club = TakeJob(UserRole::Director, &ClubIn(Country::Scotland, 1));
    for (int round = 1; round <= 5; ++round) {
        // Looked at before the round is played: the letter about the final arrives when round 4
        // has decided the finalists, not earlier.
        EXPECT_EQ(MailManager::DoesMailExist(MailType::CupDrawFinal), round == 5);
        for (Fixture* tie : Round("SC1C", round))
            Finish(*tie, 1, tie->_awayTeam == &club ? 2 : 0);
    }
    EXPECT_TRUE(MailManager::DoesMailExist(MailType::CupDraw));
    EXPECT_EQ(Prizes(&club), 90'000 + 180'000 + 360'000 + 900'000 + 1'800'000);
    ASSERT_EQ(User().trophiesWon.size(), 1u);
    EXPECT_EQ(User().trophiesWon[0].competitionID, "SC1C");
}

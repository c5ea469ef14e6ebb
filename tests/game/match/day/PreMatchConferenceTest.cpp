/*
 * Checks the press conference before a match: which question is chosen, what its texts say, and
 * what an answer does to morale and confidence; then which sponsors hang on the wall behind it.
 * The choice goes by the fixture, a queued question, the date and the user's morale figures.
 * Answers are tested twice, once by the numbers they move and once by the reactions shown to the
 * user. Much of the state lives in the shared user data, so tests set it before asking.
 */
#include "game/match/day/PreMatchConference.h"

#include "MatchDayTest.h"
#include "base/Enums.h"
#include "game/calendar/DateManager.h"
#include "game/career/UserMessageData.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/clubs/finance/SponsorshipManager.h"
#include "game/match/day/AdBoard.h"
#include "game/squad/morale/UserMoraleData.h"

namespace {

using enum PreConferenceType;
using Response = PreMatchConference::Response;

class PreMatchConferenceTest : public MatchDayTest {
protected:
    PreConferenceType Ask(const Fixture& fixture) { return PreMatchConference::ChooseQuestion(fixture, us); }
};

TEST_F(PreMatchConferenceTest, AFinalOutranksAQueuedQuestionWhichOutranksASecondLeg)
{
    // The queued question survives the final, is asked at the next match and is then used up: the
    // same 3-1 lead gets Points2 first and a question about the lead after that.
    SetPendingPreMatchQuestion(Points2);
    const Fixture& final = AddMatch(FixtureType::DomCup, "E_1C", true, CompetitionManager::GetRoundCount("E_1C"));
    EXPECT_TRUE(IsOneOf(Ask(final), BigGame, BigGame1));
    EXPECT_EQ(Ask(SecondLeg(3, 1)), Points2);
    EXPECT_TRUE(IsOneOf(Ask(SecondLeg(3, 1)), PressConf2LGoodLeadQ1, PressConf2LGoodLeadQ2));
    EXPECT_TRUE(IsOneOf(Ask(SecondLeg(0, 1)), PressConf2behindQ1, PressConf2behindQ2));
}

TEST_F(PreMatchConferenceTest, AQuietSummerIsRaisedAtSeptembersSecondFixture)
{
    auto fixtures = FixtureManager::GetFixturesForClubForMonth(&us, 9);
    // Sorted by date, as the test counts fixtures in the order they are played; only index 1, the
    // second, brings the question.
    SortBy(fixtures, [](const Fixture* fixture) { return fixture->_matchDate; });
    for (const int number : {0, 1, 2}) {
        DateManager::SetDate(fixtures.at(number)->_matchDate);
        EXPECT_EQ(Ask(*fixtures[number]), number == 1 ? NoMajorAdditions : None);
    }
}

TEST_F(PreMatchConferenceTest, AWeakSpotIsRaisedNoMoreThanEveryFourWeeks)
{
    UserMorale().fansConfidenceInYou = 29;
    const Fixture& match = LeagueMatch();
    // Moves the date on from wherever it stands, so the days add up: asked on day 7, silent 21
    // days later, asked again after 7 more, 28 in all. The question comes by chance, hence 200
    // attempts a day, and a count of 1 shows that asking it starts the wait.
    const auto timesAskedAfter = [&](int days) {
        DateManager::SetDate(Today().AddDays(days));
        int asked = 0;
        for (int attempt = 0; attempt < 200; ++attempt)
            asked += Ask(match) == FansConfInYou;
        return asked;
    };
    EXPECT_EQ(timesAskedAfter(7), 1);
    EXPECT_EQ(timesAskedAfter(21), 0);
    EXPECT_EQ(timesAskedAfter(7), 1);
}

TEST_F(PreMatchConferenceTest, EveryQuestionHasItsWordsAndAnswers)
{
    // Some questions name a player, looked up by this id, so it must be a real one while all kinds
    // are tried.
    UserMsgData().PendingPreMatchParam = us.Squad().GetPlayers().front()->_pID;
    for (int kind = 1; kind <= Index(PressConfOwnerAdminQ); ++kind) {
        const PreMatchConference conference(us, static_cast<PreConferenceType>(kind));
        // A brace left in a text would mean that a placeholder was never filled.
        for (const std::string& text : {conference.GetQuestionText(), conference.GetResponseText(Response::Positive),
                                        conference.GetResponseText(Response::Negative)})
            EXPECT_TRUE(!text.empty() && text.find('{') == text.npos) << kind << ": " << text;
    }
    // With no player to name, a question about one has no words at all.
    UserMsgData().PendingPreMatchParam = -1;
    EXPECT_EQ(PreMatchConference(us, PressConfQ9).GetQuestionText(), "");
}

TEST_F(PreMatchConferenceTest, AnswersMoveMoraleAndConfidence)
{
    // Figures run manager, player, board, fans, from a start of 60, 50, 50 and 50. A negative
    // answer to NoMajorAdditions, for one, takes five from each of the last three and leaves the
    // manager alone.
    struct Case {
        PreConferenceType question;
        Response response;
        std::array<float, 4> managerPlayerBoardFans;
    };
    const Case cases[] = {
        {NoMajorAdditions, Response::Negative, {60, 45, 45, 45}},
        {ManagerHigherThanSquad, Response::Negative, {62, 52, 50, 50}},
        {PressConfQ6, Response::Positive, {60, 49, 50, 50}},
        {PressConfQ7, Response::Neutral, {60, 50, 49, 50}},
        {BigGame, Response::Neutral, {60, 50, 50, 50}},
    };
    // The player named in the question is also the one measured, so he shows both what moves the
    // whole squad and what moves him alone.
    Player& player = *us.Squad().GetPlayers().front();
    UserMsgData().PendingPreMatchParam = player._pID;
    for (const Case& answer : cases) {
        us.GetManager()->_morale = 60;
        player._morale = UserMorale().boardConfidenceInYou = UserMorale().fansConfidenceInYou = 50;
        PreMatchConference(us, answer.question).Respond(answer.response);
        EXPECT_EQ((std::array{us.GetManager()->_morale, player._morale, UserMorale().boardConfidenceInYou,
                              UserMorale().fansConfidenceInYou}),
                  answer.managerPlayerBoardFans)
            << Index(answer.question);
    }
}

TEST_F(PreMatchConferenceTest, TheUserReadsWhatHisAnswerDrew)
{
    const auto said = [](std::string_view key, const std::string& name = {}) {
        return Localization::Format("LineUp.Reaction" + std::string(key), name);
    };
    Player& player = *us.Squad().GetPlayers().front();
    UserMsgData().PendingPreMatchParam = player._pID;
    struct Case {
        PreConferenceType question;
        Response response;
        std::vector<std::string> reactions;
    };
    // Only the direction is told, not the amount, and only for those who moved. An answer that
    // moves nobody still gets a line, the one for None.
    const Case cases[] = {
        {NoMajorAdditions, Response::Negative, {said("PlayersDown"), said("BoardDown"), said("FansDown")}},
        {BigGame, Response::Positive, {said("StaffUp"), said("PlayersUp")}},
        {ThoughtsOnManager, Response::Negative, {said("ManagerDown", us.GetManager()->_name)}},
        {PressConfQ6, Response::Positive, {said("NamedPlayerDown", player._playerName)}},
        {PressConfQ1, Response::Negative, {said("FansUp")}},
        {General1, Response::Positive, {said("None")}},
        {BigGame, Response::Neutral, {said("None")}},
    };
    for (const Case& answer : cases)
        EXPECT_EQ(PreMatchConference(us, answer.question).GetReactions(answer.response), answer.reactions)
            << Index(answer.question);
}

// Built on WorldTest directly, because here the user takes the manager's job instead of the one
// MatchDayTest gives him.
class PreMatchConferenceAsManagerTest : public WorldTest {
protected:
    Club& us = TakeJob(ZEFUser::UserRole::Manager);
};

TEST_F(PreMatchConferenceAsManagerTest, TheManagersMoraleIsTheUsersOwn)
{
    EXPECT_EQ(PreMatchConference(us, PreConferenceType::ManagerNoConfidence1).GetReactions(Response::Positive),
              std::vector{Localization::Text("LineUp.ReactionYouUp")});
}

TEST_F(PreMatchConferenceTest, NoneOfTheUsersSponsorsHangsOnAnotherClubsWall)
{
    // Every slot of his club holds a sponsor of its own: kit, shirt, the partners, naming rights and each board.
    FinanceController& books = us.Finances();
    int sponsor = 0;
    // Numbers run on from 0 through both lists, so no two slots share a sponsor; kit and shirt,
    // the first two, hold 0 and 1.
    for (int& slot : books._sponsorshipIds)
        slot = sponsor++;
    for (int& board : books._stadiumAdvertisingIds)
        board = sponsor++;
    const std::vector<int> held = SponsorshipManager::SponsorsOf(us);

    const AdBoard home = AdBoard::BeforeMatch(LeagueMatch(), us);
    EXPECT_EQ(std::pair(home.kitSponsor, home.shirtSponsor), std::pair(0, 1));
    const Fixture& away = LeagueMatch(false);
    for (int draw = 0; draw < 40; ++draw) {
        // Forgets the sponsors of the last match, so that each of the 40 rounds draws afresh.
        UserMsgData().LastMatchShirtSponsor = UserMsgData().LastMatchKitSponsor = kNoSponsor;
        for (const AdBoard board : {AdBoard::BeforeMatch(away, us), AdBoard::AfterMatch(away, us)}) {
            EXPECT_FALSE(Contains(held, board.shirtSponsor)) << board.shirtSponsor;
            EXPECT_FALSE(Contains(held, board.kitSponsor)) << board.kitSponsor;
        }
    }
}

TEST_F(PreMatchConferenceTest, AnAwayGroundShowsTheSameSponsorsAfterTheMatch)
{
    const Fixture& away = LeagueMatch(false);
    const AdBoard before = AdBoard::BeforeMatch(away, us);
    // No reset between the two calls: the sponsors chosen before the match are remembered and
    // shown again.
    const AdBoard after = AdBoard::AfterMatch(away, us);
    EXPECT_NE(before.shirtSponsor, before.kitSponsor);
    EXPECT_EQ(std::pair(after.shirtSponsor, after.kitSponsor), std::pair(before.shirtSponsor, before.kitSponsor));
}

} // namespace

/*
 * Tests the career events that GameController raises on certain days: job offers, the manager's
 * verdict on a transfer window and the spring transfer rumours. Each test sets ranks, ratings,
 * contracts or the date by hand, calls the one check directly without running the day loop, and
 * then reads the mail, ticker tape or newspaper it left. Those stores outlast a call, so tests
 * with several cases clear them or order the cases with care.
 */
#include "base/Lists.h"
#include "game/calendar/CalendarTest.h"
#include "game/calendar/GameController.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/TransferMarket.h"

namespace {

class CareerEventsTest : public CalendarTest {
protected:
    // Clears the history first, so the signings of an earlier case are not counted again. The
    // number must not exceed the squad's size, as the players are taken by index.
    void Sign(int players)
    {
        TransferMarket::ClearTransferHistory();
        for (int i = 0; i < players; ++i)
            TransferMarket::AddToTransferHistory(*club.Squad().GetPlayers()[i], Today(), &rival, &club, 1000);
    }

    GameController& game = GameController::Instance();
};

TEST_F(CareerEventsTest, AStrugglerFromTheLeagueAboveCallsOnASettledUserNearTheTop)
{
    // With the whole league in first place, the one club moved down below is the only struggler
    // that can call.
    for (Club* each : CompetitionManager::GetLeagueByID("E_3")->GetLeagueTable())
        each->SetCurrentRank(1);
    Club& struggler = ClubIn(Country::England, 3);
    // Sixteenth against an expected second place is 14 places short.
    struggler.SetCurrentRank(16);
    struggler._expectedRank = 2;

    // The first two cases each miss by one step: 179 days instead of 180, and sixth place instead
    // of fifth. The case with an offer must come last, because its mail stays and would be found
    // by any case after it.
    for (const auto& [daysInJob, rank, offered] : {std::tuple(179, 5, false), {180, 6, false}, {180, 5, true}}) {
        DateManager::SetDate(DateManager::GetGameStartDate().AddDays(daysInJob));
        club.SetCurrentRank(rank);
        game.CheckForJobOfferFromTeamBelowExpectations();
        ASSERT_EQ(MailManager::DoesMailExist(MailType::JobEmail1), offered) << daysInJob << " days, place " << rank;
    }
    EXPECT_EQ(MailManager::GetMail(MailType::JobEmail1)->GetClub(), &struggler);
}

TEST_F(CareerEventsTest, TargetsMetBringOffersAndSoundBooksOneFromTheDivisionBelow)
{
    DateManager::SetDate({2023, 6, 7});
    // Judging by the results here, the first flag is for targets met and the second for sound
    // books. Sound books alone bring no offer.
    game.CheckForEndOfSeasonJobOffers(false, true);
    EXPECT_THAT(MailManager::GetMail(), testing::IsEmpty());

    User().reputation = User().managerialRating = 60;
    game.CheckForEndOfSeasonJobOffers(true, false);
    EXPECT_TRUE(MailManager::DoesMailExist(MailType::JobEmail3));
    EXPECT_FALSE(MailManager::DoesMailExist(MailType::JobEmail5));

    game.CheckForEndOfSeasonJobOffers(true, true);
    const auto funded = MailManager::GetMail(MailType::JobEmail5);
    ASSERT_TRUE(funded);
    // The user's club is in the fourth tier, so this offer comes from one tier below.
    EXPECT_EQ(funded->GetClub()->GetTier(false), 5);
}

TEST_F(CareerEventsTest, TheManagerPraisesManySigningsOrAFewThatImproveTheSquad)
{
    struct Window {
        bool summer;
        int signings;
        int ratingGained;
        bool praised;
    };
    club.SetCurrentRank(1);
    // In summer five signings are enough without any gain, while four with 3 points gained are
    // not; 4 points are enough with two signings but not with one. In winter 4 points are enough
    // without a signing.
    for (const Window& window : {Window{true, 5, 0, true},
                                 {true, 4, 3, false},
                                 {true, 2, 4, true},
                                 {true, 1, 4, false},
                                 {false, 0, 4, true},
                                 {false, 4, 3, false}}) {
        TickerTapeList::ClearAllMessages();
        Sign(window.signings);
        // The gain is made by lowering the remembered rating and not by changing players: a club
        // rated 60 with a gain of 4 is taken to have begun the window at 56.
        UserMsgData().SquadRatingAtStartOfTransferWindow = club.GetClubRating() - window.ratingGained;
        if (window.summer)
            game.CheckManagersThoughtsOnSummerWindow();
        else
            game.CheckManagersThoughtsOnWinterWindow();
        EXPECT_EQ(TickerTapeList::IsTickerTapePending(MessageType::ManagerImpressedWithRecruitment), window.praised)
            << window.signings << " signings, " << window.ratingGained << " points better";
    }
}

TEST_F(CareerEventsTest, SpringRumoursNameTheBestPlayerOutOfContractAndThenTheNext)
{
    std::vector<Player*> stars = ClubIn(Country::England, 1).Squad().GetPlayers();
    SortByDescending(stars, &Player::GetRoundedOverallRating);
    // Moves the other contracts out of reach, so that only the two players chosen below run out in
    // 2023.
    for (Player* player : AllPlayers())
        player->_contractEndDate = {2026, 6, 30};
    Player& best = *stars[0];
    // Takes the first star rated strictly lower than the best, so a tie in rounded rating cannot
    // decide who is named first.
    Player& next = *FirstWhere(
        stars, [&](const Player* star) { return star->GetRoundedOverallRating() < best.GetRoundedOverallRating(); });
    best._contractEndDate = next._contractEndDate = {2023, 6, 30};

    // These are Fridays. 24 March brings no rumour, the last one of March names the best player
    // and the last one of April the next best. -1 stands for an empty newspaper.
    for (const auto& [date, named] :
         {std::pair(Date(2023, 3, 24), -1), {Date(2023, 3, 31), best._pID}, {Date(2023, 4, 28), next._pID}}) {
        DateManager::SetDate(date);
        // Emptied for each date, so the front headline belongs to the date under test.
        UserMsgData().newspaperData.clear();
        game.CheckForStaffAndPlayerRumours(date);
        const auto& headlines = UserMsgData().newspaperData;
        EXPECT_EQ(headlines.empty() ? -1 : headlines.front().PendingNewsIntPaperParam1, named) << date.ToShortString();
    }
}

} // namespace

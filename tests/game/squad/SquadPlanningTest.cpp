/*
 * Tests of how a club judges its own squad and acts on the result. UpdateSquadStatuses and
 * SquadReview sort players into first string, reserves, prospects and surplus. The gaps found in a
 * squad lead TransferWindowUpdate to list players and start a search, and SquadNeeds to advise the
 * user. The academy cases follow scholars through the yearly change and into the first team. Each
 * case starts from a plain or empty roster and makes its changes before the review, since results
 * are worked out from the roster as it stands at that moment.
 */
#include "game/squad/SquadNeeds.h"
#include "game/squad/SquadReview.h"
#include "game/squad/SquadTest.h"
#include "game/squad/YouthManager.h"
#include "game/squad/market/TransferMarket.h"

#include <set>

namespace {

using enum PlayingPosition;
using testing::ElementsAre;
using testing::IsEmpty;
using SquadPlanning = SquadTest;
using Academy = SquadTest;

// Takes the players off the club's list and nothing more; their own fields are left as they were.
// That is enough to open a gap for code that reads allPlayers.
void Lose(Club& club, PlayingPosition position)
{
    std::erase_if(club.Squad().allPlayers, [=](const Player* player) { return player->_position == position; });
}

TEST_F(SquadPlanning, FirstElevenWearTheClassicNumbersAndTheRestAreGraded)
{
    // A copy, so the slots stay those of the plain roster however the club's own list changes.
    const std::vector<Player*> roster = PlainRoster(rival);
    Player& veteran = Add(rival, CM, 50);
    Player& youngster = Add(rival, CM, 50);
    // Of two equal players rated 50, age makes the difference: the one aged 22 is a prospect and
    // the other surplus.
    youngster._dateOfBirth = BornToBe(22);

    rival.Squad().UpdateSquadStatuses(true);

    std::map<PlayingPosition, std::vector<int>> worn;
    for (int slot = 0; slot < 11; ++slot) {
        EXPECT_EQ(roster[slot]->_squadStatus, SquadStatus::FirstString);
        worn[roster[slot]->_position].push_back(roster[slot]->_shirtNumber);
    }
    // Numbers are gathered in slot order, so where a position has two holders the earlier one must
    // wear the lower number.
    const decltype(worn) classic = {{GK, {1}},    {RB, {2}}, {LB, {3}},  {CB, {5, 6}},
                                    {CM, {4, 8}}, {RM, {7}}, {LM, {11}}, {CF, {9, 10}}};
    EXPECT_EQ(worn, classic);
    EXPECT_EQ(roster[11]->_squadStatus, SquadStatus::Reserves);
    EXPECT_EQ(veteran._squadStatus, SquadStatus::Surplus);
    EXPECT_EQ(youngster._squadStatus, SquadStatus::Prospects);
    const std::vector<int> numbers = rival.Squad().GetUsedShirtNumbers();
    EXPECT_EQ(std::set(numbers.begin(), numbers.end()).size(), numbers.size());

    // Frees one of the numbers 1 to 11, which a search for the lowest free number would otherwise
    // hand out.
    roster[9]->_shirtNumber = 40;
    EXPECT_EQ(rival.Squad().GetNewShirtNumber(*roster[11]), 23) << "a goalkeeper passes over the free outfield number";
}

TEST_F(SquadPlanning, ReviewPrefersTheEarlierOfEqualsAndLetsAClearlyBetterOutsiderTakeAPlace)
{
    const std::vector<Player*> roster = PlainRoster(rival);
    // Dereferences the result without a check, so it must be given a position that the plain
    // roster has.
    const auto firstOf = [&](PlayingPosition position) {
        return *std::ranges::find(roster, position, &Player::_position);
    };
    Player* const naturalLeft = firstOf(LB);
    Player* const naturalRight = firstOf(RB);
    Player& equalLeft = Add(rival, LB);
    // His own position is another one. He competes at right back through his secondary position
    // and has to be clearly better to win the place.
    Player& outsider = Add(rival, CDM, kRating + 10);
    outsider._secondaryPosition = RB;

    const SquadReview review(rival, false);
    // Gives the first place with that role and expects one to exist.
    const auto holder = [](const std::vector<SquadReview::Place>& places, PlayingPosition role) {
        return std::ranges::find(places, role, &SquadReview::Place::role)->player;
    };
    EXPECT_EQ(holder(review.firstString, LB), naturalLeft) << "of two equals the one who came first";
    EXPECT_EQ(holder(review.reserves, LB), &equalLeft);
    EXPECT_EQ(holder(review.firstString, RB), &outsider);
    // No status update is called here: building the review has already graded him.
    EXPECT_EQ(outsider._squadStatus, SquadStatus::FirstString);
    EXPECT_EQ(holder(review.reserves, RB), naturalRight) << "the holder goes back to the pool and is the best left";
}

TEST_F(SquadPlanning, ClubRatingIsTheTruncatedMeanOfTheBestFifteenWhateverTheirOrder)
{
    struct Case {
        std::vector<float> overalls;
        int rating;
    };
    std::vector<float> oneToTwenty;
    // As 7 and 20 share no factor, each value comes up once: 1, 8, 15, 2, 9 and so on. The best
    // fifteen are 6 to 20, with a mean of 13.
    for (int step = 0; step < 20; ++step)
        oneToTwenty.push_back(static_cast<float>((step * 7) % 20 + 1)); // 1 to 20, scrambled.
    std::vector<float> fifteenLevelAndALastWeakOne(15, 80);
    // The weak player goes first, so taking the first fifteen instead of the best fifteen would
    // lower the mean to 78.
    fifteenLevelAndALastWeakOne.insert(fifteenLevelAndALastWeakOne.begin(), 50);
    std::vector<float> risingToTheTop;
    for (int step = 0; step < 18; ++step)
        risingToTheTop.push_back(60.5f + static_cast<float>(step));
    // With fewer than fifteen players the sum is divided by the number there are: 70.9 and 71 give
    // 70.95, cut to 70. An empty squad gives 0. The rising list averages 70.5 over its best
    // fifteen, again cut to 70.
    const Case cases[] = {
        {{}, 0},
        {{70.9f, 71}, 70},
        {{71, 73, 70, 71}, 71},
        {oneToTwenty, 13},
        {fifteenLevelAndALastWeakOne, 80},
        {risingToTheTop, 70}, // 63.5 to 77.5.
        {{90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 10}, 90},
    };
    for (const Case& test : cases) {
        EmptyRoster(rival);
        for (const float overall : test.overalls)
            Add(rival, PlayingPosition::CM)._overall = overall;
        EXPECT_EQ(rival.Squad().GetClubRating(), test.rating) << testing::PrintToString(test.overalls);
    }
}

TEST_F(SquadPlanning, ComputerClubListsItsSurplusAndSearchesForItsGap)
{
    PlainRoster(rival);
    Lose(rival, GK);
    // One goalkeeper comes back after all have gone, so the first eleven is complete and the gap
    // is among the reserves. That is why the search has Reserve priority.
    Player& keeper = Add(rival, GK);
    Player& surplus = Add(rival, CM, 50);
    // Listed beforehand to show that the update also takes a player it needs off the list.
    keeper.TransferListPlayer(100'000);

    rival.Squad().TransferWindowUpdate(WindowState::Opening);

    EXPECT_TRUE(surplus.IsTransferListed());
    EXPECT_FALSE(keeper.IsTransferListed());
    const auto search = rival.Squad().activeSearch;
    ASSERT_TRUE(search);
    EXPECT_EQ(search->_position, GK);
    EXPECT_EQ(search->_requestPriority, TransferPrio::Reserve);
    // For a reserve, a rating up to ten below the club's own is enough.
    EXPECT_EQ(search->_minRating, rival.GetClubRating() - 10);

    // The gap is still open, so without the running search this call would have reason to start
    // another.
    rival.Squad().TransferWindowUpdate(WindowState::During);
    EXPECT_EQ(rival.Squad().activeSearch, search) << "one search at a time";
}

TEST_F(SquadPlanning, CompleteSquadLooksToReplaceItsWeakestStarter)
{
    for (Player* player : PlainRoster(rival))
        player->_overall = player->_position == RB ? 60 : kRating;
    // The ratings were written straight into the players, so the club's figure has to be worked
    // out again before the update uses it.
    rival.UpdateClubRating();
    DateManager::SetDate(Date(2022, 7, 20));

    rival.Squad().TransferWindowUpdate(WindowState::During);

    const auto search = rival.Squad().activeSearch;
    ASSERT_TRUE(search);
    EXPECT_EQ(search->_position, RB);
    EXPECT_EQ(search->_requestPriority, TransferPrio::FirstStringUpgrade);
    // The search must ask for more than the 60 of the player it is to replace.
    EXPECT_GT(search->_minRating, 60);
}

TEST_F(SquadPlanning, UsersManagerAdvisesInLateJulyAndActsInLateAugust)
{
    PlainRoster(ours);
    Player& surplus = Add(ours, CM, 50);
    // The user has not handed over transfer listings, so early on the manager may do no more than
    // speak up.
    User().handleTransferListings = false;
    const auto planOn = [&](Date date) {
        // Clears what earlier dates left behind, so that a pending message must come from this
        // one.
        ForgetMessages();
        DateManager::SetDate(date);
        ours.Squad().TransferWindowUpdate(WindowState::During);
        return std::pair(TickerTapeList::IsTickerTapePending(MessageType::ManagerPlayerNotInPlans),
                         surplus.IsTransferListed());
    };
    // The message starts on 27 July, not a day sooner. A month later the player is listed as well,
    // although the setting is still off.
    EXPECT_EQ(planOn({2022, 7, 26}), std::pair(false, false));
    EXPECT_EQ(planOn({2022, 7, 27}), std::pair(true, false));
    EXPECT_EQ(planOn({2022, 8, 27}), std::pair(true, true));
}

TEST_F(SquadPlanning, RequirementsAreTheGapsOfTheFirstIncompleteEleven)
{
    EmptyRoster(rival);
    for (int eleven = 0; eleven < 2; ++eleven)
        for (const PlayingPosition role : FirstStringRoles(FormationID::Preset_442))
            Add(rival, role);
    // A copy to cut down, while the club keeps its 22 players. The lambda refers to it and so sees
    // each cut.
    std::vector<Player*> players = rival.Squad().allPlayers;
    const auto missing = [&] { return SquadController::GetRequirementsFromPlayers(FormationID::Preset_442, players); };

    EXPECT_THAT(missing(), IsEmpty());
    players.resize(20);
    // The first eleven is complete and the second lacks its last two roles, both forwards.
    EXPECT_THAT(missing(), ElementsAre(CF, CF));
    players.resize(10);
    // Ten players leave the first eleven one forward short. The second eleven is missing
    // altogether, but it is not reported until the first is whole.
    EXPECT_THAT(missing(), ElementsAre(CF));
}

TEST_F(SquadPlanning, ManagersReportFindsHolesStarsAndPlayersToSell)
{
    PlainRoster(ours);
    EXPECT_THAT(SquadNeeds::InitialiseDisplay(false), IsEmpty());

    Lose(ours, GK);
    Player& star = Add(ours, CF, 85);
    // Built after the changes, because it describes the squad as it is now; the second part builds
    // another for the same reason.
    const SquadNeeds needs(ours);
    EXPECT_THAT(needs.rolesNeedFilling, ElementsAre(GK));
    EXPECT_EQ(needs.priorities.front(), SquadNeeds::AdvicePriority::FirstStringHoles);
    EXPECT_EQ(needs.TransferTargets().front(), GK);
    EXPECT_EQ(needs.reserveVacancies.front(), GK);
    // Slot 9 is the first forward's place in the eleven, which the star must take from its plain
    // holder.
    EXPECT_EQ(needs.firstEleven[9].player, &star);
    EXPECT_EQ(needs.firstEleven[9].advice, SquadNeeds::ManagerAdvice::Star);

    // Starts again from the plain roster, so the earlier gap in goal and the star do not carry
    // over.
    PlainRoster(ours);
    Player& spare = Add(ours, GK, 50);
    const SquadNeeds withSpare(ours);
    ASSERT_FALSE(withSpare.others.empty());
    EXPECT_EQ(withSpare.others.front().player, &spare);
    EXPECT_EQ(withSpare.others.front().advice, SquadNeeds::ManagerAdvice::Sell);
    EXPECT_THAT(withSpare.TransferTargets(), testing::Contains(GK)) << "the weakest goalkeeper is far too weak";
}

TEST_F(SquadPlanning, SwitchingFormationSetsOutTheWantedPlayersAfreshAndListsTheGapsFirst)
{
    PlainRoster(ours);
    Lose(ours, GK);
    Player& playmaker = Add(ours, CDM, 80); // No 4-4-2 place of his own, but far better than its holders.
    const SquadNeeds needs(ours);
    const SquadNeeds::LineUp lineUp = needs.SwitchFormation(FormationID::Preset_442);

    // A multiset keeps repeats, so a player shown twice makes it differ from wantedPlayers just as
    // a missing one does.
    std::multiset<const Player*> shown;
    for (const SquadNeeds::Entry& place : lineUp.firstEleven) {
        if (place.role == GK) {
            // A gap in the eleven stays in the list as a place without a player, marked with
            // priority 2.
            EXPECT_EQ(std::tuple(place.player, place.upgradePriority), std::tuple(nullptr, 2.0f));
        }
        if (place.player)
            shown.insert(place.player);
    }
    EXPECT_TRUE(shown.contains(&playmaker)) << "a stand-in who outplays the holder takes his place";

    EXPECT_THAT(needs.reserveVacancies, testing::Contains(GK));
    // Without this a list shorter than the vacancies would pass, as the loop checks only the
    // entries it finds.
    ASSERT_GE(lineUp.reserves.size(), needs.reserveVacancies.size());
    for (std::size_t i = 0; i < lineUp.reserves.size(); ++i) {
        const SquadNeeds::Entry& place = lineUp.reserves[i];
        if (i < needs.reserveVacancies.size()) {
            EXPECT_EQ(std::tuple(place.player, place.role), std::tuple(nullptr, needs.reserveVacancies[i]));
            continue;
        }
        ASSERT_NE(place.player, nullptr);
        // After the vacancies come real players, each under his own position and with no call for
        // an upgrade.
        EXPECT_EQ(std::tuple(place.role, place.upgradePriority), std::tuple(place.player->_position, 0.0f));
        shown.insert(place.player);
    }
    EXPECT_EQ(shown, std::multiset<const Player*>(needs.wantedPlayers.begin(), needs.wantedPlayers.end()))
        << "every wanted player is shown once, on the pitch or among the reserves";

    // The star and the stand-ins who leave room for an upgrade carry no advice on the other formation.
    for (const auto* places : {&lineUp.firstEleven, &lineUp.reserves})
        for (const SquadNeeds::Entry& place : *places)
            EXPECT_EQ(place.advice, SquadNeeds::ManagerAdvice::None) << (place.player ? place.player->_playerName : "");
}

TEST_F(SquadPlanning, DressingRoomLeansOnItsCaptainAndItsWorstInfluence)
{
    EmptyRoster(rival);
    Player& captain = Add(rival, CB, 80);
    Player& troublemaker = Add(rival, CB);
    Add(rival, CB)._personality = 40;
    captain._personality = 70;
    troublemaker._personality = 10;
    for (Player* player : rival.Squad().allPlayers)
        player->_morale = 70;
    // The captain, who is the best rated of the three, and the worst influence weigh five times
    // each and the other player once: (350 + 50 + 40) / 11 = 40.
    EXPECT_FLOAT_EQ(rival.Squad().GetDressingRoomRating(), (5 * 70 + 5 * 10 + 40) / 11.0f);

    rival.Squad().UpdateDressingRoom();
    EXPECT_LT(troublemaker._behaviour, 60);
}

TEST_F(Academy, EachSummerOneYearLeavesOneMovesUpAndOneArrives)
{
    ASSERT_EQ(YouthManager::GetNumYouthPlayers(), 16);
    // Both years are copied, because the release and the new intake rewrite the lists held by
    // YouthManager.
    const YouthManager::ScholarYear seniors = YouthManager::secondYearScholars;
    const YouthManager::ScholarYear juniors = YouthManager::firstYearScholars;

    YouthManager::ReleaseAllYouth(2, true);
    YouthManager::GenerateNewYouthAtStartOfSeason();

    const auto mail = MailManager::GetMail(MailType::YouthPlayerReleased);
    ASSERT_TRUE(mail);
    EXPECT_THAT(*mail->_fixedString1, testing::StartsWith(seniors[0]->_playerName + ", " + seniors[1]->_playerName));
    EXPECT_TRUE(std::ranges::all_of(seniors, &Player::IsFreeAgent));
    // The juniors must now be the second year, in whatever order they were moved.
    EXPECT_THAT(YouthManager::secondYearScholars, testing::UnorderedElementsAreArray(juniors));

    const std::vector<Player*> scholars = YouthManager::GetScholars();
    // The lists are dropped and loaded again, and the same 16 scholars have to come back, though
    // their order may differ.
    YouthManager::HardReset();
    YouthManager::Load();
    EXPECT_EQ(scholars.size(), 16u);
    EXPECT_THAT(YouthManager::GetScholars(), testing::UnorderedElementsAreArray(scholars));
}

TEST_F(Academy, ManagerPromotesTheMostPromisingScholarsForPositionsHeNeeds)
{
    PlainRoster(ours);
    Lose(ours, GK);
    // A copy, so the slots still point to the same scholars after two have left the list.
    const YouthManager::ScholarYear year = YouthManager::secondYearScholars;
    for (int slot = 0; slot < 8; ++slot) {
        year[slot]->_position = GK;
        // Slot 5 stands out and the other seven are level, so the second promotion also shows how
        // a tie is settled.
        year[slot]->_potential = slot == 5 ? 80 : 70;
    }

    YouthManager::CheckManagerYouthPromotions(9);
    EXPECT_EQ(YouthManager::GetNumYouthPlayers(), 16);
    YouthManager::CheckManagerYouthPromotions(8);
    // Two goalkeepers are missing and two scholars go up: slot 5 for his potential of 80, then
    // slot 0 as the first of those on 70.
    EXPECT_EQ(YouthManager::GetNumYouthPlayers(), 14);
    EXPECT_EQ(year[5]->GetClub(), &ours);
    EXPECT_EQ(year[0]->GetClub(), &ours);
}

} // namespace

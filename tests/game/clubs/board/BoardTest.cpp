/*
 * Checks what a board asks of the user and how it judges him: season targets, their wording,
 * fanbase campaigns and the board's backing. Tests write straight into the club, its books and the
 * user's records, call the controller that reads them, and compare slots, texts or mail. Targets
 * fill numbered slots in the order they are set, so many expectations depend on that order.
 * Language and date are global, and tests that walk through the languages set English again at the
 * end.
 */
#include "base/RecordIo.h"
#include "game/clubs/board/BoardBacking.h"
#include "game/clubs/finance/BooksTest.h"
#include "game/core/Staff.h"
#include "game/messages/advisor/AdvisorDialogue.h"
#include "text/Localization.h"

namespace {

using Target = TargetsController::TargetType;
using Round = TargetsController::CupTarget;
using Campaign = FanbaseCampaignController::CampaignType;

class Board : public BooksTest {
protected:
    // Without this, targets already set for the user would hold the first slots, and tests that
    // read slot 0 would see those.
    Board() { targets.ClearTargets(); }

    /// A field in which that many clubs are rated above the user's.
    std::vector<Club*> FieldWithBetterClubs(int count)
    {
        club._clubRating = 50;
        OtherClub()._clubRating = 90;
        // One club stands in for all the better ones, because the same pointer is repeated. A
        // count of 3 gives four entries: the user's club rated 50 and three times the other rated
        // 90, which puts him fourth.
        std::vector<Club*> field(count, &OtherClub());
        field.insert(field.begin(), &club);
        return field;
    }

    /// With a commercial manager who is no better and no worse than the squad.
    void StartCampaign(Campaign campaign)
    {
        // The campaign tests expect round figures such as 5,000, so manager and squad are made
        // equal before the campaign starts. The club must have a commercial manager, since the
        // pointer is used unchecked.
        club._clubRating = club.GetStaffMember(StaffType::CommercialManager)->GetRating();
        campaigns.StartCampaign(campaign);
    }

    TargetsController& targets = User().targets;
    FanbaseCampaignController& campaigns = User().campaignController;
};

} // namespace

TEST(BoardRecords, KeepTheirSavedLayouts)
{
    TargetsController targets;
    targets.SetNewTarget(Target::CupTarget, 2);
    // Five target types come first and five values after them, each a four-byte integer with its
    // low byte first: 40 bytes. Bytes 4 to 19 are the four unused types, stored as -1, and byte 20
    // begins the first value.
    Bytes expected(40, 0);
    std::fill_n(expected.begin() + 4, 16, 0xFF);
    expected[0] = 25;
    expected[20] = 2;
    EXPECT_EQ(Serialize(targets), expected);
    TargetsController readTargets;
    Deserialize(readTargets, expected);
    EXPECT_EQ(readTargets, targets);

    // Every field gets a value that shows its place. Two flags of one byte and ten integers of
    // four make 42 bytes, so the record has no padding after a flag.
    FanbaseCampaignController campaigns{true, 2, 3, 4, true, 6, 7, 8, 9, 10, 11, 12};
    expected = {1, 2, 0, 0, 0, 3, 0, 0, 0, 4,  0, 0, 0, 1,  6, 0, 0, 0,  7, 0, 0,
                0, 8, 0, 0, 0, 9, 0, 0, 0, 10, 0, 0, 0, 11, 0, 0, 0, 12, 0, 0, 0};
    EXPECT_EQ(Serialize(campaigns), expected);
    FanbaseCampaignController readCampaigns;
    Deserialize(readCampaigns, expected);
    EXPECT_EQ(readCampaigns, campaigns);
}

TEST_F(Board, SupportersWhoOwnAnAilingClubPutItsMoneyFirst)
{
    club._boardType = 1;
    books._financialHealth = 5;
    books._balance = -30'000'000;
    books._initialTransferBudget = 4'000'000;
    books._lastYearsNet = -6'000'000;
    targets.SetupSeasonTargets();

    // Order matters here, since the first slot is the board's main demand. The values follow from
    // the books above: health one grade better than 5, half of the 4,000,000 budget, and half of
    // last year's 6,000,000 loss as a profit.
    EXPECT_THAT(targets.targets, testing::ElementsAre(Target::FinancialHealth, Target::LeagueTarget, Target::WageBill,
                                                      Target::TransferFees, Target::Profit));
    EXPECT_THAT(targets.targetValues, testing::ElementsAre(4, club._expectedRank, 75, 2'000'000, 3'000'000));

    // The ailing books stay as they were, so the change of board type alone brings the league back
    // to the first slot. Setting up again replaces the earlier targets.
    club._boardType = 3;
    targets.SetupSeasonTargets();
    EXPECT_EQ(targets.GetTarget(0), Target::LeagueTarget);
    EXPECT_TRUE(Contains(targets.targets, Target::CupTarget));
}

TEST_F(Board, CupTargetsFollowTheClubsPlaceInTheField)
{
    // The first number is how many clubs are better, not the club's own place. The pairs sit on
    // either side of a boundary: three better clubs still mean the final, four mean the
    // semi-finals.
    for (const auto& [place, round] :
         {std::pair{3, Round::Final}, {4, Round::SemiFinals}, {49, Round::ThirdRound}, {50, Round::FirstRound}})
        EXPECT_EQ(TargetsController::GetDomesticCupTarget(FieldWithBetterClubs(place)), round) << place;

    // The same 26 better clubs give different rounds in the two competitions, so the boundaries
    // belong to the competition and not just to the rating order.
    EXPECT_EQ(TargetsController::GetContinentalCupTarget(FieldWithBetterClubs(26), "UEFA_1"), Round::FirstRound);
    EXPECT_EQ(TargetsController::GetContinentalCupTarget(FieldWithBetterClubs(26), "UEFA_2"), Round::Last16);
    EXPECT_EQ(TargetsController::GetContinentalCupTarget(FieldWithBetterClubs(32), "UEFA_2"), Round::FirstRound);
}

TEST_F(Board, TargetsAreJudgedAsFloorsCeilingsOrTasks)
{
    targets.SetNewTarget(Target::TransferFees, 1'000);
    targets.SetNewTarget(Target::DevelopTrainingGround, 3);
    targets.SetNewTarget(Target::RecordSigning, 10'000'000);
    targets.SetNewTarget(Target::RunCommunityCampaign, 1);
    targets.SetNewTarget(Target::RunSocialMediaCampaign, 1);
    // Five targets fill the slots, so a sixth is refused and must leave the others alone.
    EXPECT_FALSE(targets.SetNewTarget(Target::Profit, 0));
    const auto met = [&] {
        std::string marks;
        // The loop goes one past the last slot on purpose. Five targets give six marks, and the
        // sixth must be 'n'.
        for (int slot = 0; slot <= TargetsController::maxSlots; ++slot)
            marks += targets.HasHitTarget(slot) ? 'y' : 'n';
        return marks;
    };

    // Both amounts equal their limits. Spending exactly 1,000 keeps within the ceiling, while a
    // signing of exactly 10,000,000 does not beat the record asked for.
    books.PaySeverance(1'000);
    targets.OnSignPlayer(10'000'000);
    EXPECT_EQ(met(), "ynnnnn");

    // One more unit takes the spending to 1,001 and breaks the ceiling. The community campaign was
    // never run, so its slot stays 'n' beside the social media one.
    books.PaySeverance(1);
    club._trainingLevel = 3;
    targets.OnSignPlayer(10'000'001);
    targets.OnSignPlayer(50'000'000);
    StartCampaign(Campaign::SocialMedia);
    EXPECT_EQ(met(), "nyynyn");
}

TEST_F(Board, EveryTargetCanBeShown)
{
    for (const Target type : EnumsBelow<Target::Max>()) {
        targets.ClearTargets();
        targets.SetNewTarget(type, 2);
        const TargetsController::TargetInfo info = targets.GetTargetInfo(0);
        for (const std::string& text : {info.title, info.expectation, targets.GetBoardTargetString(0)}) {
            EXPECT_FALSE(text.empty()) << Index(type);
            // A brace left in the text would mean a placeholder that was not filled in.
            EXPECT_THAT(text, testing::Not(testing::HasSubstr("{")));
        }
    }
}

TEST_F(Board, TheChairmanAnnouncesEveryTargetAsASentenceInEveryLanguage)
{
    for (const std::string_view language : Localization::kLanguages) {
        Localization::SetLanguage(language);
        for (const Target type : EnumsBelow<Target::Max>()) {
            targets.ClearTargets();
            targets.SetNewTarget(type, 2);
            const std::string line = targets.GetBoardTargetString(0);
            EXPECT_TRUE(line.ends_with('.') || line.ends_with('!') || line.ends_with("。"))
                << language << " " << Index(type) << ": " << line;
        }
    }
    // The language is shared by the whole program, and other tests compare English wording.
    Localization::SetLanguage("en-GB");
}

TEST_F(Board, TheChairmanNamesEveryTargetHeAsksTheUserToAccept)
{
    User().userRole = UserRole::Director;
    const std::vector<std::pair<Target, int>> set = {{Target::LeagueTarget, club._expectedRank},
                                                     {Target::AnnualSponsorship, 250'000},
                                                     {Target::ImproveSquadRating, 54},
                                                     {Target::CupTarget, Index(Round::FirstRound)},
                                                     {Target::Upgradeseating, 3'000}};
    // Two, three and five targets are tried, because the announcement has to hold for a short list
    // as well as a full one.
    for (const size_t count : {size_t{2}, size_t{3}, set.size()}) {
        targets.ClearTargets();
        for (size_t slot = 0; slot < count; ++slot)
            targets.SetNewTarget(set[slot].first, set[slot].second);
        TickerTapeList::ClearAllMessages();
        club.ShowNewSeasonMessages(0);

        // Between the greeting and the question come the targets, one message each, in the board's order.
        std::vector<std::string> said;
        bool asked = false;
        for (const auto& message : TickerTapeList::Messages()) {
            if (message->panelType == MessageType::BoardBudgetsSet) {
                asked = true;
                break;
            }
            if (message->panelType == MessageType::BoardTargetForSlot) {
                // The dialogue is a single shared instance, so it is reset before each message to
                // keep the last one from affecting the text read.
                AdvisorDialogue::HardReset();
                ASSERT_TRUE(AdvisorDialogue::Instance().ShowMessage(message));
                said.push_back(AdvisorDialogue::Instance().GetText());
            } else if (message->panelType == MessageType::BoardTargetSet) {
                said.push_back("league");
            }
        }
        AdvisorDialogue::HardReset();
        EXPECT_TRUE(asked) << count;
        ASSERT_EQ(said.size(), count);
        EXPECT_EQ(said.front(), "league");
        // The league target has a message type of its own and was recorded as a mere marker, so
        // the comparison of texts starts at slot 1.
        for (size_t slot = 1; slot < count; ++slot)
            EXPECT_EQ(said[slot], targets.GetBoardTargetString(int(slot))) << count << " targets, slot " << slot;
    }
}

TEST_F(Board, ALeagueTargetIsNotJudgedBeforeTheFirstLeagueMatch)
{
    targets.SetNewTarget(Target::LeagueTarget, 0);
    const TargetsController::TargetInfo before = targets.GetTargetInfo(0);
    EXPECT_TRUE(before.pending);
    EXPECT_FALSE(before.complete);
    EXPECT_EQ(before.current, "");
    EXPECT_FALSE(before.expectation.empty());

    club.AddLeagueResult(2, 0);
    const TargetsController::TargetInfo after = targets.GetTargetInfo(0);
    EXPECT_FALSE(after.pending);
    EXPECT_EQ(after.current, club.GetCurrentPositionString());
}

TEST_F(Board, ASocialMediaCampaignFadesMonthByMonth)
{
    StartCampaign(Campaign::SocialMedia);
    EXPECT_EQ(campaigns.GetWeeklyCosts(&club), 5'000);
    std::vector<int> gains;
    for (int month = 0; month < 12; ++month) {
        // The campaign itself adds fans. Putting the base back each month makes the gains
        // comparable: 5,000 is half a percent of 1,000,000.
        club._fanbase = 1'000'000;
        campaigns.MonthlyUpdate(&club);
        gains.push_back(campaigns.socialMediaCampaignMonthlyFanbase);
    }
    EXPECT_EQ(gains[0], 5'000);
    EXPECT_EQ(gains[1], 4'500);
    // Falling by 500 each month from 5,000 would reach zero in the eleventh month, so a gain of
    // 500 in the twelfth shows a floor.
    EXPECT_EQ(gains[11], 500);

    campaigns.EndOfSeason(&club);
    EXPECT_EQ(campaigns.GetWeeklyCosts(&club), 0);
}

TEST_F(Board, EmergingMarketsBringFansForFourWeeksAndThenAReport)
{
    StartCampaign(Campaign::EmergingMarkets);
    std::vector<int> daysWithGains;
    // The loop runs well past the fourth week to show that no fifth payment comes. Four gains make
    // the total of 40,000, which is still readable on day 57 and cleared by the update after it.
    for (int day = 1; day <= 57; ++day) {
        club._fanbase = 1'000'000;
        campaigns.DailyUpdate(&club);
        if (club._fanbase > 1'000'000)
            daysWithGains.push_back(day);
    }
    EXPECT_THAT(daysWithGains, testing::ElementsAre(7, 14, 21, 28));
    EXPECT_EQ(campaigns.emergingMarketsCampaignTotalFanbase, 40'000);
    EXPECT_TRUE(HasMail(MailType::CampaignReport));
    campaigns.DailyUpdate(&club);
    EXPECT_EQ(campaigns.emergingMarketsCampaignTotalFanbase, 0);
}

TEST_F(Board, TheUserIsBackedOnceASeasonAndNeverInSummer)
{
    // Confidence stays at 10 throughout, so the date and then the flag decide the answers: 31
    // August is too early, 1 September is not.
    UserMorale().boardConfidenceInYou = 10;
    DateManager::SetDate(Date(2022, 8, 31));
    EXPECT_FALSE(BoardBacking::BacDirectorAvailable());
    DateManager::SetDate(Date(2022, 9, 1));
    EXPECT_TRUE(BoardBacking::BacDirectorAvailable());
    UserMsgData().TalkToBoardDirectorBacked = true;
    EXPECT_FALSE(BoardBacking::BacDirectorAvailable());
}

TEST_F(Board, ASeatsTargetGroupsItsThousands)
{
    targets.SetNewTarget(Target::Upgradeseating, 98'000);
    const TargetsController::TargetInfo info = targets.GetTargetInfo(0);
    EXPECT_EQ(info.expectation, "Raise capacity to 98,000");
    // With fewer than 1,000 seats the check below would pass without proving anything, since four
    // digits in a row could not occur.
    ASSERT_GE(club.GetCapacity(false), 1'000);
    EXPECT_THAT(info.current, testing::Not(testing::ContainsRegex("[0-9]{4}")));
}

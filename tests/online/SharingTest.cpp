/*
 * Checks what sharing and adverts pay and how text leaves the game, with a recording share sheet
 * in place of the device's own. The fixture plugs that sheet into the shared SocialManager and
 * takes it out again, so no later test sends to it. Shares run through the manager to the sheet,
 * which either keeps them or throws as a cancelled share would.
 */
#include "game/online/SocialManager.h"
#include "game/online/SupportMail.h"
#include "support/WorldTest.h"

namespace {

class SharingTest : public WorldTest {
protected:
    struct Sheet : ShareSheet {
        void Send(const Share& share) override
        {
            if (broken)
                throw std::runtime_error("cancelled");
            sent.push_back(share);
        }
        std::vector<Share> sent;
        bool broken = false;
    };

    SharingTest() { social.UseShareSheet(sheet); }
    ~SharingTest() override { social.UseShareSheet(nullptr); }

    // Gives the change in balance, not the balance, so calls can follow one another in one test.
    // The clock object is overwritten in place, so whoever shares it sees the new day.
    int CoinsForSharingOn(Date day)
    {
        *clock = FixedClock(day);
        const int before = User().GetCoinBalance();
        social.Tweet();
        return User().GetCoinBalance() - before;
    }

    std::shared_ptr<Sheet> sheet = std::make_shared<Sheet>();
    SocialManager& social = SocialManager::Instance();
};

TEST_F(SharingTest, AShareThatGoesThroughPaysOnceInThirtyOneDays)
{
    sheet->broken = true;
    EXPECT_EQ(CoinsForSharingOn(Date(2025, 12, 16)), 0);
    sheet->broken = false;
    EXPECT_EQ(CoinsForSharingOn(Date(2025, 12, 16)), 500);
    // The wait runs from the paid share on 16 December: 15 January is day 30 and pays nothing, 16
    // January is day 31 and pays. The unpaid shares between do not start it afresh.
    EXPECT_EQ(CoinsForSharingOn(Date(2025, 12, 31)), 0);
    EXPECT_EQ(CoinsForSharingOn(Date(2026, 1, 15)), 0);
    EXPECT_EQ(CoinsForSharingOn(Date(2026, 1, 16)), 500);
}

TEST_F(SharingTest, APictureWaitsForTheFrameAndALaterOneReplacesIt)
{
    std::vector<std::string> heard;
    // This callback must stay silent: the later request takes its place before the frame comes.
    social.FacebookShareScreenshot([&](bool) { heard.push_back("first"); });
    social.ShareInstagramScreenshot("CHAMPIONS", [&](bool sent) { heard.push_back(sent ? "sent" : "failed"); });
    EXPECT_TRUE(sheet->sent.empty());
    Scheduler::Step(0.1f);
    EXPECT_EQ(heard, std::vector<std::string>{"sent"});
    ASSERT_EQ(sheet->sent.size(), 1u);
    EXPECT_EQ(sheet->sent[0].text, "CHAMPIONS");
}

TEST_F(SharingTest, AdvertsStopForTheRichAndAfterTheDaysTwentyFifth)
{
    int watched = 0;
    for (; SocialManager::CanShowAds(); ++watched)
        SocialManager::GiveAdReward();
    EXPECT_EQ(watched, 25);

    // Clearing the day's earnings lifts the daily limit, so the balance alone decides below:
    // 149,999 still allows adverts, 150,000 does not.
    User().coinsEarnedTodayViaAds = 0;
    User().OverrideCoinBalance(149'999);
    EXPECT_TRUE(SocialManager::CanShowAds());
    User().AddCoins(1);
    EXPECT_FALSE(SocialManager::CanShowAds());
}

TEST_F(SharingTest, NoFactCanAddAFieldToTheSupportMail)
{
    Platform::Settings().SetString("SupportAddress", "help@example.org");
    const std::string address = SupportMail{{"a&bcc=x#", "100%", ""}, {"Box", "Linux 6", 2048}}.Address();
    EXPECT_TRUE(address.starts_with("mailto:help@example.org?subject=")) << address;
    EXPECT_NE(address.find("&body=%0D%0A%0D%0A----------------------%0D%0AID%20-%20a%26bcc%3Dx%23%0D%0A"
                           "Title%20ID%20-%20100%25%0D%0A"),
              address.npos)
        << address;
    // The one bare ampersand parts subject from body. The one in the fact has become %26, so it
    // cannot begin a bcc field.
    EXPECT_EQ(std::ranges::count(address, '&'), 1);
}

} // namespace
